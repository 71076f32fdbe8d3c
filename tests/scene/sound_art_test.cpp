#include "scene/sound_art.h"

#include <gtest/gtest.h>

#include <cmath>

#include "scene/scene_parts.h"

namespace bh {
namespace {

constexpr int kRate = 22050;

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
    }
}

}  // namespace
}  // namespace bh
