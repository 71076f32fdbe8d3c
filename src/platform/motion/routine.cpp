#include "platform/motion/routine.h"

#include <algorithm>

#include "platform/scene/component.h"

namespace bh {

namespace {
// Frame steps summed in single precision fall short of a whole wait by a rounding residue
// (sixty steps of 1/60 s leave a little of one second), which would hold every wait one
// frame too long; a wait this close to its end is over.
constexpr float kWaitResidue = 1e-4f;
}  // namespace

Scheduler::~Scheduler() {
    for (auto& r : routines_) r.handle.destroy();
}

void Scheduler::Run(Component* owner, Routine routine) {
    routines_.push_back({owner, owner->Token(), routine.Release()});
    ++running_;
    Resume(routines_.size() - 1);
    --running_;
    Release();
}

void Scheduler::Resume(size_t index) {
    Routine::Handle h = routines_[index].handle;
    h.promise().wait = WaitKind::None;
    h.resume();
    // Index access: the routine may have started others, which may have grown the list.
    if (h.done()) End(routines_[index]);
}

void Scheduler::End(RunningRoutine& routine) {
    routine.ended = true;
    anyEnded_ = true;
}

void Scheduler::StopAll(const Component* owner) {
    for (auto& r : routines_)
        if (r.owner == owner) End(r);
    Release();
}

void Scheduler::CallAfter(Component* owner, std::string name, float seconds,
                          std::function<void()> fn) {
    calls_.push_back({owner, owner->Token(), std::move(name), seconds, std::move(fn), true});
}

void Scheduler::CancelCall(const Component* owner, std::string_view name) {
    for (auto& call : calls_)
        if (call.owner == owner && call.name == name) {
            call.fn = nullptr;
            anyEnded_ = true;
        }
}

bool Scheduler::IsCallPending(const Component* owner, std::string_view name) const {
    return std::any_of(calls_.begin(), calls_.end(), [&](const DelayedCall& call) {
        return call.owner == owner && call.fn && call.life.alive() && call.name == name;
    });
}

void Scheduler::ReleaseEnded() {
    anyEnded_ = true;  // components are gone: their routines and calls with them
    Release();
}

void Scheduler::Release() {
    if (running_ > 0 || !anyEnded_) return;
    anyEnded_ = false;
    std::erase_if(routines_, [](RunningRoutine& r) {
        if (!r.ended && r.life.alive()) return false;
        r.handle.destroy();
        return true;
    });
    std::erase_if(calls_, [](const DelayedCall& call) { return !call.fn || !call.life.alive(); });
}

void Scheduler::Step(float game_delta) {
    ++running_;
    StepRoutines(game_delta);
    StepDelayedCalls(game_delta);
    --running_;
    Release();
}

void Scheduler::StepRoutines(float game_delta) {
    const size_t n = routines_.size();
    for (size_t i = 0; i < n; ++i) {
        if (routines_[i].ended || !routines_[i].life.alive()) continue;
        auto& p = routines_[i].handle.promise();
        if (p.fresh) {
            p.fresh = false;
            continue;
        }
        bool resume = false;
        switch (p.wait) {
            case WaitKind::Frame:
                resume = true;
                break;
            case WaitKind::Seconds:
                p.remaining -= game_delta;
                resume = p.remaining <= kWaitResidue;
                break;
            case WaitKind::Until:
                resume = p.condition();
                break;
            case WaitKind::None:
                break;
        }
        if (!resume || routines_[i].ended) continue;  // the condition may have stopped it
        Resume(i);
        p.fresh = false;  // a wait begun inside this step counts from the next frame
    }
    for (size_t i = n; i < routines_.size(); ++i) routines_[i].handle.promise().fresh = false;
}

void Scheduler::StepDelayedCalls(float game_delta) {
    const size_t n = calls_.size();
    for (size_t i = 0; i < n; ++i) {
        DelayedCall& call = calls_[i];
        if (!call.fn || !call.life.alive()) continue;
        if (call.fresh) {
            call.fresh = false;
            continue;
        }
        call.remaining -= game_delta;
        if (call.remaining > kWaitResidue) continue;
        // Move out first: the call may schedule or cancel others, which may grow the list.
        auto fn = std::move(call.fn);
        call.fn = nullptr;
        anyEnded_ = true;
        fn();
    }
    for (size_t i = n; i < calls_.size(); ++i) calls_[i].fresh = false;
}

}  // namespace bh
