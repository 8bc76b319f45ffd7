/*
 * Runs the three turns that clean the open mouth: brushing, knocking off the hard pieces and
 * scraping the tongue. Each turn sizes DropMarker, slides a thumbnail in and only then awaits a
 * rub or a drag, with DropMarker as the tool's probe. A finished turn sends its tool home and
 * moves on through ToolOut. The germs fade alongside the brushing and have no say in when it ends.
 */
#include "activities/teeth/teeth_cleaning.h"

namespace game::teeth {
namespace {

/// From a piece of dirt to where the hint ends.
constexpr Vec2 DirtHintEnd{40, -6};
/// A germ that has been brushed down to this opacity gives up.
constexpr int FaintestGerm = 200;

}  // namespace

void TeethCleaning::offerBrush(Seconds delay) {
    DropMarker->setScale(3);
    slideIn(Brush.ToolThumb, FromRight, delay, [this] {
        const auto shine = [this](const Node& spot) {
            ToolCompleteParticle(spot.position(), 1, 0, "buttonShine.plist");
        };
        // The tongue's single spot gets a rate of 0.41. Here it is divided by 7, the number of
        // YellowSpotPoints, so the two have to change together.
        await(Rub{
            .step = Step::Tool,
            .tool = inHand(Brush).probingWith(DropMarker, {-129, 130}),
            .spots = YellowSpot,
            .hint = spotHint(ToolHintStart, YellowSpot, Spots::Dirt, DirtHintEnd),
            .percentPerUnit = 0.41 / 7,
            .sound = {"teeth_clean.mp3", 3.42},
            .particles = BrushParticle,
            .onMove = [this] { brushGerms(); },
            .onSpotDone = shine,
            .onDone = [this] { finishBrushing(); },
        });
    });
}

void TeethCleaning::brushGerms() {
    for (Sprite* germ : Germ) {
        // A germ at 200 or below is done, so its exit cannot start twice. At 201, one more move
        // over it gives 200 and sends it off.
        if (germ->opacity() <= FaintestGerm || !steps.overlap(*DropMarker, *germ)) continue;
        germ->setOpacity(germ->opacity() - 1);
        if (germ->opacity() > FaintestGerm) continue;
        playSound("germs_out.mp3");
        germ->run(Together(BackIn(ScaleTo(0.5, 0)), FadeOut(0.5)));
    }
}

void TeethCleaning::finishBrushing() {
    hideAll(Germ);  // Parked, they would wander back home.
    returnTool(thenOut(Departure::Brush, 0.2));
}

void TeethCleaning::offerKnocker(Seconds delay) {
    DropMarker->setScale(2);
    slideIn(Knocker.ToolThumb, FromRight, delay, [this] { awaitKnock(); });
}

/// The tool is picked up anew for each piece.
void TeethCleaning::awaitKnock() {
    // Each knock leads back here: five pieces make five drags, and the sixth call finds the list
    // empty and puts the knocker away.
    if (GreenPiece.empty()) return ToolOut(Departure::Knocker, 0);
    await(Drag{
        .step = Step::Tool,
        .tool = inHand(Knocker).heldAt({-120, 100}).probingWith(DropMarker, {-171, 127}),
        .targets = GreenPiece,
        .hint = dragHint(ToolHintStart, GreenPiece.front()->position() + DirtHintEnd),
        .onDrop = [this] { knockOff(steps.target()); },
    });
}

void TeethCleaning::knockOff(Node& piece) {
    // Only the pointer leaves the list. The node lives on, so `fall` can still use it.
    std::erase(GreenPiece, &piece);
    const Vec2 beside = piece.position() + Vec2{50, -20};
    // For a piece at {345, 372}, `beside` is {395, 352}. Each knock goes to {385, 362} and back,
    // so two take 1.2 s.
    const Action knock = Sequence(MoveTo(0.3, beside + Vec2{-10, 10}), MoveTo(0.3, beside));
    const auto fall = [&piece] {
        piece.run(Together(RotateBy(0.5, 359), MoveBy(0.5, {0, -500}), Play("tooth_fall_on_table.mp3")));
    };
    Knocker.ToolInHand->run(Sequence(hopTo(beside), Play("p0_particle_fly1.mp3"), Repeat(knock, 2), fall,
                                     thenBurstAt({390, 465}), flyHome(), [this] { awaitKnock(); }));
}

void TeethCleaning::offerTongueCleaner(Seconds delay) {
    DropMarker->setScale(3);
    slideIn(TongueCleaner.ToolThumb, FromRight, delay, [this] {
        const auto finish = [this] {
            burstAt({387, 442});
            returnTool(thenOut(Departure::TongueCleaner, 0.2));
        };
        await(Rub{
            .step = Step::Tool,
            .tool = inHand(TongueCleaner).heldAt({0, 110}).probingWith(DropMarker, {0, 186}),
            .spots = TongueDirt,
            .hint = dragHint(ToolHintStart, TongueDirt->position() + DirtHintEnd),
            .percentPerUnit = 0.41,
            .sound = {"broom1.mp3", 0.84},
            .onDone = finish,
        });
    });
}

void TeethCleaning::closeMouth() {
    flash(0, thenFace(Face::Normal), thenCome(Arrival::Glass));
}

}  // namespace game::teeth
