#include "shop/item_container.h"

#include <cmath>

#include "common/pref_texts.h"
#include "core/float_math.h"
#include "core/formatting_num.h"
#include "core/game_controller.h"
#include "platform/scene/engine.h"
#include "platform/scene/state_writer.h"
#include "shop/worn_item.h"

namespace bh {

void ItemContainer::DeclareOffers(OffersOf<ItemContainer>& offers) {
    offers.Named("ItemContainer")
        .Operation("BuyMe", &ItemContainer::BuyMe)
        .Operation("BuyMeWithDiamond", &ItemContainer::BuyMeWithDiamond)
        .Operation("PutOnMe", &ItemContainer::PutOnMe)
        .Operation("LoadPrefs", &ItemContainer::LoadPrefs)
        .Saves(&ItemContainer::WritePrefs);
}

void ItemContainer::WriteState(StateWriter& out) const {
    out.Write("id", id);
    out.Write("bought", isBuyed);
    out.Write("equipped", IsEquip);
}

// Id 1 costs about 1,089 coins: 2 to the power 1.3, then to the power 7.75, gives about 1,079, and
// 10 is added.
float ItemContainer::CoinPrice(int id) {
    return FloatPow(FloatPow(static_cast<float>(id + 1), 1.3f), 7.75f) + 10;
}

// Rounded down to whole diamonds: id 1 gives 2^1.5 * 10 = 28.28, so 28.
int32_t ItemContainer::DiamondPrice(int id) {
    return static_cast<int32_t>(std::floor(FloatPow(static_cast<float>(id + 1), 1.5f) * 10));
}

std::string ItemContainer::Key(const char* field) const {
    return ItemKey(kind_.keyFamily, field, id);
}

void ItemContainer::NameKeys() {
    if (!keysOf_.Changed(id)) return;
    boughtKept_.Rename(Key("isBuyed"));
    equipKept_.Rename(Key("IsEquip"));
}

bool ItemContainer::CanBuyNow() const {
    // The same strict comparisons as in the two buy methods: a balance equal to the price does not
    // buy.
    return !isBuyed &&
           (GameController::curMoney > GetCost() || GetDiamondCost() < GameController::curDiamond);
}

const ItemContainer::ItemPrices& ItemContainer::Prices() const {
    if (pricesOf_.Changed(id)) prices_ = {CoinPrice(id), DiamondPrice(id)};
    return prices_;
}

// The texts change with what was bought and worn; the colours follow the currencies.
void ItemContainer::RefreshUI() {
    const bool changed = shown_.Changed(id, isBuyed, IsEquip, FormattingNum::notation);
    place_for_icon->color = Color::White();
    if (isBuyed) {
        if (changed) buy_label->text = IsEquip == 1 ? "Equiped" : "Equip";
        BuyWithDiamondBt->SetActiveFlag(false);
    } else {
        place_for_icon->color = ColorIcoNotBuyed;
        if (changed) {
            buy_label->text = "Buy \n $" + FormattingNum::Get(static_cast<double>(GetCost()));
            CostDiamondLabel->text = std::to_string(GetDiamondCost());
        }
        bool diamonds_short = GameController::curDiamond < GetDiamondCost();
        BuyWithDiamondBtImage->color =
            diamonds_short ? ColorDiamondsBtDisable : ColorDiamondsBtEnabled;
    }
    ShowAffordable(isBuyed || !(GameController::curMoney < GetCost()));
    NameKeys();
    equipKept_.Write(engine().prefs(), IsEquip);
}

void ItemContainer::BuyMe() {
    if (isBuyed) {
        PutOnMe();
        SoundController::Request(SoundController::SoundType::Equip);
    } else if (GameController::curMoney > GetCost()) {
        // Set before paying, so code run from SubtractMoney already finds the item bought.
        isBuyed = 1;
        GameController::SubtractMoney(static_cast<double>(GetCost()));
        SoundController::Request(SoundController::SoundType::Buy);
    }
    PlayPressAnimation();
    engine().prefs().Save();
}

void ItemContainer::BuyMeWithDiamond() {
    if (isBuyed) {
        PutOnMe();
        SoundController::Request(SoundController::SoundType::Equip);
    } else if (GetDiamondCost() < GameController::curDiamond) {
        isBuyed = 1;
        GameController::SubtractDiamond(GetDiamondCost());
        SoundController::Request(SoundController::SoundType::Buy);
    }
    engine().prefs().Save();
}

void ItemContainer::PutOnMe() {
    WearThis();
    RefreshUI();
    engine().prefs().Save();
}

void ItemContainer::LoadPrefs() {
    PreferenceStore& prefs = engine().prefs();
    NameKeys();
    isBuyed = ReadCountPref(prefs, boughtKept_.key(), 0, 0, 1, engine().log());
    IsEquip = ReadCountPref(prefs, equipKept_.key(), 0, 0, 1, engine().log());
}

void ItemContainer::WritePrefs() {
    PreferenceStore& prefs = engine().prefs();
    NameKeys();
    boughtKept_.Write(prefs, isBuyed);
    equipKept_.Write(prefs, IsEquip);
}

void ItemContainer::OnStart() {
    // Loading comes first because RefreshUI writes IsEquip: drawn earlier, the initial 0 would
    // replace the saved flag.
    LoadPrefs();
    RefreshUI();
    SubscribeRefresh();
}

}  // namespace bh
