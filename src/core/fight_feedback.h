// What the fight shows at the finger and on the enemy: where a tap lands, a spark and the
// rise it gave the tap multiplier; above the enemy, the damage of every hit floating up,
// bigger and gold for a weapon strike, which also flashes the fight and shakes it. The
// sparks and numbers are a fixed pool of hidden objects: nothing runs while none shows.
#pragma once

#include <string>
#include <vector>

#include "platform/math.h"
#include "platform/motion/routine.h"
#include "platform/scene/component.h"

namespace bh {

class Image;
class Label;
class Node;

class FightFeedback : public ComponentOf<FightFeedback> {
public:
    // How a hit came.
    enum class HitKind { Kick, WeaponStrike };

    struct NumberLook {
        Color color;
        float fontSize;
    };

    static Published<FightFeedback> Instance;

    std::vector<Ref<Label>> numbers;  // the floating numbers, hidden until used
    std::vector<Ref<Image>> sparks;   // the tap sparks, hidden until used
    Ref<Node> hitPoint;               // where the damage numbers rise from
    Ref<Image> flash;                 // over the fight, clear until a weapon strike
    Ref<Node> shaken;                 // what a weapon strike shakes
    NumberLook tapLook, kickLook, strikeLook;

    // A tap at `at` (reference frame) that raised the tap multiplier by `rise`.
    void ShowTap(Vec2 at, float rise);
    // A hit of `damage` on the enemy.
    void ShowHit(double damage, HitKind kind);

private:
    // Shows the next number of the pool (the oldest one when all are showing).
    void Float(const std::string& text, Vec2 at, const NumberLook& look, float rise_by);
    void Flash();
    Routine Shake();

    size_t nextNumber_ = 0;
    size_t nextSpark_ = 0;
    int hitsShown_ = 0;  // spreads the numbers of hits in a row left and right
    // The run of quick taps on one spot, whose rises are spread the same way.
    Vec2 lastTapAt_;
    double lastTapTime_ = -1e9;
    int tapsOnOneSpot_ = 0;
    float shakeLeft_ = 0;
    bool shaking_ = false;
};

}  // namespace bh
