// An engine on memory-only devices, for tests of the platform and the game.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/scene/engine.h"

namespace bh::test {

class FixedClock final : public DeviceClock {
public:
    double LocalNow() const override { return now; }
    double UtcNow() const override { return now - zoneOffset; }
    double now = 0;         // local civil time
    double zoneOffset = 0;  // of local time from UTC, in seconds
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
    void OnCreate() override { Note("OnCreate"); }
    void OnActivated() override { Note("OnActivated"); }
    void OnStart() override { Note("OnStart"); }
    void OnFrame() override {
        Note("OnFrame");
        if (onUpdate) onUpdate();
    }
    void OnFixedStep() override { Note("OnFixedStep"); }
    void OnDeactivated() override { Note("OnDeactivated"); }
    void OnPause(bool paused) override { Note(paused ? "Pause" : "Resume"); }
    void OnQuit() override { Note("Quit"); }
    void OnDestroyed() override { Note("OnDestroyed"); }

    std::function<void()> onUpdate;

private:
    void Note(const char* event) { journal_->push_back(name_ + ":" + event); }
    std::vector<std::string>* journal_;
    std::string name_;
};

}  // namespace bh::test
