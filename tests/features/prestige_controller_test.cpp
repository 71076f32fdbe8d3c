#include "features/prestige_controller.h"

#include <limits>

#include "common/ads_controller.h"
#include "core/get_money.h"
#include "features/offline_earn.h"
#include "features/time_travel_controller.h"
#include "features/windows_controller.h"
#include "scene/palette.h"
#include "support/game_fixture.h"

namespace bh::test {
namespace {

// The keys of one run: all but those of what the player did and reached, which outlive
// every run.
PrefMap KeysOfTheRun(const PrefMap& values) {
    PrefMap run;
    for (const auto& [key, value] : values) {
        const bool lifelong =
            key.starts_with("Statistics_allTime_") || key == "Statistics_lastDay" ||
            key == "Statistics_coinsPerSecondByMinute" || key.starts_with("Milestone");
        if (!lifelong) run.emplace(key, value);
    }
    return run;
}

class PrestigeTest : public GameTest {
protected:
    // Looked up on every call, because a reset or restart replaces the instance and a kept
    // reference would outlive it.
    PrestigeController& prestige() { return *PrestigeController::Instance; }
    float PanelScale(TypeWindow type) {
        return WindowsController::Instance->PanelOf(type)->node().scale.x;
    }
    // Frames until `seconds` more of the timer's one-second ticks have come.
    void Ticks(int seconds) {
        for (int i = 0; i < seconds; ++i) {
            // Waiting for a change rather than for a set value also counts the tick that takes the
            // timer from 179 back to 0.
            const float before = prestige().PrestigeTime;
            // A second is about 60 frames, so 70 leaves a small margin. A failed ASSERT leaves
            // only this helper; the calling test goes on.
            ASSERT_TRUE(RunUntil([&] { return prestige().PrestigeTime != before; }, 70));
        }
    }
};

TEST_F(PrestigeTest, ATemporaryLevelComesEvery180SecondsOfGameTimeAndOnlyThenTheTextsChange) {
    EXPECT_EQ(prestige().ButtonLabel->text, "PRESTIGE X1");
    EXPECT_EQ(prestige().MainInfoLabel->text,
              "Start over more income. \nPrestige multiplier after reset: 1x");
    // A text changed by hand stays until the next level: nothing rewrites it each second.
    prestige().ButtonLabel->text = "unchanged";
    // One tick short of a level: the timer has moved 179 times and the marker text must still be
    // there.
    Ticks(179);
    EXPECT_EQ(prestige().PrestigeTime, 179);
    EXPECT_EQ(prestige().TempPrestigeLvl, 0);
    EXPECT_EQ(prestige().ButtonLabel->text, "unchanged");
    Ticks(1);
    EXPECT_EQ(prestige().TempPrestigeLvl, 1);
    EXPECT_EQ(prestige().PrestigeTime, 0);
    // Three minutes of game time, and the frame the timer started in.
    EXPECT_NEAR(engine.time().gameSeconds, 180 + 1.0 / 60, 1e-6);
    // The multiplier is 1 + level / 100, so a single level shows as 1.01.
    EXPECT_EQ(prestige().ButtonLabel->text, "PRESTIGE X1.01");
    EXPECT_EQ(prestige().MainInfoLabel->text,
              "Start over more income. \nPrestige multiplier after reset: 1.01x");
    // The temporary level pays nothing before a reset banks it.
    const double before = GameController::curMoney;
    // Credits use only PrestigeLvl, still 0 here, so 100 stays 100 although the button already
    // promises 1.01.
    GameController::AddMoney(100);
    EXPECT_EQ(GameController::curMoney - before, 100);
}

TEST_F(PrestigeTest, A179SavedOnPauseGrantsALevelAtTheFirstTickAfterTheNextStart) {
    Ticks(3);
    // Set by hand to skip most of the three minutes. The pause stores it, the new scene loads it,
    // and one tick completes the level.
    prestige().PrestigeTime = 179;
    engine.Pause(true);
    Restart();
    EXPECT_EQ(prestige().PrestigeTime, 179);
    Ticks(1);
    EXPECT_EQ(prestige().TempPrestigeLvl, 1);
    EXPECT_EQ(prestige().ButtonLabel->text, "PRESTIGE X1.01");
}

TEST_F(PrestigeTest, DamagedStoredValuesReadAsTheNearestSaneOneWithOneLogLine) {
    struct Case {
        const char* key;
        PrefValue stored;
        int32_t level, temp;
        float time;
    };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // Levels are held between 0 and kHighestLevel. The time is cut to whole seconds and held
    // between 0 and 179, so 179.5 and 1e9 both give 179 and neither grants a level on loading.
    // Text under a numeric key is not parsed: "12" gives 0.
    const Case cases[] = {
        {"PrestigeLvl", int32_t{-4}, 0, 0, 0},
        {"PrestigeLvl", std::numeric_limits<int32_t>::max(), PrestigeController::kHighestLevel, 0,
         0},
        {"TempPrestigeLvl", int32_t{-1}, 0, 0, 0},
        {"PrestigeTime", 179.5f, 0, 0, 179},
        {"PrestigeTime", -3.0f, 0, 0, 0},
        {"PrestigeTime", 1e9f, 0, 0, 179},
        {"PrestigeTime", nan, 0, 0, 0},
        {"PrestigeTime", std::string("12"), 0, 0, 0},
    };
    log.KeepRecent(100);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key + (" " + ValueText(c.stored)));
        Restart([&] {
            // With only the damaged key present, the other fields must come out as 0 and add no
            // log line of their own.
            engine.prefs().EraseAll();
            std::visit(
                [&](const auto& v) {
                    using T = std::decay_t<decltype(v)>;
                    // The value is written with its own type, because a wrong type under the key
                    // is one of the cases. The branches must be constexpr, as each writer has to
                    // compile only for its type.
                    if constexpr (std::is_same_v<T, int32_t>)
                        engine.prefs().WriteInt(c.key, v);
                    else if constexpr (std::is_same_v<T, float>)
                        engine.prefs().WriteFloat(c.key, v);
                    else
                        engine.prefs().WriteText(c.key, v);
                },
                c.stored);
            log.TakeRecent();
        });
        EXPECT_EQ(prestige().PrestigeLvl, c.level);
        EXPECT_EQ(prestige().TempPrestigeLvl, c.temp);
        EXPECT_EQ(prestige().PrestigeTime, c.time);
        int lines = 0;
        // The search matches parts of words, so a complaint about TempPrestigeLvl would also count
        // in the PrestigeLvl rows.
        for (const std::string& line : log.TakeRecent())
            lines += line.find(c.key) != std::string::npos;
        EXPECT_EQ(lines, 1);
    }
}

