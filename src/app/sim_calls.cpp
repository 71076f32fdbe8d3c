#include "app/sim_calls.h"

#include <charconv>
#include <functional>
#include <map>

#include "core/enemy_controller.h"
#include "core/game_controller.h"
#include "core/guns_controller.h"
#include "core/level_controller.h"
#include "core/sound_controller.h"
#include "core/ui_controller.h"
#include "features/call_window_button.h"
#include "features/windows_controller.h"
#include "platform/scene.h"
#include "services/ads_controller.h"
#include "services/pool_manager.h"
#include "shop/upgrade_container.h"

namespace bh {

namespace {

using Arg = std::optional<std::string>;
// An operation: empty result when done, else what was wrong with the argument.
using Operation = std::function<std::optional<std::string>(Component&, const Arg&)>;

struct CallError {
    std::string message;
};

template <class T>
Operation Plain(void (T::*op)()) {
    return [op](Component& c, const Arg& arg) -> std::optional<std::string> {
        if (arg) return "takes no argument";
        (static_cast<T&>(c).*op)();
        return std::nullopt;
    };
}

template <class T>
Operation WithWindow(void (T::*op)(TypeWindow)) {
    return [op](Component& c, const Arg& arg) -> std::optional<std::string> {
        if (!arg) return "needs a TypeWindow name or number";
        std::optional<TypeWindow> type = TypeWindowNamed(*arg);
        int number = 0;
        auto [end, ec] = std::from_chars(arg->data(), arg->data() + arg->size(), number);
        if (!type && ec == std::errc() && end == arg->data() + arg->size())
            type = static_cast<TypeWindow>(number);  // any number, as the game's enum allows
        if (!type) return "'" + *arg + "' is not a TypeWindow";
        (static_cast<T&>(c).*op)(*type);
        return std::nullopt;
    };
}

Operation TakeDamageArg() {
    return [](Component& c, const Arg& arg) -> std::optional<std::string> {
        auto& enemy = static_cast<EnemyController&>(c);
        if (!arg) {
            enemy.TakeDamage();
            return std::nullopt;
        }
        double amount = 0;
        auto [end, ec] = std::from_chars(arg->data(), arg->data() + arg->size(), amount);
        if (ec != std::errc() || end != arg->data() + arg->size())
            return "'" + *arg + "' is not an amount of damage";
        enemy.TakeDamage(amount);
        return std::nullopt;
    };
}

struct Target {
    // Finds the component; `id` is the part in brackets, if any.
    std::function<Component*(Scene&, const Arg& id)> find;
    std::map<std::string, Operation, std::less<>> operations;
};

template <class T>
Component* Single(Scene& scene, const Arg& id) {
    if (id) throw CallError{"takes no [ID]"};
    T* found = scene.root().FindComponentBelow<T>();
    if (!found) throw CallError{"is not in the scene"};
    return found;
}

Component* KickEntry(Scene&, const Arg& id) {
    if (!id || !UiController::Instance) throw CallError{"needs an entry [ID]"};
    for (Container* entry : UiController::Instance->allGunContainers)
        if (std::to_string(entry->id) == *id) return entry;
    throw CallError{"has no entry " + *id};
}

const std::map<std::string, Target, std::less<>>& Targets() {
    static const std::map<std::string, Target, std::less<>> targets = {
        {"GameController",
         {Single<GameController>,
          {{"Attack", Plain(&GameController::Attack)},
           {"AddTime", Plain(&GameController::AddTime)},
           {"DisableReachedMaxMult", Plain(&GameController::DisableReachedMaxMult)},
           {"AttackCooldown", Plain(&GameController::AttackCooldown)},
           {"SetDamage", Plain(&GameController::SetDamage)},
           {"RefreshAllUi", Plain(&GameController::RefreshAllUi)},
           {"LoadPrefs", Plain(&GameController::LoadPrefs)},
           {"SavePrefs", Plain(&GameController::SavePrefs)}}}},
        {"EnemyController",
         {Single<EnemyController>,
          {{"TakeDamage", TakeDamageArg()},
           {"LoadPrefs", Plain(&EnemyController::LoadPrefs)},
           {"SavePrefs", Plain(&EnemyController::SavePrefs)}}}},
        {"UiController",
         {Single<UiController>,
          {{"RefreshInfo", Plain(&UiController::RefreshInfo)},
           {"SetNormalPosInContainer", Plain(&UiController::SetNormalPosInContainer)}}}},
        {"LevelController",
         {Single<LevelController>, {{"ChangeLevel", Plain(&LevelController::ChangeLevel)}}}},
        {"GunsController",
         {Single<GunsController>,
          {{"AttackRightFoot", Plain(&GunsController::AttackRightFoot)},
           {"AttackLeftFoot", Plain(&GunsController::AttackLeftFoot)},
           {"AttackRightHand", Plain(&GunsController::AttackRightHand)},
           {"AttackLeftHand", Plain(&GunsController::AttackLeftHand)},
           {"AttackEnd", Plain(&GunsController::AttackEnd)}}}},
        {"WindowsController",
         {Single<WindowsController>,
          {{"OpenWindow", WithWindow(&WindowsController::OpenWindow)},
           {"CloseWindow", WithWindow(&WindowsController::CloseWindow)},
           {"HideBackground", Plain(&WindowsController::HideBackground)}}}},
        {"PoolSetup", {Single<PoolSetup>, {{"Initialize", Plain(&PoolSetup::Initialize)}}}},
        {"AdsController",
         {Single<AdsController>, {{"ShowInterstitial", Plain(&AdsController::ShowInterstitial)}}}},
        {"UpgradeContainer",
         {KickEntry,
          {{"Upgrade", Plain(&UpgradeContainer::Upgrade)},
           {"RefreshUI", Plain(&UpgradeContainer::RefreshUI)}}}},
    };
    return targets;
}

}  // namespace

std::optional<std::string> RunCall(Scene& scene, const std::string& target_op, const Arg& argument) {
    size_t dot = target_op.rfind('.');
    if (dot == std::string::npos || dot == 0 || dot + 1 == target_op.size())
        return "usage: call TARGET.OP [ARG]";
    std::string target = target_op.substr(0, dot), op = target_op.substr(dot + 1);
    Arg id;
    if (size_t open = target.find('['); open != std::string::npos) {
        if (target.back() != ']') return "'" + target + "' is not Class or Class[ID]";
        id = target.substr(open + 1, target.size() - open - 2);
        target.resize(open);
    }
    auto it = Targets().find(target);
    if (it == Targets().end()) return "no component '" + target + "' to call";
    auto operation = it->second.operations.find(op);
    if (operation == it->second.operations.end())
        return target + " has no operation '" + op + "'";
    try {
        Component* component = it->second.find(scene, id);
        if (auto error = operation->second(*component, argument))
            return target + "." + op + " " + *error;
    } catch (const CallError& e) {
        return target + " " + e.message;
    }
    return std::nullopt;
}

}  // namespace bh
