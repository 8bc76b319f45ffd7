#pragma once

#include "autoplay/rig.h"

namespace autoplay {

/// The only way in which a player acts. It stays on the screen, and each thing it does takes a frame.
class Finger {
public:
    /// The furthest it gets in one frame.
    static constexpr float Reach = 20;

    explicit Finger(Rig& rig, Input::Finger id = 0) : rig_(rig), id_(id) {}

    void down(Vec2 point);
    /// One move, as far toward the point as it can.
    void stepToward(Vec2 point);
    /// As many moves as it takes.
    void slideTo(Vec2 point);
    /// Straight to the point, touching nothing on the way. Further moves are made on the spot.
    void jumpTo(Vec2 point, int moves = 1);
    /// Moves of a small circling about the point, or toward it from afar.
    void rubAt(Vec2 point, int moves = 1);
    void up();

    void tap(Vec2 point);
    void drag(Vec2 from, Vec2 to);
    /// Waits for a sprite with this image to come into sight, and taps its middle.
    void tapImage(const std::string& image);
    void backKey();

    [[nodiscard]] Vec2 position() const { return position_; }
    [[nodiscard]] bool isDown() const { return down_; }

    // These act in the next frame and let none pass, so that two fingers can act at once.
    void putDown(Vec2 point);
    void putAt(Vec2 point);
    void lift();

private:
    Rig& rig_;
    Input::Finger id_;
    Vec2 position_;
    bool down_ = false;
    float circling_ = 0;
};

/// The nearest point that a finger can touch.
Vec2 onScreen(Vec2 point);

}  // namespace autoplay
