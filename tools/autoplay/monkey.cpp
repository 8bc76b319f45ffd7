#include "autoplay/monkey.h"

#include <array>

#include "autoplay/players/care.h"
#include "autoplay/playthrough.h"
#include "common/globals.h"

namespace autoplay {
namespace {

/// Blind luck would hardly get past a scene's first step, so the monkey likes what it sees and what the step awaits.
class Monkey {
public:
    Monkey(Rig& rig, std::uint32_t seed) : rig_(rig), random_(seed) {}

    void act() {
        for (Paw& paw : paws_) move(paw);
        // On the title screen the back key would end the run.
        if (onceIn(2400) && rig_.screenName() != "MainScreen") stage().input().backKey();
    }

    void stop() {
        for (Paw& paw : paws_) {
            if (paw.finger.isDown()) paw.finger.lift();
        }
    }

private:
    struct Paw {
        Finger finger;
        int framesBetweenTouches;
        int framesLeft = 0;
        bool purposeful = false;
        Vec2 goal;
    };

    void move(Paw& paw) {
        if (!paw.finger.isDown()) {
            if (onceIn(paw.framesBetweenTouches)) press(paw);
        } else if (--paw.framesLeft <= 0) {
            paw.finger.lift();
        } else {
            const Vec2 way = goalOf(paw) - paw.finger.position();
            paw.finger.putAt(paw.finger.position() + way * (Finger::Reach / std::max(way.length(), Finger::Reach)));
        }
    }

    void press(Paw& paw) {
        const auto awaited = steps() != nullptr ? steps()->awaited() : std::span<const Gesture>();
        paw.purposeful = !awaited.empty() && onceIn(2);
        paw.finger.putDown(paw.purposeful ? pointIn(boxOf(handleOf(random_.oneOf(awaited)))) : somewhere());
        paw.framesLeft = onceIn(2) ? random_.whole(1, 4) : random_.whole(5, paw.purposeful ? 400 : 60);
        paw.goal = somewhere();
    }

    Vec2 goalOf(Paw& paw) {
        const Gesture* const gesture = steps() != nullptr ? steps()->inProgress() : nullptr;
        if (paw.purposeful && gesture != nullptr) return pointIn(Rect::around(aimOf(rig_, *gesture), {40, 40}));
        if (onceIn(25)) paw.goal = somewhere();
        return paw.goal;
    }

    Vec2 somewhere() {
        auto sprites = all<Sprite>();
        std::erase_if(sprites, [](const Sprite* sprite) { return !inSight(*sprite); });
        const Sprite* const sprite = random_.oneOf(sprites);
        // Or it would spend its time leaving the scene.
        const bool leadsOut = sprite->image() == "QZC_Level_Button.png" || sprite->image() == "BEM_Yes.png";
        return pointIn(onceIn(3) || (leadsOut && !onceIn(8)) ? DesignFrame : boxOf(*sprite));
    }

    Vec2 pointIn(const Rect& box) {
        return box.origin + Vec2{random_.real(0, 1) * box.size.width, random_.real(0, 1) * box.size.height};
    }

    bool onceIn(int times) { return random_.whole(1, times) == 1; }
    [[nodiscard]] const StepMachine* steps() const {
        return rig_.screen<CareScene>() != nullptr ? &stepsOf(rig_) : nullptr;
    }

    Rig& rig_;
    Random random_;
    std::array<Paw, 2> paws_{{{Finger(rig_, 1), 8}, {Finger(rig_, 2), 150}}};
};

/// A loop that outlives its scene would play for ever.
void passFrame(Rig& rig, const std::string& screen) {
    const auto left = sceneChange();
    rig.frame();
    if (!left()) return;
    if (const auto loops = rig.audio().loops(); !loops.empty()) throw Stuck(loops.front() + " outlives its scene");
    if (rig.screenName() != screen) openScreen(rig, screen);
}

}  // namespace

void monkeyAround(Child& child, const std::string& screen, Seconds duration, std::uint32_t seed) {
    Rig& rig = child.rig;
    Monkey monkey(rig, seed);
    for (const Seconds end = rig.now() + duration; rig.now() < end;) {
        monkey.act();
        passFrame(rig, screen);
    }
    monkey.stop();

    // What it has set going, such as a pressed button's way to the next screen, comes to its end.
    constexpr Seconds Rest = 4;
    for (Seconds end = rig.now() + Rest; rig.now() < end; passFrame(rig, screen)) {
        if (open_check == 0) continue;
        passFrame(rig, screen);
        child.closeExitPopUp();
        end = rig.now() + Rest;
    }
}

}  // namespace autoplay
