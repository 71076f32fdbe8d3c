#include "features/milestones.h"

#include <algorithm>

#include "common/class_wide_state.h"
#include "common/statistics.h"
#include "core/formatting_num.h"
#include "core/game_controller.h"
#include "core/sound_controller.h"
#include "core/ui_controller.h"
#include "platform/scene/engine.h"
#include "platform/scene/node.h"
#include "platform/scene/state_writer.h"
#include "shop/booster_controller.h"
#include "shop/equip_controller.h"
#include "shop/equip_ui_container.h"
#include "shop/weapon_controller.h"
#include "shop/weapon_ui_container.h"

namespace bh {

Published<Milestones> Milestones::Instance;

namespace {
const ClassWideFields kClassWide{Milestones::Instance};
constexpr float kLookEvery = 0.5f;
// The first look comes once the start-up screen has gone, so that a toast is seen whole.
constexpr float kFirstLook = 2.5f;

using Kind = Milestones::Kind;
using Stat = Statistics::Stat;

std::vector<Milestones::Goal> MakeGoals() {
    std::vector<Milestones::Goal> goals;
    auto add = [&goals](Kind kind, const char* stem, std::initializer_list<double> targets) {
        int rank = 0;
        for (double target : targets) {
            std::string id = stem;
            if (targets.size() > 1) id += std::to_string(static_cast<long long>(target));
            goals.push_back({id, kind, target, rank++});
        }
    };
    add(Kind::EnemyLevel, "enemyLevel", {10, 25, 50, 100, 250, 500});
    add(Kind::Kills, "kills", {10, 100, 1000, 10000});
    for (int kick = 1; kick <= Milestones::kKickGoals; ++kick)
        goals.push_back({"kick" + std::to_string(kick), Kind::Kick, 1, kick});
    add(Kind::Weapon, "firstWeapon", {1});
    add(Kind::Item, "firstItem", {1});
    add(Kind::Booster, "boosterLevel", {1, 25});
    add(Kind::Prestiges, "prestiges", {1, 5});
    add(Kind::WheelSpins, "wheelSpins", {1, 25});
    add(Kind::DaysPlayed, "daysPlayed", {2, 7});
    add(Kind::CoinsEarned, "coinsEarned", {1e6});
    return goals;
}

template <class Entries>
double CountBought(const Entries& entries) {
    return double(std::count_if(entries.begin(), entries.end(),
                                [](const auto& entry) { return entry && entry->isBuyed; }));
}

std::string Amount(double value) {
    return FormattingNum::Get(value);
}
}  // namespace

const std::vector<Milestones::Goal>& Milestones::Goals() {
    static const std::vector<Goal> goals = MakeGoals();
    return goals;
}

void Milestones::DeclareOffers(OffersOf<Milestones>& offers) {
    offers.Named("Milestones")
        .Operation("Check", &Milestones::Check)
        .Operation("LoadPrefs", &Milestones::LoadPrefs)
        .Saves(&Milestones::WritePrefs)
        .State(&Milestones::WriteState);
}

void Milestones::WriteState(StateWriter& out) const {
    out.OpenList("milestones");
    for (size_t i = 0; i < Goals().size(); ++i) {
        out.Object({}, [&] {
            out.WriteText("id", Goals()[i].id);
            out.Write("reached", bool(reached_[i]));
            out.Write("progress", Progress(i));
        });
    }
    out.Close();
}

std::string Milestones::Title(const Goal& goal) {
    switch (goal.kind) {
        case Kind::EnemyLevel:
            return "Level " + Amount(goal.target);
        case Kind::Kills:
            return Amount(goal.target) + " kills";
        case Kind::Kick: {
            const UiController* ui = UiController::Instance;
            if (ui && size_t(goal.rank) < ui->allUpgrade.size())
                return ui->allUpgrade[size_t(goal.rank)].name_upgrade;
            return "Kick " + std::to_string(goal.rank + 1);
        }
        case Kind::Weapon:
            return "Armed";
        case Kind::Item:
            return "Well dressed";
        case Kind::Booster:
            return goal.rank == 0 ? "Boosted" : "Overcharged";
        case Kind::Prestiges:
            return goal.rank == 0 ? "A new start" : "Born again";
        case Kind::WheelSpins:
            return goal.rank == 0 ? "First spin" : "Wheel master";
        case Kind::DaysPlayed:
            return goal.rank == 0 ? "Back again" : "A whole week";
        case Kind::CoinsEarned:
            return "Millionaire";
    }
    return goal.id;
}

std::string Milestones::Detail(const Goal& goal) {
    switch (goal.kind) {
        case Kind::EnemyLevel:
            return "Reach enemy level " + Amount(goal.target);
        case Kind::Kills:
            return "Defeat " + Amount(goal.target) + " enemies";
        case Kind::Kick:
            return "Open this kick in the shop";
        case Kind::Weapon:
            return "Buy a weapon";
        case Kind::Item:
            return "Buy an item of gear";
        case Kind::Booster:
            return "Raise a booster to level " + Amount(goal.target);
        case Kind::Prestiges:
            return goal.target == 1 ? "Prestige once"
                                    : "Prestige " + Amount(goal.target) + " times";
        case Kind::WheelSpins:
            return goal.target == 1 ? "Spin the fortune wheel"
                                    : "Spin the fortune wheel " + Amount(goal.target) + " times";
        case Kind::DaysPlayed:
            return "Play on " + Amount(goal.target) + " days";
        case Kind::CoinsEarned:
            return "Earn " + Amount(goal.target) + " coins";
    }
    return {};
}

double Milestones::Current(const Goal& goal) const {
    const Statistics* stats = Statistics::Instance;
    auto ever = [stats](Stat stat) { return stats ? stats->AllTime(stat) : 0.0; };
    switch (goal.kind) {
        case Kind::EnemyLevel:
            return ever(Stat::HighestEnemyLevel);
        case Kind::Kills:
            return ever(Stat::Kills);
        case Kind::Kick: {
            const GameController* game = GameController::Instance;
            if (!game) return 0;
            const auto& open = game->allOpenedKickId;
            return std::find(open.begin(), open.end(), goal.rank) != open.end() ? 1 : 0;
        }
        case Kind::Weapon:
            return WeaponController::Instance
                       ? CountBought(WeaponController::Instance->AllWeaponUiContainer)
                       : 0;
        case Kind::Item:
            return EquipController::Instance
                       ? CountBought(EquipController::Instance->AllEquipUiContainer)
                       : 0;
        case Kind::Booster: {
            const BoosterController* b = BoosterController::Instance;
            if (!b) return 0;
            return double(std::max(
                {b->LvlMoreCoin, b->LvlSwordUpgrade, b->LvlHammerUpgrade, b->LvlSpearUpgrade}));
        }
        case Kind::Prestiges:
            return ever(Stat::Prestiges);
        case Kind::WheelSpins:
            return ever(Stat::WheelSpins);
        case Kind::DaysPlayed:
            return ever(Stat::DaysPlayed);
        case Kind::CoinsEarned:
            return ever(Stat::CoinsEarned);
    }
    return 0;
}

double Milestones::Progress(size_t goal) const {
    if (reached_[goal]) return 1;
    const Goal& g = Goals()[goal];
    return std::clamp(Current(g) / g.target, 0.0, 1.0);
}

std::string Milestones::ProgressText(size_t goal) const {
    const Goal& g = Goals()[goal];
    if (g.target == 1) return reached_[goal] ? "Done" : "";
    const double now = reached_[goal] ? g.target : std::min(Current(g), g.target);
    return Amount(std::floor(now)) + "/" + Amount(g.target);
}

void Milestones::Check() {
    std::vector<size_t> met;
    for (size_t i = 0; i < Goals().size(); ++i) {
        if (reached_[i] || Current(Goals()[i]) < Goals()[i].target) continue;
        reached_[i] = true;
        met.push_back(i);
    }
    if (met.size() >= kOneToastFrom) {
        toasts_.push_back({met.front(), met.size()});
    } else {
        for (size_t goal : met) toasts_.push_back({goal, 1});
    }
    if (!toasts_.empty() && !announcing_ && Toast) StartRoutine(Announcing());
}

Routine Milestones::Looking() {
    // By the first look every part of the game has loaded what it holds.
    co_await WaitSeconds{kFirstLook};
    for (;;) {
        Check();
        co_await WaitSeconds{kLookEvery};
    }
}

Routine Milestones::Announcing() {
    announcing_ = true;
    while (!toasts_.empty()) {
        const auto [goal, count] = toasts_.front();
        toasts_.pop_front();
        if (goal < Icons.size()) ToastIcon->sprite = Icons[goal];
        const std::string head =
            count > 1 ? std::to_string(count) + " milestones reached!" : "Milestone reached!";
        ToastTitle->text = "<size=22><color=#B8C2E0>" + head + "</color></size>\n" +
                           Title(Goals()[goal]) + (count > 1 ? " and more" : "");
        Toast->scale = {0, 0, 1};
        Toast->SetActiveFlag(true);
        SoundController::Request(SoundController::SoundType::WheelPrize);
        engine().tweens().Scale(*Toast, Vec3::One(), {0.25f, Ease::OutQuad});
        co_await WaitSeconds{kToastSeconds};
        engine().tweens().Scale(*Toast, {0, 0, 1}, {0.2f, Ease::OutQuad});
        co_await WaitSeconds{0.25f};
        Toast->SetActiveFlag(false);
    }
    announcing_ = false;
}

void Milestones::LoadPrefs() {
    PreferenceStore& prefs = engine().prefs();
    for (size_t i = 0; i < Goals().size(); ++i) {
        kept_[i].Rename("Milestone_" + Goals()[i].id);
        reached_[i] = prefs.ReadInt(kept_[i].key(), 0) == 1;
    }
}

void Milestones::WritePrefs() {
    PreferenceStore& prefs = engine().prefs();
    // Every goal keeps its row, reached or not, so that a damaged or lost row is a row the
    // store's checks see rather than a goal silently not reached.
    for (size_t i = 0; i < Goals().size(); ++i) kept_[i].Write(prefs, reached_[i] ? 1 : 0);
}

void Milestones::WriteKeptAcrossReset() {
    // The reset itself may meet a goal (a prestige). Its toast would go with the scene: a
    // goal of all-time counts is left for the new start to find again and announce; one of
    // the run's own is kept.
    for (size_t i = 0; i < Goals().size(); ++i) {
        const Kind kind = Goals()[i].kind;
        const bool of_the_run = kind == Kind::Kick || kind == Kind::Weapon || kind == Kind::Item ||
                                kind == Kind::Booster;
        if (of_the_run && Current(Goals()[i]) >= Goals()[i].target) reached_[i] = true;
    }
    WritePrefs();
}

void Milestones::OnStart() {
    LoadPrefs();
    if (Toast) Toast->SetActiveFlag(false);
    StartRoutine(Looking());
}

}  // namespace bh
