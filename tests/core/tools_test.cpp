#include "core/tools.h"

#include <gtest/gtest.h>

#include <limits>

namespace bh {
namespace {

struct Case {
    float time;
    const char* hoursMinutesSeconds;
    const char* minutesSeconds;
};

const Case kCases[] = {
    {0, "00:00:00", "00:00"},
    {5, "00:00:05", "00:05"},
    {215.5f, "00:03:35", "03:35"},
    {3600, "01:00:00", "00:00"},
    {3725, "01:02:05", "02:05"},
    {90000, "25:00:00", "00:00"},
    {360000, "100:00:00", "00:00"},
    // Rounded to the millisecond before the seconds are taken.
    {59.9996f, "00:01:00", "01:00"},
    {59.9994f, "00:00:59", "00:59"},
    {-3725, "-01:-02:-05", "-02:-05"},
    {-5, "00:00:-05", "00:-05"},
    // Nobody passes these; they read as a zero duration.
    {std::numeric_limits<float>::quiet_NaN(), "00:00:00", "00:00"},
    {1e30f, "00:00:00", "00:00"},
    {-std::numeric_limits<float>::infinity(), "00:00:00", "00:00"},
};

TEST(Tools, FormatsDurations) {
    for (const Case& c : kCases) {
        EXPECT_EQ(Tools::FormatTime(c.time), c.hoursMinutesSeconds) << "time " << c.time;
        EXPECT_EQ(Tools::FormatTimeToSec(c.time), c.minutesSeconds) << "time " << c.time;
    }
}

// A countdown makes its text again only when the seconds shown change: times with the same
// seconds shown have the same text, near every rounding edge and on both sides of zero.
TEST(Tools, TimesWithTheSameSecondsShownHaveTheSameText) {
    float before = -125;
    for (float t = before; t < 125; t += 0.00037f) {
        if (Tools::SecondsShown(t) == Tools::SecondsShown(before))
            EXPECT_EQ(Tools::FormatTimeToSec(t), Tools::FormatTimeToSec(before)) << t;
        before = t;
    }
    EXPECT_EQ(Tools::SecondsShown(59.9996f), 60);
    EXPECT_EQ(Tools::SecondsShown(std::numeric_limits<float>::quiet_NaN()), 0);
}

}  // namespace
}  // namespace bh
