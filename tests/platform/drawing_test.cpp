/*
 * Draws real scenes into an offscreen window and compares single pixels of the screenshots with
 * colours worked out by hand. The tests paint small PNG files into a scratch folder, put them on
 * the stage as sprites, labels, bars or strokes, and take a shot, which advances the stage by one
 * frame and draws it. Positions count from the bottom left in design units, and a pixel is named
 * by its lower left corner. Where blending or filtering rounds, a small difference per channel is
 * allowed.
 */
#include <gtest/gtest.h>

#include "engine/clipping_node.h"
#include "engine/draw_node.h"
#include "engine/label.h"
#include "engine/progress_bar.h"
#include "engine/scroll_view.h"
#include "engine/trail.h"
#include "pictures.h"
#include "platform/file_assets.h"
#include "platform/gl_renderer.h"
#include "platform/window.h"
#include "support/blank_services.h"
#include "support/printers.h"
#include "support/scratch_folder.h"

namespace platform {
namespace {

using namespace engine;

constexpr Vec2 Middle = DesignSize.centre();

// The largest difference in any one channel, opacity included. The channels widen to int before
// the subtraction, so 0 - 255 does not wrap round.
int difference(Color a, Color b) {
    return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b), std::abs(a.a - b.a)});
}

void forEachPoint(const Rect& box, const std::function<void(Vec2)>& visit) {
    for (int y = 0; y < static_cast<int>(box.size.height); ++y) {
        // Half a unit in from the corner is the middle of a pixel, so rounding cannot pick its
        // neighbour.
        for (int x = 0; x < static_cast<int>(box.size.width); ++x) visit(box.origin + Vec2{x + 0.5F, y + 0.5F});
    }
}

class Drawing : public testing::Test {
protected:
    Drawing() {
        // The tests reach the scene through a plain dereference, so there must be one before their
        // bodies run.
        theStage.replaceScene(std::make_unique<Scene>());
        theStage.advance(0);
    }

    [[nodiscard]] Node& scene() const { return *theStage.scene(); }
    Screenshot shoot() {
        theStage.advance(FrameInterval);
        theStage.draw();
        return renderer.screenshot();
    }

    std::string image(int width, int height, const std::function<Color(int x, int y)>& colorAt) {
        // A fresh number for each image keeps the cache from answering with an earlier one of the
        // same name.
        std::string name = std::to_string(++images_) + ".png";
        paintPng(folder / name, width, height, colorAt);
        return name;
    }
    std::string plain(int width, int height, Color color) {
        return image(width, height, [=](int, int) { return color; });
    }
    /// Red at the top left, green at the top right, blue at the bottom left and clear at the bottom right.
    std::string quarters() {
        return image(100, 100, [](int x, int y) { return y >= 50 ? (x < 50 ? Red : Green) : (x < 50 ? Blue : Clear); });
    }

    // The order of the members matters: each is made after those it uses and destroyed before
    // them. So the stage goes first, then the assets and the renderer, and the window after them.
    ScratchFolder folder;
    KeptLog log;
    Window window{"test", Window::Kind::Offscreen};
    GlRenderer renderer{window.pixelSize()};
    FileAssets assets{folder.path(), log, FileAssets::Decoding::Ahead};
    BlankServices blank;
    Stage theStage{{renderer, assets, blank.services().audio, blank.services().store, log}};

private:
    int images_ = 0;
};

TEST_F(Drawing, SpriteIsUprightOnItsExactPixelsAndTurnsClockwise) {
    Sprite* const sprite = scene().addSprite(quarters(), {200, 300});
    const Screenshot upright = shoot();
    // The sprite covers 150 to 249 across and 250 to 349 up, so {150, 349} is its top left pixel,
    // and the two black points lie one pixel beyond it.
    EXPECT_EQ(upright.at({150, 349}), Red);
    EXPECT_EQ(upright.at({149, 349}), Black);
    EXPECT_EQ(upright.at({150, 350}), Black);
    EXPECT_EQ(upright.at({200, 300}), Green);
    EXPECT_EQ(upright.at({199, 299}), Blue);
    sprite->setRotation(90);
    // After a quarter turn clockwise the red quarter is at the top right.
    EXPECT_EQ(shoot().at({225, 325}), Red);
    sprite->setRotation(0);
    sprite->flipVertically();
    EXPECT_EQ(shoot().at({175, 275}), Red);
}

