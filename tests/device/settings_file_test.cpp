#include "device/store/settings_file.h"

#include <sys/stat.h>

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
    const std::string kDamaged[] = {
        "{\"sound\": fal",            // cut short
        "[true, false]",              // not an object
        "{\"sound\": 0}",             // a number where a switch belongs
        "\x89PNG\r\n\x1a\n garbage",  // not text at all
        std::string(60000, '['),      // nested far deeper than switches go
        std::string(10000000, '['),   // and far larger
        "",                           // a pipe: read, it would hold the start for ever
    };
    for (const std::string& text : kDamaged) {
        SCOPED_TRACE(text.substr(0, 20));
        TempDir dir;
        const auto path = dir.path() / SettingsFile::kFileName;
        if (text.empty())
            ASSERT_EQ(mkfifo(path.c_str(), 0600), 0);
        else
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
    SettingsFile file("/proc/no-such-folder", log);
    PlayerSettings settings(file);
    settings.Set(kSoundSwitch, false);
    settings.Set(kMusicSwitch, false);
    EXPECT_FALSE(settings.Get(kSoundSwitch));
    EXPECT_EQ(log.TakeRecent().size(), 1u);
}

TEST(SettingsFile, TheWindowsPlaceAndTheSwitchesAreSavedEachWithoutTheOther) {
    TempDir dir;
    Log log;
    SettingsFile file(dir.path(), log);
    EXPECT_FALSE(file.LoadWindowPlace());  // no file: none kept
    ASSERT_TRUE(file.Save({{"sound", false}}));
    ASSERT_TRUE(file.SaveWindowPlace({10, -20, 300, 500}));
    ASSERT_TRUE(file.Save({{"sound", false}, {"music", false}}));
    EXPECT_EQ(file.Load(), (SwitchValues{{"music", false}, {"sound", false}}));
    EXPECT_EQ(file.LoadWindowPlace(), (WindowPlace{10, -20, 300, 500}));
}

TEST(SettingsFile, ADamagedWindowPlaceIsNoneWithOneLogLineAndLeavesTheSwitches) {
    const char* kDamaged[] = {
        R"({"sound": false, "window": [1, 2, 3, 4]})",
        R"({"sound": false, "window": {"x": 1, "y": 2, "width": 300}})",
        R"({"sound": false, "window": {"x": 1.5, "y": 2, "width": 300, "height": 500}})",
        R"({"sound": false, "window": {"x": 1, "y": 2, "width": 0, "height": 500}})",
        R"({"sound": false, "window": {"x": 1, "y": 9999999999, "width": 3, "height": 5}})",
    };
    for (const char* text : kDamaged) {
        SCOPED_TRACE(text);
        TempDir dir;
        WriteText(dir.path() / SettingsFile::kFileName, text);
        Log log;
        log.KeepRecent(10);
        SettingsFile file(dir.path(), log);
        EXPECT_FALSE(file.LoadWindowPlace());
        EXPECT_EQ(file.Load(), (SwitchValues{{"sound", false}}));
        const std::vector<std::string> lines = log.TakeRecent();
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_NE(lines.front().find("window's place"), std::string::npos) << lines.front();
    }
}

}  // namespace
}  // namespace bh::test
