#include "core/ui_controller.h"
#include "features/window.h"
#include "platform/ui.h"
#include "scene/palette.h"
#include "scene/popup_scene.h"
#include "scene/scene_parts.h"
#include "scene/ui_builder.h"
#include "shop/upgrade_container.h"

namespace bh {

namespace {
constexpr float kPanelWidth = kPopupWidth;
constexpr float kPanelHeight = 1000;
constexpr float kEntryWidth = 560;  // the panel's width less its margins
constexpr float kEntryHeight = 150;

Label& EntryText(Node& entry, const char* name, Rect box, float size, Color color,
                 bool bold = false) {
    Label& label = AddLabel(entry, name, box, "", size, color, TextAlign::Left, bold);
    label.takesTouches = false;
    return label;
}
}  // namespace

std::unique_ptr<Node> BuildKickEntryTemplate() {
    auto entry = std::make_unique<Node>("UpgradeContainer");
    entry->SetRect({0, 0}, {kEntryWidth, kEntryHeight}, {0.5f, 0}, {0.5f, 0.5f});
    Image& back = entry->Attach<Image>();
    back.color = palette::kPanelEdge;
    back.cornerRadius = 16;
    back.takesTouches = false;
    auto& c = entry->Attach<UpgradeContainer>();

    // Icon with its shadow: the same sprite, dark, a little down and right.
    Node& icon_box = AddBox(*entry, "icon", {14, 15, 120, 120});
    c.place_for_shadow_icon = &AddImage(icon_box, "place_for_shadow_icon", {0, 0, 120, 120},
                                        Color{0, 0, 0, 0.45f});
    c.place_for_shadow_icon->node().SetRect({66, 66}, {120, 120}, {0, 0});
    c.place_for_icon = &AddImage(icon_box, "place_for_icon", {0, 0, 120, 120}, Color::White());
    c.place_for_icon->node().SetRect({60, 60}, {120, 120}, {0, 0});
    for (Image* icon : {c.place_for_icon, c.place_for_shadow_icon}) icon->takesTouches = false;

    c.name_label = &EntryText(*entry, "name_label", {146, 10, 240, 40}, 26, palette::kText, true);
    c.lvl_label = &EntryText(*entry, "lvl_label", {146, 50, 240, 30}, 20, palette::kMutedText);
    c.dmg_label = &EntryText(*entry, "dmg_label", {146, 80, 240, 30}, 20, palette::kText);
    c.next_dmg_label =
        &EntryText(*entry, "next_dmg_label", {146, 108, 240, 30}, 20, palette::kSuccess);

    Button& buy = AddButton(*entry, "buy_button", {392, 25, 154, 100}, palette::kSuccess, "", 22);
    buy.Bind(c, "Upgrade");
    c.buy_button = buy.node().FindComponent<Image>();
    Node& buy_text = buy.node().Child(0);
    buy_text.SetName("buy_label");
    c.buy_label = buy_text.FindComponent<Label>();
    c.buy_button_active_color = palette::kSuccess;
    c.buy_button_nonActive_color = palette::kDisabled;

    // The lock covers the buy button while the kick before is not far enough.
    Image& lock = AddImage(*entry, "Lock", {0, 0, kEntryWidth, kEntryHeight},
                           Color{0.05f, 0.07f, 0.15f, 0.78f}, 16);
    // Opaque plates over the button and under the lock text, so that the text does not mix
    // with the price; the kick's name above stays clear.
    for (Rect plate : {Rect{388, 10, 164, 130}, Rect{296, 54, 256, 86}})
        AddImage(lock.node(), "plate", plate, Color::Hex(0x1A2140), 14).takesTouches = false;
    Image& padlock = AddImage(lock.node(), "padlock", {392 + 57, 16, 40, 40}, Color::White());
    padlock.sprite = &PadlockSprite();
    padlock.takesTouches = false;
    c.LockLabel = &AddLabel(lock.node(), "LockLabel", {300, 56, 250, 80}, "", 20,
                            palette::kMutedText, TextAlign::Center, true);
    return entry;
}

Window& BuildShopPopup(Node& canvas, UiController& ui) {
    Window& window = BuildPopupFrame(canvas, TypeWindow::Shop, "Shop", kPanelHeight);
    Node& panel = window.node();

    AddLabel(panel, "KicksTitle", {30, 100, 540, 40}, "Kicks", 26, palette::kMutedText,
             TextAlign::Left);
    Node& view = AddBox(panel, "KickList", {20, 150, kPanelWidth - 40, kPanelHeight - 170});
    view.Attach<RectMask>();
    Image& view_back = view.Attach<Image>();
    view_back.color = palette::kNight.WithAlpha(0.6f);
    view_back.cornerRadius = 14;
    auto& scroll = view.Attach<ScrollView>();
    Node& content = view.AddChild("Content");
    content.SetRect({0, 0}, {kPanelWidth - 40, 0}, {0.5f, 0}, {0.5f, 0.5f});
    content.Attach<VerticalLayout>();
    scroll.content = &content;
    Node& bar = AddBox(panel, "KickListScrollbar", {kPanelWidth - 16, 150, 10, kPanelHeight - 170});
    scroll.scrollbar = &bar.Attach<Scrollbar>();

    ui.mainPanelForContainers = &content;
    ui.contentPanelUpgrade = &content;
    return window;
}

}  // namespace bh
