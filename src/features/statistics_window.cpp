#include "features/statistics_window.h"

#include <algorithm>
#include <string>

#include "common/class_wide_state.h"
#include "common/statistics.h"
#include "core/tools.h"
#include "features/milestones.h"
#include "platform/scene/node.h"

namespace bh {

Published<StatisticsWindow> StatisticsWindow::Instance;

namespace {
const ClassWideFields kClassWide{StatisticsWindow::Instance};

void RefreshOnOpen() {
    if (StatisticsWindow::Instance) StatisticsWindow::Instance->ShowFromTop();
}
const PopupKindDeclaration kPopupKind{
    {kStatisticsWindow, "Statistics", "Statistics", &RefreshOnOpen}};

using Stat = Statistics::Stat;

std::string CountText(Stat stat, double value) {
    if (stat == Stat::SecondsPlayed) return Tools::FormatTime(static_cast<float>(value));
    return FormattingNum::Get(stat == Stat::BestKickDamage ? value : std::floor(value));
}
}  // namespace

void StatisticsWindow::DeclareOffers(OffersOf<StatisticsWindow>& offers) {
    offers.Named("StatisticsWindow").Operation("RefreshUI", &StatisticsWindow::RefreshUI);
}

void StatisticsWindow::OnFrame() {
    // Closed, it shows nothing worth drawing again.
    const Statistics* stats = Statistics::Instance;
    if (node().scale.x <= 0 || !stats) return;
    if (shown_.Changed(stats->secondsCounted(), FormattingNum::notation)) RefreshUI();
}

void StatisticsWindow::ShowFromTop() {
    RefreshUI();
    if (List) List->SetScrollFraction(1);
}

void StatisticsWindow::RefreshUI() {
    ShowCounts();
    ShowChart();
    ShowMilestones();
}

void StatisticsWindow::ShowCounts() {
    const Statistics* stats = Statistics::Instance;
    if (!stats) return;
    for (size_t i = 0; i < Counts.size() && i < size_t(Statistics::kStatCount); ++i) {
        const auto stat = static_cast<Stat>(i);
        // A run ends at a prestige: it has none of its own to count.
        const bool of_all_time = stat == Stat::Prestiges || stat == Stat::LevelsBanked;
        Counts[i].run->text = of_all_time ? "\u2013" : CountText(stat, stats->Run(stat));
        Counts[i].allTime->text = CountText(stat, stats->AllTime(stat));
    }
}

void StatisticsWindow::ShowChart() {
    const Statistics* stats = Statistics::Instance;
    if (!Chart || !stats) return;
    Chart->values = stats->CoinsPerSecondByMinute();
    if (Chart->values.size() < 2) {
        ChartLabel->text = "The chart fills as you play: one point a minute";
        return;
    }
    const float best = *std::max_element(Chart->values.begin(), Chart->values.end());
    ChartLabel->text = "Last minute " + FormattingNum::Get(Chart->values.back()) + "/s   best " +
                       FormattingNum::Get(best) + "/s";
}

void StatisticsWindow::ShowMilestones() {
    const Milestones* milestones = Milestones::Instance;
    if (!milestones) return;
    size_t reached = 0;
    for (size_t i = 0; i < MilestoneRows.size() && i < Milestones::Goals().size(); ++i) {
        const MilestoneRow& row = MilestoneRows[i];
        const Milestones::Goal& goal = Milestones::Goals()[i];
        const bool done = milestones->Reached(i);
        reached += done;
        row.icon->color = done ? Color::White() : Color{0.45f, 0.45f, 0.5f, 1};
        row.title->text = Milestones::Title(goal) + "\n<size=20><color=#B8C2E0>" +
                          Milestones::Detail(goal) + "</color></size>";
        row.bar->fillAmount = static_cast<float>(milestones->Progress(i));
        row.bar->color = done ? ReachedColor : NotReachedColor;
        row.progress->text = milestones->ProgressText(i);
    }
    MilestonesLabel->text =
        "Milestones " + std::to_string(reached) + "/" + std::to_string(Milestones::Goals().size());
}

}  // namespace bh
