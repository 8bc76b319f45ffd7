/*
 * Adds up to six numbered germs to a node, each with its own blinking eyes and an endless
 * wandering motion. addGerms places the sprites, gives each germ its eyes as a child so that they
 * travel with it, and then runs a lap drawn by wanderLoop.
 */
#include "activities/toolkit/germs.h"

#include <array>

#include "common/names.h"

namespace game {
namespace {

constexpr Vec2 Up{0, 1}, Right{1, 0};
constexpr std::array Clockwise{Up, Right, -Up, -Right};
constexpr std::array Anticlockwise{Right, Up, -Right, -Up};

struct Eyes {
    Vec2 onGerm;
    /// The frames that follow the eyes' own image. Eyes without any are lids, which come and go.
    const char *second = nullptr, *third = nullptr;
};

constexpr std::array<Eyes, 6> GermEyes{{
    {{18, 31}},
    {{16, 18}, "Blink_2_TCM.png", "Blink_3_TCM.png"},
    {{22, 19}, "Blink_2G3_TCM.png", "Blink_3G3_TCM.png"},
    {{40, 63}},
    {{41, 82}, "DCM_germs_5.png", "DCM_germs_6.png"},
    {{41, 82}, "DCM_germs_5.png", "DCM_germs_6.png"},
}};

void addEyes(Sprite& germ, int number) {
    // There is one entry for each germ and `at` throws for a number outside 1 to 6, so addGerms
    // takes at most six homes.
    const Eyes& eyes = GermEyes.at(number - 1);
    const std::string image = numbered("Blink_Germs_%d_TCM.png", number);
    const Action blink = eyes.second != nullptr ? Animate({image, eyes.second, eyes.third}, 0.7)
                                                : Sequence(Delay(0.5), Show(), Delay(0.3), Hide(), Delay(0.5));
    germ.addSprite(image, eyes.onGerm)->run(RepeatForever(blink));
}

}  // namespace

Action wanderLoop(int number, Vec2 home) {
    Random& random = stage().random();
    std::vector<Action> lap;
    for (const Vec2 heading : number % 2 == 1 ? Clockwise : Anticlockwise) {
        const Seconds duration = random.whole(1, 2);
        lap.emplace_back(MoveBy(duration, heading * static_cast<float>(random.whole(10, 20))));
    }
    // The legs differ by chance and need not cancel out: 18 up and 12 down leave the creature 6
    // too high. Without this last move it would drift further with each lap.
    lap.emplace_back(MoveTo(random.whole(1, 2), home));
    return RepeatForever(Sequence(std::move(lap)));
}

Sprites addGerms(Node& parent, std::span<const Vec2> homes, const Look& look) {
    Sprites germs = addSprites(parent, "germs_%d_TCM.png", homes, look);
    for (int number = 1; auto* germ : germs) {
        addEyes(*germ, number);
        germ->run(wanderLoop(number++, germ->position()));
    }
    return germs;
}

}  // namespace game
