#include "shop/buy_amount.h"

#include <regex>

#include <nlohmann/json.hpp>

#include "core/formatting_num.h"
#include "shop/booster_controller.h"
#include "shop/booster_ui_container.h"
#include "shop/upgrade_container.h"
#include "support/game_fixture.h"
#include "support/sim_process.h"

namespace bh::test {
namespace {

// What a run ends with: the game's state but its clock, and the saved store.
struct Outcome {
    nlohmann::json state;
    nlohmann::json saved;
    long interstitials = 0;
};

// Runs one script in its own process and reads back three JSON lines, for state, saved and log in
// that order. Any other number of lines gives an empty outcome, which keeps the indexing below in
// range.
Outcome Played(const std::string& presses) {
    // 10^9 coins from the developer key, then the presses; the interstitial of the eighth
    // kick press ends in the next frame.
    auto r = RunSim("key press 1\nframes 1\n" + presses + "frames 1\nstate\nsaved\nlog\n");
    EXPECT_EQ(r.status, 0) << r.err;
    auto lines = JsonLines(r.out);
    if (lines.size() != 3) return {};
    Outcome o{lines[0], lines[1]["saved"], 0};
    // The selected amount differs between the runs by design, so it is left out of the comparison.
    o.state.erase("buyAmount");
    for (const auto& line : lines[2]["log"]) o.interstitials += line == "showResult " ? 1 : 0;
    return o;
}

std::string Repeat(const std::string& line, int times) {
    std::string lines;
    for (int i = 0; i < times; ++i) lines += line + "\n";
    return lines;
}

TEST(BuyAmount, TenAndMaxBuyExactlyWhatTenAndNSinglePressesBuy) {
    const std::string kick = "call UpgradeContainer[0].Upgrade";
    const std::string booster = "call BoosterUiContainer[SwordUpgrade].UpgradeMe";
    Outcome ten = Played("call BuyAmount.SelectTen\n" + kick + "\n" + booster + "\n");
    Outcome singles = Played(Repeat(kick, 10) + Repeat(booster, 10));
    EXPECT_EQ(ten.state, singles.state);
    EXPECT_EQ(ten.saved, singles.saved);
    // The eighth, ninth and tenth level each ask, but the first showing is still open when the
    // others come, so a single result is logged.
    EXPECT_EQ(ten.interstitials, 1);  // one showing at a time
    // Kicks start at level 1, so ten levels end at 11.
    EXPECT_EQ(ten.state["kicks"][0]["lvl"], 11);

    Outcome max = Played("call BuyAmount.SelectMax\n" + kick + "\n" + booster + "\n");
    // The kick level counts from 1 and the booster level from 0, which is why one is subtracted
    // here and not below.
    const int kick_levels = max.state["kicks"][0]["lvl"].get<int>() - 1;
    const int booster_levels = max.state["boosters"]["SwordUpgrade"].get<int>();
    ASSERT_GT(kick_levels, 100);
    ASSERT_GT(booster_levels, 10);
    // One press more than the levels bought, for each of the two. The kick goes first in both
    // runs, since the booster can spend just what the kick leaves over.
    Outcome n = Played(Repeat(kick, kick_levels + 1) + Repeat(booster, booster_levels + 1));
    EXPECT_EQ(max.state, n.state);  // and the press after the last paid one buys nothing
    EXPECT_EQ(max.saved, n.saved);
    // The price at the level reached is that of the next level, so the coins left must fall short
    // of it.
    EXPECT_LT(max.state["coins"].get<double>(), UpgradeContainer::Price(0, kick_levels + 1));
}

class BuyAmountTest : public GameTest {};

TEST_F(BuyAmountTest, EveryLevelOfAPressCountsTowardsInterstitialsAndThePressSavesOnce) {
    GameController::AddMoney(1e9);
    auto& kick = *static_cast<UpgradeContainer*>(ui().allGunContainers[0].get());
    BuyAmount::Instance->SelectTen();
    // Taken after the switch was set, so that the comparison below counts the commits of the press
    // alone.
    size_t saves = prefsBackend.commits();
    kick.Upgrade();
    EXPECT_EQ(kick.lvl, 11);
    EXPECT_EQ(kick.countAdsUpgrade(), 10);
    // The ads of this fixture record every request, unlike the simulator run above, where one
    // showing blocks the next.
    EXPECT_EQ(ads.shown.size(), 3u);  // the eighth, ninth and tenth level asked
    EXPECT_EQ(prefsBackend.commits(), saves + 1);
}

TEST_F(BuyAmountTest, TheSwitchShowsWithTheKicksAndTheBoostersOnly) {
    Click("CallWindowButton_Shop");
    Frames(20);
    Node& row = *scene().Find("Shop/BuyAmount");
    struct Case {
        const char* tab;
        bool shown;
    };
    for (Case c : {Case{"CategoryButton_1", false}, Case{"CategoryButton_3", true},
                   Case{"CategoryButton_4", false}, Case{"CategoryButton_0", true}}) {
        Click(c.tab);
        Frames(1);
        EXPECT_EQ(row.activeFlag(), c.shown) << c.tab;
    }
    Click("BuyAmount.SelectMax");
    // Max is no separate mode but a limit too high to reach, so the coins end the buying.
    EXPECT_EQ(BuyAmount::LevelsPerPress(), INT_MAX);
    Click("BuyAmount.SelectOne");
    EXPECT_EQ(BuyAmount::LevelsPerPress(), 1);
}

// Under ×10 and Max a row's button says what its press buys: "Upgrade ×N \n $ T". With
// coins for none it says what the press buys once they are there: ten levels, or one.
TEST_F(BuyAmountTest, EveryRowSaysTheLevelsAndThePriceItsPressPaysAndThePressPaysThat) {
    auto& kick = *static_cast<UpgradeContainer*>(ui().allGunContainers[0].get());
    auto& booster =
        *scene().Find("BoosterUiContainer_SwordUpgrade")->FindComponent<BoosterUiContainer>();
    int32_t& booster_level = BoosterController::Instance->LvlSwordUpgrade;
    struct Row {
        const char* name;
        Label* label;
        std::function<int()> level;
        std::function<double()> price;  // of the next level
        std::function<void()> press;
    };
    const Row rows[] = {
        {"kick", kick.buy_label.get(), [&] { return kick.lvl; }, [&] { return kick.GetCost(); },
         [&] { kick.Upgrade(); }},
        {"booster", booster.buy_label.get(), [&] { return int(booster_level); },
         [&] { return booster.GetCost(); }, [&] { booster.UpgradeMe(); }},
    };
    // A level costs 13 % more than the one before.
    struct Case {
        void (BuyAmount::*select)();
        double prices;  // the coins, in prices of the next level
        int levels;     // what the press buys, or -1 for some dozens
        int says;       // the levels the button names when the press buys none
    };
    const Case cases[] = {
        {&BuyAmount::SelectTen, 1e6, 10, 0}, {&BuyAmount::SelectTen, 2.5, 2, 0},
        {&BuyAmount::SelectMax, 1e4, -1, 0}, {&BuyAmount::SelectTen, 0.5, 0, 10},
        {&BuyAmount::SelectMax, 0.5, 0, 1},
    };
    const std::regex said(R"(^(Upgrade) \xC3\x97(\d+) \n \$ ?(\S+)$)");
    for (const Row& row : rows) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(row.name) + " with " + std::to_string(c.prices));
            const double coins = c.prices * row.price();
            GameController::curMoney = coins;
            (BuyAmount::Instance->*c.select)();
            std::smatch parts;
            const std::string text = row.label->text;
            ASSERT_TRUE(std::regex_match(text, parts, said)) << text;
            const int named = std::stoi(parts[2]);
            const int before = row.level();
            row.press();
            const int bought = row.level() - before;
            const double spent = coins - GameController::curMoney;
            if (c.levels == 0) {
                EXPECT_EQ(bought, 0);
                EXPECT_EQ(named, c.says);
                continue;
            }
            if (c.levels > 0) EXPECT_EQ(bought, c.levels);
            if (c.levels < 0) EXPECT_GT(bought, 24);
            EXPECT_EQ(named, bought);
            EXPECT_EQ(parts[3], FormattingNum::Get(spent));
        }
    }
}

}  // namespace
}  // namespace bh::test
