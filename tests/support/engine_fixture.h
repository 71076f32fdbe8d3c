// An engine on memory-only devices, for tests of the platform and the game.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/engine.h"

namespace bh::test {

class FixedClock final : public DeviceClock {
public:
    double LocalNow() const override { return now; }
    double now = 0;
};

// An engine with memory-only devices.
struct EngineRig {
    EngineRig() : engine(DeviceServices{prefsBackend, clock, haptics}, log) {}

    // Launches a scene built by `build`.
    void Launch(std::function<void(Scene&)> build) { engine.Launch(std::move(build)); }
    void Frames(int n, double delta = 1.0 / 60) {
        for (int i = 0; i < n; ++i) engine.RunFrame(delta);
    }
    Scene& scene() { return engine.scene(); }

    // What Recorders write; it outlives the scene, whose destruction it also records.
    std::vector<std::string> journal;
    MemoryPrefsBackend prefsBackend;
    FixedClock clock;
    NoHaptics haptics;
    Log log;
    Engine engine;
};

class EngineTest : public ::testing::Test, public EngineRig {};

// Writes what happens to it into a shared journal, as "name:Event".
class Recorder : public ComponentOf<Recorder> {
public:
    Recorder(std::vector<std::string>* journal, std::string name)
        : journal_(journal), name_(std::move(name)) {}
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update() override {
        Note("Update");
        if (onUpdate) onUpdate();
    }
    void FixedUpdate() override { Note("FixedUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnApplicationPause(bool paused) override { Note(paused ? "Pause" : "Resume"); }
    void OnApplicationQuit() override { Note("Quit"); }
    void OnDestroy() override { Note("OnDestroy"); }

    std::function<void()> onUpdate;

private:
    void Note(const char* event) { journal_->push_back(name_ + ":" + event); }
    std::vector<std::string>* journal_;
    std::string name_;
};

}  // namespace bh::test
