#include "scene/dissolve.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "scene/art_shapes.h"

namespace bh {

namespace {

constexpr float kCell = 8;
constexpr float kHotBand = 0.045f;  // just above the amount: white-hot
constexpr float kWarmBand = 0.1f;   // a little further: orange
constexpr Color kHot = Color::Hex(0xFFF1A8);
constexpr Color kWarm = Color::Hex(0xFF8A1E);

enum CellState { kHidden, kHotCell, kWarmCell, kWhole };

// Both bands are measured from the amount: at 0.5, noise 0.49 is hidden, 0.52 hot, 0.58 warm and
// 0.7 whole. Each test relies on the ones before it having failed.
CellState StateOf(float noise, float amount) {
    if (noise < amount) return kHidden;
    if (noise < amount + kHotBand) return kHotCell;
    if (noise < amount + kWarmBand) return kWarmCell;
    return kWhole;
}

// Blobs a few cells wide with some grain.
float RawNoise(int x, int y) {
    return 0.72f * art::ValueNoise(float(x) / 5.0f, float(y) / 5.0f, 7) +
           0.28f * art::CellHash(x, y, 11);
}

// The raw noise bunches round the middle; mapping it through its own distribution
// (measured once over a patch of cells) makes the share of cells gone follow the amount.
struct Evener {
    static constexpr int kSteps = 32;
    float quantile[kSteps + 1];
    Evener() {
        constexpr int kSide = 96;
        std::vector<float> v;
        v.reserve(kSide * kSide);
        for (int y = 0; y < kSide; ++y)
            for (int x = 0; x < kSide; ++x) v.push_back(RawNoise(x, y));
        std::sort(v.begin(), v.end());
        // The 9216 sorted samples give a boundary every 288; the last index, 9216, is pulled back
        // to 9215.
        for (int i = 0; i <= kSteps; ++i)
            quantile[i] = v[std::min(v.size() - 1, size_t(i) * v.size() / kSteps)];
        // Forced ends let values outside the sampled patch still fall within a step.
        quantile[0] = 0;
        quantile[kSteps] = 1;
    }
    float operator()(float n) const {
        // Finds the step that holds n, then interpolates in it: halfway between boundaries 16 and
        // 17 gives 16.5 / 32, about 0.516.
        int i = int(std::upper_bound(quantile, quantile + kSteps + 1, n) - quantile) - 1;
        i = std::clamp(i, 0, kSteps - 1);
        float span = quantile[i + 1] - quantile[i];
        float f = span > 0 ? (n - quantile[i]) / span : 0;
        return std::clamp((float(i) + f) / kSteps, 0.0f, 0.999f);
    }
};

}  // namespace

float DissolveNoise(int x, int y) {
    static const Evener even;
    return even(RawNoise(x, y));
}

void DrawDissolved(Painter& painter, const ShapeRecorder& figure, float amount, Color tint,
                   Vec2 origin) {
    if (amount >= 1 || figure.empty()) return;
    Rect b = figure.bounds();
    int x0 = int(std::floor((b.x - origin.x) / kCell)),
        x1 = int(std::ceil((b.x + b.w - origin.x) / kCell));
    int y0 = int(std::floor((b.y - origin.y) / kCell)),
        y1 = int(std::ceil((b.y + b.h - origin.y) / kCell));
    auto flush = [&](int from, int to, int row, CellState state) {
        if (state == kHidden || to <= from) return;
        Rect area{origin.x + float(from) * kCell, origin.y + float(row) * kCell,
                  float(to - from) * kCell, kCell};
        const Color* flat = state == kHotCell ? &kHot : state == kWarmCell ? &kWarm : nullptr;
        painter.PushClip(area);
        figure.ReplayArea(painter, area, tint, flat);
        painter.PopClip();
    };
    for (int y = y0; y < y1; ++y) {
        int start = x0;
        CellState run = StateOf(DissolveNoise(x0, y), amount);
        for (int x = x0 + 1; x <= x1; ++x) {
            CellState state = x < x1 ? StateOf(DissolveNoise(x, y), amount) : kHidden;
            if (state == run) continue;
            flush(start, x, y, run);
            start = x;
            run = state;
        }
    }
}

}  // namespace bh
