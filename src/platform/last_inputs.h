// What something was last worked out from, to tell whether it must be worked out again: a
// shop entry redraws at every change of the currencies, while most of what it shows changes
// only with its level. A copy starts with nothing remembered, so it works everything out.
#pragma once

#include <optional>
#include <tuple>

namespace bh {

template <class... Inputs>
class LastInputs {
public:
    LastInputs() = default;
    LastInputs(const LastInputs&) {}
    LastInputs& operator=(const LastInputs&) {
        last_.reset();
        return *this;
    }

    // True when `inputs` differ from those of the last call (or there was none); they are
    // remembered either way.
    bool Changed(const Inputs&... inputs) {
        std::tuple<Inputs...> now{inputs...};
        if (last_ && *last_ == now) return false;
        last_ = std::move(now);
        return true;
    }

private:
    std::optional<std::tuple<Inputs...>> last_;
};

}  // namespace bh
