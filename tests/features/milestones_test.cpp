#include "features/milestones.h"

#include <set>

#include "app/sim_calls.h"
#include "common/statistics.h"
#include "features/prestige_controller.h"
#include "platform/drawing/drawing_digest.h"
#include "scene/milestone_art.h"
#include "support/game_fixture.h"

namespace bh::test {
namespace {

using Stat = Statistics::Stat;

class MilestonesTest : public GameTest {
protected:
    Milestones& milestones() { return *Milestones::Instance; }
    static size_t Goal(const std::string& id) {
        const auto& goals = Milestones::Goals();
        for (size_t i = 0; i < goals.size(); ++i)
            if (goals[i].id == id) return i;
        ADD_FAILURE() << "no goal " << id;
        return 0;
    }
    bool Reached(const std::string& id) { return milestones().Reached(Goal(id)); }
    // Long enough for the milestones to have looked, the first time after the start-up
    // screen.
    void Look() { Frames(160); }
    bool ToastShows() const { return Milestones::Instance->Toast->activeFlag(); }
    std::string ToastText() const { return Milestones::Instance->ToastTitle->text; }
};

TEST_F(MilestonesTest, AGoalMetIsReachedForGoodAnnouncedByItsToastAndSurvivesAPrestige) {
    Look();
    EXPECT_FALSE(Reached("enemyLevel10"));
    EXPECT_DOUBLE_EQ(milestones().Progress(Goal("enemyLevel10")), 0.1);
    EXPECT_EQ(milestones().ProgressText(Goal("enemyLevel10")), "1/10");
    Statistics::Best(Stat::HighestEnemyLevel, 25);
    Look();
    EXPECT_TRUE(Reached("enemyLevel10"));
    EXPECT_TRUE(Reached("enemyLevel25"));
    EXPECT_FALSE(Reached("enemyLevel50"));
    // Two at once: one toast after the other, each with its own medal.
    ASSERT_TRUE(ToastShows());
    EXPECT_NE(ToastText().find("Level 10"), std::string::npos) << ToastText();
    EXPECT_EQ(milestones().ToastIcon->sprite, &MilestoneIcon(Goal("enemyLevel10")));
    ASSERT_TRUE(RunUntil([this] { return ToastText().find("Level 25") != std::string::npos; }));
    EXPECT_EQ(milestones().ToastIcon->sprite, &MilestoneIcon(Goal("enemyLevel25")));
    ASSERT_TRUE(RunUntil([this] { return !ToastShows(); }));

    PrestigeController::Instance->TempPrestigeLvl = 1;
    PrestigeController::Instance->GetPrestige();
    Frames(2);
    Look();
    EXPECT_TRUE(Reached("enemyLevel25"));
    EXPECT_EQ(milestones().Progress(Goal("enemyLevel25")), 1);
    // The reset reached a goal of its own, announced after the new start.
    EXPECT_TRUE(Reached("prestiges1"));
    ASSERT_TRUE(ToastShows());
    EXPECT_NE(ToastText().find(Milestones::Title(Milestones::Goals()[Goal("prestiges1")])),
              std::string::npos);
}

TEST_F(MilestonesTest, EachKindOfGoalIsMetByWhatItAsks) {
    GameController::AddMoney(1e12);
    Look();
    const struct {
        const char* goal;
        std::vector<const char*> calls;  // what the player does, in turn
    } cases[] = {
        {"kick1",
         {"UpgradeContainer[0].Upgrade", "UpgradeContainer[0].Upgrade",
          "UpgradeContainer[0].Upgrade", "UpgradeContainer[1].Upgrade"}},
        {"firstWeapon", {"WeaponUiContainer[1].BuyMe"}},
        {"firstItem", {"EquipUiContainer[1].BuyMe"}},
        {"boosterLevel1", {"BoosterUiContainer[MoreCoin].UpgradeMe"}},
        {"wheelSpins1", {"FortuneWheelController.Spin"}},
    };
    for (const auto& c : cases) {
        EXPECT_FALSE(Reached(c.goal)) << c.goal;
        for (const char* call : c.calls)
            EXPECT_EQ(RunCall(scene(), call, std::nullopt), std::nullopt) << call;
    }
    Look();
    for (const auto& c : cases) EXPECT_TRUE(Reached(c.goal)) << c.goal;
    EXPECT_TRUE(Reached("coinsEarned"));
}

// A save from before milestones meets many at its first look: one toast tells of them all.
TEST_F(MilestonesTest, ManyGoalsMetAtOneLookShareOneToast) {
    Restart([this] {
        engine.prefs().EraseAll();
        engine.prefs().WriteInt("LvlEnemy", 120);
    });
    Look();
    for (const char* goal : {"enemyLevel10", "enemyLevel25", "enemyLevel50", "enemyLevel100"})
        EXPECT_TRUE(Reached(goal)) << goal;
    ASSERT_TRUE(ToastShows());
    EXPECT_NE(ToastText().find("4 milestones reached!"), std::string::npos) << ToastText();
    EXPECT_EQ(milestones().ToastIcon->sprite, &MilestoneIcon(Goal("enemyLevel10")));
    ASSERT_TRUE(RunUntil([this] { return !ToastShows(); }));
    Frames(120);
    EXPECT_FALSE(ToastShows());  // told once
}

TEST_F(MilestonesTest, ReachedGoalsAreKeptOneKeyEachAndTheStateListsEveryGoal) {
    Statistics::Best(Stat::HighestEnemyLevel, 10);
    Look();
    engine.prefs().Save();
    EXPECT_EQ(prefsBackend.ReadSaved().at("Milestone_enemyLevel10"), PrefValue(int32_t{1}));
    EXPECT_EQ(prefsBackend.ReadSaved().at("Milestone_enemyLevel25"), PrefValue(int32_t{0}));
    Restart([this] { engine.prefs().WriteInt("LvlEnemy", 1); });
    EXPECT_TRUE(Reached("enemyLevel10"));
    EXPECT_GE(Milestones::Goals().size(), 28u);
}

TEST(MilestoneArt, EveryGoalHasAMedalOfItsOwn) {
    std::set<uint64_t> pictures;
    for (size_t i = 0; i < Milestones::Goals().size(); ++i) {
        DrawingDigest digest;
        MilestoneIcon(i).paint(digest, Affine{}, {0, 0, 96, 96}, Color::White());
        EXPECT_FALSE(digest.empty()) << Milestones::Goals()[i].id;
        pictures.insert(digest.value());
    }
    EXPECT_EQ(pictures.size(), Milestones::Goals().size());
}

}  // namespace
}  // namespace bh::test
