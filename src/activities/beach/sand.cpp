/*
 * Fills the bucket with sand, pours it out as heaps and rolls them flat. Two scoops make a load
 * and two loads finish the job: awaitEmptyShovel, scoopFrom, awaitFullShovel, tipShovel and
 * afterScoop form the inner round, and awaitBucket, pourBucket and afterLoad the outer one.
 * scoopsInBucket_ and BucketLoads carry the progress between them. The roller then rubs over the
 * heaps in a single step.
 */
#include "activities/beach/castle_view.h"

namespace game::beach {
namespace {

// Two loads of two scoops make four, which is just what two piles hold when each starts at scale 1
// and loses 0.5 a scoop.
constexpr int ScoopsPerLoad = 2;
/// How much of a pile's scale a scoop takes.
constexpr float ScoopSize = 0.5;
/// How far the sand in the bucket rises with a scoop.
constexpr Vec2 SandRise{0, 20};
/// Where the bucket pours each load.
constexpr Vec2 PourPos[]{{332, 628}, {632, 628}};

// Drops the sand by 40, the sum of two rises of 20, so that the second scoop of a load brings it
// back to where it was.
void lowerToBottom(Sprite& bucketSand) {
    bucketSand.setPosition(bucketSand.position() - SandRise * ScoopsPerLoad);
}

}  // namespace

void CastleView::bringShovelAndBucket(Seconds delay) {
    lowerToBottom(*BucketSand);
    slideIn({Shovel, Bucket}, FromLeft, delay, [this] { awaitEmptyShovel(); });
}

void CastleView::awaitEmptyShovel() {
    Nodes piles = SandPile;
    // A used-up pile is known by a scale of exactly 0. That works because 1 - 0.5 - 0.5 has no
    // rounding error; a scoop size such as 0.3 would never hit 0. The fourth and last scoop still
    // finds a pile, so front() is valid.
    std::erase_if(piles, [](const Node* pile) { return pile->scale().x == 0; });
    await(Drag{
        .step = Step::EmptyShovel,
        .tool = itself(Shovel),
        .targets = piles,
        .hint = dragHint(Shovel, HintStart, piles.front(), PointBelow),
        .onDrop = [this] { scoopFrom(steps.target()); },
    });
}

void CastleView::scoopFrom(Node& pile) {
    const Vec2 besidePile = pile.position() + Vec2{65, 20};
    const Action dig = Sequence(RotateTo(0.2, -30), JumpBy(0.3, {}, 70, 1), RotateTo(0.2, 0));
    Shovel->run(Sequence(hopTo(besidePile), dig, Play("fesku_dig_up_ice.mp3"), SetImage("BCM_shovel_1.png"),
                         thenBurstAt(besidePile), Delay(0.8), [this] { awaitFullShovel(); }));
    // Runs beside the shovel's sequence and ends at 1.4 seconds, while digging and the pause alone
    // take 1.5, so the scale is settled before the next drag.
    pile.run(Sequence(Delay(1.1), ScaleTo(0.3, pile.scale().x - ScoopSize)));
}

void CastleView::awaitFullShovel() {
    await(Drag{
        .step = Step::FullShovel,
        .tool = itself(Shovel),
        .targets = Bucket,
        .hint = dragHint(Shovel, HintStart, Bucket, IntoContainer),
        .onDrop = [this] { tipShovel(); },
    });
}

void CastleView::tipShovel() {
    // Runs on the clump, not the shovel. The shovel's Delay of 0.3 matches the fall, so the sand
    // rises as the clump lands.
    const Closure dropClump = [this] {
        SandClump->run(Sequence(Show(), Play("fesku_dust_in.mp3"), MoveTo(0.3, {205, 165}), Hide(), Place(ClumpStart)));
    };
    // Show is needed for each load, because pourBucket hides the sand.
    const Closure raiseSand = [this] { BucketSand->run(Sequence(Show(), MoveBy(0.2, SandRise))); };
    Shovel->run(Sequence(hopTo(Bucket->position() + Vec2{25, 170}), RotateTo(0.2, -30), SetImage("BCM_shovel_2.png"),
                         dropClump, Delay(0.3), raiseSand, RotateTo(0.2, 0), flyTo(ShovelHome),
                         [this] { afterScoop(); }));
}

void CastleView::afterScoop() {
    if (++scoopsInBucket_ < ScoopsPerLoad) return awaitEmptyShovel();
    scoopsInBucket_ = 0;
    // Raised before the pouring, so during the first load it is 1: SandHeap[1] appears, as heap 0
    // was there already, and PourPos[0] is used.
    ++BucketLoads;
    awaitBucket();
}

void CastleView::awaitBucket() {
    await(Drag{
        .step = Step::Bucket,
        .tool = itself(Bucket),
        .targets = SandHeap.front(),
        .hint = dragHint(Bucket->position() + Vec2{30, -25}, {405, 436}),
        .onDrop = [this] { pourBucket(); },
    });
}

void CastleView::pourBucket() {
    const Closure makeHeap = [this, heap = SandHeap[BucketLoads]] {
        BucketSand->hide();
        heap->show();
        playSound("fesku_dust_in.mp3");
        burstAt(heap->position());
    };
    Bucket->run(Sequence(hopTo(PourPos[BucketLoads - 1]), RotateTo(0.5, -110), makeHeap, Delay(0.2), RotateTo(0.5, 0),
                         flyHome(), [this] { afterLoad(); }));
}

void CastleView::afterLoad() {
    // The second load ends the stage; otherwise the sand is lowered before the next round of
    // scoops.
    if (BucketLoads == std::ssize(PourPos)) return ToolOut(Departure::ShovelAndBucket, 0);
    lowerToBottom(*BucketSand);
    awaitEmptyShovel();
}

void CastleView::awaitRoller() {
    const Action rolling = RepeatForever(Animate(series("BCM_Roller_Use_%d.png", 2), 0.2));
    // Called for each unit of rubbing, so the animation starts only if it is not already running;
    // onRest stops it.
    const auto keepRolling = [this, rolling] {
        if (!Roller->busy()) Roller->run(rolling);
    };
    // The 0.136 percent a unit is a third of the 0.4081 that first_aid.cpp uses for a single spot,
    // as there are three heaps to roll.
    await(Rub{
        .step = Step::Roller,
        .tool = standingFor(RollerThumb, Roller).heldAt({-100, 50}),
        .spots = SandHeap,
        .hint = spotHint(RollerThumb->position() + HintStart, SandHeap, Spots::Dirt, PointBelow),
        .percentPerUnit = 0.136,
        .sound = {"HS_towel_rub.mp3", 0.79},
        .onUnit = keepRolling,
        .onSpotDone = burstOnSpot(),
        .onRest = [this] { Roller->stopActions(); },
        .onDone = [this] { returnTool(thenOut(Departure::Roller, 0.2)); },
    });
}

}  // namespace game::beach
