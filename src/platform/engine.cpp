#include "platform/engine.h"

#include <algorithm>

namespace bh {

Engine::Engine(DeviceServices device, Log& log, uint64_t seed)
    : device_(std::move(device)),
      log_(log),
      random_(seed),
      prefs_(device_.prefs, log),
      scene_(std::make_unique<Scene>(*this)) {}

Engine::~Engine() {
    scene_->Unload();
}

void Engine::Launch(std::function<void(Scene&)> build) {
    build_ = std::move(build);
    scene_->Load(build_);
    scene_->RunPendingStarts();
}

void Engine::RunFrame(double real_delta) {
    // Input was set by the device before this call.
    double real = std::clamp(real_delta, 0.0, Time::kMaximumDeltaTime);
    time_.unscaledDeltaTime = static_cast<float>(real);
    time_.deltaTime = static_cast<float>(real * time_.timeScale);
    time_.realTime += real;
    time_.time += real * time_.timeScale;

    scene_->RunPendingStarts();

    fixedAccumulator_ += real * time_.timeScale;
    while (fixedAccumulator_ >= Time::kFixedDeltaTime) {
        fixedAccumulator_ -= Time::kFixedDeltaTime;
        ++time_.fixedStepCount;
        scene_->RunFixedSteps();
    }

    ui_.Dispatch(*scene_, input_);
    scene_->RunFrameCalls();
    scene_->RunAfterFrameCalls();
    scheduler_.Step(time_.deltaTime);
    tweens_.Step(time_.deltaTime);

    scene_->FlushDestroyed();
    if (reloadRequested_) ReloadScene();
    input_.EndFrame();
    ++time_.frameCount;
}

void Engine::ReloadScene() {
    reloadRequested_ = false;
    scene_->Load(build_);
}

void Engine::Pause(bool paused) { scene_->BroadcastPause(paused); }
void Engine::Focus(bool focused) { scene_->BroadcastFocus(focused); }
void Engine::Quit() { scene_->BroadcastQuit(); }

void Engine::ForgetComponent(const Component& component) { scheduler_.Forget(&component); }
void Engine::ForgetNode(const Node& node) {
    tweens_.KillNode(node);
    ui_.ForgetNode(node);
}

}  // namespace bh
