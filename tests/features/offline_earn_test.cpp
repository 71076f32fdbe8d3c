#include "features/offline_earn.h"

#include "common/pref_texts.h"
#include "core/float_math.h"
#include "core/formatting_num.h"
#include "core/get_money.h"
#include "features/windows_controller.h"
#include "scene/palette.h"
#include "support/game_fixture.h"

namespace bh::test {
namespace {

constexpr double kMarchFirst2026 = 1772366400;  // 2026-03-01 12:00:00

class OfflineEarnTest : public GameTest {
protected:
    // The constructor runs before SetUp, so whatever the fixture starts there already sees this
    // time.
    OfflineEarnTest() { clock.now = kMarchFirst2026; }
    OfflineEarn& offline() { return *OfflineEarn::Instance; }
    float PopupScale() {
        return WindowsController::Instance->PanelOf(TypeWindow::OfflineEarn)->node().scale.x;
    }
    // Sent to the background, `seconds` on the clock, back.
    void Away(double seconds) {
        engine.Pause(true);
        engine.Focus(false);
        // The clock moves only while the game is paused and no frame runs, so the whole span
        // counts as absence.
        clock.now += seconds;
        engine.Pause(false);
        engine.Focus(true);
        // The popup scales up over several frames; checks of PopupScale need it to have arrived.
        Frames(20);
    }
    // `seconds` of play, a frame a second, while the clock moves with them.
    void PlayFor(int seconds) {
        for (int i = 0; i < seconds; ++i) {
            clock.now += 1;
            engine.RunFrame(1);
        }
    }
};

TEST_F(OfflineEarnTest, BeforeAnyAbsenceTheLabelsReadSensiblyAndNothingIsOwed) {
    EXPECT_EQ(offline().OfflineTimeLabel->text, "YOU WEREN'T THERE:\n00:00:00");
    EXPECT_EQ(offline().MaximunOfflineTimeLabel->text, "The maximum offline time:\n01:00:00");
    EXPECT_EQ(offline().OfflineEarnedLabel->text, "You earned it \n <size=30>0</size>");
    EXPECT_EQ(offline().Unpaid, 0);
    EXPECT_EQ(offline().CollectButton->color, palette::kDisabled);
    Frames(20);
    EXPECT_EQ(PopupScale(), 0);
}

TEST_F(OfflineEarnTest, AnAbsenceCountsPastFiveMinutesUpToAnHourAndOpensThePopup) {
    struct Case {
        double away;
        bool counted;
        const char* time;
        double reward;  // at 1 damage per second and the production of 10
    };
    // A minute pays 1 * 10 / 5 = 2 coins, so 1800 s gives 30 * 2 = 60. Exactly 300 s is still too
    // short, and 7200 s is cut to 3600 s, paying the same 120 as one hour.
    const Case cases[] = {
        {100, false, "", 0},
        {300, false, "", 0},
        {301, true, "00:05:01", 301.0 / 60 * 2},
        {1800, true, "00:30:00", 60},
        {3600, true, "01:00:00", 120},
        {7200, true, "01:00:00", 120},
        {-7200, false, "", 0},  // a clock set back
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.away);
        Restart();
        // A marker text, because the restart has just written the label: if it survives, the
        // ignored absence did not touch the label.
        offline().OfflineTimeLabel->text = "before";
        Away(c.away);
        EXPECT_EQ(PopupScale(), c.counted ? 1 : 0);
        if (!c.counted) {
            EXPECT_EQ(offline().OfflineTimeLabel->text, "before");
            EXPECT_EQ(offline().Unpaid, 0);
            continue;
        }
        EXPECT_EQ(offline().OfflineTimeLabel->text, std::string("YOU WEREN'T THERE:\n") + c.time);
        EXPECT_EQ(offline().MaximunOfflineTimeLabel->text, "The maximum offline time:\n01:00:00");
        // Compared as floats, since 301 / 60 * 2 has no exact binary value and another order of
        // operations may round differently.
        EXPECT_FLOAT_EQ(static_cast<float>(offline().Reward), static_cast<float>(c.reward));
        EXPECT_EQ(offline().Unpaid, offline().Reward);
        EXPECT_EQ(offline().OfflineEarnedLabel->text,
                  "You earned it \n <size=30>" + FormattingNum::Get(offline().Reward) + "</size>");
        EXPECT_EQ(offline().CollectButton->color, palette::kSuccess);
        // An uncollected amount survives a restart, so without this the next row would find Unpaid
        // larger than its own Reward.
        offline().Collect();
    }
}

TEST_F(OfflineEarnTest, TheRewardUsesTheDamageAndProductionInForceOnReturn) {
    engine.Pause(true);
    // Changed after the pause and before the return, so a reward based on the values at departure
    // would give 120 instead of 3 * 60 * 20 / 5 = 720.
    GameController::curDamagePerSec = 3;
    GetMoney::Instance->coinProduction = 20;
    clock.now += 3600;
    engine.Pause(false);
    EXPECT_DOUBLE_EQ(offline().Reward, 3.0 * 60 * 20 / 5);
}

TEST_F(OfflineEarnTest, AnAbsenceIsPaidExactlyOnceHoweverOftenItIsCheckedOrCollected) {
    Away(7200);
    const double start = GameController::curMoney;
    // The resume and the focus gain both checked: one absence, counted once.
    EXPECT_EQ(offline().Unpaid, 120);
    offline().CheckOfflineEarn();
    EXPECT_EQ(offline().Unpaid, 120);
    offline().Collect();
    EXPECT_EQ(GameController::curMoney, start + 120);
    // The coins and the paid mark were saved together.
    const PrefMap saved = prefsBackend.ReadSaved();
    EXPECT_EQ(ParseMoneyText(std::get<std::string>(saved.at("curMoney"))), start + 120);
    EXPECT_EQ(std::get<std::string>(saved.at("OfflineUnpaid")), "0");
    Frames(20);
    EXPECT_EQ(PopupScale(), 0);
    EXPECT_EQ(offline().CollectButton->color, palette::kDisabled);
    offline().Collect();
    offline().CheckOfflineEarn();
    Restart();
    offline().Collect();
    EXPECT_EQ(GameController::curMoney, start + 120);
}

TEST_F(OfflineEarnTest, ARestartBeforeCollectingOwesTheSameAmountOnce) {
    Away(2400);
    const double start = GameController::curMoney;
    Restart();
    Frames(20);
    EXPECT_EQ(offline().Unpaid, 80);
    EXPECT_EQ(offline().OfflineTimeLabel->text, "YOU WEREN'T THERE:\n00:40:00");
    EXPECT_EQ(offline().OfflineEarnedLabel->text, "You earned it \n <size=30>80</size>");
    EXPECT_EQ(PopupScale(), 1);
    // A second absence before collecting adds to what is owed, and to the time it covers.
    Away(600);
    // The first 2400 s gave 40 * 2 = 80; these 600 s add 10 * 2 = 20, and the label sums 40 and 10
    // minutes.
    EXPECT_EQ(offline().Unpaid, 100);
    EXPECT_EQ(offline().OfflineTimeLabel->text, "YOU WEREN'T THERE:\n00:50:00");
    EXPECT_EQ(offline().OfflineEarnedLabel->text, "You earned it \n <size=30>100</size>");
    offline().Collect();
    Restart();
    EXPECT_EQ(offline().Unpaid, 0);
    EXPECT_EQ(GameController::curMoney, start + 100);
}

TEST_F(OfflineEarnTest, AShortFocusLossOrADamagedStampCountsNothing) {
    engine.Focus(false);
    clock.now += 200;
    engine.Focus(true);
    EXPECT_EQ(offline().Unpaid, 0);

    log.KeepRecent(100);
    // The callback edits the store and clock before the new scene loads them. With a readable
    // stamp this hour would pay 120, so 0 shows that the damaged one is dropped.
    Restart([&] {
        engine.prefs().WriteText(OfflineEarn::kStampKey, "not a date");
        clock.now += 3600;
    });
    EXPECT_EQ(offline().Unpaid, 0);
    int lines = 0;
    for (const std::string& line : log.TakeRecent())
        lines += line.find("'not a date' is not a date") != std::string::npos;
    EXPECT_EQ(lines, 1);
}

TEST_F(OfflineEarnTest, OnlyTimeWithoutAFrameOfTheGameIsAnAbsence) {
    // Behind another window the game plays on: nothing was missed.
    engine.Focus(false);
    // 400 s is past the five-minute limit, so only the running frames keep it from counting.
    PlayFor(400);
    engine.Focus(true);
    EXPECT_EQ(offline().Unpaid, 0);
    // Paused, no frame of the game runs on a device, whatever the runner does meanwhile.
    engine.Pause(true);
    PlayFor(400);
    engine.Pause(false);
    EXPECT_FLOAT_EQ(static_cast<float>(offline().Unpaid), 400.0f / 60 * 2);
}

TEST_F(OfflineEarnTest, AClockSetBackAndForthPaysTheHourOnce) {
    const double noon = clock.now, one = noon + 3600;
    const double start = GameController::curMoney;
    for (int i = 0; i < 10; ++i) {
        Restart([&] { clock.now = i % 2 ? noon : one; });
        offline().Collect();
    }
    EXPECT_EQ(GameController::curMoney, start + 120);  // the first return at one o'clock
    engine.Pause(true);
    EXPECT_EQ(std::get<std::string>(prefsBackend.ReadSaved().at("OfflinePaidStretches")),
              "2026-03-01T12:00:00Z/2026-03-01T13:00:00Z");
}

TEST_F(OfflineEarnTest, AClockOnceFarAheadCostsOnlyTheHourThatStartPaid) {
    const double today = clock.now, in2030 = 1893499200;  // 2030-01-01 12:00:00
    const double start = GameController::curMoney;
    // A start in 2030 pays its hour; back to today, nothing is owed for going back.
    Restart([&] { clock.now = in2030; });
    EXPECT_EQ(offline().Unpaid, 120);
    offline().Collect();
    Restart([&] { clock.now = today + 60; });
    EXPECT_EQ(offline().Unpaid, 0);
    // Every later absence pays as any does: a day, then three months.
    for (double away : {86400.0, 90 * 86400.0}) {
        SCOPED_TRACE(away);
        Restart([&] { clock.now += away; });
        EXPECT_EQ(offline().Unpaid, 120);
        offline().Collect();
    }
    // The clock at 2030 again: the hour that start was paid for is not paid twice.
    Restart([&] { clock.now = in2030 - 3000; });
    EXPECT_EQ(offline().Unpaid, 120);  // the years before it were never paid for
    offline().Collect();
    Restart([&] { clock.now = in2030; });
    EXPECT_EQ(offline().Unpaid, 0);
    EXPECT_EQ(GameController::curMoney, start + 4 * 120);
}

TEST_F(OfflineEarnTest, AnAbsenceIsMeasuredInUtcAcrossASeasonsChangeAndFromAnOldLocalStamp) {
    // Summer time ends while the player is away for an hour: the local clock reads the same.
    engine.Pause(true);
    // clock.now is local time. Left unchanged while the offset drops by 3600, it means UTC has
    // advanced an hour, which pays 120.
    clock.zoneOffset = -3600;
    engine.Pause(false);
    EXPECT_EQ(offline().Unpaid, 120);
    offline().Collect();

    // A stamp kept as local time by an earlier version reads in the zone of today.
    Restart([&] {
        // This text carries no zone, so it must be read with the current offset; the 1800 s that
        // follow then pay 60.
        engine.prefs().WriteText(OfflineEarn::kStampKey,
                                 WriteDateText(clock.now, Culture::Invariant()));
        clock.now += 1800;
    });
    EXPECT_EQ(offline().Unpaid, 60);
}

TEST_F(OfflineEarnTest, AnOverflowingRewardIsHeldAtTheLargestAmount) {
    // 1e308 * 60 * 10 / 5 exceeds the largest double and would become infinity.
    GameController::curDamagePerSec = 1e308;
    Away(3600);
    EXPECT_EQ(offline().Reward, kLargestAmount);
    // The amount owed is already at the limit, so this checks that the sum is held there too.
    Away(3600);
    EXPECT_EQ(offline().Unpaid, kLargestAmount);
    engine.Pause(true);
    EXPECT_TRUE(std::isfinite(*ParseMoneyText(
        std::get<std::string>(prefsBackend.ReadSaved().at(OfflineEarn::kUnpaidKey)))));
}

TEST_F(OfflineEarnTest, ADamagedCapOrOwedAmountReadsSanelyWithOneLogLine) {
    struct Case {
        const char* key;
        PrefValue stored;
        float cap;
        double unpaid;
    };
    const Case cases[] = {
        {OfflineEarn::kMaximumTimeKey, std::numeric_limits<float>::quiet_NaN(), 3600, 0},
        {OfflineEarn::kMaximumTimeKey, -5.0f, 1, 0},
        {OfflineEarn::kMaximumTimeKey, 1e30f, 86400, 0},
        {OfflineEarn::kUnpaidKey, std::string("-40"), 3600, 0},
        {OfflineEarn::kUnpaidKey, std::string("lots"), 3600, 0},
        {OfflineEarn::kPaidKey, std::string("2026-03-01T12:00:00Z"), 3600, 0},
    };
    log.KeepRecent(100);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key + (" " + ValueText(c.stored)));
        Restart([&] {
            engine.prefs().EraseAll();
            if (auto* f = std::get_if<float>(&c.stored))
                engine.prefs().WriteFloat(c.key, *f);
            else
                engine.prefs().WriteText(c.key, std::get<std::string>(c.stored));
            log.TakeRecent();
        });
        EXPECT_EQ(offline().MaximumTime, c.cap);
        EXPECT_EQ(offline().Unpaid, c.unpaid);
        int lines = 0;
        for (const std::string& line : log.TakeRecent())
            lines += line.find(c.key) != std::string::npos;
        EXPECT_EQ(lines, 1);
    }
}

}  // namespace
}  // namespace bh::test
