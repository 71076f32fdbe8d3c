/*
 * Takes focus away from the game and gives it back, then inspects the notifications left pending.
 * A loss of focus adds a batch of thirty reminders, while a return or a fresh start clears them
 * all. The clock is a plain number that the tests set and move by hand, so due times can be
 * checked exactly.
 */
#include "services/push_controller.h"

#include <algorithm>
#include <cmath>

#include "support/game_fixture.h"

namespace bh::test {
namespace {

constexpr double kHour = 3600;
const std::vector<std::string> kBodies = {"Chief we're waiting for you!!!", "We missed you!",
                                          "We need you", "The axe broke down"};

class PushControllerTest : public GameTest {
protected:
    void SetUp() override {
        // The clock gets its time before the base set-up runs, and due times are later measured
        // against the same value.
        clock.now = 1.8e9;
        GameTest::SetUp();
        log.KeepRecent(1000);
    }
    std::vector<PendingNotification> pending() const { return notifications.Pending(); }
    // Counting takes the kept lines out of the log, so a second call sees just what was logged
    // since.
    int LinesSaying(const std::string& text) {
        auto lines = log.TakeRecent();
        return int(std::count(lines.begin(), lines.end(), text));
    }
};

TEST_F(PushControllerTest, AFocusLossSchedulesOneReminderADayForThirtyDays) {
    engine.Focus(false);
    auto batch = pending();
    ASSERT_EQ(batch.size(), 30u);
    EXPECT_EQ(LinesSaying("Push add"), 30);
    std::vector<bool> seen(kBodies.size());
    for (size_t k = 1; k <= batch.size(); ++k) {
        const PendingNotification& n = batch[k - 1];
        double delay = n.due - clock.now;
        SCOPED_TRACE(k);
        EXPECT_EQ(n.title, "Brukhold");
        EXPECT_GE(delay, 24 * kHour * double(k));
        // Reminder k falls k days ahead plus 0 to 59 minutes: for k = 1 that is 86400 to 89940
        // seconds.
        EXPECT_LE(delay, 24 * kHour * double(k) + 59 * 60);
        EXPECT_EQ(std::fmod(delay, 60), 0) << "whole minutes, zero seconds";
        auto body = std::find(kBodies.begin(), kBodies.end(), n.body);
        // This has to stop the test, as the end iterator would give an index past the end of seen.
        ASSERT_NE(body, kBodies.end()) << n.body;
        seen[size_t(body - kBodies.begin())] = true;
    }
    EXPECT_EQ(std::count(seen.begin(), seen.end(), true), 4) << "every body is drawn";
}

TEST_F(PushControllerTest, RegainingFocusCancelsTheWholeBatchAndTwoLossesMakeSixty) {
    engine.Focus(false);
    engine.Focus(true);
    EXPECT_TRUE(pending().empty());
    EXPECT_EQ(LinesSaying("Push Initialize"), 1);

    engine.Focus(false);
    // A second loss without a return in between adds to the first batch instead of replacing it:
    // 30 + 30.
    engine.Focus(false);
    EXPECT_EQ(pending().size(), 60u);
    engine.Focus(true);
    EXPECT_TRUE(pending().empty());
}

TEST_F(PushControllerTest, AReminderWhoseTimeCameIsShownAndNoLongerPending) {
    engine.Focus(false);
    // The latest moment at which the first reminder can fall due. The second is at least 48 hours
    // away, so exactly one leaves the list.
    clock.now += 24 * kHour + 59 * 60;
    EXPECT_EQ(pending().size(), 29u);
}

TEST_F(PushControllerTest, TheSceneBodiesComeBeforeTheFourOfItsOwn) {
    PushController& push = *scene().root().FindComponentBelow<PushController>();
    EXPECT_EQ(push.PushBodyText, kBodies);
}

TEST_F(PushControllerTest, StartingTheGameCancelsWhatAnEarlierRunLeftPending) {
    engine.Focus(false);
    Restart();
    EXPECT_TRUE(pending().empty());
}

}  // namespace
}  // namespace bh::test
