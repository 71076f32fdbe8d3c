// The stretches of the clock that absences were paid for, so that a clock set back and
// forward again pays no stretch twice, and a clock once set far ahead costs the player no
// more than the stretch it was paid for: time of the clock nothing was paid for pays when
// an absence crosses it, wherever the clock went before.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace bh {

class PaidAbsences {
public:
    // However many absences a player has, the oldest stretches beyond these are forgotten;
    // stretches ahead of the clock are the newest and stay longest.
    static constexpr size_t kKept = 32;

    // The seconds of the absence from `from` to `to` (UTC) that no absence was paid for.
    double Unpaid(double from, double to) const;
    // The last `seconds` of the absence from `from` to `to` that no absence was paid for,
    // now paid.
    void Pay(double from, double to, double seconds);

    // "FROM/TO" moments of whole seconds, the stretches apart by commas; empty for none.
    std::string Text() const;
    // Nothing for a text Text() cannot have written.
    static std::optional<PaidAbsences> FromText(std::string_view text);

private:
    struct Stretch {
        double from, to;
    };
    void Add(Stretch stretch);
    std::vector<Stretch> stretches_;  // in the clock's order, apart from each other
};

}  // namespace bh