TEST_F(PrestigeTest, TheBankedLevelRaisesEveryCoinCreditAndThePopupShowsTheNextMultiplier) {
    struct Case {
        int32_t level, temp;
        double factor;
        const char* button;
    };
    // Level 150 gives 1 + 1.5 = 2.5. The last row separates the two fields: 40 temporary levels
    // show X1.4 on the button but leave the paid factor at 1.
    const Case cases[] = {{0, 0, 1, "PRESTIGE X1"},
                          {5, 0, 1.05, "PRESTIGE X1.05"},
                          {150, 0, 2.5, "PRESTIGE X2.5"},
                          {0, 40, 1, "PRESTIGE X1.4"}};
    Frames(1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        prestige().PrestigeLvl = c.level;
        prestige().TempPrestigeLvl = c.temp;
        // The fields were set directly, which does not redraw the texts.
        prestige().RefreshUI();
        EXPECT_EQ(prestige().ButtonLabel->text, c.button);
        // Whatever pays the coins: a plain credit, time travel, the offline collection.
        const std::pair<const char*, std::function<double()>> sources[] = {
            {"AddMoney",
             [] {
                 GameController::AddMoney(200);
                 return 200.0;
             }},
            {"time travel",
             [] {
                 auto& travel = *TimeTravelController::Instance;
                 travel.RefreshUI();
                 travel.GetReward();
                 return travel.tempReward;
             }},
            {"offline",
             [] {
                 auto& offline = *OfflineEarn::Instance;
                 // Sets the debt directly, so no absence has to be played and the amount is known
                 // exactly.
                 offline.Unpaid = 300;
                 offline.Collect();
                 return 300.0;
             }},
        };
        for (const auto& [name, pay] : sources) {
            // Has to be read before pay() runs, since the call itself changes the balance.
            const double before = GameController::curMoney;
            const double amount = pay();
            EXPECT_DOUBLE_EQ(GameController::curMoney - before, amount * c.factor) << name;
        }
    }
}

