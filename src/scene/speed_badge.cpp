#include "scene/speed_badge.h"

#include "core/tools.h"
#include "features/x2_speed_controller.h"
#include "scene/bonus_icons_art.h"
#include "scene/palette.h"
#include "scene/ui_builder.h"

namespace bh {

void SpeedBadge::OnFrame() {
    const X2SpeedController* speed = X2SpeedController::Instance;
    bool running = speed && speed->CurrentCountSpeed > 0;
    if (badge->activeFlag() != running) badge->SetActiveFlag(running);
    if (!running) return;
    fill->fillAmount = speed->CurrentCountSpeed / X2SpeedController::MaxCountSpeed;
    // What is left in real seconds: game time runs twice as fast.
    const float left = speed->CurrentCountSpeed / speed->SpeedKofX2;
    const int64_t seconds = Tools::SecondsShown(left);
    if (seconds == shownSeconds_) return;
    timeLeft->text = Tools::FormatTimeToSec(left);
    shownSeconds_ = seconds;
}

void BuildSpeedBadge(Node& hud) {
    Image& panel =
        AddImage(hud, "SpeedBadge", {468, 262, 236, 84}, palette::kPanel.WithAlpha(0.8f), 18);
    panel.takesTouches = false;
    AddPicture(panel.node(), "icon", {10, 8, 68, 68}, SpeedIcon());
    Image& track = AddImage(panel.node(), "track", {88, 54, 136, 14}, Color::Hex(0x141B33), 7);
    track.takesTouches = false;
    auto& shows = hud.Attach<SpeedBadge>();
    shows.badge = &panel.node();
    // Shares the track's rectangle and is added after it, so that the gold covers the dark groove.
    shows.fill = &AddImage(panel.node(), "fill", {88, 54, 136, 14}, palette::kGold, 7);
    shows.fill->fillShape = FillShape::Horizontal;
    shows.fill->takesTouches = false;
    shows.timeLeft = &AddLabel(panel.node(), "timeLeft", {88, 8, 136, 44}, "", 26, palette::kText,
                               TextAlign::Left);
    shows.timeLeft->takesTouches = false;
    panel.node().SetActiveFlag(false);
}

}  // namespace bh
