#include "features/settings_window.h"

#include "features/windows_controller.h"
#include "support/game_fixture.h"

namespace bh::test {
namespace {

class SettingsWindowTest : public GameTest {
protected:
    SettingsWindow& settings() {
        return *WindowsController::Instance->PanelOf(TypeWindow::Settings)
                    ->node()
                    .FindComponent<SettingsWindow>();
    }
    Node& frameRateLine() { return *scene().Find("debug_text"); }
};

TEST_F(SettingsWindowTest, TheFrameRateLineFollowsTheToggleAcrossARestart) {
    Frames(1);
    EXPECT_FALSE(frameRateLine().activeFlag());
    EXPECT_EQ(settings().frameRateState->text, "Off");

    settings().ToggleFrameRate();
    EXPECT_TRUE(frameRateLine().activeFlag());
    EXPECT_EQ(settings().frameRateState->text, "On");
    EXPECT_EQ(std::get<int32_t>(prefsBackend.ReadSaved().at(SettingsWindow::kShowFrameRateKey)),
              1);  // kept at once, not only on quit

    Restart();
    EXPECT_TRUE(frameRateLine().activeFlag());
    settings().ToggleFrameRate();
    EXPECT_FALSE(frameRateLine().activeFlag());
}

class DeveloperSettingsTest : public SettingsWindowTest {
protected:
    void SetUp() override {
        options.showDeveloperLine = true;
        SettingsWindowTest::SetUp();
    }
};

TEST_F(DeveloperSettingsTest, TheDeveloperOptionShowsTheLineUntilThePlayerChooses) {
    Frames(1);
    EXPECT_TRUE(frameRateLine().activeFlag());
    EXPECT_EQ(settings().frameRateState->text, "On");
    settings().ToggleFrameRate();
    Restart();  // the choice outweighs the option
    EXPECT_FALSE(frameRateLine().activeFlag());
}

TEST_F(SettingsWindowTest, TheSettingsButtonOpensThePopupAndItsCloseButtonClosesIt) {
    WindowsController& windows = *WindowsController::Instance;
    EXPECT_EQ(windows.PanelOf(TypeWindow::Settings)->node().scale, (Vec3{0, 0, 0}));
    Click("CallWindowButton_Settings");
    Frames(20);
    EXPECT_EQ(windows.PanelOf(TypeWindow::Settings)->node().scale, Vec3::One());
    Click("Settings/Close");
    Frames(20);
    EXPECT_EQ(windows.PanelOf(TypeWindow::Settings)->node().scale, (Vec3{0, 0, 0}));
}

}  // namespace
}  // namespace bh::test
