// Timed routines written as C++20 coroutines: a routine runs at once up to its first wait
// and is resumed by the engine once per frame, after the per-frame calls, on game time.
// A routine and a delayed call hold their component's life token: once the component is
// destroyed they never run again.
//
//     Routine Blink() {
//         co_await NextFrame{};
//         co_await WaitSeconds{0.5f};
//         co_await WaitFor{[this] { return ready; }};
//     }
#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <string>
#include <vector>

#include "platform/scene/bound_call.h"

namespace bh {

class Component;

enum class WaitKind { None, Frame, Seconds, Until };

class Routine {
public:
    struct promise_type {
        WaitKind wait = WaitKind::None;
        float remaining = 0;  // seconds of game time, for Seconds
        std::function<bool()> condition;
        // Set when the routine suspended since the scheduler last looked: such a wait
        // began in this frame and is first looked at in the next.
        bool fresh = false;

        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        // The scheduler gives the first run, so it knows which routine is running.
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { std::terminate(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    explicit Routine(Handle handle) : handle_(handle) {}
    Routine(Routine&& other) noexcept : handle_(other.handle_) { other.handle_ = {}; }
    Routine& operator=(Routine&&) = delete;
    ~Routine() {
        if (handle_) handle_.destroy();
    }
    Handle Release() {
        Handle h = handle_;
        handle_ = {};
        return h;
    }

private:
    Handle handle_;
};

namespace detail {
struct SuspendAs {
    bool await_ready() const noexcept { return false; }
    void await_resume() const noexcept {}
};
}  // namespace detail

// Continues in the next frame.
struct NextFrame : detail::SuspendAs {
    void await_suspend(Routine::Handle h) const noexcept {
        h.promise().wait = WaitKind::Frame;
        h.promise().fresh = true;
    }
};

// Continues in the first frame by which this many seconds of game time have passed.
struct WaitSeconds : detail::SuspendAs {
    float seconds;
    explicit WaitSeconds(float s) : seconds(s) {}
    void await_suspend(Routine::Handle h) const noexcept {
        h.promise().wait = WaitKind::Seconds;
        h.promise().remaining = seconds;
        h.promise().fresh = true;
    }
};

// Continues at once if the condition holds, else in the first frame in which it holds.
struct WaitFor {
    std::function<bool()> condition;
    bool await_ready() const { return condition(); }
    void await_suspend(Routine::Handle h) {
        h.promise().wait = WaitKind::Until;
        h.promise().condition = std::move(condition);
        h.promise().fresh = true;
    }
    void await_resume() const noexcept {}
};

// The engine's list of running routines and pending delayed calls.
class Scheduler {
public:
    ~Scheduler();
    void Run(Component* owner, Routine routine);
    // Stops the owner's routines. One that stops itself (or its caller) runs on to its
    // next wait, then ends; its frame is never destroyed while it runs.
    void StopAll(const Component* owner);
    void CallAfter(Component* owner, std::string name, float seconds, std::function<void()> fn);
    void CancelCall(const Component* owner, std::string_view name);
    bool IsCallPending(const Component* owner, std::string_view name) const;
    // Lets go of what has ended: stopped routines, and the routines and calls of
    // components that are gone. The scene calls it after destroying components.
    void ReleaseEnded();

    // One frame's step: resumes routines, then fires delayed calls, on game time.
    void Step(float game_delta);

    // What the scheduler holds, those that ended but are not yet let go of included.
    size_t routineCount() const { return routines_.size(); }
    size_t delayedCallCount() const { return calls_.size(); }

private:
    struct RunningRoutine {
        const Component* owner;
        LifeToken life;
        Routine::Handle handle;
        bool ended = false;  // stopped or finished; its frame goes at the next release
    };
    struct DelayedCall {
        const Component* owner;
        LifeToken life;
        std::string name;
        float remaining;
        std::function<void()> fn;  // empty once fired or cancelled
        bool fresh;
    };
    void Resume(size_t index);
    void End(RunningRoutine& routine);
    // Lets go of what has ended, unless something is running or nothing ended.
    void Release();
    void StepRoutines(float game_delta);
    void StepDelayedCalls(float game_delta);

    std::vector<RunningRoutine> routines_;
    std::vector<DelayedCall> calls_;
    // Above zero while routines or delayed calls run: nothing is released then, as the
    // caller's own frame or the list being walked may be among it.
    int running_ = 0;
    bool anyEnded_ = false;  // something may be released
};

}  // namespace bh
