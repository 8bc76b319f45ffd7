/*
 * This fixture gives engine tests a running stage with an empty scene and blank services. Touch
 * helpers send one event and then advance one frame, so its effects can be checked straight away.
 */
#pragma once

#include <gtest/gtest.h>

#include <utility>

#include "support/blank_services.h"
#include "support/printers.h"

/// A stage on which an empty scene runs.
class BlankStage : public testing::Test {
protected:
    using Vec2 = engine::Vec2;

    BlankStage() {
        theStage.replaceScene(std::make_unique<engine::Scene>());
        theStage.draw();
    }

    [[nodiscard]] engine::Node& scene() const { return *theStage.scene(); }
    void frames(int count) {
        for (int frame = 0; frame < count; ++frame) theStage.advance(engine::FrameInterval);
    }
    // Time is rounded to the nearest whole frame.
    void wait(engine::Seconds time) { frames(static_cast<int>(std::lround(time / engine::FrameInterval))); }

    void press(Vec2 point, int finger = 0) {
        theStage.input().touchBegan(finger, point);
        frames(1);
    }
    void move(Vec2 point, int finger = 0) {
        theStage.input().touchMoved(finger, point);
        frames(1);
    }
    void lift(Vec2 point, int finger = 0) {
        theStage.input().touchEnded(finger, point);
        frames(1);
    }

    /// A closure that adds a word to what `notes` will return.
    engine::Closure note(const std::string& word) {
        // The closure holds this fixture's address, so it must not run after the test. Noting "a"
        // and then "b" gives "a b".
        return [this, word] { notes_ += (notes_.empty() ? "" : " ") + word; };
    }
    /// What has been noted since the last call.
    std::string notes() { return std::exchange(notes_, ""); }

    // Declared before the stage, which is built from it and destroyed first.
    BlankServices world;
    engine::Stage theStage{world.services()};

private:
    std::string notes_;
};

// The variadic part lets both coordinates pass as one point.
#define EXPECT_AT(actual, ...) \
    EXPECT_LT(((actual)-engine::Vec2{__VA_ARGS__}).length(), 0.01) << "it is " << testing::PrintToString(actual)
