#include "features/paid_absences.h"

#include <algorithm>
#include <cmath>

#include "common/pref_texts.h"
#include "platform/locale/culture.h"

namespace bh {

double PaidAbsences::Unpaid(double from, double to) const {
    if (!(to > from)) return 0;
    double unpaid = to - from;
    for (const Stretch& paid : stretches_)
        unpaid -= std::max(0.0, std::min(to, paid.to) - std::max(from, paid.from));
    return std::max(0.0, unpaid);
}

void PaidAbsences::Pay(double from, double to, double seconds) {
    // From the end of the absence back, through the gaps between stretches paid before.
    std::vector<Stretch> gaps;
    double end = to;
    for (auto paid = stretches_.rbegin(); paid != stretches_.rend() && seconds > 0; ++paid) {
        if (paid->from >= end) continue;
        const double gapFrom = std::max(from, paid->to);
        if (end > gapFrom) {
            const double taken = std::min(seconds, end - gapFrom);
            gaps.push_back({end - taken, end});
            seconds -= taken;
        }
        end = std::min(end, paid->from);
        if (end <= from) break;
    }
    if (seconds > 0 && end > from) gaps.push_back({std::max(from, end - seconds), end});
    for (const Stretch& gap : gaps) Add(gap);
    while (stretches_.size() > kKept) stretches_.erase(stretches_.begin());
}

void PaidAbsences::Add(Stretch stretch) {
    // Whole seconds, rounded outwards, as the text keeps them.
    stretch = {std::floor(stretch.from), std::ceil(stretch.to)};
    auto place = std::find_if(stretches_.begin(), stretches_.end(),
                              [&](const Stretch& paid) { return paid.to >= stretch.from; });
    // Joined with every stretch it touches.
    auto last = place;
    while (last != stretches_.end() && last->from <= stretch.to) {
        stretch = {std::min(stretch.from, last->from), std::max(stretch.to, last->to)};
        ++last;
    }
    place = stretches_.erase(place, last);
    stretches_.insert(place, stretch);
}

std::string PaidAbsences::Text() const {
    std::string text;
    for (const Stretch& paid : stretches_) {
        if (!text.empty()) text += ',';
        text += WriteMomentText(paid.from) + '/' + WriteMomentText(paid.to);
    }
    return text;
}

std::optional<PaidAbsences> PaidAbsences::FromText(std::string_view text) {
    PaidAbsences read;
    while (!text.empty()) {
        const size_t comma = std::min(text.find(','), text.size());
        const std::string_view stretch = text.substr(0, comma);
        const size_t slash = stretch.find('/');
        if (slash == std::string_view::npos) return std::nullopt;
        auto from = ParseMomentText(stretch.substr(0, slash), Culture::Invariant(), 0);
        auto to = ParseMomentText(stretch.substr(slash + 1), Culture::Invariant(), 0);
        if (!from || !to || !(*to > *from)) return std::nullopt;
        if (!read.stretches_.empty() && !(*from > read.stretches_.back().to)) return std::nullopt;
        read.stretches_.push_back({*from, *to});
        text.remove_prefix(comma == text.size() ? comma : comma + 1);
    }
    if (read.stretches_.size() > kKept) return std::nullopt;
    return read;
}

}  // namespace bh
