#include "core/fight_feedback.h"

#include "core/formatting_num.h"
#include "platform/ui/ui.h"
#include "support/game_fixture.h"

namespace bh::test {
namespace {

class FightFeedbackTest : public GameTest {
protected:
    FightFeedback& feedback() { return *FightFeedback::Instance; }
    // The numbers showing now, by text.
    std::vector<const Label*> Showing() {
        // The result is in pool order, which is not the order of appearance once the pool has
        // wrapped round.
        std::vector<const Label*> shown;
        for (Label* label : feedback().numbers)
            if (label->node().activeFlag()) shown.push_back(label);
        return shown;
    }
    int SparksShowing() {
        int n = 0;
        for (Image* spark : feedback().sparks) n += spark->node().activeFlag();
        return n;
    }
    void Press(Vec2 at) {
        // The press is only queued here; the frame that follows delivers it. No release is sent,
        // so a test can see what the press does alone.
        engine.input().AddPointer(PointerEvent::Kind::Press, at);
        Frames(1);
    }
};

TEST_F(FightFeedbackTest, ATapShowsItsSparkAndTheMultipliersRiseInThePressFrame) {
    Frames(1);
    const Vec2 at{200, 500};
    Press(at);  // no release yet
    ASSERT_EQ(SparksShowing(), 1);
    EXPECT_EQ(feedback().sparks[0]->node().WorldPosition(), at);
    ASSERT_EQ(Showing().size(), 1u);
    EXPECT_EQ(Showing()[0]->text, "+0.1");
    engine.input().AddPointer(PointerEvent::Kind::Release, at);
    Frames(1);
    EXPECT_EQ(Showing().size(), 1u);  // the release is no second tap

    // An attack called from a script is no finger on the screen.
    const size_t showing = Showing().size();
    game().Attack();
    EXPECT_EQ(Showing().size(), showing);

    // At the top of the multiplier a tap says so.
    for (int i = 0; i < 12; ++i) Click("TapArea");
    EXPECT_EQ(
        feedback().numbers[(feedback().numbers.size() + 12) % feedback().numbers.size()]->text,
        "MAX");
}

TEST_F(FightFeedbackTest, QuickTapsOnOneSpotSetTheirRisesSideBySide) {
    Frames(1);
    const Vec2 at{360, 560};
    std::vector<float> xs;
    for (int i = 0; i < 3; ++i) {
        Press(at);
        engine.input().AddPointer(PointerEvent::Kind::Release, at);
        Frames(1);
        xs.push_back(
            feedback().numbers[size_t(i) % feedback().numbers.size()]->node().WorldPosition().x);
    }
    EXPECT_EQ(xs[0], at.x);
    EXPECT_GT(std::fabs(xs[1] - xs[0]), 30);
    EXPECT_GT(std::fabs(xs[2] - xs[1]), 30);
    // A tap after the last rise has faded starts on its own spot again.
    Frames(60);
    Press({200, 500});
    const Label& later = *feedback().numbers[3 % feedback().numbers.size()];
    EXPECT_EQ(later.node().WorldPosition().x, 200);
}

TEST_F(FightFeedbackTest, HitsShowTheirDamageAndAWeaponStrikeShowsItBigGoldFlashingAndShaking) {
    // While the enemy appears, before any kick of the fighter's own.
    Frames(1);
    enemy().TakeDamage();
    ASSERT_EQ(Showing().size(), 1u);
    // Refers to the pooled label itself, so its font size can still be read after the number has
    // gone. The strike must land in another slot for the size comparison below to mean anything.
    const Label& kick = *Showing()[0];
    EXPECT_EQ(kick.text, FormattingNum::Get(game().HitDamage()));
    EXPECT_EQ(kick.color, feedback().kickLook.color);

    Frames(48);  // gone, and with it every tween it ran
    EXPECT_TRUE(Showing().empty());
    // The baseline for the last check: once the strike's effects end, no tween of theirs may be
    // left running.
    const size_t idle_tweens = engine.tweens().count();

    Node& shaken = *feedback().shaken;
    const Vec3 rest = shaken.position;
    enemy().TakeDamage(3490.0);
    ASSERT_EQ(Showing().size(), 1u);
    const Label& strike = *Showing()[0];
    EXPECT_EQ(strike.text, "3.49K");
    EXPECT_EQ(strike.color, feedback().strikeLook.color);
    EXPECT_GT(strike.fontSize, kick.fontSize);
    EXPECT_GT(feedback().flash->color.a, 0);
    // The shake moves the node over time, so a few frames must pass before it is off its rest
    // position.
    Frames(3);
    EXPECT_NE(shaken.position, rest);
    Frames(48);
    EXPECT_EQ(shaken.position, rest);
    EXPECT_EQ(feedback().flash->color.a, 0);
    EXPECT_TRUE(Showing().empty());
    EXPECT_EQ(engine.tweens().count(), idle_tweens);
}

TEST_F(FightFeedbackTest, HitsOnADyingEnemyShowNothingAndAFullPoolReusesTheOldestNumber) {
    Frames(1);
    enemy().TakeDamage(1e9);
    ASSERT_TRUE(enemy().isDie);
    // Counted after the killing hit, so that hit's own number does not matter.
    const size_t shown = Showing().size();
    enemy().TakeDamage(5.0);
    EXPECT_EQ(Showing().size(), shown);

    // No frame runs inside the loop, so no number can time out; the three extra hits have to take
    // slots already in use.
    for (size_t i = 0; i < feedback().numbers.size() + 3; ++i)
        feedback().ShowHit(double(i), FightFeedback::HitKind::Kick);
    EXPECT_EQ(Showing().size(), feedback().numbers.size());
}

}  // namespace
}  // namespace bh::test
