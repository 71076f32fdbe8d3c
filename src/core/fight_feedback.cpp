#include "core/fight_feedback.h"

#include <cmath>

#include "common/class_wide_state.h"
#include "core/formatting_num.h"
#include "platform/locale/float_text.h"
#include "platform/scene/engine.h"
#include "platform/ui/ui.h"

namespace bh {

Published<FightFeedback> FightFeedback::Instance;

namespace {
const ClassWideFields kClassWide{FightFeedback::Instance};

constexpr float kNumberSeconds = 0.75f;
constexpr float kSparkSeconds = 0.22f;
constexpr float kShakeSeconds = 0.22f;
constexpr float kShakeReach = 9;  // reference pixels
constexpr float kHitSpread[] = {0, -46, 40, -24, 30};
// Quick taps on one spot set their rises side by side rather than one over another.
constexpr float kTapSpread[] = {0, 44, -44, 22, -22};
constexpr float kTapNear = 40;  // reference pixels: a tap this close lands on the last one

// The rise as the player reads it, to a tenth: "+0.1", and "MAX" once the multiplier is at
// its top. A tap from just under the floor lifts it a little less, which reads the same.
std::string RiseText(float rise) {
    if (rise <= 0) return "MAX";
    // A rise of 0.26 rounds to 0.3, while 0.04 would round to 0 and is held at 0.1.
    return "+" + FloatText(std::max(0.1f, std::round(rise * 10) / 10));
}
}  // namespace

void FightFeedback::ShowTap(Vec2 at, float rise) {
    if (!sparks.empty()) {
        Image& spark = *sparks[nextSpark_++ % sparks.size()];
        Node& node = spark.node();
        node.SetActiveFlag(true);
        node.SetWorldPosition(at);
        node.scale = {0.5f, 0.5f, 1};
        spark.color.a = 1;
        Tweens& tweens = engine().tweens();
        tweens.Scale(node, {1.25f, 1.25f, 1}, {kSparkSeconds, Ease::OutQuad});
        tweens.Colour(spark, spark.color.WithAlpha(0),
                      {kSparkSeconds, Ease::InQuad, Bound([&node] { node.SetActiveFlag(false); })});
    }
    const double now = engine().time().realSeconds;
    const Vec2 d = at - lastTapAt_;
    const bool onTheLast = now - lastTapTime_ < kNumberSeconds && std::hypot(d.x, d.y) < kTapNear;
    tapsOnOneSpot_ = onTheLast ? tapsOnOneSpot_ + 1 : 0;
    if (!onTheLast) lastTapAt_ = at;  // the spread stays about the first tap of the run
    lastTapTime_ = now;
    const float spread = kTapSpread[size_t(tapsOnOneSpot_) % std::size(kTapSpread)];
    Float(RiseText(rise), {lastTapAt_.x + spread, at.y - 40}, tapLook, 60);
}

void FightFeedback::ShowHit(double damage, HitKind kind) {
    if (!hitPoint) return;
    Vec2 at = hitPoint->WorldPosition();
    at.x += kHitSpread[size_t(hitsShown_++) % std::size(kHitSpread)];
    const bool strike = kind == HitKind::WeaponStrike;
    Float(FormattingNum::Get(damage), at, strike ? strikeLook : kickLook, strike ? 120 : 90);
    if (!strike) return;
    Flash();
    shakeLeft_ = kShakeSeconds;
    // A second Shake would take the displaced position for its rest and leave the fight off its
    // place, so a strike during a shake only refills the time.
    if (!shaking_) StartRoutine(Shake());
}

void FightFeedback::Float(const std::string& text, Vec2 at, const NumberLook& look, float rise_by) {
    if (numbers.empty()) return;
    Label& label = *numbers[nextNumber_++ % numbers.size()];
    Node& node = label.node();
    node.SetActiveFlag(true);
    node.SetWorldPosition(at);
    node.scale = Vec3::One();
    label.text = text;
    label.fontSize = look.fontSize;
    label.color = look.color;
    Tweens& tweens = engine().tweens();
    tweens.MoveWorld(node, {at.x, at.y - rise_by}, {kNumberSeconds, Ease::OutQuad});
    tweens.Colour(label, look.color.WithAlpha(0),
                  {kNumberSeconds, Ease::InQuad, Bound([&node] { node.SetActiveFlag(false); })});
}

void FightFeedback::Flash() {
    if (!flash) return;
    flash->color.a = 0.45f;
    engine().tweens().Colour(*flash, flash->color.WithAlpha(0), {0.18f});
}

// A strike while the fight still shakes shakes it on from where it is, about the same rest.
Routine FightFeedback::Shake() {
    if (!shaken) co_return;
    shaking_ = true;
    const Vec3 rest = shaken->position;
    while (shakeLeft_ > 0) {
        const float fade = shakeLeft_ / kShakeSeconds;
        // Wrapped at 100 before narrowing to float, so that the phase keeps its fine steps however
        // long the game has run.
        const float t = float(std::fmod(engine().time().gameSeconds, 100.0));
        // The reach shrinks with the time left: at 0.11 of 0.22 seconds it is 4.5 pixels sideways
        // and 2.25 up and down.
        shaken->position = {rest.x + kShakeReach * fade * std::sin(t * 90),
                            rest.y + kShakeReach * 0.5f * fade * std::cos(t * 70), rest.z};
        co_await NextFrame{};
        shakeLeft_ -= engine().time().gameDelta;
    }
    shaken->position = rest;
    shaking_ = false;
}

}  // namespace bh
