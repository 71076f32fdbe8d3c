#include "services/gyroscope_controller.h"

#include <cmath>
#include <limits>

#include "platform/ui/ui.h"
#include "support/game_fixture.h"

namespace bh::test {
namespace {

// Euler 90°, 90°, 0° as (x, y, z, w).
constexpr Quat kNinetyNinetyZero{0.5f, 0.5f, -0.5f, 0.5f};

class GyroscopeTest : public GameTest {
protected:
    GyroscopeController& gyro() {
        return *scene().root().FindComponentBelow<GyroscopeController>();
    }
    Label& line() { return *scene().Find("debug_text")->FindComponent<Label>(); }
};

TEST_F(GyroscopeTest, StartsSwitchedOnAtNinetyNinetyZero) {
    EXPECT_TRUE(engine.input().gyroEnabled);
    EXPECT_EQ(gyro().rotation, kNinetyNinetyZero);
    EXPECT_EQ(gyro().startRot, (Quat{0, 0, 1, 0}));
}

TEST_F(GyroscopeTest, WithoutAGyroscopeNothingTurnsAndTheLineKeepsItsText) {
    log.KeepRecent(100);
    Frames(3);
    EXPECT_EQ(gyro().rotation, kNinetyNinetyZero);
    EXPECT_EQ(line().text.find("Gyroscope"), std::string::npos);
    auto lines = log.TakeRecent();
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "False"), 3);
}

TEST_F(GyroscopeTest, AnUprightDeviceGivesAHalfTurnInBothTexts) {
    log.KeepRecent(100);
    engine.input().SetGyroscope(Quat{0, 0, 0, 1});
    // 1 / 59.9 s is 59.9 frames a second, and the expected 59 shows that the fraction is cut off,
    // not rounded.
    engine.RunFrame(1 / 59.9);
    EXPECT_EQ(gyro().rotation, (Quat{0, 0, 1, 0}));
    EXPECT_EQ(
        line().text,
        "\n Gyroscope: (0.0, 0.0, 0.0, 1.0) \n curRotatation: (0.0, 0.0, 1.0, 0.0)\n fps: 59");
    auto lines = log.TakeRecent();
    EXPECT_NE(
        std::find(lines.begin(), lines.end(),
                  "Gyroscope: (0.0, 0.0, 0.0, 1.0) curRotatation: (0.0, 0.0, 1.0, 0.0) fps: 59"),
        lines.end());
}

TEST_F(GyroscopeTest, ANonsenseAttitudeIsShownAsItCame) {
    float nan = std::numeric_limits<float>::quiet_NaN();
    engine.input().SetGyroscope(Quat{nan, 0, 0, 1});
    Frames(1);
    EXPECT_NE(line().text.find("(NaN, 0.0, 0.0, 1.0)"), std::string::npos) << line().text;
}

// Halves go away from zero and a result of zero loses its minus sign, so -0.25 gives -0.3 and
// -0.04 gives 0.0. The float -1.05f is stored as about -1.04999995 and must still give -1.1, so
// rounding the exact stored value would fail here.
TEST(GyroscopeText, OneDecimalRoundedAsAPersonWould) {
    const float inf = std::numeric_limits<float>::infinity();
    const struct {
        Quat q;
        const char* text;
    } cases[] = {
        {{0.5f, 0.5f, -0.5f, 0.5f}, "(0.5, 0.5, -0.5, 0.5)"},
        {{0.25f, -0.25f, 0.04f, -0.04f}, "(0.3, -0.3, 0.0, 0.0)"},
        {{0.96f, -1.05f, 123.45f, -0.0f}, "(1.0, -1.1, 123.5, 0.0)"},
        {{inf, -inf, 1e6f, 0}, "(Infinity, -Infinity, 1000000.0, 0.0)"},
    };
    for (const auto& c : cases) EXPECT_EQ(GyroscopeController::QuatText(c.q), c.text);
}

}  // namespace
}  // namespace bh::test
