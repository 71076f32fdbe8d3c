#include "platform/scene/engine.h"

#include <algorithm>

namespace bh {

Engine::Engine(DeviceServices device, Log& log, uint64_t seed)
    : device_(std::move(device)),
      log_(log),
      random_(seed),
      prefs_(device_.prefs, log),
      settings_(device_.settings ? *device_.settings : runSettings_),
      scene_(std::make_unique<Scene>(*this)) {
    prefs_.SetStateWriter([this] { scene_->WriteKeptState(); });
}

Engine::~Engine() {
    scene_->Unload();
}

void Engine::Launch(std::function<void(Scene&)> build) {
    build_ = std::move(build);
    scene_->Load(build_);
    scene_->RunPendingStarts();
    notifications().Commit();
}

void Engine::RunFrame(double real_delta) {
    // Input was set by the device before this call. The services' reports come between
    // frames, so what they change (a video's double speed) holds for the whole of this one.
    const double whole = std::max(real_delta, 0.0);
    ads().Update(whole);
    store().Update(whole);
    audio().Update();

    double real = std::clamp(real_delta, 0.0, FrameTime::kMaxRealDelta);
    time_.realDelta = static_cast<float>(real);
    time_.wholeRealDelta = static_cast<float>(whole);
    time_.gameDelta = static_cast<float>(real * time_.scale);
    // The real clock keeps the whole of a long frame; only the frame's step is clamped.
    time_.realSeconds += whole;
    time_.gameSeconds += real * time_.scale;
    scene_->RunPendingStarts();

    fixedAccumulator_ += real * time_.scale;
    while (fixedAccumulator_ >= FrameTime::kFixedDelta) {
        fixedAccumulator_ -= FrameTime::kFixedDelta;
        ++time_.fixedSteps;
        scene_->RunFixedSteps();
    }

    ui_.Dispatch(*scene_, input_);
    scene_->RunFrameCalls();
    scene_->RunAfterFrameCalls();
    scheduler_.Step(time_.gameDelta);
    tweens_.Step(time_.gameDelta);

    scene_->FlushDestroyed();
    if (reloadRequested_) ReloadScene();
    input_.EndFrame();
    ++time_.frames;
    notifications().Commit();
}

void Engine::ReloadScene() {
    reloadRequested_ = false;
    // The old scene goes while the store is still sealed, so nothing it does on its way out
    // is kept either.
    scene_->Unload();
    prefs_.Unseal();
    scene_->Load(build_);
}

// Leaving the game (a pause, a focus loss, a quit) saves it, after every component has
// heard of it; whatever they save on the way is one commit. A pause and a quit also let the
// device settle the saves.
void Engine::Pause(bool paused) {
    audio().SetPaused(paused);
    {
        PreferenceStore::Pass pass(prefs_);
        scene_->BroadcastPause(paused);
    }
    if (paused) {
        prefs_.Save();
        prefs_.Settle();
    }
    notifications().Commit();
}
void Engine::Focus(bool focused) {
    PreferenceStore::Pass pass(prefs_);
    scene_->BroadcastFocus(focused);
    if (!focused) prefs_.Save();
    notifications().Commit();
}
void Engine::Quit() {
    {
        PreferenceStore::Pass pass(prefs_);
        scene_->BroadcastQuit();
    }
    prefs_.Save();
    prefs_.Settle();
    notifications().Commit();
}

void Engine::ForgetNode(const Node& node) {
    tweens_.KillNode(node);
    ui_.ForgetNode(node);
}

}  // namespace bh
