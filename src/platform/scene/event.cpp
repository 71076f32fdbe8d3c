#include "platform/scene/event.h"

#include <algorithm>

namespace bh {

Subscription& Subscription::operator=(Subscription&& other) noexcept {
    if (this != &other) {
        Reset();
        event_ = other.event_;
        id_ = other.id_;
        other.event_ = nullptr;
    }
    return *this;
}

void Subscription::Reset() {
    if (event_) event_->Unsubscribe(id_);
    event_ = nullptr;
}

Subscription Event::Subscribe(std::function<void()> handler) {
    uint64_t id = nextId_++;
    handlers_.push_back({id, std::move(handler)});
    return Subscription(this, id);
}

void Event::Unsubscribe(uint64_t id) {
    for (auto& h : handlers_)
        if (h.id == id) h.fn = nullptr;
    if (raising_ == 0) std::erase_if(handlers_, [](const Handler& h) { return !h.fn; });
}

void Event::Raise() {
    ++raising_;
    // By index and up to the count at the start: handlers may subscribe more.
    for (size_t i = 0, n = handlers_.size(); i < n; ++i) {
        if (!handlers_[i].fn) continue;
        auto fn = handlers_[i].fn;  // a copy: the handler may unsubscribe itself
        fn();
    }
    if (--raising_ == 0) std::erase_if(handlers_, [](const Handler& h) { return !h.fn; });
}

size_t Event::handlerCount() const {
    return size_t(std::count_if(handlers_.begin(), handlers_.end(),
                                [](const Handler& h) { return bool(h.fn); }));
}

}  // namespace bh
