// The statistics popup (a chart, the counts of this run and all time, the milestones in a
// scrolled list) and the toast that announces a milestone over everything.
#include <array>

#include "common/statistics.h"
#include "features/milestones.h"
#include "features/statistics_window.h"
#include "features/window.h"
#include "scene/milestone_art.h"
#include "scene/palette.h"
#include "scene/popup_scene.h"
#include "scene/scene_parts.h"
#include "scene/ui_builder.h"

namespace bh {

namespace {
constexpr float kHeight = 1040;
constexpr float kChartTop = 136, kChartHeight = 170;
constexpr float kCountsTop = 358, kCountStep = 30;
constexpr float kMilestonesTop = kCountsTop + kCountStep * (Statistics::kStatCount + 1) + 10;
constexpr float kListTop = kMilestonesTop + 42;
constexpr float kListWidth = kPopupWidth - 40, kListHeight = kHeight - kListTop - 20;
constexpr float kRowHeight = 84;

// By Statistics::Stat.
constexpr std::array<const char*, Statistics::kStatCount> kCountNames{
    "Kills",         "Coins earned",        "Taps",
    "Time played",   "Highest enemy level", "Prestiges",
    "Levels banked", "Best kick damage",    "Wheel spins",
    "Ads watched",   "Days played"};

void BuildChart(Node& panel, StatisticsWindow& page) {
    AddLabel(panel, "ChartTitle", {30, 98, 540, 34}, "Coins a second, the last hour of play", 22,
             palette::kText, TextAlign::Left);
    AddImage(panel, "ChartBack", {20, kChartTop - 6, 560, kChartHeight + 12},
             palette::kNight.WithAlpha(0.6f), 14)
        .takesTouches = false;
    Node& chart = AddBox(panel, "CoinsChart", {36, kChartTop + 4, 528, kChartHeight - 8});
    page.Chart = &chart.Attach<LineChart>();
    page.Chart->lineColor = palette::kGold;
    page.ChartLabel = &AddLabel(panel, "ChartLabel", {30, kChartTop + kChartHeight + 8, 540, 30},
                                "", 20, palette::kMutedText, TextAlign::Left, false);
}

void BuildCounts(Node& panel, StatisticsWindow& page) {
    const float y0 = kCountsTop;
    AddLabel(panel, "RunHeading", {300, y0, 130, kCountStep}, "This run", 20, palette::kMutedText,
             TextAlign::Right);
    AddLabel(panel, "AllTimeHeading", {440, y0, 130, kCountStep}, "All time", 20,
             palette::kMutedText, TextAlign::Right);
    for (int i = 0; i < Statistics::kStatCount; ++i) {
        const float y = y0 + kCountStep * float(i + 1);
        const std::string name(Statistics::kNames[size_t(i)]);
        AddLabel(panel, name + "Name", {30, y, 270, kCountStep}, kCountNames[size_t(i)], 22,
                 palette::kText, TextAlign::Left, false);
        Label& run = AddLabel(panel, name + "Run", {300, y, 130, kCountStep}, "", 22,
                              palette::kGold, TextAlign::Right);
        Label& ever = AddLabel(panel, name + "AllTime", {440, y, 130, kCountStep}, "", 22,
                               palette::kGold, TextAlign::Right);
        run.shrinkToFit = ever.shrinkToFit = true;
        page.Counts.push_back({&run, &ever});
    }
}

void AddMilestoneRow(Node& list, StatisticsWindow& page, size_t goal) {
    Image& row = AddImage(list, "Milestone_" + Milestones::Goals()[goal].id,
                          {0, 0, kListWidth - 20, kRowHeight}, palette::kPanel, 12);
    row.takesTouches = false;
    Node& node = row.node();
    // Centred in the list, which stacks it; kept as a picture while its progress stays.
    node.SetRect({0, 0}, {kListWidth - 20, kRowHeight}, {0.5f, 0}, {0.5f, 0.5f});
    node.Attach<KeptDrawing>();
    StatisticsWindow::MilestoneRow parts;
    parts.icon = &AddPicture(node, "icon", {8, 6, 72, 72}, MilestoneIcon(goal));
    parts.title = &AddLabel(node, "title", {90, 4, 330, kRowHeight - 8}, "", 24, palette::kText,
                            TextAlign::Left);
    parts.title->shrinkToFit = true;
    AddImage(node, "barBack", {426, 52, 110, 14}, palette::kNight, 7).takesTouches = false;
    parts.bar = &AddImage(node, "bar", {426, 52, 110, 14}, palette::kGold, 7);
    parts.bar->fillShape = FillShape::Horizontal;
    parts.bar->takesTouches = false;
    parts.progress = &AddLabel(node, "progress", {420, 12, 116, 34}, "", 20, palette::kMutedText,
                               TextAlign::Right);
    parts.progress->shrinkToFit = true;
    page.MilestoneRows.push_back(parts);
}

void BuildMilestoneList(Node& panel, StatisticsWindow& page) {
    page.MilestonesLabel = &AddLabel(panel, "MilestonesLabel", {30, kMilestonesTop, 540, 40}, "",
                                     26, palette::kText, TextAlign::Left);
    Node& view = AddBox(panel, "MilestoneList", {20, kListTop, kListWidth, kListHeight});
    view.Attach<ClipToRect>();
    Image& back = view.Attach<Image>();
    back.color = palette::kNight.WithAlpha(0.6f);
    back.cornerRadius = 14;
    auto& scroll = view.Attach<ScrollView>();
    Node& bar =
        AddBox(panel, "MilestoneListScrollbar", {kPopupWidth - 16, kListTop, 10, kListHeight});
    scroll.scrollbar = &bar.Attach<Scrollbar>();
    Node& content = view.AddChild("MilestoneRows");
    content.SetRect({0, 0}, {kListWidth, 0}, {0.5f, 0}, {0.5f, 0.5f});
    content.Attach<VerticalLayout>();
    scroll.content = &content;
    page.List = &scroll;
    for (size_t i = 0; i < Milestones::Goals().size(); ++i) AddMilestoneRow(content, page, i);
}
}  // namespace

void BuildStatisticsPopup(Node& canvas) {
    Window& window = BuildPopupFrame(canvas, kStatisticsWindow, "Statistics", kHeight);
    Node& panel = window.node();
    auto& page = panel.Attach<StatisticsWindow>();
    page.ReachedColor = palette::kSuccess;
    page.NotReachedColor = palette::kGold;
    BuildChart(panel, page);
    BuildCounts(panel, page);
    BuildMilestoneList(panel, page);
}

void BuildMilestoneToast(Node& canvas, Milestones& milestones) {
    // Over the top bar, where no popup reaches; it grows from its middle.
    Node& toast = AddBox(canvas, "MilestoneToast", {100, 5, 520, 100});
    toast.SetRect({360, 55}, {520, 100}, {0, 0}, {0.5f, 0.5f});
    Image& face = toast.Attach<Image>();
    face.color = palette::kPanel;
    face.cornerRadius = 20;
    face.shadow = true;
    face.takesTouches = false;
    Image& edge = AddImage(toast, "edge", {0, 0, 520, 8}, palette::kGold, 4);
    edge.takesTouches = false;
    milestones.Toast = &toast;
    milestones.ToastIcon = &AddPicture(toast, "icon", {12, 8, 84, 84}, MilestoneIcon(0));
    milestones.ToastTitle = &AddLabel(toast, "MilestoneToastLabel", {108, 6, 400, 88}, "", 32,
                                      palette::kGold, TextAlign::Left);
    milestones.ToastTitle->shrinkToFit = true;
    milestones.ToastTitle->takesTouches = false;
    for (size_t i = 0; i < Milestones::Goals().size(); ++i)
        milestones.Icons.push_back(&MilestoneIcon(i));
    toast.SetActiveFlag(false);
}

}  // namespace bh
