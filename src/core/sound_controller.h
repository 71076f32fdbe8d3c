// The one place the game asks for sounds, by kind: it picks one of the kind's variants and
// plays it while the player's sound switch is on, and loops the music of the surroundings
// while the music switch is on.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "platform/random.h"
#include "platform/scene/component.h"
#include "platform/scene/event.h"
#include "platform/sound/audio.h"

namespace bh {

class SoundController : public ComponentOf<SoundController> {
public:
    enum class SoundType : int32_t {
        Hit = 0,
        EnemyDeadHuman = 1,
        EnemyDeadCreature = 2,
        UiCoinGet = 3,
        UiDiamondGet = 4,
        Upgrade = 5,
        Buy = 6,
        UClick = 7,
        Equip = 8,
        Punch = 9,
        WeaponStrike = 10,
        PopupOpen = 11,
        PopupClose = 12,
        WheelTick = 13,
        WheelPrize = 14,
        SpeedStart = 15,
        SpeedEnd = 16,
        Prestige = 17,
    };
    using SoundList = std::vector<const Sound*>;

    // Coins landing in quick succession chime at most this often (seconds of real time).
    static constexpr double kCoinChimeGap = 0.07;

    static Published<SoundController> Instance;

    // The clips of each kind (the scene's sounds); a list holds the variants of one kind.
    SoundList _hitSounds;  // a kick landing
    SoundList _enemyDeadHuman;
    SoundList _enemyDeadCreature;
    SoundList _uiCoinGet;
    const Sound* _uiDiamondGet = nullptr;
    const Sound* _upgrade = nullptr;
    const Sound* _buy = nullptr;
    const Sound* _uiClick = nullptr;
    const Sound* _uiEquip = nullptr;
    SoundList _punchSounds;  // a punch landing
    const Sound* _weaponStrike = nullptr;
    const Sound* _popupOpen = nullptr;
    const Sound* _popupClose = nullptr;
    const Sound* _wheelTick = nullptr;
    const Sound* _wheelPrize = nullptr;
    const Sound* _speedStart = nullptr;
    const Sound* _speedEnd = nullptr;
    const Sound* _prestige = nullptr;
    // One looping track per surroundings, in their order.
    SoundList musicTracks;

    // Plays a sound of the kind, if the player's sound is on; a kind without clips, or a
    // value outside the kinds, plays nothing.
    void PlaySound(SoundType _type);
    // PlaySound on the scene's sound controller, if there is one.
    static void Request(SoundType type) {
        if (Instance) Instance->PlaySound(type);
    }
    // The music of surroundings `index` from now on.
    void PlayMusicOf(int index);

    void OnStart() override;

private:
    std::span<const Sound* const> ClipsOf(SoundType type) const;
    void RefreshMusic();
    std::vector<const Sound*> AllClips() const;

    Random variants_{0x50D};  // its own, so that sounds leave the game's draws as they are
    int musicIndex_ = 0;
    double lastCoinChime_ = -1;
    Subscription settingsChanged_;
    Subscription buttonClicked_;
};

}  // namespace bh
