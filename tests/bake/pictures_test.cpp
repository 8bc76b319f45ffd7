/*
 * Bakes small SVG sheets into PNG files in a scratch folder and reads single pixels back. Each
 * test writes its sheets below "art", turns them into jobs, runs these into "out" and looks at the
 * colours or files that result. The cases cover placing, variants, references between sheets,
 * rebaking after a change, and how faults are reported.
 */
#include <gtest/gtest.h>

#include <bit>

#include "bake/sources.h"
#include "platform/loading/png.h"
#include "support/printers.h"
#include "support/scratch_folder.h"

namespace bake {
namespace {

using engine::Color;

constexpr Color Red{255, 0, 0}, Green{0, 255, 0}, Blue{0, 0, 255}, Clear{0, 0, 0, 0};

class PictureBake : public testing::Test {
protected:
    // The contents become the children of one root element, so a test writes only what lies inside
    // it. Writing a name again replaces the sheet.
    void sheet(const std::string& name, const std::string& contents) const {
        folder.write("art/" + name, R"(<svg xmlns="http://www.w3.org/2000/svg">)" + contents + "</svg>");
    }
    /// An 8 by 8 image.
    static std::string image(const std::string& file, const std::string& contents, const std::string& more = "") {
        return "<g data-file='" + file + "' data-size='8 8' " + more + '>' + contents + "</g>";
    }
    // Centred on the origin, so it fills an image of 8 by 8 exactly when it is not moved.
    static std::string square(const std::string& attributes) {
        return "<rect x='-4' y='-4' width='8' height='8' " + attributes + "/>";
    }

    void bake() const { EXPECT_TRUE(bakeAll(pictureJobs(folder / "art"), folder / "out")); }
    [[nodiscard]] fs::path baked(const std::string& file) const { return folder / "out" / file; }
    /// y counts from the bottom.
    [[nodiscard]] Color pixel(const std::string& file, int x = 4, int y = 4) const {
        // Rows are read from the bottom here, whereas y runs downwards in the SVG text. The
        // defaults pick a pixel next to the centre.
        return std::bit_cast<Color>(platform::readPng(baked(file)).row(y)[x]);
    }

    ScratchFolder folder;
};

TEST_F(PictureBake, ImageIsDrawnAboutItsOriginOrCutOutOfItsPlace) {
    sheet("a.svg", R"svg(<g fill="#00f" transform="translate(900 0)">
        <g data-file="own.png" data-size="20 10" transform="translate(70 70)"><rect width="10" height="5"/></g>
        <g data-file="cut.png" data-size="20 10" data-at="100 1000"><rect x="90" y="19" width="10" height="5"/></g>
    </g>)svg");
    bake();
    EXPECT_EQ(platform::pngSize(baked("own.png")), (engine::Size{20, 10}));
    // The two pixels checked in each image touch at its centre. In own.png the rectangle runs
    // right and down from the origin, so it fills the lower right quarter, and neither transform
    // shifts it. In cut.png it ends at x 100 and y 24, which is the centre only if the 1000 in
    // data-at counts up from the bottom of a picture 1024 high.
    EXPECT_EQ(pixel("own.png", 10, 4), Blue);
    EXPECT_EQ(pixel("own.png", 9, 5), Clear);
    EXPECT_EQ(pixel("cut.png", 9, 5), Blue);
    EXPECT_EQ(pixel("cut.png", 10, 4), Clear);
}

TEST_F(PictureBake, VariantsReachThroughReferencesAndStyles) {
    sheet("shared/parts.svg", "<style>.skin--1{fill:#f00} .skin--2{fill:#0f0} .skin--4{fill:#00f}</style>" +
                                  square("id='head' class='skin--1'"));
    // The head's colour is set by a class for variant 1, so the other colours show that a variant
    // reaches into a shared sheet. The three images get theirs from their number, from the
    // reference and from the baby. The escape in the second name has to come out as the byte
    // itself in the file's name.
    sheet("a.svg", image("face_%d.png", "<use href='#head'/>", "data-each='2'") +
                       image("fixed\\x03.png", "<use href='#head' data-variant='4'/>") +
                       image("hand.png", "<use href='#head'/>", "data-per-baby='true'"));
    bake();
    EXPECT_EQ(pixel("face_1.png"), Red);
    EXPECT_EQ(pixel("face_2.png"), Green);
    EXPECT_EQ(pixel("fixed\x03.png"), Blue);
    EXPECT_EQ(pixel("hand.png"), Red);
    EXPECT_EQ(pixel("baby4/hand.png"), Blue);
}

TEST_F(PictureBake, SheetsUseEachOthersImagesAndKeepTheirIdsApart) {
    const auto paint = [](const std::string& color) {
        return "<linearGradient id='paint'><stop stop-color='" + color + "'/></linearGradient>";
    };
    const std::string painted = square("fill='url(#paint)'");
    sheet("tools/a.svg", paint("#f00") + image("tool.png", painted, "id='tool' transform='translate(50 50)'"));
    // Both sheets call their gradient "paint". The tool is drawn 4 to the right and covers x 4 to
    // 7, so red there and green at x 1 show that each square kept its own sheet's gradient. The
    // tool's own translation by 50 must not count, or it would land outside the image.
    sheet("b.svg", paint("#0f0") + image("thumb.png", painted + "<use href='tools/a.svg#tool' x='4'/>"));
    bake();
    EXPECT_EQ(pixel("thumb.png", 1), Green);
    EXPECT_EQ(pixel("thumb.png", 6), Red);
}

TEST_F(PictureBake, RemakesOnlyWhatChangedOrWentMissingAndDeletesWhatIsNoLongerMade) {
    const std::string lasting =
        image("same.png", square("")) + image("lost.png", square("")) + image("user.png", "<use href='#part'/>");
    sheet("shared/parts.svg", square("id='part' fill='#f00'"));
    sheet("a.svg", lasting + image("gone.png", square("")));
    bake();
    // The text marks the file: a needless rebake would replace it with a picture.
    folder.write("out/same.png", "left alone");
    fs::remove(baked("lost.png"));
    // The entry for user.png stays the same, so only the part it refers to can cause its rebake.
    sheet("shared/parts.svg", square("id='part' fill='#0f0'"));
    sheet("a.svg", lasting);
    bake();
    EXPECT_EQ(folder.read("out/same.png"), "left alone");
    EXPECT_EQ(pixel("user.png"), Green);
    EXPECT_TRUE(fs::exists(baked("lost.png")));
    EXPECT_FALSE(fs::exists(baked("gone.png")));
}

TEST_F(PictureBake, BrokenSheetFailsWithItsName) {
    // In turn: an element left open, an id used twice, an image without a size, a reference to a
    // missing id, one to a missing sheet, and two images with the same file name.
    for (const std::string& contents :
         {std::string("<g>"), std::string("<g id='x'/><g id='x'/>"), std::string("<g data-file='a.png'/>"),
          image("a.png", "<use href='#nothing'/>"), image("a.png", "<use href='nowhere.svg#x'/>"),
          image("a.png", "") + image("a.png", "")}) {
        sheet("broken.svg", contents);
        try {
            bakeAll(pictureJobs(folder / "art"), folder / "out");
            ADD_FAILURE() << "baked " << contents;
        } catch (const std::runtime_error& error) {
            EXPECT_NE(std::string(error.what()).find("broken.svg"), std::string::npos) << error.what();
        }
    }
}

TEST_F(PictureBake, ImageThatCannotBeMadeFailsEveryBakeWithItsSheetsNameAndSparesTheRest) {
    sheet("broken.svg", "<g data-file='flat.png' data-size='0 0'/>" + image("good.png", square("fill='#f00'")));
    // The second attempt shows that a failed image is not taken for finished and passed over.
    // Unlike the faults above, this one is reported on the error stream and by the result, without
    // an exception.
    for (int attempt = 0; attempt < 2; ++attempt) {
        testing::internal::CaptureStderr();
        EXPECT_FALSE(bakeAll(pictureJobs(folder / "art"), folder / "out"));
        EXPECT_NE(testing::internal::GetCapturedStderr().find("broken.svg: flat.png"), std::string::npos);
    }
    EXPECT_EQ(pixel("good.png"), Red);
}

}  // namespace
}  // namespace bake
