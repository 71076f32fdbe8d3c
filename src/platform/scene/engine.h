// The engine: the scene and everything its components lean on (time, input, random,
// log, preferences, routines, tweens, device services), and the frame loop that drives
// them in a fixed order.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/drawing/camera.h"
#include "platform/locale/clock.h"
#include "platform/locale/culture.h"
#include "platform/log.h"
#include "platform/motion/routine.h"
#include "platform/motion/time.h"
#include "platform/motion/tween.h"
#include "platform/random.h"
#include "platform/scene/scene.h"
#include "platform/scene/template_library.h"
#include "platform/services.h"
#include "platform/sound/audio.h"
#include "platform/store/player_settings.h"
#include "platform/store/preference_store.h"
#include "platform/ui/input.h"
#include "platform/ui/ui_events.h"

namespace bh {

// What the device hands the engine; it outlives the engine.
struct DeviceServices {
    PrefsBackend& prefs;
    DeviceClock& clock;
    Haptics& haptics;
    Culture culture = Culture::Invariant();
    AdsService* ads = nullptr;                     // none: no ad network
    StoreService* store = nullptr;                 // none: no in-app store
    NotificationService* notifications = nullptr;  // none: no reminders
    SocialService* social = nullptr;               // none: no social network
    AnalyticsService* analytics = nullptr;         // none: no statistics
    SettingsBackend* settings = nullptr;           // none: the player's settings last the run
    AudioOutput* audio = nullptr;                  // none: silence
};

class Engine {
public:
    Engine(DeviceServices device, Log& log, uint64_t seed = 1);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    Scene& scene() { return *scene_; }
    FrameTime& time() { return time_; }
    const FrameTime& time() const { return time_; }
    Input& input() { return input_; }
    Random& random() { return random_; }
    Log& log() { return log_; }
    PreferenceStore& prefs() { return prefs_; }
    PlayerSettings& settings() { return settings_; }
    Scheduler& scheduler() { return scheduler_; }
    Tweens& tweens() { return tweens_; }
    TemplateLibrary& templates() { return templates_; }
    UiEvents& ui() { return ui_; }
    Haptics& haptics() { return device_.haptics; }
    AudioOutput& audio() { return device_.audio ? *device_.audio : noAudio_; }
    AdsService& ads() { return device_.ads ? *device_.ads : noAds_; }
    StoreService& store() { return device_.store ? *device_.store : noStore_; }
    NotificationService& notifications() {
        return device_.notifications ? *device_.notifications : noNotifications_;
    }
    SocialService& social() { return device_.social ? *device_.social : noSocial_; }
    AnalyticsService& analytics() { return device_.analytics ? *device_.analytics : noAnalytics_; }
    const Culture& culture() const { return device_.culture; }
    double LocalNow() const { return device_.clock.LocalNow(); }
    double UtcNow() const { return device_.clock.UtcNow(); }
    Atmosphere& atmosphere() { return atmosphere_; }

    // Launch: builds the scene with `build`, creates its components and starts them.
    // No frame has run when it returns.
    void Launch(std::function<void(Scene&)> build);
    // Loads the scene again from scratch at the end of the current frame. What the store
    // holds now is what the new scene starts from: nothing the old one does until then
    // (a pause saving every owner, a redraw writing its flag) reaches the store.
    void RequestSceneReload() {
        reloadRequested_ = true;
        prefs_.Seal();
    }

    // One frame of `real_delta` seconds of real time.
    void RunFrame(double real_delta);

    // Application notifications from the device.
    void Pause(bool paused);
    void Focus(bool focused);
    void Quit();

    // Called by the scene for what it destroys.
    void ForgetNode(const Node& node);

private:
    void ReloadScene();

    DeviceServices device_;
    Log& log_;
    FrameTime time_;
    Input input_;
    Random random_;
    PreferenceStore prefs_;
    MemorySettingsBackend runSettings_;
    PlayerSettings settings_;
    Scheduler scheduler_;
    Tweens tweens_;
    TemplateLibrary templates_;
    UiEvents ui_;
    Atmosphere atmosphere_;
    NoAds noAds_;
    NoStore noStore_;
    NoNotifications noNotifications_;
    NoSocial noSocial_;
    NoAnalytics noAnalytics_;
    NoAudio noAudio_;
    std::function<void(Scene&)> build_;
    std::unique_ptr<Scene> scene_;
    double fixedAccumulator_ = 0;
    bool reloadRequested_ = false;
};

}  // namespace bh
