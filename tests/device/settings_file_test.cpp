#include "device/store/settings_file.h"

#include <gtest/gtest.h>

#include <fstream>

#include "core/player_switches.h"
#include "support/temp_dir.h"

namespace bh::test {
namespace {

void WriteText(const std::filesystem::path& file, const std::string& text) {
    std::ofstream(file, std::ios::binary) << text;
}

TEST(SettingsFile, WhatIsSavedReadsBackInTheNextRunAndNoTemporaryFileIsLeft) {
    TempDir dir;
    Log log;
    {
        SettingsFile file(dir.path(), log);
        PlayerSettings settings(file);
        settings.Set(kMusicSwitch, false);
        settings.Set(kVibrationSwitch, false);
        settings.Set(kVibrationSwitch, true);
        settings.Set(kNotationChoice, int(Notation::Engineering));
    }
    SettingsFile file(dir.path(), log);
    PlayerSettings settings(file);
    EXPECT_TRUE(settings.Get(kSoundSwitch));
    EXPECT_FALSE(settings.Get(kMusicSwitch));
    EXPECT_TRUE(settings.Get(kVibrationSwitch));
    EXPECT_EQ(settings.Get(kNotationChoice), int(Notation::Engineering));
    // A choice is kept by name, so that the file reads the same whatever the list's order.
    EXPECT_EQ(file.Load().at("notation"), SettingValue(std::string("engineering")));
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()),
                            std::filesystem::directory_iterator()),
              1);
}

TEST(SettingsFile, ADamagedFileReadsAsTheDefaultsWithOneLogLineAndIsReplacedAtTheNextSave) {
    const char* kDamaged[] = {
        "{\"sound\": fal",            // cut short
        "[true, false]",              // not an object
        "{\"sound\": 0}",             // a number where a switch belongs
        "\x89PNG\r\n\x1a\n garbage",  // not text at all
    };
    for (const char* text : kDamaged) {
        SCOPED_TRACE(text);
        TempDir dir;
        const auto path = dir.path() / SettingsFile::kFileName;
        WriteText(path, text);
        Log log;
        log.KeepRecent(10);
        SettingsFile file(dir.path(), log);
        PlayerSettings settings(file);
        EXPECT_TRUE(settings.Get(kSoundSwitch));
        EXPECT_TRUE(settings.Get(kMusicSwitch));
        std::vector<std::string> lines = log.TakeRecent();
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_NE(lines.front().find(path.string()), std::string::npos);
        EXPECT_NE(lines.front().find("damaged"), std::string::npos);

        settings.Set(kSoundSwitch, false);
        EXPECT_EQ(SettingsFile(dir.path(), log).Load(), (SwitchValues{{"sound", false}}));
    }
}

TEST(SettingsFile, AValueOfAnotherKindOrANameNoChoiceHasReadsAsItsDefaultAndTheRestStands) {
    TempDir dir;
    WriteText(dir.path() / SettingsFile::kFileName,
              R"({"sound": "off", "music": false, "notation": "roman"})");
    Log log;
    log.KeepRecent(10);
    SettingsFile file(dir.path(), log);
    PlayerSettings settings(file);
    EXPECT_TRUE(settings.Get(kSoundSwitch));
    EXPECT_FALSE(settings.Get(kMusicSwitch));
    EXPECT_EQ(settings.Get(kNotationChoice), int(Notation::Short));
    EXPECT_TRUE(log.TakeRecent().empty());
    // A position no name has changes nothing.
    settings.Set(kNotationChoice, 3);
    EXPECT_EQ(settings.Get(kNotationChoice), int(Notation::Short));
}

TEST(SettingsFile, AFolderThatCannotBeWrittenKeepsTheSwitchesForTheRunWithOneLogLine) {
    Log log;
    log.KeepRecent(10);
    // /proc refuses new folders even to root, so both saves below fail, yet just one line is
    // logged.
    SettingsFile file("/proc/no-such-folder", log);
    PlayerSettings settings(file);
    settings.Set(kSoundSwitch, false);
    settings.Set(kMusicSwitch, false);
    EXPECT_FALSE(settings.Get(kSoundSwitch));
    EXPECT_EQ(log.TakeRecent().size(), 1u);
}

}  // namespace
}  // namespace bh::test