TEST_F(PrestigeTest, AResetBanksTheLevelsErasesEverythingElseAndStartsTheSceneOver) {
    // A game well under way, saved, with an absence stamp.
    GameController::AddMoney(5000);
    GameController::AddDiamond(40);
    enemy().TakeDamage(1e300);
    ASSERT_TRUE(RunUntil([] { return EnemyController::LvlEnemy == 2; }));
    Click("CallWindowButton_Shop");
    prestige().PrestigeLvl = 2;
    prestige().TempPrestigeLvl = 3;
    engine.Pause(true);
    engine.Pause(false);
    ASSERT_GT(engine.prefs().values().size(), 10u);
    const PrestigeController* old = &prestige();

    prestige().GetPrestige();
    const PrefMap only_level{{"PrestigeLvl", int32_t{5}}};
    EXPECT_EQ(KeysOfTheRun(engine.prefs().values()), only_level);
    EXPECT_EQ(KeysOfTheRun(prefsBackend.ReadSaved()), only_level);
    // The reset counts itself among what outlives it.
    EXPECT_EQ(prefsBackend.ReadSaved().at("Statistics_allTime_prestiges"), PrefValue("1"));
    EXPECT_EQ(prefsBackend.ReadSaved().at("Statistics_allTime_levelsBanked"), PrefValue("3"));
    EXPECT_EQ(prefsBackend.ReadSaved().at("Statistics_allTime_kills"), PrefValue("1"));
    const PrefMap after_reset = prefsBackend.ReadSaved();
    EXPECT_EQ(prestige().ButtonLabel->text, "PRESTIGE X1.05");
    // Until the scene goes, the old one writes nothing more: not even every owner saving on
    // a pause, and not the absence stamp.
    engine.Pause(true);
    clock.now += 7200;
    engine.Pause(false);
    EXPECT_EQ(prefsBackend.ReadSaved(), after_reset);

    Frames(2);
    ASSERT_NE(&prestige(), old);
    EXPECT_EQ(prestige().PrestigeLvl, 5);
    EXPECT_EQ(prestige().TempPrestigeLvl, 0);
    EXPECT_EQ(prestige().PrestigeTime, 0);
    EXPECT_EQ(GameController::curMoney, 5);
    EXPECT_EQ(GameController::curDiamond, 0);
    EXPECT_EQ(GameController::curDamagePerSec, 1);
    EXPECT_EQ(EnemyController::LvlEnemy, 1);
    EXPECT_EQ(GetMoney::Instance->Lvl, 0);
    EXPECT_EQ(OfflineEarn::Instance->Unpaid, 0);
    // Every popup is closed, the prestige one included.
    for (TypeWindow type : {TypeWindow::Prestige, TypeWindow::Shop, TypeWindow::OfflineEarn})
        EXPECT_EQ(PanelScale(type), 0) << NameOf(type);
    engine.Pause(true);
    EXPECT_EQ(std::get<int32_t>(prefsBackend.ReadSaved().at("PrestigeLvl")), 5);
}