TEST_F(Drawing, DesignFrameIsStretchedOverTheSurface) {
    // A quarter of the design width and half of its height. Screenshots are still asked in design
    // units, so the points below need no conversion.
    renderer.resize({192, 512});
    scene().addSprite(quarters(), {700, 960});
    const Screenshot shot = shoot();
    EXPECT_EQ(shot.at({725, 985}), Green);
    EXPECT_EQ(shot.at({675, 935}), Blue);
    EXPECT_EQ(shot.at({640, 935}), Black);
}

TEST_F(Drawing, BlendsOpacityAndAddsLightAndKeepsTheSurfaceOpaque) {
    scene().addSprite(plain(200, 200, Blue), Middle);
    scene().addSprite(plain(200, 200, Red), Middle, {.opacity = 51});
    // An opacity of 51 is 51 / 255 = 0.2, which leaves 0.2 of the red and 0.8 of the blue: 51 and
    // 204.
    EXPECT_LE(difference(shoot().at(Middle), {51, 0, 204}), 1);

    // Pictures hold a plain pointer to their texture, so this handle has to live until they are
    // rendered.
    const TexturePtr glow = assets.image(plain(100, 100, White));
    const Rect all{{}, glow->size()};
    renderer.render({draw::Picture{glow.get(), {}, all, Red},
                     draw::Picture{glow.get(), {}, all, {0, 255, 0, 102}, draw::Blend::Add}});
    // Added light leaves the red as it is and adds 0.4 of the green, 102 of 255. The comparison
    // includes the opacity, which must stay at 255.
    EXPECT_LE(difference(renderer.screenshot().at({50, 50}), {255, 102, 0}), 1);
}

TEST_F(Drawing, FilteredEdgesHaveNoDarkFringe) {
    scene().addSprite(plain(300, 300, White), Middle);
    // White on white should be invisible, so any darker pixel comes from the clear surroundings of
    // the disc mixed into its edge. The odd scale and the turn make the edges fall between pixels.
    const auto disc = [](int x, int y) { return std::hypot(x - 20, y - 20) < 15 ? White : Clear; };
    scene().addSprite(image(40, 40, disc), Middle, {.scale = 4.3F, .rotation = 20});
    const Screenshot shot = shoot();
    int worst = 0;
    forEachPoint(Rect::around(Middle, {200, 200}),
                 [&](Vec2 point) { worst = std::max(worst, difference(shot.at(point), White)); });
    EXPECT_LE(worst, 1);
}

TEST_F(Drawing, SmallImagesKeepTheirOwnColoursToTheEdgeHoweverManyComeAndGo) {
    for (const std::uint8_t blue : {0, 255}) {
        Layer* const layer = scene().addLayer({});
        std::vector<std::pair<Vec2, Color>> expected;
        for (int count = 0; count < 80; ++count) {
            // Eight columns and ten rows of 96 units, the size of a 64 pixel image at scale 1.5,
            // so the images touch without overlapping. Number 9 is in column 1 of row 1, at {144,
            // 144}.
            const Vec2 at = Vec2{count % 8 + 0.5F, std::floor(count / 8.0F) + 0.5F} * 96;
            expected.emplace_back(at, Color{static_cast<std::uint8_t>(3 * count), 99, blue});
            layer->addSprite(plain(64, 64, expected.back().second), at, {.scale = 1.5});
        }
        const Screenshot shot = shoot();
        for (const auto& [at, color] : expected) {
            // The outermost pixels of each image, where filtering would first mix in a neighbour's
            // colour. For the first image these are {0, 0} and {95, 95}.
            for (const Vec2 corner : {Vec2{-48, -48}, Vec2{47, 47}}) EXPECT_EQ(shot.at(at + corner), color);
        }
        // The sprites go before the cache is emptied, so the second round starts anew. It differs
        // only in blue, so that a pixel left over from the first round would be seen.
        layer->remove();
        assets.forgetImages();
    }
}

