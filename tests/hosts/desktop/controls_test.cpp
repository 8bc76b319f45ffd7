/*
 * Feeds made-up SDL events to the desktop controls and checks which touches and back keys the game
 * hears. Mouse and fingers end up as the same touches on a stage of 768 by 1024 whose y runs
 * upwards, while SDL's runs downwards. One Controls object lives through a whole test, so a press
 * in one call of heard() is still held in the next.
 */
#include "hosts/desktop/controls.h"

#include <cmath>

#include "support/blank_stage.h"

namespace desktop {
namespace {

// mouse tells a real mouse from SDL_TOUCH_MOUSEID, the mouse that SDL makes up from a finger.
SDL_Event button(Uint32 type, int x, int y, Uint8 which = SDL_BUTTON_LEFT, Uint32 mouse = 0) {
    return {.button = {.type = type, .which = mouse, .button = which, .x = x, .y = y}};
}
SDL_Event motion(int x, int y) {
    return {.motion = {.type = SDL_MOUSEMOTION, .x = x, .y = y}};
}
// SDL gives finger positions as fractions of the window, from 0 to 1, not in pixels.
SDL_Event finger(Uint32 type, SDL_FingerID id, float x, float y) {
    return {.tfinger = {.type = type, .touchId = 1, .fingerId = id, .x = x, .y = y}};
}
SDL_Event key(Uint32 type, SDL_Keycode code, Uint8 repeat = 0) {
    return {.key = {.type = type, .repeat = repeat, .keysym = {.sym = code}}};
}
SDL_Event window(Uint8 what) {
    return {.window = {.type = SDL_WINDOWEVENT, .event = what}};
}

class DesktopControls : public BlankStage {
protected:
    DesktopControls() {
        const auto noting = [this](const std::string& what) {
            return [this, what](const engine::Touch& touch) {
                // The point becomes part of the note, so the tests check the conversion as well.
                note(what + testing::PrintToString(touch.point))();
                return engine::Claim::Swallow;
            };
        };
        // One kind of handler serves all three. The claim it returns matters for the press alone.
        scene().listenToTouches({noting("down"), noting("move"), noting("up")});
        scene().listenToBackKey(note("back"));
    }

    /// What the game hears of these events in a window of 384 by 256.
    std::string heard(std::initializer_list<SDL_Event> events) {
        // Moves are held back until a frame runs, so several in one call are heard as one.
        for (const SDL_Event& event : events) controls_.handle(event, {384, 256});
        frames(1);
        return notes();
    }

private:
    Controls controls_{theStage.input()};
};

TEST_F(DesktopControls, LeftButtonIsAFingerThatStaysInsideTheWindow) {
    EXPECT_EQ(heard({motion(5, 5), button(SDL_MOUSEBUTTONDOWN, 5, 5, SDL_BUTTON_RIGHT)}), "");
    // Each axis is scaled by itself: 96 * 2 = 192 and 1024 - 64 * 4 = 768. The point outside the
    // window is held at its edge, (768, 0).
    EXPECT_EQ(heard({button(SDL_MOUSEBUTTONDOWN, 96, 64), motion(97, 64), motion(500, 300)}),
              "down(192, 768) move(768, 0)");
    EXPECT_EQ(heard({button(SDL_MOUSEBUTTONUP, 500, 300), motion(5, 5)}), "up(768, 0)");
}

TEST_F(DesktopControls, RealFingersCountOnceEach) {
    // The same finger reported as a mouse press. Counting it too would give two touches for one.
    EXPECT_EQ(heard({button(SDL_MOUSEBUTTONDOWN, 0, 0, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID),
                     finger(SDL_FINGERDOWN, 0, 0, 0), finger(SDL_FINGERDOWN, 1, 0.5, 0.5)}),
              "down(0, 1024) down(384, 512)");
    EXPECT_EQ(
        heard({finger(SDL_FINGERMOTION, 0, 0, 0), finger(SDL_FINGERMOTION, 1, 1, 0.5), finger(SDL_FINGERUP, 0, 0, 0)}),
        "move(768, 512) up(0, 1024)");
}

TEST_F(DesktopControls, PointsThatAreNoNumbersAreIgnored) {
    EXPECT_EQ(heard({finger(SDL_FINGERDOWN, 0, NAN, 0.5), finger(SDL_FINGERDOWN, 1, 0.5, 0.5),
                     finger(SDL_FINGERMOTION, 1, 0.5, NAN), finger(SDL_FINGERMOTION, 1, 1, 0.5)}),
              "down(384, 512) move(768, 512)");
    // A lift without a usable point must still end the touch, at the last good one. Finger 0 never
    // got down, so its lift is not heard.
    EXPECT_EQ(heard({finger(SDL_FINGERMOTION, 1, NAN, NAN), finger(SDL_FINGERUP, 1, NAN, NAN),
                     finger(SDL_FINGERUP, 0, 0.5, 0.5)}),
              "up(768, 512)");
}

TEST_F(DesktopControls, LosingThePointerEndsItsTouch) {
    for (const auto loss : {SDL_WINDOWEVENT_LEAVE, SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_MINIMIZED}) {
        EXPECT_EQ(heard({button(SDL_MOUSEBUTTONDOWN, 0, 0), window(loss)}), "down(0, 1024) up(0, 1024)");
        // The touch has already ended, so the late release must not end it again.
        EXPECT_EQ(heard({motion(9, 9), button(SDL_MOUSEBUTTONUP, 9, 9)}), "");
    }
}

TEST_F(DesktopControls, OnlyEscapeIsTheBackKeyAndOnlyOnceAPress) {
    EXPECT_EQ(heard({key(SDL_KEYDOWN, SDLK_SPACE), key(SDL_KEYUP, SDLK_SPACE), key(SDL_KEYDOWN, SDLK_ESCAPE),
                     key(SDL_KEYDOWN, SDLK_ESCAPE, 1), key(SDL_KEYUP, SDLK_ESCAPE)}),
              "back");
}

}  // namespace
}  // namespace desktop
