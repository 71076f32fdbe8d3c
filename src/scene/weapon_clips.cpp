// The weapon's animator: a resting sway and the three strikes. The channels are the turn
// of the weapon about the grip (degrees, + towards the enemy and down), how far it is
// pushed out along itself (px), and the strength of the trail behind a strike (0..1).
#include <initializer_list>
#include <utility>

#include "scene/gear_art.h"
#include "scene/weapon_rig.h"

namespace bh {

namespace {

using Keys = std::initializer_list<std::pair<float, float>>;

Clip Strike(const char* state, float duration, Keys swing, Keys thrust, Keys trail) {
    Clip clip;
    clip.state = state;
    clip.duration = duration;
    clip.next = "Idle";
    clip.channels.resize(kWeaponChannelCount);
    clip.channels[kSwing].keys = swing;
    clip.channels[kThrust].keys = thrust;
    clip.channels[kTrail].keys = trail;
    clip.events = {{1.0f, "EndAttack"}};
    return clip;
}

}  // namespace

std::shared_ptr<const ClipSet> WeaponAnimatorController() {
    static const auto set = [] {
        auto s = std::make_shared<ClipSet>();
        s->channelNames = {"swing", "thrust", "trail"};
        Clip idle;
        idle.state = "Idle";
        idle.loop = true;
        idle.duration = 2;
        idle.channels.resize(kWeaponChannelCount);
        idle.channels[kSwing].keys = {{0, kRestSwing}, {0.5f, kRestSwing + 5}, {1, kRestSwing}};
        // A slash: drawn back over the shoulder, then cut through in front and down.
        Clip sword =
            Strike("SwordAttack", 0.6f,
                   {{0, kRestSwing}, {0.25f, -50}, {0.55f, 150}, {0.75f, 135}, {1, kRestSwing}},
                   {{0, 0}, {0.4f, 12}, {0.6f, 0}}, {{0.25f, 0}, {0.32f, 1}, {0.6f, 1}, {0.8f, 0}});
        // An overhead smash: raised far back, brought down hard, held a moment on impact.
        Clip axe = Strike("AxeAttack", 0.7f,
                          {{0, kRestSwing},
                           {0.35f, -80},
                           {0.58f, 140},
                           {0.62f, 132},
                           {0.8f, 132},
                           {1, kRestSwing}},
                          {{0, 0}, {0.35f, -8}, {0.58f, 10}, {0.8f, 6}, {1, 0}},
                          {{0.35f, 0}, {0.42f, 1}, {0.62f, 1}, {0.85f, 0}});
        // A thrust: levelled at the enemy, drawn back, driven out and pulled home.
        Clip spear =
            Strike("SpearAttack", 0.6f, {{0, kRestSwing}, {0.2f, 72}, {0.8f, 72}, {1, kRestSwing}},
                   {{0, 0}, {0.25f, -28}, {0.45f, 96}, {0.62f, 96}, {0.85f, 0}},
                   {{0.25f, 0}, {0.35f, 1}, {0.55f, 1}, {0.7f, 0}});
        s->clips = ClipList(std::move(idle), std::move(sword), std::move(axe), std::move(spear));
        return s;
    }();
    return set;
}

}  // namespace bh
