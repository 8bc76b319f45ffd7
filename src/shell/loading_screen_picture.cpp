/*
 * Builds the splash picture and sets its parts moving, partly in endless loops and partly in
 * reveals timed from the moment the screen opens. The picture starts dark: a black curtain covers
 * it while a pair of eyes blinks in front, and the rocket flies only once the curtain has gone.
 * The sleeper's dream eyes begin later still, from the star timer that init() starts, so
 * addReader() has to run before that timer first fires.
 */
#include "common/names.h"
#include "shell/loading_screen.h"

namespace game {
namespace {

constexpr int CurtainZ = 12;
constexpr int EyesZ = 15;  // The eyes blink in the dark, before the curtain goes.

constexpr Vec2 Stars[]{
    {383.00, 201.51}, {365.03, 352.26}, {380.01, 465.08}, {424.93, 439.12}, {357.04, 450.10},
    {331.09, 400.18}, {299.14, 368.24}, {403.97, 368.24}, {489.83, 383.21}, {331.09, 246.44},
};

// Takes 1.2 s, visible from 0 to 0.4 and from 0.8 to 1.2, and ends hidden, so it can be repeated
// or followed by a pause.
Action blinkTwice() {
    return Sequence(Show(), Delay(0.4), Hide(), Delay(0.4), Show(), Delay(0.4), Hide());
}

// The angles are absolute, not steps. With -10 an upright sprite goes to -10, then to 10, then
// back to -10, so the first swing covers half the arc in the same time.
Action rockLoop(Seconds eachWay, float firstAngle) {
    return RepeatForever(Sequence(RotateTo(eachWay, firstAngle), RotateTo(eachWay, -firstAngle)));
}

// The list may repeat and reverse frames, which files numbered in a row could not do. {4, 1, 2, 1}
// at 0.15 s gives a round of 0.6 s.
Action frameLoop(const std::string& pattern, std::initializer_list<int> numbers, Seconds perFrame) {
    std::vector<std::string> frames;
    for (const int number : numbers) frames.push_back(numbered(pattern, number));
    return RepeatForever(Animate(frames, perFrame));
}

}  // namespace

void Loading_Screen::addBed() {
    addSprite("bg_imagine_LSP.png", ScreenCentre);
    // Added early, yet it covers what is added later at the default depth, because its z is
    // higher.
    addSprite("black_screen_LSP.png", ScreenCentre, {.z = CurtainZ})->run(Sequence(Delay(1.7), Hide()));
    addParticles("motin_LSP.plist", {354.05, 910.35}, Hidden)->run(Sequence(Delay(1.8), Show()));
    addSprite("kambal_back_path_LSP.png", ScreenCentre);
    addSprite("character_body_LSP.png", ScreenCentre);
}

void Loading_Screen::addStoryWorld() {
    // The empty offset brings each jump back to its start, so the loop bobs in place and doesn't
    // drift.
    addSprite("clouds_LSP.png", {534.75, 288.37})->run(RepeatForever(JumpBy(4, {}, 15, 2)));
    addSprite("book_LSP.png", ScreenCentre);
    addSprite("star_down_ani_02_LSP.png", {430.92, 375.22});
    addStars();
    addPlanets();
    // Sets off 0.2 s after the curtain goes and disappears on arrival, 1.9 + 2 = 3.9 s in.
    addSprite("rocket_LSP.png", {900, -30})->run(Sequence(Delay(1.9), MoveTo(2, {275.18, 516.99}), Hide()));
    addSprite("01_dragon_ani_011_LSP.png", {282.17, 199.51})
        ->run(frameLoop("01_dragon_ani_0%d1_LSP.png", {4, 1, 2, 1}, 0.15));
}

/// The first stars and the last take turns. The fifth runs both loops and so follows the later one.
void Loading_Screen::addStars() {
    for (int number = 1; const Vec2 position : Stars) {
        Sprite* const star = addSprite("star_01_LSP.png", position);
        // The sprites start visible, so all ten show for the first 2.5 s. From 2.5 to 5 s only the
        // first four do, and from 5 to 7.5 s only the last six.
        if (number <= 5) star->run(RepeatForever(Sequence(Delay(2.5), Show(), Delay(2.5), Hide())));
        if (number >= 5) star->run(RepeatForever(Sequence(Delay(2.5), Hide(), Delay(2.5), Show())));
        ++number;
    }
}

void Loading_Screen::addPlanets() {
    addSprite("planet_01_LSP.png", {465.87, 386.21})->run(rockLoop(1, -10));
    addSprite("planet_02_LSP.png", {290.15, 285.37})->run(RepeatForever(RotateBy(3, 360)));
    addSprite("planet_03_LSP.png", {621.61, 274.39})->run(rockLoop(1, 10));
    addSprite("planet_04_LSP.png", {658.55, 220.48})->run(RepeatForever(Sequence(JumpBy(0.5, {}, 10, 2), Delay(0.5))));
    addSprite("planet_05_LSP.png", {340.07, 271.40});
}

void Loading_Screen::addReader() {
    addSprite("kambal_top_path_LSP.png", ScreenCentre);
    addSprite("character_face_LSP.png", ScreenCentre);
    addSprite("black_screen_character_eye_LSP.png", ScreenCentre, {.z = EyesZ});
    // The blinking ends at 0.2 + 1.2 = 1.4 s, 0.3 s before the curtain is hidden.
    addSprite("black_screen_character_eye_close_LSP.png", ScreenCentre, {.z = EyesZ, .visible = false})
        ->run(Sequence(Delay(0.2), blinkTwice()));
    DreamEyes = addSprite("eyeclose_imagine_LSP.png", ScreenCentre, {.z = EyesZ, .visible = false});
    addSprite("light_LSP.png", {294.15, 509.00});
    addSprite("light_on_LSP.png", {476.85, 240.45});
    addSprite("light_hand_LSP.png", ScreenCentre);
}

void Loading_Screen::addTitle() {
    for (Sprite* line : {addSprite("Loding_screen_Title_01_LSP.png", {458.88, 316.32}),
                         addSprite("Loding_screen_Title_02_LSP.png", {445.90, 262.41})}) {
        line->run(rockLoop(0.5, -2));
        // Runs beside the rocking, since one changes the scale and the other the angle. The first
        // ScaleTo changes nothing and only waits; from 4.5 s the line narrows to nothing and
        // widens again, as if it turned round once.
        line->run(Sequence(Delay(4), ScaleTo(0.5, 1, 1), ScaleTo(0.5, 0, 1), ScaleTo(0.5, 1, 1)));
    }
    addSprite("star_01_LSP.png", {343.07, 374.23});
    addSprite("star_02_LSP.png", {449.89, 347.27});
    addSprite("star_03_LSP.png", {532.76, 350.27});
    addSprite("star_down_ani_01_LSP.png", {549.73, 294.36});
    addSprite("02_dragon_ani_01_LSP.png", {582.67, 174.55})
        ->run(frameLoop("02_dragon_ani_0%d_LSP.png", {1, 2, 3, 4, 5, 4, 3, 2, 1}, 0.1));
}

void Loading_Screen::addSpiders() {
    addSprite("spider_roop_moregames_button_LSP.png", {102.46, 672.74}, Hidden);
    MoreGame_Btn = addSprite("more_games_button__LSP.png", {102.46, 1100});
    addSprite("spider_roop_LSP.png", {660.55, 666.75}, Hidden);
    addSprite("spider_play_button_LSP.png", {660.55, 1100});
}

void Loading_Screen::Star_Particle_Method() {
    addParticles("motin2.plist", {382.00, 416.16}, {.z = 10});
    // The timer comes back every 1.7 s but the loop never ends, so without the busy() check a new
    // loop would be stacked on the old one each time.
    if (!DreamEyes->busy()) DreamEyes->run(RepeatForever(Sequence(Delay(0.5), blinkTwice(), Delay(0.5))));
}

}  // namespace game
