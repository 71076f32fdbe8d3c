// A parameterless multicast event. Handlers run in the order they subscribed; subscribing
// or unsubscribing from inside a handler is safe (a handler added during a raise first runs
// at the next raise; one removed is not called again). A Subscription unsubscribes when it
// is destroyed, so an observer that goes away takes its handler with it.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

namespace bh {

class Event;

class Subscription {
public:
    Subscription() = default;
    Subscription(Event* event, uint64_t id) : event_(event), id_(id) {}
    Subscription(Subscription&& other) noexcept : event_(other.event_), id_(other.id_) {
        other.event_ = nullptr;
    }
    Subscription& operator=(Subscription&& other) noexcept;
    // A copy subscribes nothing: a component copied from a template subscribes on its own.
    Subscription(const Subscription&) : Subscription() {}
    Subscription& operator=(const Subscription&) = delete;
    ~Subscription() { Reset(); }
    void Reset();
    bool active() const { return event_ != nullptr; }

private:
    Event* event_ = nullptr;
    uint64_t id_ = 0;
};

class Event {
public:
    Event() = default;
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    [[nodiscard]] Subscription Subscribe(std::function<void()> handler);
    void Raise();
    size_t handlerCount() const;

private:
    friend class Subscription;
    void Unsubscribe(uint64_t id);

    struct Handler {
        uint64_t id;
        std::function<void()> fn;  // empty once unsubscribed
    };
    std::vector<Handler> handlers_;
    uint64_t nextId_ = 1;
    int raising_ = 0;
};

}  // namespace bh
