#include "services/social_controller.h"

#include "support/game_fixture.h"

namespace bh::test {
namespace {

// A social network that starts or fails as told, and counts what it is asked.
class ScriptedSocial final : public SocialService {
public:
    bool starts = true;
    bool initialized = false;
    int initializeCalls = 0;
    int activations = 0;
    bool IsInitialized() const override { return initialized; }
    void Initialize(std::function<void()> done) override {
        ++initializeCalls;
        initialized = starts;
        done();
    }
    void ReportActivation() override { ++activations; }
    void ReportPurchase(float, std::string_view, std::string_view) override {}
};

class SocialControllerTest : public ::testing::Test {
protected:
    SocialControllerTest() { log.KeepRecent(100); }
    void Launch() {
        engine.Launch([](Scene& s) { s.root().AddChild("Social").Attach<SocialController>(); });
    }
    // Takes the kept lines out of the log, so a second question about the same launch would find
    // nothing.
    bool Logged(const std::string& line) {
        auto lines = log.TakeRecent();
        return std::find(lines.begin(), lines.end(), line) != lines.end();
    }
    MemoryPrefsBackend prefs;
    FixedClock clock;
    NoHaptics haptics;
    Log log;
    ScriptedSocial social;
    // Declared last because its initialiser uses the members above, which are built before it and
    // destroyed after it.
    Engine engine{
        DeviceServices{.prefs = prefs, .clock = clock, .haptics = haptics, .social = &social}, log};
};

TEST_F(SocialControllerTest, AStartedNetworkHearsOfTheActivation) {
    Launch();
    EXPECT_EQ(social.activations, 1);
    EXPECT_TRUE(Logged("Social network: ready"));
}

TEST_F(SocialControllerTest, AFailedStartIsOneLogLineAndNoActivation) {
    social.starts = false;
    Launch();
    EXPECT_EQ(social.activations, 0);
    EXPECT_TRUE(Logged("Social network: failed to start"));
}

TEST_F(SocialControllerTest, AReloadOnlyReportsAnotherActivation) {
    Launch();
    engine.RequestSceneReload();
    engine.RunFrame(1.0 / 60);
    engine.RunFrame(1.0 / 60);
    // The network outlives the scene and stays initialised, so the controller of the reloaded
    // scene skips Initialize and reports its activation directly.
    EXPECT_EQ(social.initializeCalls, 1);
    EXPECT_EQ(social.activations, 2);
}

}  // namespace
}  // namespace bh::test
