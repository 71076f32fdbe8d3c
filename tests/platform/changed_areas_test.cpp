#include "platform/drawing/changed_areas.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace bh {
namespace {

// Whether every pixel of `box` lies in one of `areas`.
bool Covered(const std::vector<PixelBox>& areas, const PixelBox& box) {
    for (int y = box.y0; y < box.y1; ++y)
        for (int x = box.x0; x < box.x1; ++x) {
            bool in = false;
            for (const PixelBox& a : areas)
                in = in || (x >= a.x0 && x < a.x1 && y >= a.y0 && y < a.y1);
            if (!in) return false;
        }
    return true;
}

int64_t Area(const std::vector<PixelBox>& areas) {
    int64_t sum = 0;
    for (const PixelBox& a : areas) sum += a.area();
    return sum;
}

const DrawnPiece kSky{{0, 0, 400, 300}, 1};
const DrawnPiece kHero{{100, 100, 140, 180}, 2};
const DrawnPiece kHeroMoved{{104, 100, 144, 180}, 3};
const DrawnPiece kLabel{{300, 20, 380, 50}, 4};
const DrawnPiece kLabelChanged{{300, 20, 380, 50}, 5};
const DrawnPiece kCoin{{120, 120, 160, 160}, 6};

struct Case {
    std::string name;
    std::vector<DrawnPiece> before, now;
    std::vector<PixelBox> mustCover;  // where the frames differ
    int64_t mostArea;                 // what may be drawn again at most
};

class ChangedAreasTest : public ::testing::TestWithParam<Case> {};

TEST_P(ChangedAreasTest, CoverWhereTheFramesDifferAndLittleElse) {
    const Case& c = GetParam();
    ChangedAreas changes;
    const std::vector<PixelBox>& areas = changes.Find(c.before, c.now, 8);
    for (const PixelBox& box : c.mustCover) EXPECT_TRUE(Covered(areas, box));
    EXPECT_LE(Area(areas), c.mostArea);
    EXPECT_LE(areas.size(), 8u);
}

INSTANTIATE_TEST_SUITE_P(
    Frames, ChangedAreasTest,
    ::testing::Values(
        Case{"Unchanged", {kSky, kHero, kLabel}, {kSky, kHero, kLabel}, {}, 0},
        Case{"AMovedPieceWhereItWasAndIs",
             {kSky, kHero, kLabel},
             {kSky, kHeroMoved, kLabel},
             {kHero.box, kHeroMoved.box},
             44 * 80},
        Case{"AChangedTextWhereItIs", {kSky, kLabel}, {kSky, kLabelChanged}, {kLabel.box}, 80 * 30},
        Case{"APieceGoneOrNew", {kSky, kHero, kCoin}, {kSky, kHero}, {kCoin.box}, 40 * 40},
        Case{"TwoChangesApartStayApart",
             {kSky, kHero, kLabel},
             {kSky, kHeroMoved, kLabelChanged},
             {kHero.box, kHeroMoved.box, kLabel.box},
             44 * 80 + 80 * 30},
        // The coin over the hero in one frame and under it in the next: where they meet the
        // colours differ though both pieces are the same.
        Case{"PiecesDrawnInAnotherOrder",
             {kSky, kHero, kCoin},
             {kSky, kCoin, kHero},
             {kHero.box.Intersection(kCoin.box)},
             60 * 80},
        // The same piece twice is two pieces: one of them going is a change.
        Case{"ATwinGone", {kSky, kCoin, kCoin}, {kSky, kCoin}, {kCoin.box}, 40 * 40},
        Case{"AllNew", {}, {kSky, kHero}, {kSky.box}, 400 * 300}),
    [](const auto& info) { return info.param.name; });

TEST(ChangedAreasTest, ManyChangesBecomeAtMostTheAreasAskedForStillCoveringThemAll) {
    std::vector<DrawnPiece> before, now;
    for (int i = 0; i < 40; ++i) {
        const int x = (i % 8) * 90, y = (i / 8) * 90;
        before.push_back({{x, y, x + 10, y + 10}, uint64_t(i)});
        now.push_back({{x, y, x + 10, y + 10}, uint64_t(100 + i)});
    }
    ChangedAreas changes;
    const std::vector<PixelBox>& areas = changes.Find(before, now, 3);
    EXPECT_LE(areas.size(), 3u);
    for (const DrawnPiece& piece : now) EXPECT_TRUE(Covered(areas, piece.box));
}

}  // namespace
}  // namespace bh
