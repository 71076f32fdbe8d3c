// The statistics popup: what the player did this run and all time, a chart of the coins a
// second over the last hour of play, and every milestone with its progress. Its texts
// follow the counts once a second while it is open.
#pragma once

#include <vector>

#include "core/formatting_num.h"
#include "features/type_window.h"
#include "platform/last_inputs.h"
#include "platform/ui/line_chart.h"
#include "platform/ui/ui.h"

namespace bh {

// The statistics popup's kind: the first after the game's own seven.
inline constexpr TypeWindow kStatisticsWindow = kFirstAddedPopupKind;

class StatisticsWindow : public ComponentOf<StatisticsWindow> {
public:
    static Published<StatisticsWindow> Instance;

    // One line of counts: this run's and all time's, in the order of Statistics::Stat.
    struct CountRow {
        Ref<Label> run;
        Ref<Label> allTime;
    };
    // One milestone, in the order of Milestones::Goals().
    struct MilestoneRow {
        Ref<Image> icon;
        Ref<Label> title;
        Ref<Image> bar;
        Ref<Label> progress;
    };
    Ref<LineChart> Chart;
    Ref<Label> ChartLabel;
    std::vector<CountRow> Counts;
    Ref<Label> MilestonesLabel;
    Ref<ScrollView> List;
    std::vector<MilestoneRow> MilestoneRows;
    Color ReachedColor, NotReachedColor;

    // Everything drawn again as it stands.
    void RefreshUI();
    // Opened: drawn as it stands, the milestones from the first.
    void ShowFromTop();

    void OnFrame() override;

    static void DeclareOffers(OffersOf<StatisticsWindow>& offers);

private:
    void ShowCounts();
    void ShowChart();
    void ShowMilestones();
    LastInputs<int64_t, Notation> shown_;
};

}  // namespace bh
