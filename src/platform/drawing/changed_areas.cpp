#include "platform/drawing/changed_areas.h"

#include <algorithm>
#include <limits>

namespace bh {

namespace {

// Two boxes become one when the one around both covers at most this many pixels more than
// the two: the size of a small label, less than drawing what lies under both twice costs.
constexpr int64_t kJoinSlack = 64 * 64;

int64_t JoinCost(const PixelBox& a, const PixelBox& b) {
    return a.Union(b).area() - a.area() - b.area();
}

}  // namespace

PixelBox PixelBox::Union(const PixelBox& o) const {
    if (empty()) return o;
    if (o.empty()) return *this;
    return {std::min(x0, o.x0), std::min(y0, o.y0), std::max(x1, o.x1), std::max(y1, o.y1)};
}

PixelBox PixelBox::Intersection(const PixelBox& o) const {
    return {std::max(x0, o.x0), std::max(y0, o.y0), std::min(x1, o.x1), std::min(y1, o.y1)};
}

const std::vector<PixelBox>& ChangedAreas::Find(std::span<const DrawnPiece> before,
                                                std::span<const DrawnPiece> now, size_t most) {
    areas_.clear();
    most = std::max<size_t>(most, 1);

    // The pieces drawn before, by digest and then in their order.
    earlier_.clear();
    for (size_t i = 0; i < before.size(); ++i) earlier_.emplace_back(before[i].digest, int(i));
    std::sort(earlier_.begin(), earlier_.end());
    next_.assign(earlier_.size(), 0);
    kept_.assign(before.size(), false);

    // Each piece drawn now is the same as the first one drawn before with its digest and box
    // that comes after the last one found: then everything found is drawn in both frames in
    // one order. Whatever is not found changed.
    int last = -1;
    for (const DrawnPiece& piece : now) {
        auto group = std::lower_bound(earlier_.begin(), earlier_.end(),
                                      std::pair<uint64_t, int>{piece.digest, -1});
        bool found = false;
        if (group != earlier_.end() && group->first == piece.digest) {
            // Those before the last one found can never be found again.
            const size_t start = size_t(group - earlier_.begin());
            size_t k = std::max(start, size_t(next_[start]));
            while (k < earlier_.size() && earlier_[k].first == piece.digest &&
                   earlier_[k].second <= last)
                ++k;
            next_[start] = int(k);
            for (; k < earlier_.size() && earlier_[k].first == piece.digest; ++k) {
                const int index = earlier_[k].second;
                if (before[size_t(index)].box == piece.box) {
                    kept_[size_t(index)] = found = true;
                    last = index;
                    break;
                }
            }
        }
        if (!found) Add(piece.box);
        if (areas_.size() >= 2 * most) JoinDownTo(most);
    }
    for (size_t i = 0; i < before.size(); ++i) {
        if (!kept_[i]) Add(before[i].box);
        if (areas_.size() >= 2 * most) JoinDownTo(most);
    }
    JoinDownTo(most);
    return areas_;
}

void ChangedAreas::Add(const PixelBox& added) {
    if (added.empty()) return;
    PixelBox box = added;
    for (;;) {
        auto near = std::find_if(areas_.begin(), areas_.end(), [&](const PixelBox& area) {
            return JoinCost(area, box) <= kJoinSlack;
        });
        if (near == areas_.end()) break;
        box = box.Union(*near);
        *near = areas_.back();
        areas_.pop_back();
    }
    areas_.push_back(box);
}

void ChangedAreas::JoinDownTo(size_t most) {
    while (areas_.size() > most) {
        size_t a = 0, b = 1;
        int64_t cheapest = std::numeric_limits<int64_t>::max();
        for (size_t i = 0; i < areas_.size(); ++i)
            for (size_t j = i + 1; j < areas_.size(); ++j)
                if (int64_t cost = JoinCost(areas_[i], areas_[j]); cost < cheapest) {
                    cheapest = cost;
                    a = i, b = j;
                }
        const PixelBox joined = areas_[a].Union(areas_[b]);
        areas_[b] = areas_.back();
        areas_.pop_back();
        areas_.erase(areas_.begin() + std::ptrdiff_t(a));
        Add(joined);
    }
}

}  // namespace bh