TEST_F(Drawing, LastFrameNeverShowsThroughABackgroundThatLeavesAGap) {
    Sprite* const background = scene().addSprite(plain(768, 1024, Red), Middle);
    EXPECT_EQ(shoot().at({0, 1023}), Red);
    // One unit lower, the picture leaves the top row bare, which must be black and not the red of
    // the frame before.
    background->setPosition(Middle - Vec2{0, 1});
    EXPECT_EQ(shoot().at({0, 1023}), Black);
    background->setOpacity(51);
    EXPECT_LE(difference(shoot().at(Middle), {51, 0, 0}), 1);
}

/// A picture that is turned, however slightly, is drawn whole and hides nothing: that is the yardstick.
TEST_F(Drawing, LeavingOutEmptyAndHiddenPartsChangesNoPixel) {
    // Each image tries another kind of part: scattered single points, a ring with an empty middle,
    // a solid area with one hole, and an opaque half beside a translucent one.
    const std::array names{
        image(768, 1024, [](int x, int y) { return (x % 190 == 7 && y % 250 == 9) ? White : Clear; }),
        image(500, 400, [](int x, int y) { return std::abs(std::hypot(x - 250, y - 200) - 140) < 55 ? Red : Clear; }),
        image(333, 301, [](int x, int y) { return x == 170 && y == 150 ? Clear : Green; }),
        image(280, 420, [](int x, int y) {
            return x > y ? Blue : Color{200, 200, 0, 128};
        })};
    // Slightly larger than the frame, so the soft edge of the backdrop stays outside the picture.
    scene().addSprite(plain(768, 1024, {90, 90, 90}), Middle, {.scale = 1.01F});
    // A fixed seed gives the same scene in every run.
    Random random(7);
    for (int count = 0; count < 16; ++count) {
        Sprite* const sprite = scene().addSprite(names[count % 4], {random.real(0, 768), random.real(0, 1024)});
        // Negative factors mirror the picture: every third one sideways, every fifth one upside
        // down, and numbers 0 and 15 both ways.
        sprite->setScale({random.real(0.4F, 2.5F) * (count % 3 == 0 ? -1.0F : 1.0F),
                          random.real(0.4F, 2.5F) * (count % 5 == 0 ? -1.0F : 1.0F)});
    }
    const Screenshot cut = shoot();
    // Far too small a turn to move a pixel, but enough to have everything drawn whole for
    // comparison.
    scene().setRotation(1e-7F);
    const Screenshot whole = shoot();
    int wrong = 0;
    forEachPoint(DesignFrame, [&](Vec2 point) { wrong += difference(cut.at(point), whole.at(point)) > 4 ? 1 : 0; });
    EXPECT_EQ(wrong, 0);
}

TEST_F(Drawing, ProgressBarShowsItsShareOfAnImageWithMargins) {
    const std::string bar = image(200, 100, [](int x, int) { return x < 40 ? Clear : Green; });
    scene().add(std::make_unique<ProgressBar>(bar, ProgressBar::Fill::Rightward), {100, 50})->setPercent(60);
    const Screenshot shot = shoot();
    EXPECT_EQ(shot.at({39, 50}), Black);
    // The share is taken of the whole width with its margin: 60 percent of 200 ends at 120. Taken
    // of the 160 visible columns, it would end at 40 + 96 = 136.
    EXPECT_EQ(shot.at({119, 50}), Green);
    EXPECT_EQ(shot.at({120, 50}), Black);
}

