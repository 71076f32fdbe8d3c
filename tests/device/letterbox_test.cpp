#include "device/window/letterbox.h"

#include <gtest/gtest.h>

namespace bh {
namespace {

struct FitCase {
    const char* name;
    float width, height;
    float scale;
    Vec2 offset;
};

class LetterboxFit : public ::testing::TestWithParam<FitCase> {};

TEST_P(LetterboxFit, FrameFitsCentred) {
    const FitCase& c = GetParam();
    Letterbox fit = Letterbox::Fit(c.width, c.height);
    EXPECT_FLOAT_EQ(fit.scale, c.scale);
    EXPECT_FLOAT_EQ(fit.offset.x, c.offset.x);
    EXPECT_FLOAT_EQ(fit.offset.y, c.offset.y);

    // The frame's corners land on the frame's rectangle in the window, and back.
    Rect frame = fit.FrameInWindow();
    Vec2 far = fit.ToWindow(kReferenceFrameSize);
    EXPECT_FLOAT_EQ(far.x, frame.x + frame.w);
    EXPECT_FLOAT_EQ(far.y, frame.y + frame.h);
    EXPECT_LE(frame.x + frame.w, c.width + 1e-3f);
    EXPECT_LE(frame.y + frame.h, c.height + 1e-3f);
    // The last point lies outside the frame, so neither direction may clamp to it.
    for (Vec2 p : {Vec2{0, 0}, Vec2{360, 640}, Vec2{720, 1280}, Vec2{-50, 1300}}) {
        Vec2 back = fit.ToReference(fit.ToWindow(p));
        EXPECT_NEAR(back.x, p.x, 1e-3f);
        EXPECT_NEAR(back.y, p.y, 1e-3f);
    }
}

INSTANTIATE_TEST_SUITE_P(Windows, LetterboxFit,
                         ::testing::Values(FitCase{"Default", 540, 960, 0.75f, {0, 0}},
                                           FitCase{"Reference", 720, 1280, 1, {0, 0}},
                                           FitCase{"Doubled", 1440, 2560, 2, {0, 0}},
                                           FitCase{"Square", 800, 800, 0.625f, {175, 0}},
                                           FitCase{"Landscape", 1280, 720, 0.5625f, {437.5f, 0}},
                                           FitCase{"Tall", 720, 2000, 1, {0, 360}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Letterbox, PointerOnTheBarsMapsOutsideTheFrame) {
    Letterbox fit = Letterbox::Fit(800, 800);
    // (10 - 175) / 0.625 = -264, left of the frame; 790 gives 984, beyond its width of 720.
    Vec2 left = fit.ToReference({10, 400});
    EXPECT_LT(left.x, 0);
    Vec2 right = fit.ToReference({790, 400});
    EXPECT_GT(right.x, kReferenceFrameSize.x);
}

TEST(Letterbox, WindowWithoutAreaMapsOneToOne) {
    // A size of zero or less has no usable scale, so Fit answers with scale 1 and no offset, and
    // ToReference stays defined.
    for (auto [w, h] : {std::pair{0.0f, 960.0f}, {540.0f, 0.0f}, {-5.0f, -5.0f}}) {
        Letterbox fit = Letterbox::Fit(w, h);
        EXPECT_EQ(fit.scale, 1);
        EXPECT_EQ(fit.ToReference({12, 34}), (Vec2{12, 34}));
    }
}

}  // namespace
}  // namespace bh
