/*
 * Covers the head part of the bath: the cap is dropped on, shampoo is poured, a sponge raises foam
 * and the shower rinses it off. A step slides its thumbnail in, waits for the drag or rub, and
 * leaves through a Departure that brings the next.
 */
#include "activities/bath/bath_view.h"

namespace game::bath {
namespace {

constexpr Vec2 HeadBurst{384, 890};

}  // namespace

void BathView::offerShowerCap(Seconds delay) {
    // This position also serves the shampoo, whose step doesn't set the marker again.
    DropMarker->setPosition({384, 881});
    slideIn(CapThumb, FromLeft, delay, [this] {
        await(Drag{
            .step = Step::ShowerCap,
            .tool = fromSlot(CapThumb, ShowerCap),
            .hint = slotHint(CapThumb),
            .onDrop = [this] { putCapOn(); },
        });
    });
}

void BathView::putCapOn() {
    constexpr Vec2 OnHead{378, 802};
    // The departure is requested before the pulse, so the chain doesn't wait for the cap to
    // settle.
    ShowerCap->run(Sequence(hopTo(OnHead), thenBurstAt(OnHead), thenOut(Departure::ShowerCap), squashPulse()));
}

void BathView::offerShampoo(Seconds delay) {
    slideIn(ShampooThumb, FromLeft, delay, [this] {
        await(Drag{
            .step = Step::Shampoo,
            .tool = fromSlot(ShampooThumb, ShampooBottle),
            .hint = slotHint(ShampooThumb),
            .onDrop = [this] { pourShampoo(); },
        });
    });
}

void BathView::pourShampoo() {
    const Pour ontoHead{.at = {460, 950},
                        .angle = -60,
                        .stream = ShampooParticle,
                        .meanwhile = Sequence(SetImage("BTM_shampoo_2.png"), Delay(1), SetImage("BTM_shampoo_1.png"))};
    // The bottle must be home before the departure, which brings the next tool into play.
    ShampooBottle->run(Sequence(pour(ontoHead), flyHome(0.7), thenOut(Departure::Shampoo, 0.2)));
    // Runs on another node, so the drops sound while the bottle is still pouring.
    dripSounds(3);
}

void BathView::offerSponge(Seconds delay) {
    slideIn(SpongeThumb, FromLeft, delay, [this] {
        // The 12 in percentPerUnit equals the number of foam points on a head.
        await(Rub{
            .step = Step::Sponge,
            .tool = fromSlot(SpongeThumb, Sponge).heldAt({0, 110}),
            .spots = HeadFoam,
            .kind = Spots::Foam,
            .hint = slotHint(SpongeThumb),
            .percentPerUnit = 0.408 / 12,
            .sound = {"rubbing_soap.mp3", 1.68},
            .particles = SpongeBubbles,
            .onDone = thenFinishRub(HeadBurst, thenOut(Departure::Sponge, 0.2)),
        });
    });
}

void BathView::rinseHead(Seconds delay) {
    offerShower({Step::HeadShower, ShowerToHead, HeadFoam, HeadBurst, Departure::HeadShower}, delay);
}

}  // namespace game::bath
