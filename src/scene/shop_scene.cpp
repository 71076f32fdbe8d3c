// The shop popup: a row of category tabs over one scroll view, whose content is the panel of
// the selected tab.
#include "features/category_button.h"
#include "features/choise_category_controller.h"
#include "features/window.h"
#include "platform/ui/ui.h"
#include "scene/art.h"
#include "scene/gear_art.h"
#include "scene/palette.h"
#include "scene/popup_scene.h"
#include "scene/scene_parts.h"
#include "scene/ui_builder.h"
#include "shop/buy_amount.h"

namespace bh {

namespace {
constexpr float kPanelWidth = kPopupWidth;
constexpr float kPanelHeight = 1000;
constexpr float kTabsTop = 104;
constexpr float kTabHeight = 92;
// The vertical layout is derived from top to bottom: the list starts at 210 and is 694 high, the
// switch row starts at 916 and ends at 980, leaving 20 below. Changing the tab, switch or panel
// height resizes the list.
constexpr float kListTop = kTabsTop + kTabHeight + 14;
constexpr float kSwitchHeight = 64;
constexpr float kListHeight = kPanelHeight - kListTop - 20 - kSwitchHeight - 12;
constexpr float kSwitchTop = kListTop + kListHeight + 12;
// These indices must follow the order of kTabs, which also numbers the list panels.
constexpr int kKicksTab = 0;
constexpr int kBoostersTab = 3;
constexpr int kPacksTab = 4;

struct TabLook {
    const char* panel;
    const char* caption;
    CategoryButton::Category category;
};
// The position in this table is the tab's index everywhere: in its button's name, its IdCategory,
// its icon and its list panel. Reordering entries means updating the index constants above and the
// lists' users.
constexpr TabLook kTabs[kShopTabCount] = {
    {"UpgradePanel", "Kicks", CategoryButton::Category::Techiques},
    {"WeaponPanel", "Weapons", CategoryButton::Category::Magic},
    {"EquipPanel", "Gear", CategoryButton::Category::Equip},
    {"BoosterPanel", "Boosters", CategoryButton::Category::Upgrade},
    // Nothing reads a tab's category; the packs share the boosters' "Upgrade".
    {"PackPanel", "Packs", CategoryButton::Category::Upgrade},
};

// Makes one tab button and fills its CategoryButton, which handles the press through SelectMe. The
// icon takes the upper part of the tab and the caption the lowest 34 units. The returned reference
// belongs to the button's node.
CategoryButton& AddTab(Node& panel, int index, Rect box) {
    Button& button = AddButton(panel, "CategoryButton_" + std::to_string(index), box,
                               palette::kPanelEdge, kTabs[index].caption, 20);
    auto& tab = button.node().Attach<CategoryButton>();
    tab.CategoryBg = button.node().FindComponent<Image>();
    tab.CategoryBg->cornerRadius = 14;
    tab.NameLabel = &Caption(button, "NameLabel");
    tab.NameLabel->node().SetRect({0, box.h - 34}, {box.w, 30}, {0, 0}, {0, 0});
    tab.NameLabel->shrinkToFit = true;
    Image& icon =
        AddImage(button.node(), "CategoryIcon", {box.w / 2 - 27, 6, 54, 54}, Color::White());
    // The packs tab borrows the diamond; the other tabs take their icon by index.
    icon.sprite = index == kPacksTab ? &DiamondSprite() : &CategoryIcon(index);
    icon.takesTouches = false;
    tab.CategoryIcon = &icon;
    tab.CurCategory = kTabs[index].category;
    tab.IdCategory = index;
    button.Bind(tab, "SelectMe");
    return tab;
}

// Under the list: how many levels a press of a kick or a booster buys.
void BuildBuyAmountSwitch(Node& panel, ScrollView& list, const ShopPanels& panels) {
    // BuyAmount gets its row, the scroll view and the two lists it acts on, so the caller must
    // have created those lists first: their pointers are copied here.
    auto& amount = panel.Attach<BuyAmount>();
    Node& row = AddBox(panel, "BuyAmount", {20, kSwitchTop, kPanelWidth - 40, kSwitchHeight});
    amount.Switch = &row;
    amount.ShopList = &list;
    amount.ListsItActsOn = {panels.lists[kKicksTab], panels.lists[kBoostersTab]};
    AddLabel(row, "Caption", {0, 0, 200, kSwitchHeight}, "Buy at once:", 24, palette::kText,
             TextAlign::Left);
    struct Choice {
        const char* caption;
        const char* operation;
    };
    const Choice choices[] = {
        {"\u00D71", "SelectOne"}, {"\u00D710", "SelectTen"}, {"Max", "SelectMax"}};
    const float width = 110, gap = 12;
    // Counts back from the row's right edge so that the last button ends there. In a 600-wide
    // panel the first starts at 206, just past the 200-wide caption.
    float x = kPanelWidth - 40 - 3 * width - 2 * gap;
    for (const Choice& c : choices) {
        Button& button =
            AddButton(row, std::string("BuyAmount.") + c.operation,
                      {x, 4, width, kSwitchHeight - 8}, palette::kPanelEdge, c.caption, 26);
        button.node().FindComponent<Image>()->cornerRadius = (kSwitchHeight - 8) / 2;
        Caption(button, "Label").color = palette::kNight;
        button.Bind(amount, c.operation);
        // Faces follows the order of choices: one, ten, max.
        amount.Faces.push_back(button.node().FindComponent<Image>());
        x += width + gap;
    }
    amount.ColorSelected = palette::kGold;
    amount.ColorDeselected = palette::kMutedText;
}

// Makes an empty list with zero height at the top centre of the view; its rows are added later by
// other builders.
Node& AddListPanel(Node& view, const char* name) {
    Node& content = view.AddChild(name);
    content.SetRect({0, 0}, {kPanelWidth - 40, 0}, {0.5f, 0}, {0.5f, 0.5f});
    content.Attach<VerticalLayout>();
    return content;
}
}  // namespace

ShopPanels BuildShopPopup(Node& canvas) {
    Window& window = BuildPopupFrame(canvas, TypeWindow::Shop, "Shop", kPanelHeight);
    Node& panel = window.node();
    auto& tabs = panel.Attach<ChoiseCategoryController>();
    tabs.ColorSelectBt = palette::kSelectedTab;
    tabs.ColorDeselectBt = palette::kPanelEdge;
    tabs.ColorSelectIco = Color::White();
    tabs.ColorDeselectIco = Color{1, 1, 1, 0.55f};

    const float gap = 8;
    const float tab_width = (kPanelWidth - 40 - gap * (kShopTabCount - 1)) / kShopTabCount;
    ShopPanels panels;
    for (int i = 0; i < kShopTabCount; ++i) {
        CategoryButton& tab =
            AddTab(panel, i, {20 + i * (tab_width + gap), kTabsTop, tab_width, kTabHeight});
        tabs.AllCategoryButton.push_back(&tab);
        // Packs are bought with money: nothing there is ever "affordable".
        if (i != kPacksTab) panels.tabBadges[i] = &AddBadge(tab.node(), {tab_width - 10, 8});
    }

    Node& view = AddBox(panel, "ShopList", {20, kListTop, kPanelWidth - 40, kListHeight});
    view.Attach<ClipToRect>();
    Image& view_back = view.Attach<Image>();
    view_back.color = palette::kNight.WithAlpha(0.6f);
    view_back.cornerRadius = 14;
    auto& scroll = view.Attach<ScrollView>();
    Node& bar = AddBox(panel, "ShopListScrollbar", {kPanelWidth - 16, kListTop, 10, kListHeight});
    scroll.scrollbar = &bar.Attach<Scrollbar>();
    tabs.MainScrollbar = &scroll;

    for (int i = 0; i < kShopTabCount; ++i) {
        panels.lists[i] = &AddListPanel(view, kTabs[i].panel);
        tabs.AllContainerPanel.push_back(panels.lists[i]);
    }
    scroll.content = panels.lists[0];
    BuildBuyAmountSwitch(panel, scroll, panels);
    return panels;
}

}  // namespace bh
