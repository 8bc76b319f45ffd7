/*
 * Lets the child pick a castle design and then build it part by part. A tap on a card sets Design
 * and sends the cards away, which in turn brings the parts. From there awaitPart, placePart and
 * afterPart go round once for each part until the panel leaves. Design and CurrentPart select both
 * the images and the landing place, so Design has to be set before bringParts runs.
 */
#include "activities/beach/castle_view.h"

namespace game::beach {
namespace {

/// For each design, where each of its parts lands.
constexpr Vec2 PartLanding[][PartCount]{
    {{389, 475}, {375, 640}, {371, 597}},
    {{388, 451}, {361, 564}, {363, 638}},
    {{390, 475}, {378, 624}, {380, 628}},
    {{389, 492}, {376, 624}, {372, 663}},
};

Action spinTo(float scale) {
    return Together(ScaleTo(0.5, scale), RotateBy(0.5, 720), Play("bubble_pop.mp3"));
}

}  // namespace

void CastleView::offerDesigns(Seconds delay) {
    // Taps are taken from delay + 2.0, after the cards have grown: the fourth starts at delay +
    // 0.8 and its spin takes 0.5, so it is full size at delay + 1.3.
    DesignBackdrop->run(Sequence(Delay(delay), FadeIn(0.5), Delay(1.5), [this] { awaitDesign(); }));
    for (int number = 1; number <= std::ssize(CastleDesign); ++number) {
        CastleDesign[number - 1]->run(Sequence(Delay(delay + 0.2 * number), spinTo(1), squashLoop(1 + 0.1 * number)));
    }
}

void CastleView::awaitDesign() {
    awaitAny(CastleDesign, [this](Sprite* card) {
        return Tap{
            .step = Step::Design,
            .target = card,
            .onTap = [this, card] { chooseDesign(*card); },
        };
    });
}

void CastleView::chooseDesign(Sprite& card) {
    // Turns the card's place in the list into a number from 1, so the third card gives 3. The card
    // must be in CastleDesign, or the result would run past the rows of PartLanding.
    Design = static_cast<int>(std::ranges::find(CastleDesign, &card) - CastleDesign.begin()) + 1;
    // Ends the endless squash loop, which would otherwise keep changing the scale during the
    // sequence below.
    card.stopActions();
    card.run(Sequence(ScaleTo(0.2, 0.9), ScaleTo(0.2, 1.1), BackOut(ScaleTo(0.2, 1)), Delay(0.5),
                      thenCome(Arrival::DesignsLeave)));
    burstAt(card.position());
}

void CastleView::takeDesignsAway(Seconds delay) {
    DesignBackdrop->run(Sequence(Delay(delay), FadeOut(0.8), thenCome(Arrival::Parts)));
    for (Sprite* card : CastleDesign) {
        // The cards that were not chosen are still in their squash loops, which would work against
        // the shrinking.
        card->stopActions();
        card->run(Sequence(Delay(delay), spinTo(0)));
    }
}

void CastleView::bringParts(Seconds delay) {
    DropMarker->setPosition({384, 460});
    for (int part = 1; part <= PartCount; ++part) {
        CastleStage[part - 1]->setImage(partImage("BCM_CastleUse_%d_%d.png", part));
        PartThumb[part - 1]->setImage(partImage("BCM_CastleThumb_%d_%d.png", part));
    }
    slideIn(both(PartThumb, PartPanel), FromBelow, delay, [this] { awaitPart(); });
}

void CastleView::awaitPart() {
    Sprite* const thumbnail = PartThumb[CurrentPart - 1];
    PartInHand->setImage(partImage("BCM_CastleDummy_%d_%d.png", CurrentPart));
    await(Drag{
        .step = Step::Part,
        .tool = standingFor(thumbnail, PartInHand),
        .hint = dropHint(thumbnail, HintStart, PointBelow),
        .onDrop = [this] { placePart(); },
    });
}

void CastleView::placePart() {
    // Both numbers count from 1 and the table from 0: design 2, part 3 reads PartLanding[1][2],
    // which is {363, 638}.
    const Vec2 landing = PartLanding[Design - 1][CurrentPart - 1];
    const Closure growCastle = [this, stage = CastleStage[CurrentPart - 1]] {
        hideAll(CastleStage);  // Each stage shows all the parts so far.
        stage->show();
        stage->run(squashPulse());
    };
    PartInHand->run(
        Sequence(hopTo(landing), Hide(), growCastle, thenBurstAt(landing), Delay(0.5), [this] { afterPart(); }));
}

void CastleView::afterPart() {
    // With three parts, the first two move on to the next drag and the third sends the panel away.
    if (CurrentPart == PartCount) return ToolOut(Departure::Parts, 0);
    ++CurrentPart;
    awaitPart();
}

std::string CastleView::partImage(const std::string& pattern, int part) const {
    return numbered(pattern, Design, part);
}

}  // namespace game::beach
