#include "scene/sound_art.h"

#include <gtest/gtest.h>

#include <cmath>

#include "platform/sound/synth.h"
#include "scene/scene_parts.h"

namespace bh {
namespace {

constexpr int kRate = 22050;

// The peak whatever its sign: 0.2 and -0.5 give 0.5, and no samples give 0.
float Loudest(const Samples& s) {
    float most = 0;
    for (float x : s) most = std::max(most, std::fabs(x));
    return most;
}

TEST(SoundArt, EveryEffectIsShortAudibleUnderFullScaleAndStartsAndStopsWithoutAClick) {
    SoundList effects = KickHitSounds();
    for (SoundList more :
         {PunchHitSounds(), HumanDeathSounds(), CreatureDeathSounds(), CoinChimeSounds()})
        effects.insert(effects.end(), more.begin(), more.end());
    for (const Sound* s :
         {&WeaponStrikeSound(), &DiamondSound(), &UpgradeSound(), &BuySound(), &ClickSound(),
          &EquipSound(), &PopupOpenSound(), &PopupCloseSound(), &WheelTickSound(),
          &WheelPrizeSound(), &SpeedStartSound(), &SpeedEndSound(), &PrestigeSound()})
        effects.push_back(s);
    std::set<std::string> ids;
    for (const Sound* sound : effects) {
        SCOPED_TRACE(sound->id);
        EXPECT_TRUE(ids.insert(sound->id).second);
        const Samples s = sound->make(kRate);
        ASSERT_FALSE(s.empty());
        EXPECT_LE(s.size(), size_t(kRate * 2));
        EXPECT_GT(Loudest(s), 0.1f);
        EXPECT_LE(Loudest(s), 0.6f);  // headroom for a few at once
        EXPECT_LT(std::fabs(s.front()), 0.01f);
        EXPECT_LT(std::fabs(s.back()), 0.01f);
        EXPECT_GE(sound->maxVoices, 1);
    }
}

// An hour of play holds no sound that stands out: every effect is heard within a few dB of
// the others, the blows of the fight a little over the rest, the kill (which follows every
// few kicks) under the kicks and short.
TEST(SoundArt, EveryEffectIsHeardWithinAFewDbOfTheOthersAndTheKillUnderTheKicks) {
    struct Kind {
        SoundList sounds;
        float low, high;  // dB below full scale, the RMS of the loudest 50 ms
    };
    const Kind kinds[] = {
        {KickHitSounds(), -16, -14},
        {PunchHitSounds(), -16, -14},
        {{&WeaponStrikeSound()}, -15, -13},
        {HumanDeathSounds(), -18, -16},
        {CreatureDeathSounds(), -18, -16},
        {CoinChimeSounds(), -19, -17},
        {{&DiamondSound(), &UpgradeSound(), &BuySound(), &EquipSound(), &WheelPrizeSound(),
          &SpeedStartSound(), &SpeedEndSound(), &PrestigeSound()},
         -19,
         -17},
        {{&ClickSound(), &PopupOpenSound(), &PopupCloseSound()}, -20, -18},
        {{&WheelTickSound()}, -23, -21},  // twenty of them a turn of the wheel
    };
    float kickQuietest = 0;
    for (const Sound* kick : KickHitSounds())
        kickQuietest = std::min(kickQuietest, synth::Loudness(kick->make(kRate), kRate));
    for (const Kind& kind : kinds)
        for (const Sound* sound : kind.sounds) {
            SCOPED_TRACE(sound->id);
            const Samples s = sound->make(kRate);
            const float heard = synth::Loudness(s, kRate);
            EXPECT_GE(heard, kind.low);
            EXPECT_LE(heard, kind.high);
        }
    for (SoundList deaths : {HumanDeathSounds(), CreatureDeathSounds()})
        for (const Sound* death : deaths) {
            SCOPED_TRACE(death->id);
            const Samples s = death->make(kRate);
            EXPECT_LT(synth::Loudness(s, kRate), kickQuietest - 1);
            EXPECT_LE(s.size(), size_t(kRate / 2));
            EXPECT_LE(Loudest(s), 0.3f);
        }
}

TEST(SoundArt, EachSurroundingsHasAQuietTrackThatLoopsWithoutAJump) {
    const SoundList tracks = MusicTracks();
    ASSERT_EQ(tracks.size(), 4u);
    for (const Sound* track : tracks) {
        SCOPED_TRACE(track->id);
        const Samples s = track->make(kRate);
        EXPECT_GT(s.size(), size_t(kRate * 8));
        EXPECT_LE(Loudest(s), 0.15f);
        EXPECT_GT(Loudest(s), 0.05f);
        // Across the loop's seam the wave moves no more than anywhere else in it.
        float steepest = 0;
        for (size_t i = 1; i < s.size(); ++i)
            steepest = std::max(steepest, std::fabs(s[i] - s[i - 1]));
        EXPECT_LE(std::fabs(s.front() - s.back()), steepest);
        // Every track is as loud as the others over its loop.
        EXPECT_NEAR(synth::AverageLoudness(s), -31, 0.3);
    }
}

}  // namespace
}  // namespace bh
