/*
 * Mixes the medicine. A tap on the bottle opens the table, the ingredients are poured in one by
 * one in whatever order the child likes, and the glass stick then stirs them. DropMarker is put at
 * the bottle's neck once and serves for the ingredients and the stick alike. Things pass behind
 * the front glass by changing their depth in the middle of an action.
 */
#include "activities/doctor/doctor_view.h"

namespace game::doctor {
namespace {

constexpr Vec2 BottleNeck{378, 339};
constexpr Vec2 BottleBottom{384, 150};

// Wraps the change of depth in an action, so that it can take its turn inside a Sequence.
Action toDepth(TableZ z) {
    return OnNode([z](Node& node) { node.setZOrder(z); });
}

}  // namespace

void DoctorView::offerBottle(Seconds delay) {
    slideIn(BottleThumb, FromLeft, delay, [this] {
        await(Tap{
            .step = Step::Bottle,
            .target = BottleThumb,
            .hint = arrowsOver(BottleThumb, {30, -80}),
            .onTap = thenCome(Arrival::MedicineTable),
        });
    });
}

void DoctorView::openMedicineTable(Seconds delay) {
    hints.HideAllArrow();
    DropMarker->setPosition(BottleNeck);
    const auto begin = [this] {
        // The thumb is parked from the popup's callback, so it isn't taken off the screen as soon
        // as it is tapped.
        BottleThumb->setPosition(Parking);
        awaitIngredient();
    };
    MedicineTable.open(begin, delay);
}

void DoctorView::awaitIngredient() {
    awaitAny(ingredientsLeft_, [&](const Ingredient& ingredient) {
        return Drag{
            .step = Step::Ingredients,
            .tool = standingFor(ingredient.OnTable, ingredient.InHand),
            .onDrop = [=, this] { pourIn(ingredient); },
        };
    });
}

void DoctorView::pourIn(const Ingredient& ingredient) {
    // Matches by InHand, which differs for each ingredient, as Ingredient has no == of its own.
    // The argument is the copy held by the drop closure, so it outlives the erased element.
    std::erase_if(ingredientsLeft_, [&](const Ingredient& each) { return each.InHand == ingredient.InHand; });
    const Closure next = ingredientsLeft_.empty() ? thenCome(Arrival::GlassStick, 0.3) : [this] { awaitIngredient(); };
    // LiquidParticleShow only starts its two actions and returns at once; it is the pouring, 1.5 s
    // long for each ingredient, that keeps InHand over the bottle until they are done.
    const Action giveShare = Sequence([=] { LiquidParticleShow(ingredient); }, ingredient.pouring);
    ingredient.InHand->run(Sequence(hopTo({384, 445}), toDepth(BehindGlass), giveShare, toDepth(BeforeGlass),
                                    thenBurstAt(BottleBottom, 0.8), flyHome(), next));
}

void DoctorView::LiquidParticleShow(const Ingredient& ingredient) {
    ingredient.Particle->run(Sequence(Show(), Delay(1.5), Hide()));
    ingredient.Content->run(ScaleTo(1.5, 1));
}

void DoctorView::offerGlassStick(Seconds delay) {
    // It was created hidden, so it has to be shown before it slides in.
    GlassStick->show();
    slideIn(GlassStick, FromLeft, delay, [this] {
        await(Drag{
            .step = Step::GlassStick,
            .tool = itself(GlassStick),
            .hint = dropHint(GlassStick, HintStart),
            .onDrop = [this] { stir(); },
        });
    });
}

void DoctorView::stir() {
    const Action dip = Sequence(hopTo({384, 460}), toDepth(BehindGlass), MoveTo(0.5, {384, 252}));
    const Action round =
        Sequence(MoveTo(0.3, {404, 250}), MoveTo(0.3, {385, 265}), MoveTo(0.3, {360, 250}), MoveTo(0.3, {380, 240}));
    // One round takes 4 x 0.3 = 1.2 s, so the stirring lasts 3.6 s. Meanwhile the mixed liquid
    // waits 0.5 s and fades in over 3.5 s, reaching full strength 4 s after the drop.
    GlassStick->run(Sequence(dip, withLoop("spoon_in_cup.mp3", Repeat(round, 3)), thenBurstAt(BottleBottom, 0.8),
                             toDepth(BeforeGlass), flyHome(), thenOut(Departure::GlassStick, 0.2)));
    MixedLiquid->run(Sequence(Delay(0.5), FadeIn(3.5)));
}

/// The bottle's layers give way to one picture that can be carried.
void DoctorView::takeGlassStickAway(Seconds delay) {
    hideAll(both(contents_, mixBottle_));
    PourBottle->show();
    slideOut(GlassStick, FromLeft, delay, [this] {
        GlassStick->hide();  // Or it would come into view as the table shrinks.
        ToolCome(Arrival::EmptySpoon, 0);
    });
}

}  // namespace game::doctor
