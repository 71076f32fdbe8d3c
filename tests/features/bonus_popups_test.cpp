/*
 * Drives the reward popups, time travel, double speed and rewarded videos in a running game scene,
 * then checks what the player would see and own. A test acts through a controller call or a click
 * on a named node, lets Frames advance the animations, and reads labels, colours, scales or
 * counters. Money, diamonds and the enemy level are shared statics, so tests assign them directly
 * before acting. The order of steps matters, because several expectations rest on state left by
 * the step before.
 */
#include <gtest/gtest.h>

#include "common/ads_controller.h"
#include "core/get_money.h"
#include "features/get_prize.h"
#include "features/time_travel_controller.h"
#include "features/window_get_reward.h"
#include "features/windows_controller.h"
#include "features/x2_speed_controller.h"
#include "scene/art.h"
#include "scene/bonus_icons_art.h"
#include "scene/palette.h"
#include "support/game_fixture.h"

namespace bh::test {
namespace {

using BonusPopupsTest = GameTest;

TEST_F(BonusPopupsTest, TheRewardPopupSaysWhatWasReceivedWithItsUnitWord) {
    WindowGetReward& reward = *WindowGetReward::Instance;
    struct Case {
        TypeReward type;
        double value;
        const char* text;
        const Sprite* icon;
    };
    // Row order matters. The popup is not closed between rows, so the unknown kind has to follow
    // X2Speed for the icon left behind to be the speed icon.
    const Case cases[] = {
        {TypeReward::Coins, 10000, "You get 10.00K Coins", &CoinSprite()},
        {TypeReward::Diamonds, 35, "You get 35 Diamonds", &DiamondSprite()},
        {TypeReward::Spin, 1, "You get 1 Spin", &FortuneWheelIcon()},
        {TypeReward::Spin, 2, "You get 2 Spin", &FortuneWheelIcon()},
        {TypeReward::TimeTrevel, 2128, "You've traveled through time and get 2.13K Coins",
         &TimeTravelIcon()},
        {TypeReward::X2Speed, 60, "You get 60 Seconds", &SpeedIcon()},
        // A kind it does not know keeps the icon and has no unit word.
        {TypeReward(9), 10000, "You get 10.00K ", &SpeedIcon()},
    };
    for (const Case& c : cases) {
        // No frame runs before the checks, so the text and icon must be set inside ShowWindow
        // itself and not by a later update.
        reward.ShowWindow(c.type, c.value);
        EXPECT_EQ(reward.RewardLabel->text, c.text);
        EXPECT_EQ(reward.IcoSprite->sprite, c.icon) << c.text;
    }
    // Half a second at 60 frames per second, enough for the panel to finish growing. The same wait
    // after the click lets it shrink to nothing.
    Frames(30);
    EXPECT_EQ(reward.WindowPanel->scale, Vec3::One());
    Click("WindowGetReward.CloseWindows");
    Frames(30);
    EXPECT_EQ(reward.WindowPanel->scale, (Vec3{0, 0, 0}));
}

TEST_F(BonusPopupsTest, ThePrizePopupShowsItsAmountAndATapDismissesIt) {
    GetPrize& prize = *scene().Find("GameManager")->FindComponent<GetPrize>();
    struct Case {
        TypePrize type;
        int32_t count;
        const char* text;
        Vec2 size;
    };
    // Expected sizes are read from the component's own fields, so a layout change does not break
    // the test. The last row passes a count of 9 but expects the "+2" of the row before it.
    const Case cases[] = {{TypePrize::Money, 1500, "1.50K", prize.MoneyIcoSize},
                          {TypePrize::Diamond, 5, "+5", prize.DiamondIcoSize},
                          {TypePrize::TimeTravel, 60, "+60 sec.", prize.OtherIcoSize},
                          {TypePrize::FreeSpin, 2, "+2", prize.OtherIcoSize},
                          {TypePrize(7), 9, "+2", prize.OtherIcoSize}};  // left as it was
    for (const Case& c : cases) {
        prize.OpenWindow(c.type, c.count);
        EXPECT_EQ(prize.MainLabel->text, c.text);
        EXPECT_EQ(prize.MainIco->node().size, c.size) << c.text;
    }
    // The window's growth and the darkening of the screen behind it must both have finished before
    // their end values are compared.
    Frames(70);
    EXPECT_EQ(prize.MainWindow->node().scale, Vec3::One());
    EXPECT_EQ(prize.Blackscreen->color, prize.ColorBlackscreen);
    Click("GetPrize");
    Frames(30);
    EXPECT_EQ(prize.MainWindow->node().scale, (Vec3{0, 0, 0}));
    EXPECT_EQ(prize.Blackscreen->color.a, 0.0f);
    EXPECT_FALSE(prize.Blackscreen->takesTouches);  // the game behind takes taps again
}

TEST_F(BonusPopupsTest, TimeTravelPaysTheAmountShownWhenItsPopupOpened) {
    TimeTravelController& travel = *TimeTravelController::Instance;
    GameController::curMoney = 0;
    travel.GetReward();  // never opened: nothing worked out yet
    EXPECT_EQ(GameController::curMoney, 0.0);

    Click("CallWindowButton_TimeTravel");
    // The amount is fixed when the popup opens: 8 * 266 = 2128, which the label shortens to 2.13K.
    // GetReward later pays the full 2128, not the rounded figure.
    EXPECT_EQ(travel.tempReward, 8 * 266.0);
    EXPECT_EQ(travel.ValueLabel->text, "YOU GOT \n <color=#FFD340><size=23> 2.13K </size></color>");
    EnemyController::LvlEnemy = 30;  // the enemy moved on while the video played
    Frames(30);
    travel.GetReward();
    EXPECT_EQ(GameController::curMoney, 2128.0);
    Frames(30);
    // Paying also closes the popup, with no separate close call.
    EXPECT_EQ(WindowsController::Instance->PanelOf(TypeWindow::TimeTravel)->node().scale.x, 0.0f);
}

TEST_F(BonusPopupsTest, DoubleSpeedStacksShowsItsBarAndEndsExactlyWhenItRunsOut) {
    X2SpeedController& speed = *X2SpeedController::Instance;
    // One diamond short of the price of five: neither the diamonds nor the time scale may change.
    GameController::curDiamond = 4;
    speed.GetSpeedWithDiamonds();
    EXPECT_EQ(GameController::curDiamond, 4);
    EXPECT_EQ(engine.time().scale, 1.0f);

    GameController::curDiamond = 5;
    speed.GetSpeedWithDiamonds();
    EXPECT_EQ(GameController::curDiamond, 0);
    // Activations add up instead of restarting the count: 60 s from the diamonds plus 60 s here
    // leaves 120 s.
    speed.GetReward();  // a second activation, as a video would bring
    EXPECT_EQ(engine.time().scale, 2.0f);
    Frames(1);
    // A full bar stands for 180 s, so 120 s fills two thirds. The tolerance covers the one frame
    // already drained, about 0.033 / 180 = 0.0002.
    EXPECT_NEAR(speed.FillAmountSpeed->fillAmount, 120.0f / 180, 1e-3f);
    // Two activations: 120 s of game time, a minute of real time.
    int frames = 0;
    // The frame cap ends the loop if double speed fails to run out, so the test fails instead of
    // hanging.
    while (engine.time().scale == 2 && frames < 10000) {
        Frames(1);
        ++frames;
    }
    // 120 s of game time at scale 2 takes 60 s of real time, or 3600 frames. One frame ran before
    // counting began, hence the tolerance of one.
    EXPECT_NEAR(frames, 60 * 60, 1);
    EXPECT_LE(speed.CurrentCountSpeed, 0);
    EXPECT_EQ(speed.SpeedKofX2, 1.0f);

    speed.AddSpeed();  // fills a third of the bar and drains at normal speed
    Frames(1);
    EXPECT_EQ(engine.time().scale, 1.0f);
    EXPECT_NEAR(speed.FillAmountSpeed->fillAmount, 1.0f / 3, 1e-2f);
    Frames(60 * 60);
    // At normal speed 60 s needs all 3600 frames. The allowance is slightly more than one frame of
    // 1/60 s and absorbs rounding.
    EXPECT_LE(speed.CurrentCountSpeed, 0.02f);
}

TEST_F(BonusPopupsTest, AVideoPaysOnlyThePurposeItWasAskedFor) {
    AdsController& ads_controller = *AdsController::Instance;
    ads.ready = false;
    X2SpeedController::Instance->GetSpeedWithAds();
    EXPECT_TRUE(ads.shown.empty());
    // The purpose is stored even though no video could be shown.
    EXPECT_EQ(ads_controller.CurTypeAds, TypeAds::x2Speed);  // remembered all the same

    ads.ready = true;
    X2SpeedController::Instance->GetSpeedWithAds();
    EXPECT_EQ(ads.shown, std::vector<std::string>{"rewardedVideo"});
    ads_controller.VideoRewardEnded();
    EXPECT_EQ(X2SpeedController::Instance->CurrentCountSpeed, 60.0f);

    // Asking for another purpose replaces x2Speed. The video that ends next must therefore add no
    // second 60 s, and it pays no coins either.
    ads_controller.ShowVideo(TypeAds::Prestige);
    const double coins = GameController::curMoney;
    ads_controller.VideoRewardEnded();
    EXPECT_EQ(X2SpeedController::Instance->CurrentCountSpeed, 60.0f);
    EXPECT_EQ(GameController::curMoney, coins);
}

TEST_F(BonusPopupsTest, ButtonsThatCannotActLookDisabledAndAVideoOnItsWaySaysItLoads) {
    WindowsController::Instance->OpenWindow(TypeWindow::X2_Speed);
    Node& video_button = *scene().Find("X2SpeedController.GetSpeedWithAds");
    Image& diamonds =
        *scene().Find("X2SpeedController.GetSpeedWithDiamonds")->FindComponent<Image>();
    Image& video = *video_button.FindComponent<Image>();
    Label& caption = *video_button.Child(0).FindComponent<Label>();
    GameController::curDiamond = 4;
    ads.ready = false;
    // No call announces the new diamond count or video state, so the buttons have to pick both up
    // while frames run.
    Frames(3);  // the popup has begun to grow
    EXPECT_EQ(diamonds.color, palette::kDisabled);
    // A video that is not ready keeps its button in the normal colour and changes the caption
    // instead, unlike the diamond button, which turns to the disabled colour.
    EXPECT_EQ(video.color, palette::kSuccess);
    EXPECT_EQ(caption.text, "LOADING\u2026");
    GameController::curDiamond = 5;
    ads.ready = true;
    Frames(1);
    EXPECT_EQ(diamonds.color, palette::kDiamond);
    EXPECT_EQ(caption.text, "FREE");
}

}  // namespace
}  // namespace bh::test