TEST_F(Drawing, ClippingNodeHonoursItsThresholdAndHidesNothingOutsideItsMask) {
    scene().addSprite(plain(768, 1024, Blue), Middle);
    auto* const clip = scene().add(std::make_unique<ClippingNode>());
    const auto fading = [](int x, int) { return Color{0, 0, 255, static_cast<std::uint8_t>(x)}; };
    // The opacity of the mask equals its column, and a threshold of 0.2 lies at 0.2 * 255 = 51. So
    // column 50 is cut away and column 52 shows.
    clip->setStencil(*clip->addSprite(image(256, 100, fading), {128, 50}), 0.2F);
    clip->addSprite(plain(768, 1024, Red), Middle);
    scene().addSprite(plain(10, 10, Green), Middle);
    const Screenshot shot = shoot();
    EXPECT_EQ(shot.at({50, 50}), Blue);
    EXPECT_EQ(shot.at({52, 50}), Red);
    // The mask is 100 units high, so this point is just above it.
    EXPECT_EQ(shot.at({200, 100}), Blue);
    // Added after the clipping node and outside its mask, this sprite shows that the clipping ends
    // with the node.
    EXPECT_EQ(shot.at(Middle), Green);
}

TEST_F(Drawing, ScrollViewClipsItsContents) {
    auto* const view = scene().add(std::make_unique<ScrollView>(Size{300, 100}, Size{900, 100}), {250, 150});
    // The picture reaches beyond the view on all four sides, so every edge has something to cut.
    // The view itself covers 100 to 399 across and 100 to 199 up.
    view->container().addSprite(plain(900, 300, Red), {300, 50});
    const Screenshot shot = shoot();
    for (const Vec2 inside : {Vec2{100, 100}, Vec2{399, 199}}) EXPECT_EQ(shot.at(inside), Red);
    for (const Vec2 outside : {Vec2{99, 150}, Vec2{400, 150}, Vec2{250, 200}}) EXPECT_EQ(shot.at(outside), Black);
}

TEST_F(Drawing, StrokesAreSmoothAndLookTheSameOnceSettled) {
    auto* const paint = scene().add(std::make_unique<DrawNode>());
    paint->addSegment({100, 100}, {200, 100}, 20.5, Red);
    // A segment that ends where it starts is a round dot.
    paint->addSegment({200, 100}, {200, 100}, 10, Green);
    const Screenshot loose = shoot();
    EXPECT_EQ(loose.at({82, 100}), Red);
    // About 25 units from the end of the line and so outside its radius of 20.5: the end is round,
    // not square.
    EXPECT_EQ(loose.at({82, 118}), Black);
    EXPECT_EQ(loose.at({200, 100}), Green);
    // The edge lies at 120.5, the middle of this pixel, which is therefore half covered.
    EXPECT_LE(difference(loose.at({150, 120}), {128, 0, 0}), 2);

    // The hundred dots lie far from the strokes that are compared, so the two shots may differ
    // there only in the way the older strokes are drawn.
    for (int dot = 0; dot < 100; ++dot) paint->addSegment({600, 900}, {600, 900}, 5, Blue);
    const Screenshot settled = shoot();
    int worst = 0;
    forEachPoint({{70, 70}, {160, 60}},
                 [&](Vec2 point) { worst = std::max(worst, difference(loose.at(point), settled.at(point))); });
    EXPECT_LE(worst, 1);
    EXPECT_EQ(settled.at({600, 900}), Blue);
    paint->clear();
    EXPECT_EQ(shoot().at({200, 100}), Black);
}

TEST_F(Drawing, TrailFollowsItsPointsAndFadesAway) {
    auto* const trail = scene().add(std::make_unique<Trail>(Trail::Style{plain(8, 8, White), 0.5, 1, 10, Red}));
    for (const Vec2 point : {Vec2{100, 100}, Vec2{200, 100}, Vec2{300, 100}}) trail->extendTo(point);
    const Screenshot shot = shoot();
    // The width of 10 counts from side to side, unlike the radius of a stroke. The middle of this
    // pixel is 3.5 from the line and inside, that of the next one 6.5 and outside. One frame has
    // already faded the red a little.
    EXPECT_GT(shot.at({250, 103}).r, 240);
    EXPECT_EQ(shot.at({250, 106}), Black);
    theStage.advance(0.5);
    EXPECT_EQ(shoot().at({250, 103}), Black);
}

