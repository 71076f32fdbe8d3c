// A burst of particles that plays each time its node is shown: sparks from a point that fly
// out, slow, fall and fade. It hides its node again when the burst is over, if asked to.
#pragma once

#include <cstdint>

#include "platform/ui/ui.h"

namespace bh {

enum class ParticleShape { Circle, Star, Coin };

class ParticleBurst : public ComponentOf<ParticleBurst, Drawable> {
public:
    int count = 12;
    float lifetime = 0.6f;                 // seconds of game time of one particle
    float speedMin = 200, speedMax = 500;  // reference pixels a second
    float sizeStart = 18, sizeEnd = 4;
    float gravity = 600;
    Color colorStart = Color::White();
    Color colorEnd = Color::White().WithAlpha(0);
    ParticleShape shape = ParticleShape::Star;
    bool hideWhenDone = false;

    float age() const { return age_; }
    bool playing() const { return age_ < lifetime; }

    void OnActivated() override;
    void OnFrame() override;
    void Draw(Painter& painter, const Affine& world) const override;

private:
    float age_ = 0;
    uint32_t seed_ = 1;
};

}  // namespace bh
