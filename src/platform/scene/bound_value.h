// A value another part of the game owns, read from its owner at the moment it is needed, for
// code below that owner that must not include it:
//
//     GameController::prestigeLevel = BoundValue<int32_t>(*this, [this] { return PrestigeLvl; });
//
// It reads `fallback` while nothing is bound and once the owning component is destroyed.
#pragma once

#include <functional>
#include <utility>

#include "platform/scene/component.h"

namespace bh {

template <class T>
class BoundValue {
public:
    BoundValue() = default;
    BoundValue(const Component& owner, std::function<T()> read)
        : owner_(owner.Token()), read_(std::move(read)) {}

    T Read(T fallback) const { return read_ && owner_.alive() ? read_() : fallback; }

private:
    LifeToken owner_;
    std::function<T()> read_;
};

}  // namespace bh
