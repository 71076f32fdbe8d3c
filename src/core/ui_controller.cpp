#include "core/ui_controller.h"

#include <string>

#include "common/class_wide_state.h"
#include "common/statistics.h"
#include "core/enemy_controller.h"
#include "core/float_math.h"
#include "core/formatting_num.h"
#include "core/game_controller.h"
#include "platform/locale/float_text.h"
#include "platform/scene/engine.h"

namespace bh {

Published<UiController> UiController::Instance;
Ref<Label> UiController::debugText;

namespace {
const ClassWideFields kClassWide{UiController::Instance, UiController::debugText};
}  // namespace

void UiController::DeclareOffers(OffersOf<UiController>& offers) {
    offers.Named("UiController")
        .Operation("RefreshInfo", &UiController::RefreshInfo)
        .Operation("SetNormalPosInContainer", &UiController::SetNormalPosInContainer);
}

void UiController::RefreshInfo() {
    if (curCountMoney_label)
        curCountMoney_label->text = FormattingNum::Get(GameController::curMoney);
    // The texts are made again only when their numbers change.
    if (diamondsShown_.Changed(GameController::curDiamond))
        curCountDiamond_label->text = std::to_string(GameController::curDiamond);
    const double damage = GameController::Instance->HitDamage();
    if (damageShown_.Changed(damage, FormattingNum::notation))
        main_dmg_label->text = "dmg. " + FormattingNum::Get(damage);
}

void UiController::ShowRates() {
    const Statistics* stats = Statistics::Instance;
    if (!rates_label || !stats) return;
    if (!ratesShown_.Changed(stats->secondsCounted(), FormattingNum::notation)) return;
    rates_label->text = FormattingNum::Get(stats->CoinsPerSecond()) + " coins/s   " +
                        FormattingNum::Get(stats->DamagePerSecond()) + " dmg/s";
}

void UiController::BurstCoins(int max_coins, Vec2 start) {
    // The bound is drawn anew before every icon.
    Random& random = Instance->engine().random();
    // With a maximum of 4 the first two icons always pass, the third needs a draw of 3 or 4 and
    // the fourth a draw of 4. With a maximum of 2 the draw can only be 2. These draws alternate
    // with those of MakeCoinIcon on the same generator, so reordering them changes the game's
    // random sequence.
    for (int i = 0; i < random.WholeBelow(2, max_coins + 1); ++i) Instance->MakeCoinIcon(start);
}

void UiController::AddMoney(float _cost, Vec2 _startPos) {
    BurstCoins(4, _startPos);
    GameController::AddMoney(static_cast<double>(_cost));
    Instance->RefreshInfo();
}

// The type of the amount alone picks the overload: a double, as from the coin button, lands here,
// while a float gets the larger burst.
void UiController::AddMoney(double _cost, Vec2 _startPos) {
    BurstCoins(2, _startPos);
    GameController::AddMoney(_cost);
    Instance->RefreshInfo();
}

void UiController::MakeCoinIcon(Vec2 start) {
    const Node* icon_template = engine().templates().Find(kCoinIconPath);
    if (!icon_template) return;
    Node& icon = engine().scene().CopyTemplate(*icon_template, *center);
    // Starts at zero size, so the icon stays unseen until something else scales it up.
    icon.scale = {0, 0, 0};
    Random& random = engine().random();
    float dx = random.Between(-110.0f, 110.0f);
    float dy = random.Between(-110.0f, 110.0f);
    random.Between(-110.0f, 110.0f);  // depth: drawn to keep the sequence, flat on screen
    icon.SetWorldPosition({start.x + dx, start.y + dy});
}

// The first two enemies pay fixed sums above the curve, which would give 100 and about 258. The
// choice goes by the current enemy level, not by the argument; from there on a level of 3 pays
// about 450.
float UiController::GetAwardForMurder(float _lvl) {
    if (EnemyController::LvlEnemy == 1) return 266;
    if (EnemyController::LvlEnemy == 2) return 300;
    return 100 * FloatPow(_lvl, 1.37f);
}

void UiController::CreateGunContainer(const UpgradeData& _data, int _id) {
    Node& copy = engine().scene().CopyTemplate(*gunContainerTemplate, *mainPanelForContainers);
    copy.scale = Vec3::One();
    copy.SetName(gunContainerTemplate->name() + "_" + std::to_string(_id));
    KickEntry* entry = copy.FindComponent<KickEntry>();
    entry->Init(_data, _id);
    // Only the last entry schedules the repositioning, so it runs once, after the whole list has
    // been made.
    if (size_t(_id) + 1 == allUpgrade.size())
        CallAfter("SetNormalPosInContainer", 0.01f, [this] { SetNormalPosInContainer(); });
    allGunContainers.push_back(entry);
}

void UiController::SetNormalPosInContainer() {
    // The list's top at the top of its view.
    Vec2 size = contentPanelUpgrade->size;
    contentPanelUpgrade->position = {0, contentPanelUpgrade->pivot.y * size.y, 0};
    engine().log().Debug("contentPanelUpgrade size: (" + FloatText(size.x) + ", " +
                         FloatText(size.y) + ")");
}

void UiController::OnStart() {
    if (Node* debug = engine().scene().Find("debug_text"))
        debugText = debug->FindComponent<Label>();
    for (size_t i = 0; i < allUpgrade.size(); ++i) CreateGunContainer(allUpgrade[i], int(i));
    refresh_ = GameController::OnRefreshMoneyReceived.Subscribe([this] { RefreshInfo(); });
}

void UiController::OnFrame() {
    ShowRates();
    float real = engine().time().wholeRealDelta;
    if (!debugText || real <= 0) return;
    // Made again only when the rate changed or something else wrote there since.
    const int fps = int(1 / real);
    if (fps == shownFps_ && debugText->text == fpsText_) return;
    fpsText_ = "fps: " + std::to_string(fps);
    shownFps_ = fps;
    debugText->text = fpsText_;
}

void UiController::OnDestroyed() {
    refresh_.Reset();
}

}  // namespace bh
