// The local services the window and the browser's page both offer the game: the ad network
// with its card, the store with its purchase dialog, reminders and the player's settings in
// the data folder, the social network and analytics, and the notice of what became of the
// save at the start. The card, the dialog and the notice are drawn over the game and take
// its touches while they show.
#pragma once

#include <filesystem>
#include <functional>

#include "device/services/ad_card.h"
#include "device/services/local_ad_network.h"
#include "device/services/local_notifications.h"
#include "device/services/local_social.h"
#include "device/services/local_store.h"
#include "device/services/purchase_dialog.h"
#include "device/services/save_notice.h"
#include "device/store/settings_file.h"
#include "platform/scene/engine.h"

namespace bh {

class LocalServices {
public:
    // Reminders and settings kept in `folder`; with none, the settings last the run.
    LocalServices(const DeviceClock& clock, const Culture& culture,
                  const std::filesystem::path& folder, Log& log);
    LocalServices(const LocalServices&) = delete;
    LocalServices& operator=(const LocalServices&) = delete;

    // The services as the engine expects them, these beside the device's own store, clock,
    // vibration and sound; what the store says of its start becomes the save's notice.
    DeviceServices Wire(PrefsBackend& prefs, DeviceClock& clock, Haptics& haptics,
                        const Culture& culture, AudioOutput* audio);

    // One frame of `delta` seconds: an advertisement showing sends the game to the
    // background, as on a phone (its owners save), and takes every touch; the game plays
    // on behind the save's notice and the purchase dialog, which take them. `before_run`, when
    // given, is asked before the game's frame runs; false from it stops there, and so does this.
    bool PlayFrame(Engine& engine, double delta, const std::function<bool()>& before_run = {});
    // The card, the dialog and the notice, over the game.
    void Draw(Painter& painter);

    AdCard adCard;
    LocalAdNetwork ads;
    PurchaseDialog purchaseDialog;
    SaveNotice saveNotice;

private:
    LocalStore store_;
    LocalNotifications notifications_;
    SettingsFile settings_;
    LocalSocial social_;
    LocalAnalytics analytics_;
    bool settingsKept_;
    bool pausedForAd_ = false;
};

}  // namespace bh
