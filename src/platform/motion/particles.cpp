#include "platform/motion/particles.h"

#include <algorithm>
#include <cmath>

#include "platform/scene/engine.h"

namespace bh {

namespace {
// A small hash, so that each particle's path follows from the burst's seed alone.
float Hash01(uint32_t x) {
    x ^= x >> 16;
    x *= 0x7FEB352Du;
    x ^= x >> 15;
    x *= 0x846CA68Bu;
    x ^= x >> 16;
    return float(x & 0xFFFFFF) / float(0xFFFFFF);
}

Color Mix(Color a, Color b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t,
            a.a + (b.a - a.a) * t};
}
}  // namespace

void ParticleBurst::OnActivated() {
    age_ = 0;
    seed_ = engine().random().NextUInt();
}

void ParticleBurst::OnFrame() {
    if (!playing()) return;
    age_ += engine().time().gameDelta;
    if (!playing() && hideWhenDone) node().SetActiveFlag(false);
}

void ParticleBurst::Draw(Painter& painter, const Affine& world) const {
    if (!playing()) return;
    float t = std::clamp(age_ / lifetime, 0.0f, 1.0f);
    for (int i = 0; i < count; ++i) {
        uint32_t k = seed_ + uint32_t(i) * 7919u;
        float angle = Hash01(k) * 6.2831853f;
        float speed = speedMin + (speedMax - speedMin) * Hash01(k + 1);
        // Velocity that slows as it goes: distance grows like speed * (1 - (1 - t)^2) / 2.
        float travel = speed * lifetime * (1 - (1 - t) * (1 - t)) / 2;
        Vec2 p{std::cos(angle) * travel, std::sin(angle) * travel + gravity * age_ * age_ / 2};
        float size = sizeStart + (sizeEnd - sizeStart) * t;
        Color c = Mix(colorStart, colorEnd, t);
        switch (shape) {
            case ParticleShape::Circle:
                FillEllipse(painter, world, p, {size / 2, size / 2}, c);
                break;
            case ParticleShape::Coin:
                FillEllipse(painter, world, p, {size / 2, size / 2}, c);
                FillEllipse(painter, world, p, {size / 3, size / 3}, Mix(c, Color::White(), 0.4f));
                break;
            case ParticleShape::Star: {
                Vec2 star[8];
                for (int j = 0; j < 8; ++j) {
                    float a = angle + j * 3.14159265f / 4;
                    float r = (j % 2 ? 0.3f : 1.0f) * size / 2;
                    star[j] = {p.x + std::cos(a) * r, p.y + std::sin(a) * r};
                }
                // A star is not convex: draw it as four thin diamonds through the centre.
                for (int j = 0; j < 8; j += 2) {
                    Vec2 d[4] = {p, star[(j + 7) % 8], star[j], star[(j + 1) % 8]};
                    FillPolygonLocal(painter, world, d, 4, c);
                }
                break;
            }
        }
    }
}

}  // namespace bh
