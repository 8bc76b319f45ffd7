#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/node.h"
#include "engine/particle_style.h"
#include "engine/renderer.h"

namespace engine {

/// An emitter and the particles it has made. It emits from the start. Hiding it ends its particles and holds its
/// clock, so a stream that is shown again starts from its spout.
class Particles final : public Node {
public:
    static constexpr Seconds Endless = -1;

    explicit Particles(const std::string& description);

    /// In place of the description's own.
    Particles* setDuration(Seconds duration);
    /// The particles move with the emitter, where otherwise they stay where they were born.
    Particles* group();
    /// No more are born; those alive live on.
    Particles* stop();
    /// Ends those alive and emits from the beginning.
    void restart();

    [[nodiscard]] const std::string& description() const { return description_; }
    [[nodiscard]] std::size_t count() const { return alive_.size(); }

private:
    struct Particle {
        const Texture* texture;
        Color color;
        Transform birthSpace;  ///< The emitter's, which the position and the velocity lie in.
        Vec2 position, velocity, gravity;
        float life, sizeFactor, rotation, spin, swayPhase;
        float age = 0;
    };

    void update(Seconds time) override;
    void paint(Painter& painter, const Transform& transform) const override;
    void onHidden() override { alive_.clear(); }

    void emit(Seconds time);
    [[nodiscard]] Particle newParticle(const Transform& space) const;
    void move(Particle& particle, float time) const;
    [[nodiscard]] draw::Picture pictureOf(const Particle& particle, const Transform& space) const;

    std::string description_;
    std::shared_ptr<const ParticleStyle> style_;
    std::vector<TexturePtr> textures_;
    std::vector<Particle> alive_;
    Seconds duration_;
    Seconds elapsed_ = 0;
    int born_ = 0;
    bool emitting_ = true;
    bool grouped_ = false;
};

}  // namespace engine
