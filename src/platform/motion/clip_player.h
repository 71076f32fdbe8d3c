// The animator: named states, each a clip of keyed values over a duration, with events
// at normalised times that call bound operations and an optional state to go to when the
// clip ends. Figures read the keyed values to pose themselves.
#pragma once

#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/scene/component.h"

namespace bh {

// Values keyed at normalised times 0..1, linear between keys, held outside them.
struct Curve {
    std::vector<std::pair<float, float>> keys;
    float Evaluate(float normalized) const;
};

struct ClipEvent {
    float normalizedTime;
    std::string function;
};

struct Clip {
    std::string state;
    float duration = 1;  // seconds at playback speed 1
    bool loop = false;
    std::string next;             // the state that follows the end, if any
    std::string speedParameter;   // a float parameter that multiplies the playback, if any
    std::vector<Curve> channels;  // by channel index of the controller
    std::vector<ClipEvent> events;
};

// The value of a keyed channel of `clip` at a normalised time, as an animator playing it
// reads it: a loop wraps round (0 for a channel the clip lacks).
float ChannelAt(const Clip& clip, float normalized, int index);

// The clips in order, moved into one list where a braced list would copy every one.
template <class... Clips>
std::vector<Clip> ClipList(Clips&&... clips) {
    std::vector<Clip> list;
    list.reserve(sizeof...(clips));
    (list.push_back(std::forward<Clips>(clips)), ...);
    return list;
}

// The states and keyed channels of one kind of animated figure; shared by its copies.
struct ClipSet {
    std::vector<std::string> channelNames;
    std::vector<Clip> clips;  // the first is the entry state
    int ChannelIndex(std::string_view name) const;
    const Clip* Find(std::string_view state) const;
};

class ClipPlayer : public ComponentOf<ClipPlayer> {
public:
    static constexpr float kFromStart = -std::numeric_limits<float>::infinity();

    explicit ClipPlayer(std::shared_ptr<const ClipSet> controller = nullptr);
    ClipPlayer(const ClipPlayer& other);

    // Plays `state` on `layer` from `normalized_time`; with kFromStart, from its beginning
    // unless it is already playing. An unknown state changes nothing.
    void Play(std::string_view state, int layer = 0, float normalized_time = kFromStart);
    const std::string& StateName(int layer = 0) const;
    bool IsInState(std::string_view state, int layer = 0) const {
        return StateName(layer) == state;
    }
    float normalizedTime() const { return normalized_; }
    // The clip playing; null for an animator with no clips.
    const Clip* clip() const { return current_; }

    void SetParameter(std::string_view name, float value);
    float Parameter(std::string_view name) const;
    // A float parameter's place, for a caller that sets it every frame: looked up by name
    // once, it holds for the life of this player (and of its copies). A parameter that was
    // never set reads 0 either way, so one is added at 0 when missing.
    using ParameterId = size_t;
    ParameterId ParameterIdOf(std::string_view name);
    void SetParameter(ParameterId id, float value) { floats_[id].second = value; }

    float speed = 1;  // playback speed
    // Whether the clips' events are sent: an animator that only mirrors another one's
    // motion turns them off, so each event happens once and none goes unheard.
    bool fireEvents = true;
    // Frozen: the animator no longer advances on its own.
    void Freeze() { frozen_ = true; }
    void Unfreeze() { frozen_ = false; }

    // The value of a keyed channel in the current pose (0 for a channel the clip lacks).
    float Channel(int index) const;
    const ClipSet* controller() const { return controller_.get(); }

    // Animation events call the operation bound to their function name, while its
    // component exists.
    void BindEvent(std::string function, BoundCall operation);
    // Binds every event of the clips whose name is an operation, without an argument, that
    // `receiver`'s class offers.
    void BindEvents(Component& receiver);

    void OnCreate() override;
    void OnAfterFrame() override;
    // Advances by `seconds` of game time; the engine calls it each frame.
    void Advance(float seconds);

private:
    void FireEvents(float from, float to, bool include_from);
    void Enter(const Clip* clip, float normalized);
    // The clip's speed parameter's place, or none, found once as the clip is entered.
    static constexpr ParameterId kNoParameter = std::numeric_limits<ParameterId>::max();
    ParameterId SpeedParameterOf(const Clip* clip);

    std::shared_ptr<const ClipSet> controller_;
    const Clip* current_ = nullptr;
    ParameterId speedParameter_ = kNoParameter;
    float normalized_ = 0;
    bool justEntered_ = true;
    bool frozen_ = false;
    unsigned generation_ = 0;  // counts state changes, so events know when to stop
    std::vector<std::pair<std::string, float>> floats_;
    std::vector<std::pair<std::string, BoundCall>> bindings_;
};

}  // namespace bh
