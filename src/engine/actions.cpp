/*
 * Builds the tweens and instant actions that change a node. Each tween is a duration and a `begin`
 * function, which reads the node's start values and returns the update that is then called with
 * progress up to 1. Easings wrap another tween's update and only bend the progress passed to it.
 * The updates hold the node by reference, so they must not be called once it is gone.
 */
#include "engine/actions.h"

#include <algorithm>

#include "engine/progress_bar.h"
#include "engine/stage.h"

namespace engine {
namespace {

/// How far above the straight line a jumping node is.
Vec2 hop(float progress, float height, int jumps) {
    // Each jump is a parabola that peaks at `height` halfway and is back at 0 when it ends. Two
    // jumps of height 10 at progress 0.25 give phase 0.5 and so 10. With no jumps the phase stays
    // 0, which makes a straight move.
    const float phase = std::fmod(progress * static_cast<float>(jumps), 1.0F);
    return {0, height * 4 * phase * (1 - phase)};
}

Tween over(Seconds duration, std::function<Tween::Update(Node&)> begin) {
    return {duration, std::move(begin)};
}

Tween eased(Tween tween, const std::function<float(float)>& easing) {
    return over(tween.duration, [begin = std::move(tween.begin), easing](Node& node) -> Tween::Update {
        // The end is passed on as exactly 1, since an easing may only come close to it, as
        // ElasticInOut does.
        return [update = begin(node), easing](float t) { update(t >= 1 ? 1 : easing(t)); };
    });
}

constexpr float Overshoot = 1.70158F;

float backIn(float t, float overshoot) {
    // Dips below 0 first: with Overshoot, t = 0.5 gives about -0.09, and the curve turns positive
    // near 0.63.
    return t * t * ((overshoot + 1) * t - overshoot);
}

/// An easing that starts as `easeIn` does and ends as its mirror image.
float inOut(float t, const std::function<float(float)>& easeIn) {
    return t < 0.5F ? easeIn(2 * t) / 2 : 1 - easeIn(2 - 2 * t) / 2;
}

}  // namespace

Tween Delay(Seconds duration) {
    return over(duration, [](Node&) { return [](float) {}; });
}

Tween MoveTo(Seconds duration, Vec2 point) {
    return JumpTo(duration, point, 0, 0);
}

Tween JumpTo(Seconds duration, Vec2 point, float height, int jumps) {
    return over(duration, [=](Node& node) {
        return [=, &node, from = node.position()](float t) {
            node.setPosition(lerp(from, point, t) + hop(t, height, jumps));
        };
    });
}

Tween MoveBy(Seconds duration, Vec2 offset) {
    return JumpBy(duration, offset, 0, 0);
}

Tween JumpBy(Seconds duration, Vec2 offset, float height, int jumps) {
    return over(duration, [=](Node& node) {
        return [=, &node, from = node.position(), last = node.position()](float t) mutable {
            // Whatever moved the node since the last update shifts the starting point. From 0 with
            // offset 100, halfway sets 50; if something else adds 10, the end is 110.
            from += node.position() - last;
            last = from + offset * t + hop(t, height, jumps);
            node.setPosition(last);
        };
    });
}

Tween ScaleTo(Seconds duration, float scale) {
    return ScaleTo(duration, scale, scale);
}

Tween ScaleTo(Seconds duration, float scaleX, float scaleY) {
    return over(duration, [to = Vec2{scaleX, scaleY}](Node& node) {
        return [&node, from = node.scale(), to](float t) { node.setScale(lerp(from, to, t)); };
    });
}

Tween RotateTo(Seconds duration, float degrees) {
    return over(duration, [=](Node& node) {
        // A node at 725 degrees starts from 5. The turn then runs straight to the target, not by
        // the shorter way.
        return [=, &node, from = std::fmod(node.rotation(), 360.0F)](float t) {
            node.setRotation(std::lerp(from, degrees, t));
        };
    });
}

Tween RotateBy(Seconds duration, float degrees) {
    return over(duration, [=](Node& node) {
        return [=, &node, from = node.rotation()](float t) { node.setRotation(from + degrees * t); };
    });
}

Tween YawTo(Seconds duration, float degrees) {
    return over(duration, [=](Node& node) {
        return [=, &node, from = std::fmod(node.yaw(), 360.0F)](float t) { node.setYaw(std::lerp(from, degrees, t)); };
    });
}

Tween FadeTo(Seconds duration, int opacity) {
    return over(duration, [to = static_cast<float>(opacity)](Node& node) {
        return [&node, from = static_cast<float>(node.opacity()), to](float t) {
            node.setOpacity(static_cast<int>(std::lerp(from, to, t)));
        };
    });
}

Tween FadeIn(Seconds duration) {
    return FadeTo(duration, Opaque);
}

Tween FadeOut(Seconds duration) {
    return FadeTo(duration, 0);
}

Tween FillTo(Seconds duration, float percent) {
    return over(duration, [=](Node& node) {
        // Throws std::bad_cast when the action starts on a node that is not a ProgressBar.
        auto& bar = dynamic_cast<ProgressBar&>(node);
        return [=, &bar, from = bar.percent()](float t) { bar.setPercent(std::lerp(from, percent, t)); };
    });
}

Tween Animate(const std::vector<std::string>& images, Seconds perFrame) {
    for (const auto& image : images) stage().assets().image(image);  // Loaded before they are due.
    return over(perFrame * static_cast<Seconds>(images.size()), [images](Node& node) {
        return [&sprite = dynamic_cast<Sprite&>(node), images](float t) {
            const auto frame = static_cast<std::size_t>(t * static_cast<float>(images.size()));
            // Four images at progress 0.5 show index 2; progress 1 gives 4, which is held at the
            // last index, 3. The list therefore needs at least one image.
            sprite.setImage(images[std::min(frame, images.size() - 1)]);
        };
    });
}

Action SetImage(const std::string& image) {
    stage().assets().image(image);  // Loaded before it is due.
    return OnNode([image](Node& node) { dynamic_cast<Sprite&>(node).setImage(image); });
}

Action Show() {
    return OnNode(&Node::show);
}

Action Hide() {
    return OnNode(&Node::hide);
}

Action Place(Vec2 point) {
    return OnNode([point](Node& node) { node.setPosition(point); });
}

Action Play(const std::string& sound) {
    return [sound] { playSound(sound); };
}

Tween BackIn(Tween tween) {
    return eased(std::move(tween), [](float t) { return backIn(t, Overshoot); });
}

Tween BackOut(Tween tween) {
    // BackIn turned round: at t = 0.5 the progress is already about 1.09, and it settles back to
    // 1.
    return eased(std::move(tween), [](float t) { return 1 - backIn(1 - t, Overshoot); });
}

Tween BackInOut(Tween tween) {
    return eased(std::move(tween),
                 [](float t) { return inOut(t, [](float u) { return backIn(u, Overshoot * 1.525F); }); });
}

Tween ElasticInOut(Tween tween, float period) {
    const auto elasticIn = [period](float t) {
        // Swings that grow from about a thousandth to 1. The period is a share of one half of the
        // tween: 0.5 gives two swings in each half.
        return std::exp2(10 * (t - 1)) * std::cos(radians(360 * (t - 1) / period));
    };
    return eased(std::move(tween), [elasticIn](float t) { return inOut(t, elasticIn); });
}

}  // namespace engine
