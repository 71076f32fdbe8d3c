#include "shop/upgrade_container.h"

#include <string>

#include "common/ads_controller.h"
#include "common/pref_texts.h"
#include "core/float_math.h"
#include "core/formatting_num.h"
#include "core/game_controller.h"
#include "core/sound_controller.h"
#include "core/ui_controller.h"
#include "platform/scene/engine.h"
#include "platform/scene/state_writer.h"
#include "shop/buy_amount.h"

namespace bh {

float UpgradeContainer::Damage(int id, int n) {
    // Ids count from 0, hence id + 1. Entry 1 at level 5 has base 10 and deals about 64.
    float base = static_cast<float>((id + 1) * n);
    return FloatPow(FloatPow(base, 1.13f), 1.6f);
}

float UpgradeContainer::Price(int id, int lvl) {
    // Entry 0 costs about 265.55 at level 1 and 300.07 at level 2, as each level multiplies the
    // price by 1.13.
    return FloatPow(4.7f, static_cast<float>(id + 1)) * 50 *
           FloatPow(1.13f, static_cast<float>(lvl));
}

int UpgradeContainer::HighestLevel(int id) {
    // Float overflow makes the price infinite at some level, and BuyLevel cannot pay infinity, so
    // levels end there.
    return FirstLevelPricedInfinite([id](int32_t lvl) { return Price(id, lvl); });
}

bool UpgradeContainer::IsLocked() const {
    if (id < 1) return false;
    const Container* previous = Previous();
    // Entry 1 needs level 4 of entry 0, and entry 2 needs level 9 of entry 1; reaching the level
    // exactly unlocks. Without a previous entry there is no lock.
    return previous && static_cast<float>(RequiredLevel(id)) > static_cast<float>(previous->lvl);
}

const Container* UpgradeContainer::Previous() const {
    const auto& entries = UiController::Instance->allGunContainers;
    if (id < 1 || size_t(id) > entries.size()) return nullptr;
    return dynamic_cast<const Container*>(entries[size_t(id - 1)].get());
}

bool UpgradeContainer::CanBuyNow() const {
    return !IsLocked() && GetCost() < GameController::curMoney;
}

void UpgradeContainer::MyStart() {
    if (id != 0) return;
    GameController::Instance->allOpenedKickId.push_back(0);
    isBuyed = 1;
}

const UpgradeContainer::LevelFigures& UpgradeContainer::Figures() const {
    if (figuresOf_.Changed(id, lvl))
        figures_ = {static_cast<double>(Price(id, lvl)), static_cast<double>(Damage(id, lvl)),
                    static_cast<double>(Damage(id, lvl + 1))};
    return figures_;
}

PressPreview::Buys UpgradeContainer::PressBuys() {
    const int most = BuyAmount::LevelsPerPress();
    if (most == 1) return {1, GetCost()};
    return preview_.Reckon(id, lvl, most, GameController::curMoney,
                           [this](int32_t level) { return Price(id, level); });
}

// The colours follow the coins; the texts change with the level, the bought flag, the lock
// and, under ten or as many as the coins pay for, with what a press buys.
void UpgradeContainer::RefreshUI() {
    const bool locked = IsLocked();
    const PressPreview::Buys buys = PressBuys();
    const bool changed = shown_.Changed(id, lvl, isBuyed, locked, FormattingNum::notation,
                                        BuyAmount::LevelsPerPress(), buys);
    if (changed) ShowLevel(buys);
    ShowAffordable(!(GetCost() > GameController::curMoney));
    LockLabel->node().parent()->SetActiveFlag(locked);
    if (locked && changed)
        LockLabel->text = "NEED FOOR OPEN: \n  LVL." + std::to_string(RequiredLevel(id)) + " " +
                          Previous()->name_label->text;
}

void UpgradeContainer::ShowLevel(const PressPreview::Buys& buys) {
    lvl_label->text = "Lvl. " + std::to_string(lvl);
    dmg_label->text = "Dmg. " + FormattingNum::Get(GetDmg(false));
    if (BuyAmount::LevelsPerPress() == 1) {
        next_dmg_label->text = "+ Dmg. " + FormattingNum::Get(GetDmg(true) - GetDmg(false));
        std::string price = FormattingNum::Get(GetCost());
        buy_label->text = isBuyed ? "Upgrade \n $ " + price : "Buy \n $" + price;
        return;
    }
    // The gain and the price of every level the press buys.
    const double gain = static_cast<double>(Damage(id, lvl + buys.levels)) - GetDmg(false);
    next_dmg_label->text = "+ Dmg. " + FormattingNum::Get(gain);
    buy_label->text = isBuyed ? PressPreview::ButtonText("Upgrade", " ", buys)
                              : PressPreview::ButtonText("Buy", "", buys);
}

void UpgradeContainer::Upgrade() {
    // With ten levels a press and coins for three, three are bought, with one animation and one
    // sound.
    int bought = 0;
    while (bought < BuyAmount::LevelsPerPress() && BuyLevel()) ++bought;
    if (bought > 0) {
        RefreshUI();
        PlayPressAnimation();
        SoundController::Request(SoundController::SoundType::Upgrade);
    }
    engine().prefs().Save();
}

bool UpgradeContainer::BuyLevel() {
    // Price and gain are read before lvl rises, as Figures would then answer for the next level.
    // At level 1 of entry 0 the price is about 265.55 and the gain about 2.5.
    double price = GetCost();
    if (!(price < GameController::curMoney)) return false;
    if (!isBuyed) {
        GameController::Instance->allOpenedKickId.push_back(id);
        isBuyed = 1;
    }
    double gain = GetDmg(true) - GetDmg(false);
    lvl += 1;
    GameController::curDamagePerSec += gain;
    GameController::SubtractMoney(price);
    CountAdsUpgrade += 1;
    // From the eighth level bought since this entry was made, each one asks for an interstitial;
    // the count is not stored in the preferences.
    if (CountAdsUpgrade >= kAdsEveryUpgradesFrom && AdsController::Instance)
        AdsController::Instance->ShowInterstitial();
    return true;
}

void UpgradeContainer::NameKeys() {
    if (!keysOf_.Changed(id)) return;
    lvlKept_.Rename("UpgradeContainer_lvl_" + std::to_string(id));
    boughtKept_.Rename("UpgradeContainer_isBuyed_" + std::to_string(id));
}

void UpgradeContainer::LoadPrefs() {
    PreferenceStore& prefs = engine().prefs();
    NameKeys();
    lvl = ReadCountPref(prefs, lvlKept_.key(), 1, 1, HighestLevel(id), engine().log());
    isBuyed = ReadCountPref(prefs, boughtKept_.key(), 0, 0, 1, engine().log());
    if (id == 0) isBuyed = 1;  // the first kick is always known
}

void UpgradeContainer::WritePrefs() {
    PreferenceStore& prefs = engine().prefs();
    NameKeys();
    lvlKept_.Write(prefs, lvl);
    boughtKept_.Write(prefs, isBuyed);
}

void UpgradeContainer::OnStart() {
    LoadPrefs();
    SubscribeRefresh();
    RefreshUI();
    // MyStart lists kick 0 and BuyLevel lists new purchases, so this adds the kicks restored as
    // bought. Without the id test kick 0 would be listed twice.
    if (isBuyed == 1 && id != 0) GameController::Instance->allOpenedKickId.push_back(id);
}

void UpgradeContainer::DeclareOffers(OffersOf<UpgradeContainer>& offers) {
    offers.Named("UpgradeContainer")
        .Operation("Upgrade", &UpgradeContainer::Upgrade)
        .Saves(&UpgradeContainer::WritePrefs)
        .StateItem("kicks", &UpgradeContainer::WriteState);
}

void UpgradeContainer::WriteState(StateWriter& out) const {
    out.Write("id", id);
    out.Write("lvl", lvl);
    out.Write("bought", isBuyed);
    out.Write("locked", IsLocked());
}

}  // namespace bh
