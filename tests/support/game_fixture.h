// The whole game scene on memory-only devices, fresh for each test.
#pragma once

#include <functional>

#include "common/class_wide_state.h"
#include "core/enemy_controller.h"
#include "core/game_controller.h"
#include "core/level_controller.h"
#include "core/ui_controller.h"
#include "device/headless_device.h"
#include "device/services/local_notifications.h"
#include "device/services/local_social.h"
#include "scene/game_scene.h"
#include "support/engine_fixture.h"

namespace bh::test {

// An ad network whose placements are ready unless told otherwise and that counts its
// showings.
class CountingAds final : public AdsService {
public:
    bool IsInitialized() const override { return initialized; }
    void Initialize(std::string_view, bool) override { initialized = true; }
    void SetListener(AdsListener* l) override { listener = l; }
    bool IsReady(std::string_view) const override { return ready; }
    void Show(std::string_view placement) override { shown.emplace_back(placement); }
    void Update(double) override {}
    bool initialized = false;
    bool ready = true;
    AdsListener* listener = nullptr;
    std::vector<std::string> shown;
};

// A sound device that keeps what it was asked to play.
class CountingAudio final : public AudioOutput {
public:
    void Prepare(const std::vector<const Sound*>& sounds) override {
        prepared.insert(prepared.end(), sounds.begin(), sounds.end());
    }
    void Play(const Sound& sound) override { played.push_back(&sound); }
    void PlayMusic(const Sound* track) override { music = track; }
    void SetPaused(bool now) override { paused = now; }
    std::vector<const Sound*> prepared;
    bool paused = false;
    std::vector<const Sound*> played;
    const Sound* music = nullptr;
};

class GameTest : public ::testing::Test {
protected:
    GameTest() { ResetClassWideState(); }
    ~GameTest() override { ResetClassWideState(); }

    void SetUp() override { Launch(); }
    void Launch() {
        engine.Launch([this](Scene& s) { BuildGameScene(s, options); });
    }
    // A restart of the game on the same device: quit (the game saves), class-wide state
    // back to its creation values, a new scene, `while_closed` (what else touches the store
    // before the new game reads it), and the new scene started.
    void Restart(const std::function<void()>& while_closed = {}) {
        engine.Quit();
        ResetClassWideState();
        engine.RequestSceneReload();
        Frames(1);  // the reload ends the frame, with the new scene made but not started
        if (while_closed) while_closed();
        Frames(1);
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine.RunFrame(1.0 / 60);
    }
    // Runs frames until `done` holds; false if it did not within `max_frames`.
    bool RunUntil(const std::function<bool()>& done, int max_frames = 60 * 60) {
        for (int i = 0; i < max_frames; ++i) {
            if (done()) return true;
            Frames(1);
        }
        return done();
    }
    // A press and release at the middle of the object `path` names, then the frame that
    // delivers them.
    void Click(const char* path) {
        Node* node = scene().Find(path);
        ASSERT_NE(node, nullptr) << path;
        Vec2 at = node->WorldMatrix().Apply(node->LocalRect().Center());
        engine.input().AddPointer(PointerEvent::Kind::Press, at);
        engine.input().AddPointer(PointerEvent::Kind::Release, at);
        Frames(1);
    }
    GameController& game() { return *GameController::Instance; }
    EnemyController& enemy() { return *EnemyController::Instance; }
    UiController& ui() { return *UiController::Instance; }
    Scene& scene() { return engine.scene(); }

    GameSceneOptions options;  // set before SetUp to launch with them
    MemoryPrefsBackend prefsBackend;
    FixedClock clock;
    CountingHaptics haptics;
    CountingAds ads;
    CountingAudio audio;
    Log log;
    LocalNotifications notifications{clock, log};
    LocalSocial social{log};
    Engine engine{DeviceServices{.prefs = prefsBackend,
                                 .clock = clock,
                                 .haptics = haptics,
                                 .culture = Culture::Invariant(),
                                 .ads = &ads,
                                 .notifications = &notifications,
                                 .social = &social,
                                 .audio = &audio},
                  log};
};

}  // namespace bh::test
