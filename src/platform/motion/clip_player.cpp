#include "platform/motion/clip_player.h"

#include <algorithm>
#include <cmath>

#include "platform/scene/engine.h"

namespace bh {

float Curve::Evaluate(float t) const {
    if (keys.empty()) return 0;
    if (t <= keys.front().first) return keys.front().second;
    for (size_t i = 1; i < keys.size(); ++i) {
        auto [t1, v1] = keys[i];
        if (t <= t1) {
            auto [t0, v0] = keys[i - 1];
            float span = t1 - t0;
            return span <= 0 ? v1 : v0 + (v1 - v0) * (t - t0) / span;
        }
    }
    return keys.back().second;
}

int ClipSet::ChannelIndex(std::string_view name) const {
    auto it = std::find(channelNames.begin(), channelNames.end(), name);
    return it == channelNames.end() ? -1 : int(it - channelNames.begin());
}

const Clip* ClipSet::Find(std::string_view state) const {
    for (const auto& clip : clips)
        if (clip.state == state) return &clip;
    return nullptr;
}

ClipPlayer::ClipPlayer(std::shared_ptr<const ClipSet> controller)
    : controller_(std::move(controller)) {
    if (controller_ && !controller_->clips.empty()) current_ = &controller_->clips.front();
    speedParameter_ = SpeedParameterOf(current_);
}

// A copy starts in the entry state with the same settings; bound events are the copy's own.
ClipPlayer::ClipPlayer(const ClipPlayer& other)
    : ComponentOf(other),
      speed(other.speed),
      controller_(other.controller_),
      current_(controller_ && !controller_->clips.empty() ? &controller_->clips.front() : nullptr),
      floats_(other.floats_) {
    speedParameter_ = SpeedParameterOf(current_);
}

void ClipPlayer::OnCreate() {
    justEntered_ = true;
}

void ClipPlayer::Enter(const Clip* clip, float normalized) {
    current_ = clip;
    speedParameter_ = SpeedParameterOf(clip);
    normalized_ = normalized;
    justEntered_ = true;
    ++generation_;
}

void ClipPlayer::Play(std::string_view state, int /*layer*/, float normalized_time) {
    if (!controller_) return;
    const Clip* clip = controller_->Find(state);
    if (!clip) return;
    if (normalized_time == kFromStart) {
        if (clip == current_) return;
        normalized_time = 0;
    }
    Enter(clip, normalized_time);
}

const std::string& ClipPlayer::StateName(int /*layer*/) const {
    static const std::string none;
    return current_ ? current_->state : none;
}

void ClipPlayer::SetParameter(std::string_view name, float value) {
    SetParameter(ParameterIdOf(name), value);
}

ClipPlayer::ParameterId ClipPlayer::ParameterIdOf(std::string_view name) {
    for (size_t i = 0; i < floats_.size(); ++i)
        if (floats_[i].first == name) return i;
    floats_.emplace_back(std::string(name), 0.0f);
    return floats_.size() - 1;
}

ClipPlayer::ParameterId ClipPlayer::SpeedParameterOf(const Clip* clip) {
    return clip && !clip->speedParameter.empty() ? ParameterIdOf(clip->speedParameter)
                                                 : kNoParameter;
}

float ClipPlayer::Parameter(std::string_view name) const {
    for (const auto& [key, v] : floats_)
        if (key == name) return v;
    return 0;
}

float ChannelAt(const Clip& clip, float normalized, int index) {
    if (index < 0 || size_t(index) >= clip.channels.size()) return 0;
    float t = clip.loop ? normalized - std::floor(normalized) : normalized;
    return clip.channels[size_t(index)].Evaluate(std::clamp(t, 0.0f, 1.0f));
}

float ClipPlayer::Channel(int index) const {
    return current_ ? ChannelAt(*current_, normalized_, index) : 0;
}

void ClipPlayer::BindEvent(std::string function, BoundCall operation) {
    bindings_.emplace_back(std::move(function), std::move(operation));
}

void ClipPlayer::BindEvents(Component& receiver) {
    const ClassOffers* offers = receiver.Offers();
    if (!offers || !controller_) return;
    std::vector<std::string_view> bound;
    for (const Clip& clip : controller_->clips) {
        for (const ClipEvent& event : clip.events) {
            if (std::find(bound.begin(), bound.end(), event.function) != bound.end()) continue;
            const OfferedOperation* op = offers->Find(event.function, false);
            if (!op || op->argument() != ArgumentKind::None) continue;
            bound.push_back(event.function);
            BindEvent(event.function,
                      BoundCall(receiver, [&receiver, op] { op->Run(receiver, std::nullopt); }));
        }
    }
}

void ClipPlayer::OnAfterFrame() {
    Advance(engine().time().gameDelta);
}

void ClipPlayer::FireEvents(float from, float to, bool include_from) {
    if (!fireEvents) return;
    unsigned generation = generation_;
    for (const auto& event : current_->events) {
        float t = event.normalizedTime;
        if (!(t < to || t == to) || !(t > from || (include_from && t == from))) continue;
        bool bound = false;
        // A receiver may bind more; those answer from the next event on. The call is
        // copied out, as binding may move the list while it runs.
        for (size_t i = 0, n = bindings_.size(); i < n; ++i) {
            if (bindings_[i].first != event.function || !bindings_[i].second.alive()) continue;
            BoundCall operation = bindings_[i].second;
            operation();
            bound = true;
        }
        if (!bound)
            engine().log().Warning("ClipPlayer: event " + event.function + " of state " +
                                   current_->state + " has no receiver");
        if (generation != generation_) return;  // the event changed the state
    }
}

void ClipPlayer::Advance(float seconds) {
    if (!current_ || frozen_) return;
    float rate = speed;
    if (speedParameter_ != kNoParameter) rate *= floats_[speedParameter_].second;
    float from = normalized_;
    float to = from + (current_->duration > 0 ? seconds * rate / current_->duration : 1);
    bool include_from = justEntered_;
    justEntered_ = false;
    unsigned generation = generation_;

    if (current_->loop) {
        // Events fire on each pass; a long step may wrap more than once.
        while (to >= 1 && generation == generation_) {
            FireEvents(from, 1, include_from);
            from = 0;
            to -= 1;
            include_from = true;
            if (generation == generation_) normalized_ = 0;
        }
        if (generation != generation_) return;
        FireEvents(from, to, include_from);
        if (generation == generation_) normalized_ = to;
        return;
    }
    FireEvents(from, std::min(to, 1.0f), include_from);
    if (generation != generation_) return;
    normalized_ = std::min(to, 1.0f);
    if (to >= 1 && !current_->next.empty()) {
        if (const Clip* next = controller_->Find(current_->next)) Enter(next, 0);
    }
}

}  // namespace bh
