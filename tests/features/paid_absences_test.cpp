#include "features/paid_absences.h"

#include <gtest/gtest.h>

namespace bh::test {
namespace {

constexpr double kNoon = 1772366400;  // 2026-03-01 12:00:00 UTC

TEST(PaidAbsences, AnAbsencePaysOnlyTheTimeNoAbsenceWasPaidForFromItsEndBack) {
    PaidAbsences paid;
    EXPECT_EQ(paid.Unpaid(kNoon, kNoon + 7200), 7200);
    EXPECT_EQ(paid.Unpaid(kNoon, kNoon - 60), 0);  // a clock set back
    paid.Pay(kNoon, kNoon + 7200, 3600);           // the last hour of two
    EXPECT_EQ(paid.Text(), "2026-03-01T13:00:00Z/2026-03-01T14:00:00Z");
    EXPECT_EQ(paid.Unpaid(kNoon, kNoon + 7200), 3600);
    EXPECT_EQ(paid.Unpaid(kNoon + 3000, kNoon + 4200), 600);
    // Paid through the gaps on both sides of the stretch, and joined with it.
    paid.Pay(kNoon - 600, kNoon + 9000, 3000);
    EXPECT_EQ(paid.Text(), "2026-03-01T12:40:00Z/2026-03-01T14:30:00Z");
    EXPECT_EQ(paid.Unpaid(kNoon - 600, kNoon + 9000), 3000);
    // Kept apart from a stretch it does not touch.
    paid.Pay(kNoon + 86400, kNoon + 90000, 3600);
    EXPECT_EQ(
        paid.Text(),
        "2026-03-01T12:40:00Z/2026-03-01T14:30:00Z,2026-03-02T12:00:00Z/2026-03-02T13:00:00Z");
}

TEST(PaidAbsences, TheTextReadsBackAndNothingElseDoes) {
    PaidAbsences paid;
    for (int day = 0; day < 40; ++day)
        paid.Pay(kNoon + day * 86400.0, kNoon + day * 86400.0 + 7200, 3600.5);
    // The oldest stretches are forgotten, whole seconds rounded outwards kept.
    EXPECT_EQ(paid.Unpaid(kNoon, kNoon + 7 * 86400.0), 7 * 86400.0);
    EXPECT_EQ(paid.Unpaid(kNoon + 39 * 86400.0, kNoon + 39 * 86400.0 + 7200), 3599);
    const auto read = PaidAbsences::FromText(paid.Text());
    ASSERT_TRUE(read);
    EXPECT_EQ(read->Text(), paid.Text());
    ASSERT_TRUE(PaidAbsences::FromText(""));
    for (const char* bad : {"2026-03-01T12:00:00Z", "2026-03-01T13:00:00Z/2026-03-01T12:00:00Z",
                            "2026-03-01T12:00:00Z/2026-03-01T13:00:00Z,"
                            "2026-03-01T12:30:00Z/2026-03-01T14:00:00Z",
                            "2026-03-01T12:00:00Z/soon", ","})
        EXPECT_FALSE(PaidAbsences::FromText(bad)) << bad;
}

}  // namespace
}  // namespace bh::test