TEST_F(PrestigeTest, DiamondsAndVideosAreAskedForOnlyWhenTheyCanPayAndTheButtonsSaySo) {
    prestige().TempPrestigeLvl = 1;
    Frames(1);
    EXPECT_EQ(prestige().VideoButton->color, palette::kDisabled);
    // There is a temporary level to bank, so the missing level is not what keeps the video from
    // being asked for.
    prestige().GetPrestigeWithAds();
    EXPECT_TRUE(ads.shown.empty());

    GameController::AddDiamond(9);
    EXPECT_EQ(prestige().DiamondButton->color, palette::kDisabled);
    const PrestigeController* old = &prestige();
    // With 9 diamonds the call is refused, with 10 it is accepted and takes 5. The frames after it
    // would let a wrongly requested reset show.
    prestige().GetPrestigeWithDiamond();
    Frames(2);
    EXPECT_EQ(&prestige(), old);
    EXPECT_EQ(GameController::curDiamond, 9);

    GameController::AddDiamond(1);
    EXPECT_EQ(prestige().DiamondButton->color, palette::kDiamond);
    prestige().GetPrestigeWithDiamond();
    // Read before any frame runs, while the old scene still holds the 10 - 5 = 5 diamonds.
    EXPECT_EQ(GameController::curDiamond, 5);
    Frames(2);
    EXPECT_NE(&prestige(), old);
    // The diamonds that were left went with the reset.
    EXPECT_EQ(GameController::curDiamond, 0);
}

TEST_F(PrestigeTest, WithNoTemporaryLevelEveryResetIsRefusedAndItsButtonsLookSo) {
    // Credited before PrestigeLvl is set to 4; afterwards the same call would add 5200 and break
    // the sum of 5005 below.
    GameController::AddMoney(5000);
    GameController::AddDiamond(40);
    prestige().PrestigeLvl = 4;
    prestige().RefreshUI();
    EXPECT_EQ(prestige().ResetButton->color, palette::kDisabled);
    EXPECT_EQ(prestige().DiamondButton->color, palette::kDisabled);
    const PrestigeController* old = &prestige();
    prestige().GetPrestige();
    prestige().GetPrestigeWithDiamond();
    Click("CallWindowButton_Prestige");
    Frames(20);
    // The click goes through the popup's button, which would normally open the confirmation; its
    // scale must stay 0.
    Click("PrestigeController.GetPrestige");  // asks nothing either
    Frames(20);
    EXPECT_EQ(scene().Find("PrestigeConfirmation")->scale.x, 0);
    EXPECT_EQ(&prestige(), old);
    EXPECT_EQ(GameController::curMoney, 5005);
    EXPECT_EQ(GameController::curDiamond, 40);
    EXPECT_EQ(prestige().PrestigeLvl, 4);

    // The first temporary level makes both resets possible.
    prestige().PrestigeTime = 179;
    // The tick that grants the level must also recolor the buttons, as the test does not call
    // RefreshUI again.
    Ticks(1);
    EXPECT_EQ(prestige().ResetButton->color, palette::kGold);
    EXPECT_EQ(prestige().DiamondButton->color, palette::kDiamond);
}

class PrestigeConfirmationTest : public PrestigeTest {
protected:
    void SetUp() override {
        PrestigeTest::SetUp();
        Frames(150);
        // With the 5 starting coins this makes 2000, shown as 2.00K. It comes before PrestigeLvl
        // is set, or the factor 1.02 would change the sum.
        GameController::AddMoney(1995);
        GameController::AddDiamond(12);
        prestige().PrestigeLvl = 2;
        prestige().TempPrestigeLvl = 3;
        prestige().RefreshUI();
        Click("CallWindowButton_Prestige");
        Frames(20);
    }
    float Question() { return scene().Find("PrestigeConfirmation")->scale.x; }
    std::string Text(const char* label) {
        return scene().Find(label)->FindComponent<Label>()->text;
    }
};

