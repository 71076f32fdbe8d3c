/*
 * Clicks the settings popup's toggles and checks that each changes its own switch in the engine's
 * player settings, along with its text and color. The switches are kept apart from the saved game,
 * so they must survive a scene reload, and the new window must show them as they were left.
 */
#include "features/settings_window.h"

#include "core/player_switches.h"
#include "features/windows_controller.h"
#include "support/game_fixture.h"

namespace bh::test {
namespace {

class SettingsWindowTest : public GameTest {
protected:
    // Found through the panel on each call, because a scene reload creates a new window.
    SettingsWindow& settings() {
        return *WindowsController::Instance->PanelOf(TypeWindow::Settings)
                    ->node()
                    .FindComponent<SettingsWindow>();
    }
    void OpenSettings() {
        Click("CallWindowButton_Settings");
        Frames(20);
    }
};

TEST_F(SettingsWindowTest, EachToggleFlipsItsOwnSwitchAndShowsIt) {
    struct Case {
        const char* button;
        PlayerSwitch item;
        // A pointer to member, so each row can name its toggle before any window instance is at
        // hand.
        SettingsWindow::Toggle SettingsWindow::*toggle;
    };
    const Case kCases[] = {
        {"SoundToggle", kSoundSwitch, &SettingsWindow::SoundToggle},
        {"MusicToggle", kMusicSwitch, &SettingsWindow::MusicToggle},
        {"VibrationToggle", kVibrationSwitch, &SettingsWindow::VibrationToggle},
    };
    OpenSettings();
    PlayerSettings& player = engine.settings();
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.button);
        const SettingsWindow::Toggle& toggle = settings().*c.toggle;
        EXPECT_TRUE(player.Get(c.item));  // everything on before the player chooses
        EXPECT_EQ(toggle.state->text, "On");
        Click(c.button);
        EXPECT_FALSE(player.Get(c.item));
        EXPECT_EQ(toggle.state->text, "Off");
        EXPECT_EQ(toggle.button->color, settings().offColor);
    }
    // Each switch moved only its own: all three are off now, and one press brings one back.
    Click("SoundToggle");
    // Clicked a second time, so it returns to on; the other two stay off, which shows that no
    // toggle drives a shared value.
    EXPECT_TRUE(player.Get(kSoundSwitch));
    EXPECT_FALSE(player.Get(kMusicSwitch));
    EXPECT_FALSE(player.Get(kVibrationSwitch));
}

TEST_F(SettingsWindowTest, TheSwitchesStayOutOfTheSavedGameAndOutliveAPrestigeReset) {
    OpenSettings();
    Click("MusicToggle");
    Click("VibrationToggle");
    // Leaving out the first letter matches the key with either a capital or a small m.
    for (const auto& [key, value] : prefsBackend.ReadSaved())
        EXPECT_EQ(key.find("usic"), std::string::npos) << key;
    engine.RequestSceneReload();  // as the prestige reset does, after erasing the store
    Frames(2);
    // Sound was not touched, so it stays on; a reload that switched everything off would fail
    // here.
    EXPECT_TRUE(engine.settings().Get(kSoundSwitch));
    EXPECT_FALSE(engine.settings().Get(kMusicSwitch));
    EXPECT_FALSE(engine.settings().Get(kVibrationSwitch));
    EXPECT_EQ(settings().MusicToggle.state->text, "Off");
}

TEST_F(SettingsWindowTest, TheSettingsButtonOpensThePopupAndItsCloseButtonClosesIt) {
    WindowsController& windows = *WindowsController::Instance;
    // A closed popup stays in the scene with scale zero, so its node can be found before it is
    // opened.
    EXPECT_EQ(windows.PanelOf(TypeWindow::Settings)->node().scale, (Vec3{0, 0, 0}));
    OpenSettings();
    EXPECT_EQ(windows.PanelOf(TypeWindow::Settings)->node().scale, Vec3::One());
    Click("Settings/Close");
    // Closing is animated, so the scale reaches zero only after some frames.
    Frames(20);
    EXPECT_EQ(windows.PanelOf(TypeWindow::Settings)->node().scale, (Vec3{0, 0, 0}));
}

}  // namespace
}  // namespace bh::test
