#include "core/get_money.h"

#include "common/class_wide_state.h"
#include "common/pref_texts.h"
#include "core/bonuses.h"
#include "core/float_math.h"
#include "core/formatting_num.h"
#include "core/game_controller.h"
#include "core/sound_controller.h"
#include "core/ui_controller.h"
#include "platform/scene/engine.h"
#include "platform/scene/state_writer.h"

namespace bh {

Published<GetMoney> GetMoney::Instance;

namespace {
const ClassWideFields kClassWide{GetMoney::Instance};
constexpr const char* kLvlKey = "GetMoneyLvl";

// The press: a quick shake of the scale, then a slow settle back to the rest size.
constexpr float kPunchStrength = 0.2f;
constexpr float kPunchSeconds = 0.1f;
constexpr int kPunchVibrato = 10;
constexpr float kPunchElasticity = 1.0f;
constexpr float kSettleSeconds = 0.5f;
}  // namespace

void GetMoney::DeclareOffers(OffersOf<GetMoney>& offers) {
    offers.Named("GetMoney")
        .Operation("ClickGetMoney", &GetMoney::ClickGetMoney)
        .Operation("Upgrade", &GetMoney::Upgrade)
        .Operation("UpdateUI", &GetMoney::UpdateUI)
        .Operation("LoadPrefs", &GetMoney::LoadPrefs)
        .Saves(&GetMoney::WritePrefs)
        .State(&GetMoney::WriteState);
}

void GetMoney::WriteState(StateWriter& out) const {
    out.Object("manual", [&] { out.Write("level", Lvl); });
}

float GetMoney::Price(int32_t lvl) {
    return FloatPow(2.0f, static_cast<float>(lvl)) * 500.0f;
}

float GetMoney::Yield(int32_t lvl) {
    return FloatPow(2.0f, static_cast<float>(lvl) + 1.0f);
}

int32_t GetMoney::HighestLevel() {
    return FirstLevelPricedInfinite(Price);
}

double GetMoney::TapPays() const {
    return HowMuchGet() * EarnedCoinFactor();
}

void GetMoney::ClickGetMoney() {
    // A new tween of the scale takes over the one running there, so the settle back waits
    // for the punch to end instead of starting beside it and cutting it off. A tap during
    // either shakes the button from where it is, and the settle always ends at rest.
    engine().tweens().BounceScale(coinButton->node(), Vec3::One() * kPunchStrength, kPunchSeconds,
                                  kPunchVibrato, kPunchElasticity,
                                  BoundCall(*this, &GetMoney::SettleButton));
    UiController::AddMoney(TapPays(), coinButton->node().WorldPosition());
}

void GetMoney::SettleButton() {
    engine().tweens().Scale(coinButton->node(), Vec3::One(), {kSettleSeconds});
}

void GetMoney::Upgrade() {
    double price = GetPriceUpgrade();
    if (GameController::curMoney > price) {
        GameController::SubtractMoney(price);
        Lvl += 1;
        // The level is kept with the coins it took: a crash after a later purchase's save
        // must not keep the spent coins and lose the level.
        engine().prefs().Save();
        SoundController::Request(SoundController::SoundType::Upgrade);
    }
    UpdateUI();
}

void GetMoney::UpdateUI() {
    // The texts are made again only when their numbers change.
    if (priceShown_.Changed(GetPriceUpgrade(), FormattingNum::notation))
        costUpgradeLabel->text = "UPGRADE \n $" + FormattingNum::Get(GetPriceUpgrade());
    if (paysShown_.Changed(TapPays(), FormattingNum::notation))
        HowMuchLabel->text = "+ " + FormattingNum::Get(TapPays());
    if (upgradeButton)
        upgradeButton->color = GetPriceUpgrade() > GameController::curMoney ? upgradeNonActiveColor
                                                                            : upgradeActiveColor;
}

void GetMoney::LoadPrefs() {
    Lvl = ReadCountPref(engine().prefs(), kLvlKey, 0, 0, HighestLevel(), engine().log());
}

void GetMoney::WritePrefs() {
    engine().prefs().WriteInt(kLvlKey, Lvl);
}

void GetMoney::OnStart() {
    refresh_ = GameController::OnRefreshMoneyReceived.Subscribe([this] { UpdateUI(); });
    LoadPrefs();
    UpdateUI();
}

}  // namespace bh
