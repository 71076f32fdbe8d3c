#include "platform/routine.h"

#include <algorithm>

namespace bh {

Scheduler::~Scheduler() {
    for (auto& r : routines_)
        if (r.handle) r.handle.destroy();
}

void Scheduler::Run(Component* owner, Routine routine) {
    Routine::Handle handle = routine.Release();
    if (handle.done()) {
        handle.destroy();
        return;
    }
    routines_.push_back({owner, handle});
}

void Scheduler::StopAll(const Component* owner) {
    for (auto& r : routines_) {
        if (r.owner == owner && r.handle) {
            r.handle.destroy();
            r.handle = {};
        }
    }
}

void Scheduler::CallAfter(Component* owner, std::string name, float seconds,
                          std::function<void()> fn) {
    calls_.push_back({owner, std::move(name), seconds, std::move(fn), true});
}

void Scheduler::CancelCall(const Component* owner, std::string_view name) {
    for (auto& call : calls_)
        if (call.owner == owner && call.name == name) call.fn = nullptr;
}

bool Scheduler::IsCallPending(const Component* owner, std::string_view name) const {
    return std::any_of(calls_.begin(), calls_.end(), [&](const DelayedCall& call) {
        return call.owner == owner && call.fn && call.name == name;
    });
}

void Scheduler::Forget(const Component* owner) {
    StopAll(owner);
    for (auto& call : calls_)
        if (call.owner == owner) call.fn = nullptr;
}

void Scheduler::Step(float game_delta) {
    StepRoutines(game_delta);
    StepDelayedCalls(game_delta);
}

void Scheduler::StepRoutines(float game_delta) {
    const size_t n = routines_.size();
    for (size_t i = 0; i < n; ++i) {
        // Index access: a resumed routine may start others, which may grow the list.
        Routine::Handle h = routines_[i].handle;
        if (!h) continue;
        auto& p = h.promise();
        if (p.fresh) {
            p.fresh = false;
            continue;
        }
        bool resume = false;
        switch (p.wait) {
            case WaitKind::Frame: resume = true; break;
            case WaitKind::Seconds:
                p.remaining -= game_delta;
                resume = p.remaining <= 0;
                break;
            case WaitKind::Until: resume = p.condition(); break;
            case WaitKind::None: break;
        }
        if (!resume) continue;
        p.wait = WaitKind::None;
        h.resume();
        // The routine may have been stopped by what it ran.
        if (!routines_[i].handle) continue;
        h.promise().fresh = false;  // a wait begun inside this step counts from the next frame
        if (h.done()) {
            h.destroy();
            routines_[i].handle = {};
        }
    }
    for (size_t i = n; i < routines_.size(); ++i)
        if (routines_[i].handle) routines_[i].handle.promise().fresh = false;
    std::erase_if(routines_, [](const RunningRoutine& r) { return !r.handle; });
}

void Scheduler::StepDelayedCalls(float game_delta) {
    const size_t n = calls_.size();
    for (size_t i = 0; i < n; ++i) {
        DelayedCall& call = calls_[i];
        if (!call.fn) continue;
        if (call.fresh) {
            call.fresh = false;
            continue;
        }
        call.remaining -= game_delta;
        if (call.remaining > 0) continue;
        // Move out first: the call may schedule or cancel others, which may grow the list.
        auto fn = std::move(call.fn);
        call.fn = nullptr;
        fn();
    }
    for (size_t i = n; i < calls_.size(); ++i) calls_[i].fresh = false;
    std::erase_if(calls_, [](const DelayedCall& call) { return !call.fn; });
}

}  // namespace bh