TEST_F(PrestigeConfirmationTest, EachResetButtonAsksSayingWhatItTakesAndGives) {
    struct Case {
        const char* button;
        const char* confirm;
    };
    for (Case c : {Case{"PrestigeController.GetPrestige", "PRESTIGE X1.05"},
                   Case{"PrestigeController.GetPrestigeWithDiamond", "PRESTIGE FOR 5"}}) {
        Click(c.button);
        Frames(20);
        EXPECT_EQ(Question(), 1) << c.button;
        EXPECT_EQ(Text("TakesLabel"),
                  "A new start takes\n2.00K coins, 12 diamonds,\n0 weapons and items,\nevery kick "
                  "and coin level,\nenemy level 1 and 0 booster levels.");
        EXPECT_EQ(Text("GivesLabel"),
                  "It banks 3 prestige levels:\nevery coin x1.05 from then on.");
        EXPECT_EQ(Text("ConfirmLabel"), c.confirm);
        Click("PrestigeConfirmation.Cancel");
        Frames(20);
        EXPECT_EQ(Question(), 0);
        EXPECT_EQ(PanelScale(TypeWindow::Prestige), 1);  // the popup stays, the game too
        EXPECT_EQ(prestige().TempPrestigeLvl, 3);
        EXPECT_EQ(GameController::curDiamond, 12);
    }
}

TEST_F(PrestigeConfirmationTest, ConfirmingResetsTheWayThatWasAsked) {
    Click("PrestigeController.GetPrestigeWithDiamond");
    Frames(20);
    const PrestigeController* old = &prestige();
    Click("PrestigeConfirmation.Confirm");
    // 12 - 5 = 7 is visible only until the next frames bring the new scene, so it is checked
    // first.
    EXPECT_EQ(GameController::curDiamond, 7);  // paid, then gone with the reset
    Frames(2);
    ASSERT_NE(&prestige(), old);
    EXPECT_EQ(prestige().PrestigeLvl, 5);
    EXPECT_EQ(Question(), 0);
}

TEST_F(PrestigeConfirmationTest, BackAndATapBesideTheQuestionCancelItFirst) {
    Click("PrestigeController.GetPrestige");
    Frames(20);
    // One press must close just the question on top and leave the popup under it open.
    engine.input().PressBack();
    Frames(20);
    EXPECT_EQ(Question(), 0);
    EXPECT_EQ(PanelScale(TypeWindow::Prestige), 1);
    Click("PrestigeController.GetPrestige");
    Frames(20);
    // Press and release are queued together and handled by the frames that follow. The point lies
    // beside the question, so the tap cancels it without reaching the popup.
    engine.input().AddPointer(PointerEvent::Kind::Press, {20, 1240});
    engine.input().AddPointer(PointerEvent::Kind::Release, {20, 1240});
    Frames(20);
    EXPECT_EQ(Question(), 0);
    EXPECT_EQ(PanelScale(TypeWindow::Prestige), 1);
    EXPECT_EQ(prestige().TempPrestigeLvl, 3);
}

TEST_F(PrestigeTest, APrestigeVideoIsNeverShownAndWouldPayNothing) {
    prestige().TempPrestigeLvl = 2;
    prestige().GetPrestigeWithAds();
    EXPECT_TRUE(ads.shown.empty());
    // Imitates a finished prestige video by setting its type and calling the reward handler
    // directly. The levels must stay unbanked, and the frames would expose a requested reset.
    AdsController::Instance->CurTypeAds = TypeAds::Prestige;
    AdsController::Instance->VideoRewardEnded();
    Frames(2);
    EXPECT_EQ(prestige().PrestigeLvl, 0);
    EXPECT_EQ(prestige().TempPrestigeLvl, 2);
}

}  // namespace
}  // namespace bh::test
