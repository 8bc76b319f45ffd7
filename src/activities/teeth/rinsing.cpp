/*
 * Runs the last part: the drink, the gurgling, the spray and the closing smile. The glass and the
 * spray share offerForMouth, where DropMarker is not the probe but stands at the mouth as the
 * place to drop on. Each tool's motion ends by leaving through ToolOut, which picks what follows.
 */
#include "activities/teeth/teeth_cleaning.h"
#include "activities/toolkit/standing_baby.h"

namespace game::teeth {
namespace {

constexpr Vec2 MouthTarget{384, 432};
/// The laughing mouth is drawn for the standing baby, whose head is smaller.
constexpr float LaughScale = 1.5;

}  // namespace

void TeethCleaning::offerForMouth(SlotTool tool, Vec2 offset, Seconds delay, const Closure& onDrop) {
    DropMarker->setPosition(MouthTarget);
    // The tongue cleaner left the marker at scale 3.
    DropMarker->setScale(1);
    // Copies are captured, since the arguments may be gone when the slide ends.
    slideIn(tool.ToolThumb, FromRight, delay, [=, this] {
        await(Drag{
            .step = Step::Tool,
            .tool = inHand(tool).heldAt(offset),
            .hint = dragHint(ToolHintStart, MouthTarget + Vec2{40, -10}),
            .onDrop = onDrop,
        });
    });
}

void TeethCleaning::offerGlass(Seconds delay) {
    offerForMouth(Glass, {0, 110}, delay, [this] { drink(); });
}

void TeethCleaning::drink() {
    baby_.Mouth->setImage(forBaby(HappyMouth));
    baby_.Mouth->setScale(LaughScale);
    // These 2 s match the 0.5 s hop and the 1.5 s of drinking below, so the glass is empty just as
    // the drinking ends.
    WaterBar->run(FillTo(2, 0));
    const auto closeLips = [this] {
        baby_.Mouth->setImage(forBaby(NormalMouth));
        baby_.Mouth->setScale(1);
    };
    Glass.ToolInHand->run(Sequence(hopTo({384, 356}), closeLips, withSound("WaterDrinkSnd.mp3", Delay(1.5)),
                                   thenBurstAt(MouthTarget), Play(ToolReturn_Sound), flyHome(),
                                   thenOut(Departure::Glass, 0.2)));
}

void TeethCleaning::GurgleAction() {
    const Action swish = Animate(series(forBaby("Gurgle_%d_%d_TCM.png"), 2), 0.5);
    // The mouth sits 10 higher while it gurgles. Its place and picture are put back here because
    // showNormalFace resets neither.
    baby_.Mouth->run(Sequence(Place({384, 430}), withLoop("gurglingsound.mp3", Repeat(swish, 3)), Place(MouthPlace),
                              SetImage(forBaby(NormalMouth)), thenOut(Departure::Gurgle, 0.5)));
}

void TeethCleaning::offerSpray(Seconds delay) {
    offerForMouth(Spray, {0, 150}, delay, [this] { sprayMouth(); });
}

/// The mist comes whenever the second frame shows the button pressed.
void TeethCleaning::sprayMouth() {
    constexpr Seconds Frame = 0.3;
    constexpr int Puffs = 4;
    const Action press = Animate({"ToolUse_5_TCM.png", "ToolUse2_TCM.png"}, Frame);
    const Action puff = Sequence(Delay(Frame), Show(), Play("spray2.mp3"), Delay(Frame), Hide());
    Spray.ToolInHand->run(Sequence(hopTo({244, 388}), Repeat(press, Puffs), thenBurstAt(MouthTarget), flyHome(),
                                   thenOut(Departure::Spray, 0.2)));
    // This runs on another node, so its times must match the tool's: 0.5 s for the hop, then mist
    // from 0.8 to 1.1 s, and so on until the fourth press ends at 2.9 s.
    SprayParticle->run(Sequence(Delay(0.5), Repeat(puff, Puffs)));
}

void TeethCleaning::endWithSmile() {
    flash(0, thenFace(Face::Happy), thenComplete(0.5), 0.4);
}

}  // namespace game::teeth
