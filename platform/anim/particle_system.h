// Particle effects: sparkles, glows and confetti drawn as small sprites that are born, fly and fade.
// An emitter is data (rate, bursts, lifetime, speed, direction, gravity, sizes, colours). Particles
// live in the emitter's own space, or in the canvas's ("world") so a moving emitter leaves a trail.
// The simulation is deterministic: the same frames give the same particles.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/scene/behaviour.h"
#include "platform/ui/graphic.h"

namespace sd {

class ParticleSystem : public ComponentOf<ParticleSystem, Behaviour>, public Drawable {
public:
    static constexpr const char* kTypeName = "ParticleSystem";
    enum class Space { Local, World };

    SpriteRef sprite;
    float duration = 1;
    bool looping = true;
    bool playOnAwake = true;
    float emissionRate = 10;  // particles a second while playing
    int burstCount = 0;       // particles at once when it starts playing
    Vec2 lifetime{0.5f, 1.0f};
    Vec2 speed{50, 100};   // canvas units a second
    float direction = 90;  // degrees, 90 is up
    float spread = 360;    // degrees around the direction
    float gravity = 0;     // canvas units a second squared, downwards when positive
    Vec2 startSize{20, 30};
    float endSizeFactor = 1;
    float spin = 0;         // degrees a second, either way
    float shapeRadius = 0;  // particles are born within this circle
    bool fadeOut = true;
    int maxParticles = 200;
    std::vector<Color> colors{Color::white()};
    Space simulationSpace = Space::Local;

    Drawable* asDrawable() override { return this; }
    void fields(FieldVisitor& v) override;
    void onEnable() override;
    void lateUpdate() override;
    void paint(PaintContext& context) const override;

    // Starts emitting; with `withChildren`, the particle systems below this object start too.
    void play(bool withChildren = true);
    void stop();
    bool isPlaying() const { return playing_; }
    int particleCount() const { return static_cast<int>(particles_.size()); }

private:
    struct Particle {
        Vec2 position, velocity;
        float age = 0, life = 1, size = 10, rotation = 0, spin = 0;
        Color color;
    };
    float random();
    void emit(Vec2 origin);
    Vec2 emitterOrigin() const;

    std::vector<Particle> particles_;
    bool playing_ = false;
    float time_ = 0;
    float emitDebt_ = 0;
    std::uint32_t seed_ = 0x9e3779b9u;
};

}  // namespace sd
