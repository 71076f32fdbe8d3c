#include "platform/scene/component.h"

#include "platform/motion/routine.h"
#include "platform/scene/engine.h"
#include "platform/scene/node.h"

namespace bh {

Component::~Component() = default;

LifeToken Component::Token() const {
    if (destroyed_) return {};
    if (!life_) life_ = std::make_shared<const bool>(true);
    return LifeToken(life_);
}

LifeToken LifeTokenOf(const Component& component) {
    return component.Token();
}

BoundCall::BoundCall(const Component& target, std::function<void()> operation)
    : target_(target.Token()), operation_(std::move(operation)) {}

void Component::SetEnabled(bool on) {
    if (on && !enabled_ && node_ && node_->scene()) node_->scene()->NoteEnabled();
    enabled_ = on;
}

void Component::StartRoutine(Routine routine) {
    engine().scheduler().Run(this, std::move(routine));
}

void Component::StopAllRoutines() {
    engine().scheduler().StopAll(this);
}

void Component::CallAfter(std::string name, float seconds, std::function<void()> operation) {
    engine().scheduler().CallAfter(this, std::move(name), seconds, std::move(operation));
}

void Component::CancelCall(std::string_view name) {
    engine().scheduler().CancelCall(this, name);
}

bool Component::IsCallPending(std::string_view name) const {
    return engine().scheduler().IsCallPending(this, name);
}

}  // namespace bh
