// Buying currency packs through brukhold sim's local store: connecting, confirming,
// cancelling, restoring, and a purchase that survives a crash right after it.
#include <gtest/gtest.h>

#include <algorithm>

#include <nlohmann/json.hpp>

#include "support/sim_process.h"
#include "support/temp_dir.h"

namespace bh::test {
namespace {

const std::string kOpenPacks =
    "click CallWindowButton_Shop\nwait 1\nclick CategoryButton_4\nwait 0.5\n";

// True if `line` occurs anywhere within one of the log's lines, so callers need only give the
// telling part. `log` must be an array of strings, or the conversion throws.
bool Logged(const nlohmann::json& log, const std::string& line) {
    const auto lines = log.get<std::vector<std::string>>();
    return std::any_of(lines.begin(), lines.end(),
                       [&](const std::string& l) { return l.find(line) != std::string::npos; });
}

TEST(Store, APackShowsItsPriceAndItsConfirmedPurchaseIsCreditedAndKept) {
    TempDir dir;
    const std::vector<std::string> args{"--data", dir.path().string()};
    auto lines = SimAnswers(2,
                            kOpenPacks +
                                "label InAppBuyButton_diamondPack1/priceLabel\n"
                                "click InAppBuyButton_diamondPack1\nframes 1\nstate\nkill\n",
                            args);
    EXPECT_EQ(lines[0]["text"], "$1.99");
    EXPECT_EQ(lines[1]["diamonds"], 150);
    // Killed at once: the purchase was kept before the store heard it was complete.
    auto again = JsonLines(RunSim("state\nquit\n", args).out);
    ASSERT_EQ(again.size(), 1u);
    EXPECT_EQ(again[0]["diamonds"], 150);
}

TEST(Store, ARefusedConnectionACancelAndAFailureCreditNothing) {
    struct Case {
        const char* setup;
        const char* logged;
    };
    const Case cases[] = {{"store connect off\n", "OnInitializeFailed"},
                          {"store answer cancel\n", "PurchaseFailureReason: UserCancelled"},
                          {"store answer fail\n", "PurchaseFailureReason: PaymentDeclined"}};
    for (const Case& c : cases) {
        // The setup line comes first, so the store already behaves that way when the packs are
        // opened and clicked. The answers are the label, the state and the log, in that order.
        auto r = RunSim(std::string(c.setup) + kOpenPacks +
                        "label InAppBuyButton_coinsPack1/priceLabel\n"
                        "click InAppBuyButton_coinsPack1\nframes 1\nstate\nlog\n");
        ASSERT_EQ(r.status, 0) << r.err;
        auto lines = JsonLines(r.out);
        ASSERT_EQ(lines.size(), 3u) << r.out;
        // 5 is what a new game starts with, so an unchanged count means no coins were credited.
        EXPECT_EQ(lines[1]["coins"], 5.0) << c.setup;
        EXPECT_TRUE(Logged(lines[2]["log"], c.logged)) << c.setup;
        // The purchase was begun in each case, even without a connection, so the missing coins are
        // not due to a click that went astray.
        EXPECT_TRUE(Logged(lines[2]["log"], "start buy")) << c.setup;
    }
    // Without a connection the price is the button's own text.
    auto r =
        RunSim("store connect off\n" + kOpenPacks + "label InAppBuyButton_coinsPack1/priceLabel\n");
    EXPECT_EQ(JsonLines(r.out)[0]["text"], "BUY");
}

// The same click fails before the drag and works after it, which shows that the pack's place in
// the list decides and not the pack itself.
TEST(Store, APackOutsideTheListsVisiblePartIsNoClickUntilADragBringsItIn) {
    auto hidden = RunSim(kOpenPacks + "click InAppBuyButton_megapack\n");
    EXPECT_EQ(hidden.status, 2);
    EXPECT_NE(hidden.err.find("line 5: 'InAppBuyButton_megapack' lies outside the visible part "
                              "of the scroll view 'ShopList'"),
              std::string::npos)
        << hidden.err;
    // The drag moves the list by -700 vertically, and the wait gives it time to settle before the
    // click.
    auto dragged = RunSim(kOpenPacks +
                          "drag ShopList 0 -700\nwait 0.5\nclick InAppBuyButton_megapack\n"
                          "frames 2\nstate\n");
    ASSERT_EQ(dragged.status, 0) << dragged.err;
    // The 5 coins of a new game plus the 100000000 of the pack.
    EXPECT_EQ(JsonLines(dragged.out).at(0)["coins"], 100000005.0);
}

// The locale changes how the price is written, with a decimal comma and the sign last, but not its
// currency.
TEST(Store, RestoringSaysThisPlatformHasNoneAndPricesFollowTheCulture) {
    auto r = RunSim(kOpenPacks +
                        "label InAppBuyButton_megapack/priceLabel\n"
                        "call InAppManager.RestoreClick\nlog\n",
                    {"--locale", "de_DE.UTF-8"});
    auto lines = JsonLines(r.out);
    ASSERT_EQ(lines.size(), 2u) << r.out;
    EXPECT_EQ(lines[0]["text"], "49,99 $");
    EXPECT_TRUE(
        Logged(lines[1]["log"],
               "RestorePurchases FAIL. Not supported on this platform. Current = LinuxPlayer"));
}

}  // namespace
}  // namespace bh::test
