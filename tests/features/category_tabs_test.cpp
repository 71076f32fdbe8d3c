#include <gtest/gtest.h>

#include "features/choise_category_controller.h"
#include "features/windows_controller.h"
#include "features/x2_speed_controller.h"
#include "support/game_fixture.h"

namespace bh::test {
namespace {

class CategoryTabsTest : public GameTest {
protected:
    ChoiseCategoryController& tabs() { return *ChoiseCategoryController::Instance; }
    CategoryButton& Tab(int i) { return *tabs().AllCategoryButton[size_t(i)]; }
    Node& Panel(int i) { return *tabs().AllContainerPanel[size_t(i)]; }
    ScrollView& view() { return *tabs().MainScrollbar; }
    // Exactly tab `i` looks selected and its panel is the one shown in the view.
    void ExpectSelected(int i) {
        ASSERT_EQ(tabs().CurCategoryButton, &Tab(i));
        for (int t = 0; t < int(tabs().AllCategoryButton.size()); ++t) {
            SCOPED_TRACE(t);
            EXPECT_EQ(Tab(t).MeActivate, t == i);
            EXPECT_EQ(Tab(t).CategoryBg->color,
                      t == i ? tabs().ColorSelectBt : tabs().ColorDeselectBt);
            EXPECT_EQ(Tab(t).CategoryIcon->color,
                      t == i ? tabs().ColorSelectIco : tabs().ColorDeselectIco);
            EXPECT_EQ(Panel(t).scale, (t == i ? Vec3::One() : Vec3{0, 0, 0}));
        }
        EXPECT_EQ(view().content, &Panel(Tab(i).IdCategory));
    }
};

TEST_F(CategoryTabsTest, TheShopOpensOnTheKicksAndEachTabShowsItsOwnList) {
    ASSERT_EQ(tabs().AllCategoryButton.size(), 5u);
    ExpectSelected(0);
    EXPECT_EQ(Panel(1).ChildCount(), 9u);  // the weapon entries
    EXPECT_EQ(Panel(3).ChildCount(), 4u);  // the booster rows
    WindowsController::Instance->OpenWindow(TypeWindow::Shop);
    Frames(30);
    // The tabs in the shop's order: kicks, weapons, equipment, boosters, then the packs.
    const char* const kLists[] = {"UpgradePanel", "WeaponPanel", "EquipPanel", "BoosterPanel",
                                  "PackPanel"};
    for (int i : {2, 1, 4, 3, 0}) {
        Click(("CategoryButton_" + std::to_string(i)).c_str());
        ExpectSelected(i);
        EXPECT_EQ(view().content->name(), kLists[i]);
    }
}

TEST_F(CategoryTabsTest, TheListGoesBackToItsTopATenthOfASecondAfterASelection) {
    Frames(10);
    Tab(1).SelectMe();
    view().SetScrollFraction(0.2f);  // the player scrolls at once
    Frames(3);                       // 0.05 s
    EXPECT_FLOAT_EQ(view().scrollFraction(), 0.2f);
    Frames(6);  // 0.15 s
    EXPECT_FLOAT_EQ(view().scrollFraction(), 1.0f);
    EXPECT_EQ(view().scrollbar->value, 1.0f);

    Tab(1).SelectMe();  // again: nothing recolours, the list still goes back to the top
    ExpectSelected(1);
    view().SetScrollFraction(0.5f);
    X2SpeedController::Instance->GetReward();  // under double speed, after half the real time
    Frames(5);                                 // 0.083 s
    EXPECT_FLOAT_EQ(view().scrollFraction(), 1.0f);
}

TEST_F(CategoryTabsTest, TwoTabsOfOnePanelShowItAndOnlyTheClickedOneLooksSelected) {
    // Tab 2 now points at panel 1, so panel 2 must stay hidden although its own tab is the
    // selected one.
    Tab(2).IdCategory = 1;
    Tab(2).SelectMe();
    EXPECT_TRUE(Tab(2).MeActivate);
    EXPECT_FALSE(Tab(1).MeActivate);
    EXPECT_EQ(Tab(1).CategoryBg->color, tabs().ColorDeselectBt);
    EXPECT_EQ(Panel(1).scale, Vec3::One());
    EXPECT_EQ(Panel(2).scale, (Vec3{0, 0, 0}));
}

}  // namespace
}  // namespace bh::test
