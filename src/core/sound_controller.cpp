#include "core/sound_controller.h"

#include <algorithm>

#include "common/class_wide_state.h"
#include "core/level_controller.h"
#include "core/player_switches.h"
#include "platform/scene/engine.h"

namespace bh {

Published<SoundController> SoundController::Instance;

namespace {
const ClassWideFields kClassWide{SoundController::Instance};
}  // namespace

std::span<const Sound* const> SoundController::ClipsOf(SoundType type) const {
    auto one = [](const Sound* const& clip) {
        return clip ? std::span<const Sound* const>(&clip, 1) : std::span<const Sound* const>();
    };
    switch (type) {
        case SoundType::Hit:
            return _hitSounds;
        case SoundType::EnemyDeadHuman:
            return _enemyDeadHuman;
        case SoundType::EnemyDeadCreature:
            return _enemyDeadCreature;
        case SoundType::UiCoinGet:
            return _uiCoinGet;
        case SoundType::UiDiamondGet:
            return one(_uiDiamondGet);
        case SoundType::Upgrade:
            return one(_upgrade);
        case SoundType::Buy:
            return one(_buy);
        case SoundType::UClick:
            return one(_uiClick);
        case SoundType::Equip:
            return one(_uiEquip);
        case SoundType::Punch:
            return _punchSounds;
        case SoundType::WeaponStrike:
            return one(_weaponStrike);
        case SoundType::PopupOpen:
            return one(_popupOpen);
        case SoundType::PopupClose:
            return one(_popupClose);
        case SoundType::WheelTick:
            return one(_wheelTick);
        case SoundType::WheelPrize:
            return one(_wheelPrize);
        case SoundType::SpeedStart:
            return one(_speedStart);
        case SoundType::SpeedEnd:
            return one(_speedEnd);
        case SoundType::Prestige:
            return one(_prestige);
    }
    return {};
}

std::vector<const Sound*> SoundController::AllClips() const {
    std::vector<const Sound*> all;
    for (int type = 0; type <= int(SoundType::Prestige); ++type)
        for (const Sound* clip : ClipsOf(SoundType(type))) all.push_back(clip);
    return all;
}

void SoundController::OnStart() {
    Engine& e = engine();
    // Must come before AllClips, which orders the tracks from this index: with four tracks and
    // index 2 the order is 2, 3, 0, 1.
    if (LevelController::Instance) musicIndex_ = LevelController::Instance->CurLevelLvl;
    e.audio().Prepare(AllClips());
    settingsChanged_ = e.settings().changed.Subscribe([this] { RefreshMusic(); });
    buttonClicked_ = e.ui().buttonClicked.Subscribe([this] { PlaySound(SoundType::UClick); });
    RefreshMusic();
}

void SoundController::PlaySound(SoundType _type) {
    Engine& e = engine();
    if (!e.settings().Get(kSoundSwitch)) return;
    if (_type == SoundType::UiCoinGet) {
        // A burst of coins is one ripple of chimes, not a wall of them.
        const double now = e.time().realSeconds;
        // A negative time means no chime yet. After a chime at 10.00 s, one at 10.05 is dropped
        // and one at 10.08 plays; dropped ones leave the time alone, so a steady stream still
        // chimes.
        if (lastCoinChime_ >= 0 && now - lastCoinChime_ < kCoinChimeGap) return;
        lastCoinChime_ = now;
    }
    std::span<const Sound* const> clips = ClipsOf(_type);
    if (clips.empty()) return;
    const Sound* clip = clips[size_t(variants_.WholeBelow(0, int(clips.size())))];
    // A list of variants may hold a null entry, which plays nothing.
    if (clip) e.audio().Play(*clip);
}

void SoundController::PlayMusicOf(int index) {
    musicIndex_ = index;
    RefreshMusic();
}

void SoundController::RefreshMusic() {
    const bool on = engine().settings().Get(kMusicSwitch) && !musicTracks.empty();
    // An index past the last track wraps, so index 4 of three tracks gives track 1, and a negative
    // one gives track 0. The divisor of 1 avoids a modulo by zero when there are no tracks.
    const size_t track = size_t(musicIndex_ < 0 ? 0 : musicIndex_) % (on ? musicTracks.size() : 1);
    engine().audio().PlayMusic(on ? musicTracks[track] : nullptr);
}

}  // namespace bh
