#include "core/sound_controller.h"

#include <algorithm>

#include "core/player_switches.h"
#include "scene/sound_art.h"
#include "support/game_fixture.h"

namespace bh::test {
namespace {

using SoundType = SoundController::SoundType;

class SoundControllerTest : public GameTest {
protected:
    SoundController& sound() { return *SoundController::Instance; }
    // What was played since the last call.
    std::vector<const Sound*> TakePlayed() {
        // Swapping with an empty vector hands the record over and clears it in one step, so a
        // second call straight after returns nothing.
        std::vector<const Sound*> played;
        played.swap(audio.played);
        return played;
    }
    // Compares addresses, not contents: a clip belongs to a list only if it is the same Sound
    // object.
    static bool In(const SoundList& list, const Sound* sound) {
        return std::find(list.begin(), list.end(), sound) != list.end();
    }
};

TEST_F(SoundControllerTest, EveryKindPlaysOneOfItsOwnClipsAndEveryClipIsReadiedAtStart) {
    Frames(1);
    // Each kind's own clips, as the scene's sound art makes them.
    const std::pair<SoundType, SoundList> kOwn[] = {
        {SoundType::Hit, KickHitSounds()},
        {SoundType::EnemyDeadHuman, HumanDeathSounds()},
        {SoundType::EnemyDeadCreature, CreatureDeathSounds()},
        {SoundType::UiCoinGet, CoinChimeSounds()},
        {SoundType::UiDiamondGet, {&DiamondSound()}},
        {SoundType::Upgrade, {&UpgradeSound()}},
        {SoundType::Buy, {&BuySound()}},
        {SoundType::UClick, {&ClickSound()}},
        {SoundType::Equip, {&EquipSound()}},
        {SoundType::Punch, PunchHitSounds()},
        {SoundType::WeaponStrike, {&WeaponStrikeSound()}},
        {SoundType::PopupOpen, {&PopupOpenSound()}},
        {SoundType::PopupClose, {&PopupCloseSound()}},
        {SoundType::WheelTick, {&WheelTickSound()}},
        {SoundType::WheelPrize, {&WheelPrizeSound()}},
        {SoundType::SpeedStart, {&SpeedStartSound()}},
        {SoundType::SpeedEnd, {&SpeedEndSound()}},
        {SoundType::Prestige, {&PrestigeSound()}},
    };
    for (const auto& [type, own] : kOwn) {
        SCOPED_TRACE(int(type));
        TakePlayed();
        sound().PlaySound(type);
        if (type == SoundType::UiCoinGet) Frames(10);  // past the chime's spacing
        auto played = TakePlayed();
        ASSERT_EQ(played.size(), 1u);
        EXPECT_TRUE(In(own, played[0]));
        EXPECT_TRUE(std::find(audio.prepared.begin(), audio.prepared.end(), played[0]) !=
                    audio.prepared.end());
    }
    TakePlayed();
    sound().PlaySound(SoundType(99));  // no such kind
    EXPECT_TRUE(TakePlayed().empty());

    // The variants of a list all come up.
    std::set<const Sound*> kicks;
    for (int i = 0; i < 40; ++i) {
        sound().PlaySound(SoundType::Hit);
        for (const Sound* s : TakePlayed()) kicks.insert(s);
    }
    EXPECT_EQ(kicks.size(), KickHitSounds().size());
    for (const Sound* s : kicks) EXPECT_TRUE(In(KickHitSounds(), s));
}

TEST_F(SoundControllerTest, AFightIsHeardKickByKickAndItsKillAsAFall) {
    ASSERT_TRUE(RunUntil([&] { return GameController::CanAttack; }));
    TakePlayed();
    ASSERT_TRUE(RunUntil([&] { return enemy().isDie; }));
    auto played = TakePlayed();
    ASSERT_GE(played.size(), 4u);  // four kicks at the start, the last one the kill
    const bool fell =
        In(HumanDeathSounds(), played.back()) || In(CreatureDeathSounds(), played.back());
    EXPECT_TRUE(fell);
    for (size_t i = 0; i + 1 < played.size(); ++i)
        EXPECT_TRUE(In(KickHitSounds(), played[i]) || In(PunchHitSounds(), played[i])) << i;

    // The coins land in the counter, chiming once for a burst however many there are.
    ASSERT_TRUE(RunUntil([&] { return !enemy().isDie; }));
    Frames(90);
    int chimes = 0;
    for (const Sound* s : TakePlayed()) chimes += In(CoinChimeSounds(), s);
    EXPECT_GE(chimes, 1);
    EXPECT_LE(chimes, 4);
}

TEST_F(SoundControllerTest, TheSoundSwitchSilencesEffectsAndTheMusicSwitchTheMusic) {
    Frames(1);
    EXPECT_EQ(audio.music, MusicTracks()[0]);  // the first surroundings' track
    engine.settings().Set(kSoundSwitch, false);
    sound().PlaySound(SoundType::Buy);
    EXPECT_TRUE(TakePlayed().empty());
    EXPECT_EQ(audio.music, MusicTracks()[0]);
    engine.settings().Set(kMusicSwitch, false);
    EXPECT_EQ(audio.music, nullptr);
    engine.settings().Set(kMusicSwitch, true);
    EXPECT_EQ(audio.music, MusicTracks()[0]);
}

TEST_F(SoundControllerTest, EachSurroundingsHasItsTrackAndAPrestigeBringsTheFirstBack) {
    Frames(1);
    LevelController& levels = *LevelController::Instance;
    // The last turn wraps round: with three tracks, next = 3 expects index 3 % 3 = 0. Five level
    // changes move on by one surroundings.
    for (size_t next = 1; next <= MusicTracks().size(); ++next) {
        for (int kill = 0; kill < 5; ++kill) levels.ChangeLevel();
        EXPECT_EQ(audio.music, MusicTracks()[next % MusicTracks().size()]) << next;
    }
    // The loop ended on track 0, where a reload would change nothing to hear. One and four more
    // changes make five, which brings track 1 and gives the reload something to undo.
    levels.ChangeLevel();
    for (int kill = 0; kill < 4; ++kill) levels.ChangeLevel();
    ASSERT_EQ(audio.music, MusicTracks()[1]);
    engine.RequestSceneReload();
    Frames(2);
    EXPECT_EQ(audio.music, MusicTracks()[0]);
}

TEST_F(SoundControllerTest, ButtonsClickPopupsOpenAndCloseAndTheFightsTapsAreSilent) {
    Frames(1);
    TakePlayed();
    Click("TapArea");
    EXPECT_TRUE(TakePlayed().empty());
    Click("CallWindowButton_Settings");
    // Comparing whole vectors fixes the order as well: the popup's own sound comes before the
    // button's click.
    EXPECT_EQ(TakePlayed(), (std::vector<const Sound*>{&PopupOpenSound(), &ClickSound()}));
    Frames(20);
    Click("Settings/Close");
    EXPECT_EQ(TakePlayed(), (std::vector<const Sound*>{&PopupCloseSound(), &ClickSound()}));
}

TEST_F(SoundControllerTest, TheVibrationSwitchStopsTheKillsTap) {
    Frames(1);
    enemy().TakeDamage(1e9);
    EXPECT_EQ(haptics.light, 1);
    // The second kill needs a living enemy and an open fight, so both are awaited in turn before
    // the switch is turned off.
    ASSERT_TRUE(RunUntil([&] { return !enemy().isDie; }));
    ASSERT_TRUE(RunUntil([&] { return GameController::CanAttack; }));
    engine.settings().Set(kVibrationSwitch, false);
    enemy().TakeDamage(1e9);
    // The count is never reset, so still being 1 means the second kill added nothing.
    EXPECT_EQ(haptics.light, 1);
}

}  // namespace
}  // namespace bh::test
