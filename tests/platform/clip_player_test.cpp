#include "platform/motion/clip_player.h"

#include "support/engine_fixture.h"

namespace bh::test {
namespace {

// Builds a new set on each call, so a test may change its own copy. The kick lasts 0.6 s at speed
// 1, which puts "SetDamage" at 0.3 s and "EndOfKick" at 0.6 s. Its one curve drives channel 0, the
// knee, up to 90 at half way and back.
std::shared_ptr<ClipSet> FighterController() {
    auto c = std::make_shared<ClipSet>();
    c->channelNames = {"knee"};
    c->clips.push_back({"Idle", 2.0f, true, "", "", {Curve{{{0, 0}, {1, 0}}}}, {}});
    c->clips.push_back({"Kick_0",
                        0.6f,
                        false,
                        "Idle",
                        "SpeedAttack",
                        {Curve{{{0, 0}, {0.5f, 90}, {1, 0}}}},
                        {{0.5f, "SetDamage"}, {1.0f, "EndOfKick"}}});
    return c;
}

class AnimatorTest : public EngineTest {
protected:
    void SetUp() override {
        Launch([this](Scene& s) {
            animator = &s.root().AddChild("Fighter").Attach<ClipPlayer>(FighterController());
            animator->BindEvent("SetDamage", animator->Bound([this] { ++hits; }));
            animator->BindEvent("EndOfKick", animator->Bound([this] { ++ends; }));
        });
        animator->SetParameter("SpeedAttack", 1);
    }
    ClipPlayer* animator = nullptr;
    int hits = 0, ends = 0;
};

TEST_F(AnimatorTest, KickFiresItsEventsAndReturnsToIdle) {
    EXPECT_TRUE(animator->IsInState("Idle"));
    animator->Play("Kick_0");
    Frames(18, 0.0125);  // 0.225 s of a 0.6 s kick
    EXPECT_EQ(hits, 0);
    // 24 frames make 0.3 s, the top of the curve, so the knee must be near 90. The 30 frames after
    // that reach 0.675 s, beyond the end of the kick.
    Frames(6, 0.0125);  // past half way: the strike
    EXPECT_EQ(hits, 1);
    EXPECT_GT(animator->Channel(0), 80);
    Frames(30, 0.0125);
    EXPECT_EQ(hits, 1);
    EXPECT_EQ(ends, 1);
    EXPECT_TRUE(animator->IsInState("Idle"));
}

TEST_F(AnimatorTest, SpeedParameterAndPlaybackSpeedShortenTheClip) {
    struct Case {
        float parameter;
        float speed;
        int framesToIdle;  // at 0.01 s a frame
    };
    // The parameter and the player's own speed both divide the 0.6 s: 0.6 / 1.5 is 0.4 s or 40
    // frames, and 0.6 / 2 is 30. The kick still holds on the frame that completes its length and
    // gives way to idle on the next.
    for (Case c : {Case{1, 1, 61}, Case{1.5f, 1, 41}, Case{1, 2, 31}}) {
        animator->speed = c.speed;
        animator->SetParameter("SpeedAttack", c.parameter);
        animator->Play("Kick_0", 0, 0);
        Frames(c.framesToIdle - 1, 0.01);
        EXPECT_TRUE(animator->IsInState("Kick_0")) << c.parameter << " " << c.speed;
        Frames(1, 0.01);
        EXPECT_TRUE(animator->IsInState("Idle")) << c.parameter << " " << c.speed;
    }
}

// A caller that sets a parameter every frame looks it up once; the clip playing reads the
// same value, whichever way it was set. One never set reads 0: the kick stands still.
TEST_F(AnimatorTest, AParameterSetByItsIdIsTheOneTheClipReads) {
    const ClipPlayer::ParameterId id = animator->ParameterIdOf("SpeedAttack");
    animator->Play("Kick_0", 0, 0);
    animator->SetParameter(id, 2);
    Frames(30, 0.01);
    EXPECT_TRUE(animator->IsInState("Kick_0"));
    EXPECT_FLOAT_EQ(animator->Parameter("SpeedAttack"), 2);
    Frames(1, 0.01);
    EXPECT_TRUE(animator->IsInState("Idle"));

    auto& unset = scene().root().AddChild("Unset").Attach<ClipPlayer>(FighterController());
    unset.Play("Kick_0");
    Frames(100, 0.01);
    EXPECT_TRUE(unset.IsInState("Kick_0"));
    EXPECT_EQ(unset.normalizedTime(), 0);
    unset.SetParameter(unset.ParameterIdOf("SpeedAttack"), 100);
    Frames(2, 0.01);
    EXPECT_TRUE(unset.IsInState("Idle"));
}

TEST_F(AnimatorTest, PlayAtANormalisedStartAndUnknownStates) {
    animator->Play("Kick_0", 0, 0.5f);
    EXPECT_FLOAT_EQ(animator->normalizedTime(), 0.5f);
    Frames(1, 0.001);
    EXPECT_EQ(hits, 1);        // an event at the start point fires
    animator->Play("Kick_0");  // already playing: continues
    EXPECT_GT(animator->normalizedTime(), 0.5f);
    animator->Play("NoSuchState");
    EXPECT_TRUE(animator->IsInState("Kick_0"));
}

TEST_F(AnimatorTest, AReceiverThatBindsMoreAnswersAndTheNewOnesHearTheNextEvent) {
    int later = 0;
    animator->BindEvent("SetDamage", animator->Bound([this, &later] {
        for (int i = 0; i < 8; ++i)  // enough to move the list of bindings
            animator->BindEvent("SetDamage", animator->Bound([&later] { ++later; }));
    }));
    // The first kick adds eight receivers while its event is being delivered, and they must not
    // hear that one. The second kick reaches those eight and adds eight more, which again stay
    // silent, so `later` is 8 and not 16.
    animator->Play("Kick_0");
    Frames(60, 0.0125);
    EXPECT_EQ(hits, 1);
    EXPECT_EQ(later, 0);
    animator->Play("Kick_0");
    Frames(60, 0.0125);
    EXPECT_EQ(hits, 2);
    EXPECT_EQ(later, 8);
}

TEST_F(AnimatorTest, AnEventWithoutReceiverIsLoggedUnlessEventsAreOff) {
    auto c = FighterController();
    // Fires at 0.12 s, within the 20 frames run below and before "SetDamage" at 0.3 s, so its line
    // is the first.
    c->clips[1].events.push_back({0.2f, "Unbound"});
    auto& a = scene().root().AddChild("Other").Attach<ClipPlayer>(c);
    a.SetParameter("SpeedAttack", 1);
    a.Play("Kick_0");
    log.KeepRecent(10);
    Frames(20, 0.01);
    auto lines = log.TakeRecent();
    ASSERT_FALSE(lines.empty());
    EXPECT_NE(lines[0].find("Unbound"), std::string::npos);

    // A mirror of the fighter: same motion, no events at all.
    animator->fireEvents = false;
    a.fireEvents = false;
    // The explicit start matters for `a`, which is only 0.2 s into its kick and would otherwise
    // continue.
    animator->Play("Kick_0", 0, 0);
    a.Play("Kick_0", 0, 0);
    Frames(70, 0.01);
    EXPECT_EQ(hits, 0);
    EXPECT_TRUE(animator->IsInState("Idle"));
    EXPECT_TRUE(log.TakeRecent().empty());
}

// Offers the strike, and the kick's end only with an argument, so no event can reach that.
class Striker : public ComponentOf<Striker> {
public:
    int strikes = 0;
    void SetDamage() { ++strikes; }
    void EndOfKick(double) {}
    static void DeclareOffers(OffersOf<Striker>& offers) {
        offers.Named("Striker")
            .Operation("SetDamage", &Striker::SetDamage)
            .NumberOperation("EndOfKick", &Striker::EndOfKick);
    }
};

TEST_F(AnimatorTest, EventsBindByNameToWhatAReceiverOffers) {
    Node& other = scene().root().AddChild("Other");
    auto& striker = other.Attach<Striker>();
    auto& a = other.Attach<ClipPlayer>(FighterController());
    a.BindEvents(striker);
    a.SetParameter("SpeedAttack", 1);
    a.Play("Kick_0");
    log.KeepRecent(10);
    Frames(70, 0.01);
    EXPECT_EQ(striker.strikes, 1);
    auto lines = log.TakeRecent();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("EndOfKick"), std::string::npos);  // heard by nobody
}

}  // namespace
}  // namespace bh::test
