#include "features/statistics_window.h"

#include "common/statistics.h"
#include "features/milestones.h"
#include "support/game_fixture.h"

namespace bh::test {
namespace {

class StatisticsWindowTest : public GameTest {
protected:
    std::string Text(const std::string& path) {
        const Node* node = scene().Find(path);
        return node ? node->FindComponent<Label>()->text : "(no " + path + ")";
    }
};

TEST_F(StatisticsWindowTest, TheMenuOpensItWithTheCountsTheChartAndEveryMilestoneFollowingPlay) {
    GameController::AddMoney(1234);
    Frames(60 * 125);  // two whole minutes: two points on the chart
    Click("CallWindowButton_Statistics");
    Frames(20);
    const Statistics& stats = *Statistics::Instance;
    EXPECT_EQ(Text("Statistics/coinsEarnedAllTime"),
              FormattingNum::Get(std::floor(stats.AllTime(Statistics::Stat::CoinsEarned))));
    EXPECT_EQ(Text("Statistics/secondsPlayedRun"), "00:02:05");
    EXPECT_EQ(Text("Statistics/prestigesRun"), "\u2013");  // a run has no prestiges of its own
    EXPECT_EQ(Text("Statistics/prestigesAllTime"), "0");
    EXPECT_EQ(StatisticsWindow::Instance->Chart->values, stats.CoinsPerSecondByMinute());
    EXPECT_EQ(StatisticsWindow::Instance->Chart->values.size(), 2u);
    EXPECT_EQ(StatisticsWindow::Instance->MilestoneRows.size(), Milestones::Goals().size());
    const std::string before = Text("Statistics/MilestonesLabel");

    // Open, it follows the game once a second.
    Statistics::Best(Statistics::Stat::HighestEnemyLevel, 10);
    Frames(90);
    EXPECT_NE(Text("Statistics/MilestonesLabel"), before);
    EXPECT_EQ(Text("Milestone_enemyLevel10/progress"), "10/10");
    EXPECT_EQ(Text("Statistics/highestEnemyLevelAllTime"), "10");
}

}  // namespace
}  // namespace bh::test
