#include "shop/press_preview.h"

#include "core/formatting_num.h"

namespace bh {

double PressPreview::PriceAt(int32_t level, int k, const PriceOf& price) {
    // A press that bought some levels leaves the prices of the ones after them standing.
    if (level != from_) {
        const bool ahead = level > from_ && size_t(level - from_) < prices_.size();
        prices_.erase(prices_.begin(), ahead ? prices_.begin() + (level - from_) : prices_.end());
        from_ = level;
    }
    while (prices_.size() <= size_t(k))
        prices_.push_back(static_cast<double>(price(level + int32_t(prices_.size()))));
    return prices_[size_t(k)];
}

PressPreview::Buys PressPreview::Reckon(int row, int32_t level, int most, double coins,
                                        const PriceOf& price) {
    if (row != row_) {
        row_ = row;
        prices_.clear();
    }
    Buys buys;
    // Prices grow by a share every level, so even "as many as the coins pay for" ends after a
    // few hundred levels, at the latest where a price overflows.
    for (double left = coins; buys.levels < most; ++buys.levels) {
        const double next = PriceAt(level, buys.levels, price);
        if (!(next < left)) break;
        left -= next;
        buys.total += next;
    }
    if (buys.levels > 0) return buys;
    const int goal = most > 10 ? 1 : most;
    for (; buys.levels < goal; ++buys.levels) buys.total += PriceAt(level, buys.levels, price);
    return buys;
}

std::string PressPreview::ButtonText(const char* lead, const char* gap, const Buys& buys) {
    return std::string(lead) + " \u00d7" + std::to_string(buys.levels) + " \n $" + gap +
           FormattingNum::Get(buys.total);
}

}  // namespace bh
