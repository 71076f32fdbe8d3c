/*
 * Checks the tapped coin that pays money and can be upgraded: its price and yield formulas, the
 * credit and flying coins of a tap, the rules for buying a level, the shake of the button, and
 * what survives a restart. Upgrades spend GameController's money, and the labels show the price
 * and yield of the current level through the short number format.
 */
#include "core/get_money.h"

#include <cmath>

#include "common/pref_texts.h"
#include "core/coin.h"
#include "features/prestige_controller.h"
#include "support/game_fixture.h"

namespace bh::test {
namespace {

class GetMoneyTest : public GameTest {
protected:
    // Looked up on each call, so after a restart it gives the new scene's producer and not the old
    // one.
    GetMoney& producer() { return *GetMoney::Instance; }
    Node& coin() { return producer().coinButton->node(); }
    // Counts the direct children of the centre node that carry a Coin; each comparison adds 0 or
    // 1.
    int CoinsInFlight() {
        int coins = 0;
        for (size_t i = 0; i < ui().center->ChildCount(); ++i)
            coins += ui().center->Child(i).FindComponent<Coin>() != nullptr;
        return coins;
    }
};

TEST(GetMoneyFormulas, PricesAndYieldsFollowTheTableAndALevelCosts250Taps) {
    struct Case {
        int lvl;
        double price, yield;
    };
    // The price is 500 times 2 to the level and the yield is 2 to the level plus one, so both
    // double and their ratio stays at 250.
    const Case cases[] = {{0, 500, 2},
                          {1, 1000, 4},
                          {2, 2000, 8},
                          {3, 4000, 16},
                          {5, 16000, 64},
                          {10, 512000, 2048},
                          {119, 500 * std::ldexp(1.0, 119), std::ldexp(1.0, 120)}};
    for (const Case& c : cases) {
        // Prices are floats. At level 119 the price is about 3.32e38, just under the largest float
        // of about 3.40e38; one more doubling overflows to infinity.
        EXPECT_EQ(GetMoney::Price(c.lvl), static_cast<float>(c.price)) << c.lvl;
        EXPECT_EQ(GetMoney::Yield(c.lvl), c.yield) << c.lvl;
        EXPECT_FLOAT_EQ(GetMoney::Price(c.lvl) / GetMoney::Yield(c.lvl), 250) << c.lvl;
    }
    // The last finite price buys level 120; from there on nothing can be bought.
    EXPECT_TRUE(std::isinf(GetMoney::Price(120)));
    EXPECT_EQ(GetMoney::HighestLevel(), 120);
}

TEST_F(GetMoneyTest, AFreshTapPaysTwoTimesThePrestigeMultiplierWithTwoCoins) {
    EXPECT_EQ(producer().Lvl, 0);
    EXPECT_EQ(producer().costUpgradeLabel->text, "UPGRADE \n $500");
    EXPECT_EQ(producer().HowMuchLabel->text, "+ 2");
    Frames(1);
    struct Case {
        int prestige;
        double credited;
    };
    for (Case c : {Case{0, 2}, Case{50, 3}}) {
        PrestigeController::Instance->PrestigeLvl = c.prestige;
        double before = GameController::curMoney;
        // Coins of the previous tap may still be flying, so the difference is what counts.
        int flying = CoinsInFlight();
        Click("GetMoney.ClickGetMoney");
        EXPECT_DOUBLE_EQ(GameController::curMoney - before, c.credited) << c.prestige;
        EXPECT_EQ(CoinsInFlight() - flying, 2) << c.prestige;
    }
}

TEST_F(GetMoneyTest, AnUpgradeNeedsStrictlyMoreCoinsAndSavesLevelWithCoinsAtOnce) {
    struct Case {
        double coins;
        int lvl;
        double left;
    };
    // Exactly 500 is refused, which leaves the second case at level 0 with the same price. What is
    // left is written as a subtraction because 500.01 - 500 in doubles is not exactly 0.01.
    for (Case c : {Case{500, 0, 500}, Case{500.01, 1, 500.01 - 500}}) {
        GameController::curMoney = c.coins;
        Click("GetMoney.Upgrade");
        EXPECT_EQ(producer().Lvl, c.lvl) << c.coins;
        EXPECT_DOUBLE_EQ(GameController::curMoney, c.left) << c.coins;
    }
    EXPECT_EQ(producer().costUpgradeLabel->text, "UPGRADE \n $1.00K");
    EXPECT_EQ(producer().HowMuchLabel->text, "+ 4");
    // Saved with the coins it took, before any pause or quit.
    PrefMap saved = prefsBackend.ReadSaved();
    EXPECT_EQ(std::get<int32_t>(saved.at("GetMoneyLvl")), 1);
    // The saved text keeps fifteen digits and the remainder is inexact, hence a tolerance.
    EXPECT_NEAR(*ParseMoneyText(std::get<std::string>(saved.at("curMoney"))), 0.01, 1e-12);

    double before = GameController::curMoney;
    producer().ClickGetMoney();
    EXPECT_DOUBLE_EQ(GameController::curMoney - before, 4);
}

TEST_F(GetMoneyTest, AtTheLastLevelThePriceReadsInfiniteAndNothingIsBought) {
    producer().Lvl = 119;
    // Far more than any finite price, so the refusal of the second upgrade comes from the infinite
    // price and not from a lack of money.
    GameController::curMoney = 1e300;
    producer().Upgrade();
    EXPECT_EQ(producer().Lvl, 120);
    producer().Upgrade();
    EXPECT_EQ(producer().Lvl, 120);
    EXPECT_EQ(producer().costUpgradeLabel->text, "UPGRADE \n $InfinitySx");
}

TEST_F(GetMoneyTest, RapidTapsShakeTheCoinVisiblyAndItComesBackToRest) {
    float widest = 0;
    for (int tap = 0; tap < 3; ++tap) {
        // Taps come three frames apart, so each new punch starts while the last one is still being
        // settled. The widest swing is kept over all nine frames because the scale may be near 1
        // in a single one.
        producer().ClickGetMoney();
        for (int frame = 0; frame < 3; ++frame) {
            Frames(1);
            widest = std::max(widest, std::abs(coin().scale.x - 1));
        }
    }
    EXPECT_GT(widest, 0.05f);  // the settle back does not swallow the punch
    Frames(45);                // the last punch and its settle
    // An exact comparison: rounding left over from overlapping punches would build up tap after
    // tap.
    EXPECT_EQ(coin().scale, Vec3::One());
}

TEST_F(GetMoneyTest, TheLevelComesBackAfterARestartAndTheOldOneStopsRedrawing) {
    producer().Lvl = 3;
    Restart();
    EXPECT_EQ(producer().Lvl, 3);
    EXPECT_EQ(producer().HowMuchLabel->text, "+ 16");
    // Raises the refresh event. A producer from before the restart that was still subscribed would
    // be called here with its labels gone.
    GameController::AddMoney(1);  // only the new scene's producer hears it
    EXPECT_EQ(producer().costUpgradeLabel->text, "UPGRADE \n $4.00K");
}

}  // namespace
}  // namespace bh::test