TEST_F(Drawing, LabelHasItsWeightSlantOutlineAndShadow) {
    std::filesystem::copy(KELVANTORIA_ASSETS "/arial.ttf", folder.path());
    struct Ink {
        int area = 0;
        Rect box;
    };
    const auto inkOf = [&](const TextStyle& style, Color color) {
        Node* const label = scene().add(std::make_unique<Label>("I", style), Middle);
        const Screenshot shot = shoot();
        label->remove();
        int area = 0;
        Vec2 low{1e6, 1e6}, high;
        forEachPoint(Rect::around(Middle, {160, 160}), [&](Vec2 point) {
            // Only pixels of exactly this colour count, so softened edges are left out. The box
            // runs between pixel middles, which makes it one less than the number of pixels
            // across. A colour that is not found gives an area of 0 and a box without meaning.
            if (shot.at(point) != color) return;
            ++area;
            low = {std::min(low.x, point.x), std::min(low.y, point.y)};
            high = {std::max(high.x, point.x), std::max(high.y, point.y)};
        });
        return Ink{area, {low, {high.x - low.x, high.y - low.y}}};
    };
    const Ink regular = inkOf({"arial.ttf", 100, Red}, Red);
    EXPECT_NEAR(regular.box.size.height, 69, 2);
    EXPECT_GT(inkOf({"arial.ttf", 100, Red, true}, Red).area, regular.area * 1.2);
    EXPECT_GT(inkOf({"arial.ttf", 100, Red, false, true}, Red).box.size.width, regular.box.size.width + 8);

    const TextStyle fancy{"arial.ttf", 100, Red, true, true, {{Green, 5}}, {{Blue, {3, -3}}}};
    const Rect letter = inkOf(fancy, Red).box, outline = inkOf(fancy, Green).box, shadow = inkOf(fancy, Blue).box;
    EXPECT_NEAR(outline.left(), letter.left() - 5, 1.1);
    EXPECT_NEAR(outline.right(), letter.right() + 5, 1.1);
    EXPECT_NEAR(outline.top(), letter.top() + 5, 1.1);
    // The shadow falls from the letter with its outline, 3 to the right and 3 down. Only its lower
    // and right edges are compared, as the letter covers most of the others.
    EXPECT_NEAR(shadow.bottom(), outline.bottom() - 3, 1.1);
    EXPECT_NEAR(shadow.right(), outline.right() + 3, 1.1);
}

TEST_F(Drawing, TexturesOutliveTheCacheAndTheRendererThatDrewThem) {
    const TexturePtr texture = assets.image(quarters());
    assets.forgetImages();
    // The frame keeps only a pointer, so the handle above is what holds the texture once the cache
    // has let go of it.
    const Frame frame{draw::Picture{texture.get(), {}, {{}, texture->size()}}};
    std::unique_ptr<Canvas> canvas;
    {
        GlRenderer first(DesignSize);
        first.render(frame);
        canvas = first.createCanvas({10, 10});
    }
    // The canvas is painted, and later destroyed, after the renderer that made it has gone.
    // Neither may disturb what the other renderer draws.
    canvas->paint(std::array{Stroke{{}, {}, 5, Red}});
    renderer.render({});
    renderer.render(frame);
    canvas.reset();
    renderer.render(frame);
    EXPECT_EQ(renderer.screenshot().at({25, 75}), Red);
}

TEST_F(Drawing, UnusableImagesAreLoggedOnceAndTheRestIsDrawn) {
    const std::string good = quarters();
    std::string bytes = folder.read(good);
    // The signature and header of a PNG take 33 bytes, so from byte 45 on only the pixel data is
    // spoilt and the size can still be read.
    folder.write("garbled.png", bytes.replace(45, 20, 20, 'x'));
    for (int round = 0; round < 2; ++round) {
        for (const auto* name : {"garbled.png", "missing.png"}) scene().addSprite(name, {50, 50});
        scene().addSprite(good, Middle);
        EXPECT_EQ(shoot().at(Middle), Green);
        // Forgetting the images has the second round ask for both files again, which must add no
        // line.
        assets.forgetImages();
    }
    ASSERT_EQ(log.lines.size(), 2U);
    // The missing file is reported first although the garbled one was asked for first.
    EXPECT_TRUE(log.lines[0].starts_with("missing.png: "));
    EXPECT_TRUE(log.lines[1].starts_with("garbled.png: "));
}

}  // namespace
}  // namespace platform
