// The player's switches through brukhold sim: set in one run, kept in the data folder's
// settings file across a kill, a restart, a prestige reset and a save brought in.
#include <gtest/gtest.h>

#include <fstream>

#include <nlohmann/json.hpp>

#include "support/sim_process.h"
#include "support/temp_dir.h"

namespace bh::test {
namespace {

nlohmann::json Switches(bool sound, bool music, bool vibration, const char* notation = "short") {
    return {{"sound", sound}, {"music", music}, {"vibration", vibration}, {"notation", notation}};
}

TEST(SettingsScenario, TheSwitchesOutliveAKillARestartAPrestigeResetAndAnImport) {
    TempDir dir;
    const std::vector<std::string> args{"--data", dir.path().string()};
    auto set = SimAnswers(3,
                          "state\n"
                          "click CallWindowButton_Settings\nwait 1\n"
                          "click SoundToggle\nclick VibrationToggle\nclick NotationToggle\n"
                          "state\ncall GameController.AddMoney 12345\nframes 1\n"
                          "label curCountMoney_label\nkill\n",
                          args);
    EXPECT_EQ(set[0]["settings"], Switches(true, true, true));
    EXPECT_EQ(set[1]["settings"], Switches(false, true, false, "scientific"));
    EXPECT_EQ(set[2]["text"], "1.24e4");  // 12350 coins, in the notation chosen

    // Killed right after the presses: they were kept at once. Then a prestige reset erases
    // the saved game, and not the switches.
    auto kept = SimAnswers(3,
                           "state\n"
                           "wait 181\ncall PrestigeController.GetPrestige\nframes 2\n"
                           "state\nprefs\nquit\n",
                           args);
    EXPECT_EQ(kept[0]["settings"], Switches(false, true, false, "scientific"));
    EXPECT_EQ(kept[1]["prestige"]["level"], 1);
    EXPECT_EQ(kept[1]["settings"], Switches(false, true, false, "scientific"));
    for (const auto& [key, value] : kept[2]["prefs"].items())
        EXPECT_EQ(key.find("ound"), std::string::npos) << key;

    auto third = RunSim("state\n", args);
    ASSERT_EQ(third.status, 0) << third.err;
    EXPECT_EQ(JsonLines(third.out).at(0)["settings"], Switches(false, true, false, "scientific"));

    // A save brought in from another device replaces the game, not the player's switches.
    TempDir other;
    ASSERT_EQ(RunSim("key down 2\nframes 1\nquit\n", {"--data", other.path().string()}).status, 0);
    const std::string file = (other.path() / "game.save").string();
    ASSERT_EQ(RunProcess({BRUKHOLD_BINARY, "save", "export", file, "--data", other.path().string()})
                  .status,
              0);
    auto imported =
        RunProcess({BRUKHOLD_BINARY, "save", "import", file, "--data", dir.path().string()});
    ASSERT_EQ(imported.status, 0) << imported.err;
    auto after = JsonLines(RunSim("state\n", args).out).at(0);
    EXPECT_EQ(after["diamonds"], 10);
    EXPECT_EQ(after["settings"], Switches(false, true, false, "scientific"));
}

TEST(SettingsScenario, ADamagedSettingsFileStartsTheGameWithTheDefaults) {
    TempDir dir;
    std::ofstream(dir.path() / "settings.json") << "{\"sound\": tru";
    auto lines = SimAnswers(2, "state\nlog\n", {"--data", dir.path().string()});
    EXPECT_EQ(lines[0]["settings"], Switches(true, true, true));
    int damaged = 0;
    for (const auto& line : lines[1]["log"])
        damaged += line.get<std::string>().find("settings.json' is damaged") != std::string::npos;
    EXPECT_EQ(damaged, 1);
}

}  // namespace
}  // namespace bh::test
