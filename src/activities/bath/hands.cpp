/*
 * Washes the hands in a close view. A flash covers the swap to large hands and back, soap is
 * rubbed until the foam is done, and the shared shower rinses it off. The nodes swapped in by
 * showHands have to be hidden again by showWholeBaby or by the rinse.
 */
#include "activities/bath/bath_view.h"

namespace game::bath {

void BathView::showHands(Seconds delay) {
    const auto swap = [this] {
        ShowerCap->hide();
        LargeHands->show();
        showAll(HandDirt);
        // The body image is changed along with the hands, and showWholeBaby puts the BTM_Body
        // image back.
        TubBaby.Body->setImage(forBaby("QZCB_Body_%d.png"));
    };
    flash(delay, swap, thenCome(Arrival::Soap));
}

void BathView::offerSoap(Seconds delay) {
    slideIn(SoapThumb, FromLeft, delay, [this] {
        // The 14 in percentPerUnit equals the number of HandFoam spots; keep them in step when
        // points are added.
        await(Rub{
            .step = Step::Soap,
            .tool = fromSlot(SoapThumb, Soap).heldAt({0, 110}),
            .spots = HandFoam,
            .kind = Spots::Foam,
            .hint = spotHint(SoapThumb->position() + SpotHintStart, HandFoam, Spots::Foam),
            .percentPerUnit = 0.408 / 14,
            .sound = {"rubbing_soap.mp3", 1.68},
            .particles = SoapBubbles,
            .onDone = thenFinishRub({390, 542}, thenOut(Departure::Soap, 0.2)),
        });
    });
}

void BathView::rinseHands(Seconds delay) {
    // The dirt is washed away with the foam, as soaping doesn't remove it.
    offerShower({Step::HandShower, ShowerToBody, both(HandFoam, HandDirt), {384, 540}, Departure::HandShower}, delay);
}

void BathView::showWholeBaby(Seconds delay) {
    const auto swap = [this] {
        LargeHands->hide();
        TubBaby.Body->setImage(forBaby("BTM_Body_%d.png"));
    };
    flash(delay, swap, thenCome(Arrival::Legs));
}

}  // namespace game::bath
