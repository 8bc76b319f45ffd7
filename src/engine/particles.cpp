/*
 * Simulates a stream of particles and paints each as a textured picture. In `update` the living
 * move first, then new ones are born and brought up to the frame's end, and the expired are
 * erased. Each particle keeps the emitter's world transform from its birth; painting uses that or,
 * after `group`, the emitter's present one.
 */
#include "engine/particles.h"

#include "engine/stage.h"

namespace engine {
namespace {

constexpr float SwayRadiansPerSecond = 3;

float varied(float value, float variance) {
    return variance == 0 ? value : value + variance * stage().random().real(-1, 1);
}

float degreesOf(Vec2 direction) {
    return std::atan2(direction.y, direction.x) / radians(1);
}

/// From 0 to 1 over the first `share` of `progress`.
float ramp(float progress, float share) {
    // `progress` is not below 0 here, so a share of 0 gives 1 and is not divided by.
    return progress < share ? progress / share : 1;
}

}  // namespace

Particles::Particles(const std::string& description)
    : description_(description), style_(stage().assets().particles(description)), duration_(style_->duration) {
    for (const auto& image : style_->images) {
        // An image without width is left out, since `pictureOf` divides by the width. If none
        // remains, nothing is emitted.
        if (auto texture = stage().assets().image(image); texture->size().width > 0) textures_.push_back(texture);
    }
}

Particles* Particles::setDuration(Seconds duration) {
    duration_ = duration;
    return this;
}

Particles* Particles::group() {
    grouped_ = true;
    return this;
}

Particles* Particles::stop() {
    // Ends the births only; particles already alive live out their time.
    emitting_ = false;
    return this;
}

void Particles::restart() {
    alive_.clear();
    elapsed_ = 0;
    born_ = 0;
    emitting_ = true;
}

void Particles::update(Seconds time) {
    // Has to come before `emit`, which moves the newborn itself; otherwise they would move twice
    // in their first frame.
    for (Particle& particle : alive_) move(particle, static_cast<float>(time));
    if (emitting_ && !textures_.empty()) emit(time);
    std::erase_if(alive_, [](const Particle& particle) { return particle.age >= particle.life; });
    if (!emitting_ && alive_.empty()) alive_.shrink_to_fit();
}

void Particles::emit(Seconds time) {
    elapsed_ += time;
    emitting_ = duration_ < 0 || elapsed_ < duration_;
    // Births count up to `duration_` even if the frame runs past it. With burst 5, rate 10 and
    // duration 1, a frame that ends at 1.35 seconds makes 15 due, not 18.
    const Seconds emittedFor = emitting_ ? elapsed_ : duration_;
    const auto due = static_cast<int>(style_->burst + style_->rate * emittedFor);
    const Transform space = toWorld();
    for (; born_ < due; ++born_) {
        alive_.push_back(newParticle(space));
        // Born at its own moment within the frame, so that a fast stream has no clumps.
        const float afterBurst = static_cast<float>(born_ + 1) - style_->burst;
        // With burst 5 and rate 10, the seventh particle is due at 0.2 seconds; in a frame that
        // ends at 0.25 it moves for 0.05. Those of the burst are not moved.
        if (afterBurst > 0) move(alive_.back(), static_cast<float>(elapsed_ - afterBurst / style_->rate));
    }
}

Particles::Particle Particles::newParticle(const Transform& space) const {
    const ParticleStyle& style = *style_;
    Random& random = stage().random();
    const float heading = radians(varied(style.angle, style.angleVariance));
    // Gravity is turned back by the emitter's own turn, so that `birthSpace` brings it upright
    // again. For an emitter turned 90 degrees clockwise, (0, -100) is stored as (100, 0).
    return {
        .texture = random.oneOf(textures_).get(),
        .color = style.colors.empty() ? Color{} : random.oneOf(style.colors),
        .birthSpace = space,
        .position = {varied(style.offsetX, style.spreadX), varied(style.offsetY, style.spreadY)},
        .velocity = Vec2{std::cos(heading), std::sin(heading)} * varied(style.speed, style.speedVariance),
        .gravity = Transform::turning(degreesOf(space.xAxis)).apply(Vec2{style.gravityX, style.gravityY}),
        .life = varied(style.life, style.lifeVariance),
        .sizeFactor = varied(1, style.sizeVariance),
        .rotation = varied(0, style.rotationVariance),
        .spin = varied(style.spin, style.spinVariance),
        .swayPhase = varied(0, radians(180)),
    };
}

void Particles::move(Particle& particle, float time) const {
    const Vec2 before = particle.velocity;
    // The factor stops at 0, so drag in a long frame cannot reverse the flight.
    particle.velocity = before * std::max(0.0F, 1 - style_->drag * time) + particle.gravity * time;
    // Uses the mean of the old and new velocity, which is exact under gravity alone.
    particle.position += (before + particle.velocity) * (time / 2);
    particle.rotation += particle.spin * time;
    particle.age += time;
}

void Particles::paint(Painter& painter, const Transform& transform) const {
    for (const Particle& particle : alive_) {
        painter.picture(pictureOf(particle, grouped_ ? transform : particle.birthSpace));
    }
}

draw::Picture Particles::pictureOf(const Particle& particle, const Transform& space) const {
    const ParticleStyle& style = *style_;
    const float progress = std::clamp(particle.age / particle.life, 0.0F, 1.0F);
    const Size size = particle.texture->size();
    // From 16 to 32, halfway through life the width is 24; an image 48 wide is then scaled by 0.5.
    const float scale = std::lerp(style.startSize, style.endSize, progress) * particle.sizeFactor / size.width;
    // `degreesOf` counts anticlockwise from the right, but rotation runs clockwise from upright:
    // flight to the right, 0, turns the image by 90.
    const float rotation = particle.rotation + (style.alongPath ? 90 - degreesOf(particle.velocity) : 0);
    // Taking off the sine of the starting phase makes the sway 0 at birth.
    const float sway =
        std::sin(particle.swayPhase + particle.age * SwayRadiansPerSecond) - std::sin(particle.swayPhase);

    Color color = particle.color;
    const float fade = ramp(progress, style.fadeIn) * ramp(1 - progress, style.fadeOut);
    color.a = static_cast<std::uint8_t>(std::clamp(style.opacity * fade, 0.0F, 1.0F) * static_cast<float>(color.a));

    // Applied from the right: the image is centred on the origin, scaled, turned, moved to its
    // place and carried into `space`.
    return {particle.texture,
            space * Transform::moving(particle.position + Vec2{sway * style.sway, 0}) * Transform::turning(rotation) *
                Transform::scaling({scale, scale}) * Transform::moving(-size.centre()),
            {{}, size},
            color,
            style.additive ? draw::Blend::Add : draw::Blend::Over};
}

}  // namespace engine
