#include "shop/booster_controller.h"

#include "common/class_wide_state.h"
#include "common/pref_texts.h"
#include "core/bonuses.h"
#include "core/game_controller.h"
#include "platform/scene/engine.h"
#include "platform/scene/state_writer.h"
#include "shop/booster_ui_container.h"

namespace bh {

Published<BoosterController> BoosterController::Instance;

namespace {
const ClassWideFields kClassWide{BoosterController::Instance};

struct LevelKey {
    const char* key;
    int32_t BoosterController::*level;
};
// Each text is a storage key: change one and levels saved under the old key are no longer found. A
// new booster needs a row here to be kept.
constexpr LevelKey kLevels[] = {{"LvlMoreCoin", &BoosterController::LvlMoreCoin},
                                {"LvlSwordUpgrade", &BoosterController::LvlSwordUpgrade},
                                {"LvlHammerUpgrade", &BoosterController::LvlHammerUpgrade},
                                {"LvlSpearUpgrade", &BoosterController::LvlSpearUpgrade}};
}  // namespace

void BoosterController::DeclareOffers(OffersOf<BoosterController>& offers) {
    offers.Named("BoosterController")
        .Operation("LoadPrefs", &BoosterController::LoadPrefs)
        .Saves(&BoosterController::WritePrefs)
        .State(&BoosterController::WriteState);
}

void BoosterController::WriteState(StateWriter& out) const {
    out.Object("boosters", [&] {
        out.Write("MoreCoin", LvlMoreCoin);
        out.Write("SwordUpgrade", LvlSwordUpgrade);
        out.Write("HammerUpgrade", LvlHammerUpgrade);
        out.Write("SpearUpgrade", LvlSpearUpgrade);
    });
}

void BoosterController::LoadPrefs() {
    // A level past the last finite price could never have been bought.
    const int32_t highest = BoosterUiContainer::HighestLevel();
    for (const LevelKey& row : kLevels)
        this->*row.level = ReadCountPref(engine().prefs(), row.key, 0, 0, highest, engine().log());
}

void BoosterController::WritePrefs() {
    for (const LevelKey& row : kLevels) engine().prefs().WriteInt(row.key, this->*row.level);
}

void BoosterController::OnCreate() {
    // Reads the field at each query instead of copying it, so levels loaded or bought later count.
    Bonuses::moreCoinLevel = BoundValue<int32_t>(*this, [this] { return LvlMoreCoin; });
}

void BoosterController::OnStart() {
    // Comes first, or the redraw below would show the levels from before the load.
    LoadPrefs();
    GameController::AddMoney(0);  // every entry redraws with the levels
}

}  // namespace bh
