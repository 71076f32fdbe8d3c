#include "platform/component.h"

#include "platform/engine.h"
#include "platform/node.h"
#include "platform/routine.h"

namespace bh {

Component::~Component() = default;

Engine& Component::engine() const { return node_->scene()->engine(); }

bool Component::IsActiveAndEnabled() const {
    return enabled_ && !destroyed_ && node_ && node_->activeInHierarchy();
}

void Component::StartRoutine(Routine routine) {
    engine().scheduler().Start(this, std::move(routine));
}

void Component::StopAllRoutines() { engine().scheduler().StopAll(this); }

void Component::Invoke(std::string name, float seconds, std::function<void()> operation) {
    engine().scheduler().Invoke(this, std::move(name), seconds, std::move(operation));
}

void Component::CancelInvoke(std::string_view name) {
    engine().scheduler().CancelInvoke(this, name);
}

bool Component::IsInvoking(std::string_view name) const {
    return engine().scheduler().IsInvoking(this, name);
}

}  // namespace bh
