/*
 * Simulates and draws small sprites. Starting resets the clock and births the burst; lateUpdate
 * then ages and moves the living, drops the dead and, while playing, births more at the emission
 * rate. paint turns what is left into one quad per particle. Birth and painting must agree on the
 * space: for world simulation both go by the root object, otherwise by the emitter's own.
 */
#include "platform/anim/particle_system.h"

#include <algorithm>
#include <cmath>

#include "platform/scene/object.h"
#include "platform/content/resources.h"
#include "platform/ui/canvas.h"
#include "platform/scene/world.h"

namespace sd {

namespace {
constexpr float kDegrees = 3.14159265f / 180.0f;

const SceneObject& rootOf(const SceneObject& o) {
    const SceneObject* root = &o;
    while (root->parent()) root = root->parent();
    return *root;
}
}  // namespace

void ParticleSystem::fields(FieldVisitor& v) {
    v.visit("sprite", sprite);
    v.visit("duration", duration);
    v.visit("looping", looping);
    v.visit("playOnAwake", playOnAwake);
    v.visit("emissionRate", emissionRate);
    v.visit("burstCount", burstCount);
    v.visit("lifetime", lifetime);
    v.visit("speed", speed);
    v.visit("direction", direction);
    v.visit("spread", spread);
    v.visit("gravity", gravity);
    v.visit("startSize", startSize);
    v.visit("endSizeFactor", endSizeFactor);
    v.visit("spin", spin);
    v.visit("shapeRadius", shapeRadius);
    v.visit("fadeOut", fadeOut);
    v.visit("maxParticles", maxParticles);
    v.visit("colors", colors);
    v.visitEnumOf("simulationSpace", simulationSpace, {"local", "world"});
}

void ParticleSystem::onEnable() {
    if (playOnAwake) play(false);
}

// Restarts the clock and the emission debt but keeps the particles still in flight, which count
// towards maxParticles when the burst is born.
void ParticleSystem::play(bool withChildren) {
    playing_ = true;
    time_ = 0;
    emitDebt_ = 0;
    Vec2 origin = emitterOrigin();
    for (int i = 0; i < burstCount; ++i) emit(origin);
    if (!withChildren) return;
    for (auto& child : object().children())
        if (auto* ps = child->getInChildren<ParticleSystem>(); ps && ps != this) ps->play(true);
}

void ParticleSystem::stop() { playing_ = false; }

// A 32-bit xorshift step whose low 24 bits, divided by 2^24, give a value from 0 up to but not
// including 1. Adding, dropping or reordering calls changes the effects that follow.
float ParticleSystem::random() {
    seed_ ^= seed_ << 13;
    seed_ ^= seed_ >> 17;
    seed_ ^= seed_ << 5;
    return static_cast<float>(seed_ & 0xffffff) / static_cast<float>(0x1000000);
}

// Where new particles are born: the emitter's pivot, in the space the particles live in.
Vec2 ParticleSystem::emitterOrigin() const {
    if (simulationSpace == Space::Local) return {};
    const SceneObject& root = rootOf(object());
    if (!root.rect() || &root == &object()) return {};
    // The pivot goes to the screen and back into the root's units, so later moves of the emitter
    // leave born particles where they are.
    Vec2 screen = screenMappingOf(object()).apply({0, 0});
    return root.rect()->screenPointToLocalPoint(screen);
}

void ParticleSystem::emit(Vec2 origin) {
    if (static_cast<int>(particles_.size()) >= maxParticles) return;
    Particle p;
    float angle = (direction + (random() - 0.5f) * spread) * kDegrees;
    // The square root spreads births evenly over the circle's area: a draw of 0.25 lands at half
    // the radius.
    float radius = shapeRadius * std::sqrt(random());
    float around = random() * 360 * kDegrees;
    p.position = origin + Vec2{std::cos(around) * radius, std::sin(around) * radius};
    float s = lerp(speed.x, speed.y, random());
    p.velocity = {std::cos(angle) * s, std::sin(angle) * s};
    // The floor keeps life above zero, since paint divides by it.
    p.life = std::max(0.01f, lerp(lifetime.x, lifetime.y, random()));
    p.size = lerp(startSize.x, startSize.y, random());
    p.rotation = random() * 360;
    p.spin = (random() * 2 - 1) * spin;
    // With three colours a draw of 0.5 gives 1.5, so index 1; the min keeps the index within the
    // list.
    p.color = colors.empty()
                  ? Color::white()
                  : colors[std::min(colors.size() - 1,
                                    static_cast<std::size_t>(random() * static_cast<float>(colors.size())))];
    particles_.push_back(p);
}

void ParticleSystem::lateUpdate() {
    float dt = deltaTime();
    for (auto& p : particles_) {
        p.age += dt;
        p.velocity.y -= gravity * dt;
        p.position = p.position + p.velocity * dt;
        p.rotation += p.spin * dt;
    }
    particles_.erase(
        std::remove_if(particles_.begin(), particles_.end(), [](auto& p) { return p.age >= p.life; }),
        particles_.end());
    // Particles outlive the emission, so frames are requested until the last one dies, even after
    // stop().
    if (!particles_.empty()) world().requestNextFrame();
    if (!playing_) return;
    world().requestNextFrame();
    time_ += dt;
    if (!looping && time_ >= duration) {
        playing_ = false;
        return;
    }
    // Fractions carry over between frames: at rate 10 and 0.016 s a frame the debt grows by 0.16,
    // so the seventh frame reaches 1.12, births one and keeps 0.12.
    emitDebt_ += emissionRate * dt;
    Vec2 origin = emitterOrigin();
    for (; emitDebt_ >= 1; emitDebt_ -= 1) emit(origin);
}

void ParticleSystem::paint(PaintContext& context) const {
    if (particles_.empty()) return;
    PaintContext c = context;
    if (simulationSpace == Space::World) c.mapping = screenMappingOf(rootOf(object()));
    int texture = sprite ? sprite->texture : TextureStore::kWhite;
    for (auto& p : particles_) {
        float t = p.age / p.life;
        float half = p.size * lerp(1.0f, endSizeFactor, t) / 2;
        Color color = p.color;
        if (fadeOut) color.a *= 1 - t;
        float cs = std::cos(p.rotation * kDegrees) * half, sn = std::sin(p.rotation * kDegrees) * half;
        // The square's corners turned by the rotation, counter-clockwise from bottom left when
        // unrotated with y up. The quad starts at corner 3, the top left, to match texture
        // coordinates that begin at {0, 0}.
        Vec2 corner[4] = {{-cs + sn, -sn - cs}, {cs + sn, sn - cs}, {cs - sn, sn + cs}, {-cs - sn, -sn + cs}};
        DrawVertex quad[4] = {
            c.vertex(p.position + corner[3], {0, 0}, color), c.vertex(p.position + corner[2], {1, 0}, color),
            c.vertex(p.position + corner[1], {1, 1}, color), c.vertex(p.position + corner[0], {0, 1}, color)};
        c.list.addQuad(texture, quad);
    }
}

}  // namespace sd
