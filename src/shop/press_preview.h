// What one press of a levelled shop row (a kick, a booster) buys under the buy-amount
// switch, so that the row can say it before the press: the number of levels and their
// total price. The press buys level after level while the next one's price stays below
// the coins the ones before it left, and this reckons it the same way.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace bh {

class PressPreview {
public:
    // The price of the level after `level`, in single precision, as the row charges it.
    using PriceOf = std::function<float(int32_t level)>;
    struct Buys {
        int levels = 0;
        double total = 0;
        bool operator==(const Buys&) const = default;
    };

    PressPreview() = default;
    // A copy of a row is another row: it reckons its own prices.
    PressPreview(const PressPreview&) {}
    PressPreview& operator=(const PressPreview&) {
        prices_.clear();
        return *this;
    }

    // What a press from `level` of row `row` buys with `coins`, `most` levels at most. With
    // too few coins for one level it is what the switch asks for to save up for, ten
    // levels under ×10 and one under Max: what the press buys once the coins are there.
    Buys Reckon(int row, int32_t level, int most, double coins, const PriceOf& price);

    // The buy button's text: "Upgrade ×10 \n $ 1.23K" (with `lead` "Upgrade", `gap` " ").
    static std::string ButtonText(const char* lead, const char* gap, const Buys& buys);

private:
    // The price of level + k, kept from one reckoning to the next while the level stays.
    double PriceAt(int32_t level, int k, const PriceOf& price);

    int row_ = 0;
    int32_t from_ = 0;
    std::vector<double> prices_;
};

}  // namespace bh
