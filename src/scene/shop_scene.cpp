// The shop popup: a row of category tabs over one scroll view, whose content is the panel of
// the selected tab.
#include "features/category_button.h"
#include "features/choise_category_controller.h"
#include "features/window.h"
#include "platform/ui.h"
#include "scene/art.h"
#include "scene/gear_art.h"
#include "scene/palette.h"
#include "scene/popup_scene.h"
#include "scene/scene_parts.h"
#include "scene/ui_builder.h"

namespace bh {

namespace {
constexpr float kPanelWidth = kPopupWidth;
constexpr float kPanelHeight = 1000;
constexpr float kTabsTop = 104;
constexpr float kTabHeight = 92;
constexpr float kListTop = kTabsTop + kTabHeight + 14;
constexpr float kListHeight = kPanelHeight - kListTop - 20;
constexpr int kPacksTab = 4;

struct TabLook {
    const char* panel;
    const char* caption;
    CategoryButton::Category category;
};
constexpr TabLook kTabs[kShopTabCount] = {
    {"UpgradePanel", "Kicks", CategoryButton::Category::Techiques},
    {"WeaponPanel", "Weapons", CategoryButton::Category::Magic},
    {"EquipPanel", "Equipment", CategoryButton::Category::Equip},
    {"BoosterPanel", "Boosters", CategoryButton::Category::Upgrade},
    // Nothing reads a tab's category; the packs share the boosters' "Upgrade".
    {"PackPanel", "Packs", CategoryButton::Category::Upgrade},
};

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
    icon.sprite = index == kPacksTab ? &DiamondSprite() : &CategoryIcon(index);
    icon.takesTouches = false;
    tab.CategoryIcon = &icon;
    tab.CurCategory = kTabs[index].category;
    tab.IdCategory = index;
    button.Bind(tab, "SelectMe");
    return tab;
}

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
    tabs.ColorSelectBt = palette::kGold;
    tabs.ColorDeselectBt = palette::kPanelEdge;
    tabs.ColorSelectIco = Color::White();
    tabs.ColorDeselectIco = Color{1, 1, 1, 0.55f};

    const float gap = 8;
    const float tab_width = (kPanelWidth - 40 - gap * (kShopTabCount - 1)) / kShopTabCount;
    for (int i = 0; i < kShopTabCount; ++i)
        tabs.AllCategoryButton.push_back(
            &AddTab(panel, i, {20 + i * (tab_width + gap), kTabsTop, tab_width, kTabHeight}));

    Node& view = AddBox(panel, "ShopList", {20, kListTop, kPanelWidth - 40, kListHeight});
    view.Attach<RectMask>();
    Image& view_back = view.Attach<Image>();
    view_back.color = palette::kNight.WithAlpha(0.6f);
    view_back.cornerRadius = 14;
    auto& scroll = view.Attach<ScrollView>();
    Node& bar = AddBox(panel, "ShopListScrollbar", {kPanelWidth - 16, kListTop, 10, kListHeight});
    scroll.scrollbar = &bar.Attach<Scrollbar>();
    tabs.MainScrollbar = &scroll;

    ShopPanels panels;
    for (int i = 0; i < kShopTabCount; ++i) {
        panels.lists[i] = &AddListPanel(view, kTabs[i].panel);
        tabs.AllContainerPanel.push_back(panels.lists[i]);
    }
    scroll.content = panels.lists[0];
    return panels;
}

}  // namespace bh
