#include "shop/booster_ui_container.h"

#include "common/pref_texts.h"
#include "core/float_math.h"
#include "core/formatting_num.h"
#include "core/game_controller.h"
#include "core/sound_controller.h"
#include "platform/scene/engine.h"
#include "shop/booster_controller.h"
#include "shop/buy_amount.h"
#include "shop/buy_button.h"

namespace bh {

void BoosterUiContainer::DeclareOffers(OffersOf<BoosterUiContainer>& offers) {
    offers.Named("BoosterUiContainer")
        .Id(&BoosterUiContainer::EntryId)
        .Operation("UpgradeMe", &BoosterUiContainer::UpgradeMe)
        .Operation("RefreshUI", &BoosterUiContainer::RefreshUI)
        .Operation("LoadPrefs", &BoosterUiContainer::LoadPrefs)
        .Saves(&BoosterUiContainer::WritePrefs);
}

// Level 0 costs 5191.1494, level 1 about 5866 and level 2 about 6629. Single precision overflows
// to infinity at high levels, and HighestLevel rests on that.
float BoosterUiContainer::Price(int32_t level) {
    return FloatPow(1.13f, static_cast<float>(level)) * 5191.1494f;
}

int32_t BoosterUiContainer::HighestLevel() {
    return FirstLevelPricedInfinite(Price);
}

const char* BoosterUiContainer::DisplayName(TypeBooster type) {
    switch (type) {
        case TypeBooster::MoreCoin:
            return "More Coins";
        case TypeBooster::SwordUpgrade:
            return "Sword Mastery";
        case TypeBooster::HammerUpgrade:
            return "Hammer Mastery";
        case TypeBooster::SpearUpgrade:
            return "Spear Mastery";
    }
    return "";
}

// These texts serve as the entry id and as the tail of the storage key, so changing one loses the
// level saved under it.
const char* BoosterUiContainer::TypeName(TypeBooster type) {
    switch (type) {
        case TypeBooster::MoreCoin:
            return "MoreCoin";
        case TypeBooster::SwordUpgrade:
            return "SwordUpgrade";
        case TypeBooster::HammerUpgrade:
            return "HammerUpgrade";
        case TypeBooster::SpearUpgrade:
            return "SpearUpgrade";
    }
    return "";
}

// Null when no BoosterController is published; then Level reads 0 and BuyLevel refuses.
int32_t* BoosterUiContainer::LevelField() const {
    BoosterController* boosters = BoosterController::Instance;
    if (!boosters) return nullptr;
    switch (CurTypeBooster) {
        case TypeBooster::MoreCoin:
            return &boosters->LvlMoreCoin;
        case TypeBooster::SwordUpgrade:
            return &boosters->LvlSwordUpgrade;
        case TypeBooster::HammerUpgrade:
            return &boosters->LvlHammerUpgrade;
        case TypeBooster::SpearUpgrade:
            return &boosters->LvlSpearUpgrade;
    }
    return nullptr;
}

int32_t BoosterUiContainer::Level() const {
    const int32_t* level = LevelField();
    return level ? *level : 0;
}

std::string BoosterUiContainer::Key() const {
    return std::string("BoosterUiContainer_lvl_") + TypeName(CurTypeBooster);
}

bool BoosterUiContainer::CanBuyNow() const {
    return LevelField() && GetCost() < GameController::curMoney;
}

double BoosterUiContainer::GetCost() const {
    const int32_t level = Level();
    // The power is computed again only when the level differs from the one the kept price belongs
    // to.
    if (costOf_.Changed(level)) cost_ = static_cast<double>(Price(level));
    return cost_;
}

// The texts change with the level and, under ten or as many as the coins pay for, with
// what a press buys; the colours follow the coins.
void BoosterUiContainer::RefreshUI() {
    const int most = BuyAmount::LevelsPerPress();
    const PressPreview::Buys buys = most == 1 ? PressPreview::Buys{1, GetCost()}
                                              : preview_.Reckon(int(CurTypeBooster), Level(), most,
                                                                GameController::curMoney, Price);
    if (shown_.Changed(Level(), FormattingNum::notation, most, buys)) {
        buy_label->text = most == 1 ? "Upgrade \n $" + FormattingNum::Get(GetCost())
                                    : PressPreview::ButtonText("Upgrade", "", buys);
        level_label->text = "Current lvl. " + std::to_string(Level());
    }
    ShowAffordable(*buy_button, *buy_label, {buy_button_active_color, buy_button_nonActive_color},
                   !(GetCost() > GameController::curMoney));
}

void BoosterUiContainer::UpgradeMe() {
    // With Ten chosen, level 0 and 12000 coins, 5191.15 and 5866.00 are paid and 942.85 is left;
    // the third price, about 6629, is refused and bought ends at 2.
    int bought = 0;
    while (bought < BuyAmount::LevelsPerPress() && BuyLevel()) ++bought;
    if (bought > 0) {
        SoundController::Request(SoundController::SoundType::Buy);
    }
    PlayPressAnimation(*this, buy_button->node());
    engine().prefs().Save();
}

bool BoosterUiContainer::BuyLevel() {
    // Taken before the level rises; afterwards GetCost would return the next level's price.
    double price = GetCost();
    int32_t* level = LevelField();
    // An infinite price fails this test whatever the balance, so buying stops there.
    if (!level || !(price < GameController::curMoney)) return false;
    *level += 1;
    GameController::SubtractMoney(price);
    return true;
}

void BoosterUiContainer::LoadPrefs() {
    // Read from the row's own key, such as "BoosterUiContainer_lvl_MoreCoin"; this value is
    // separate from the one Level returns.
    lvl = ReadCountPref(engine().prefs(), Key(), 0, 0, HighestLevel(), engine().log());
}

void BoosterUiContainer::WritePrefs() {
    if (keyOf_.Changed(CurTypeBooster)) levelKept_.Rename(Key());
    levelKept_.Write(engine().prefs(), lvl);
}

void BoosterUiContainer::OnStart() {
    LoadPrefs();
    RefreshUI();
    refresh_ = GameController::OnRefreshMoneyReceived.Subscribe([this] { RefreshUI(); });
}

}  // namespace bh
