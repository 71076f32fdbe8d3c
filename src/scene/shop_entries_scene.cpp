// The rows of the shop's lists: the kick and item entry templates, and the booster rows.
// Every row is 560 × 150: the icon with its shadow on the left, the name and figures in the
// middle, the buy button on the right.
#include "scene/art.h"
#include "scene/gear_art.h"
#include "scene/palette.h"
#include "scene/scene_parts.h"
#include "scene/ui_builder.h"
#include "services/in_app_buy_button.h"
#include "services/in_app_manager.h"
#include "shop/booster_ui_container.h"
#include "shop/equip_ui_container.h"
#include "shop/upgrade_container.h"
#include "shop/weapon_ui_container.h"

namespace bh {

namespace {
// The columns must fit this width: the icon spans 14 to 134, the name 146 to 386 and the button
// 392 to 546, which leaves 14 at the right.
constexpr float kEntryWidth = 560;  // the shop panel's width less its margins
constexpr float kEntryHeight = 150;
constexpr Rect kNameBox{146, 10, 240, 40};
constexpr float kButtonX = 392;
constexpr float kButtonWidth = 154;

// Makes a left-aligned label that starts empty, shrinks long text to fit its box and does not take
// touches. Callers either store its address in the row's component or set the text at once.
Label& EntryText(Node& entry, const char* name, Rect box, float size, Color color,
                 bool bold = false) {
    Label& label = AddLabel(entry, name, box, "", size, color, TextAlign::Left, bold);
    label.takesTouches = false;
    label.shrinkToFit = true;
    return label;
}

std::unique_ptr<Node> MakeRow(std::string name) {
    auto row = std::make_unique<Node>(std::move(name));
    row->SetRect({0, 0}, {kEntryWidth, kEntryHeight}, {0.5f, 0}, {0.5f, 0.5f});
    Image& back = row->Attach<Image>();
    back.color = palette::kRow;
    back.cornerRadius = 16;
    back.takesTouches = false;
    // A row changes only when its numbers or its buttons do: kept as a picture till then.
    row->Attach<KeptDrawing>();
    return row;
}

// The icon with its shadow: the same sprite, dark, a little down and right.
void AddEntryIcons(Node& entry, Container& c) {
    Node& icon_box = AddBox(entry, "icon", {14, 15, 120, 120});
    // The shadow is added before the icon so that the icon is drawn over it.
    c.place_for_shadow_icon =
        &AddImage(icon_box, "place_for_shadow_icon", {0, 0, 120, 120}, Color{0, 0, 0, 0.45f});
    // Both images are placed by their centres: 60 is the middle of the 120-unit box, and 66 shifts
    // the shadow by 6 each way.
    c.place_for_shadow_icon->node().SetRect({66, 66}, {120, 120}, {0, 0});
    c.place_for_icon = &AddImage(icon_box, "place_for_icon", {0, 0, 120, 120}, Color::White());
    c.place_for_icon->node().SetRect({60, 60}, {120, 120}, {0, 0});
    for (Image* icon : {c.place_for_icon, c.place_for_shadow_icon}) icon->takesTouches = false;
}

// The entry's buy button with its label, green while the price can be paid.
template <class Entry>
void AddBuyButton(Node& row, Rect box, Entry& entry, const char* operation) {
    Button& button = AddButton(row, "buy_button", box, palette::kSuccess, "", 22);
    button.Bind(entry, operation);
    entry.buy_button = button.node().FindComponent<Image>();
    entry.buy_label = &Caption(button, "buy_label");
    entry.buy_label->shrinkToFit = true;
    entry.buy_button_active_color = palette::kSuccess;
    entry.buy_button_nonActive_color = palette::kDisabled;
}

// What the item lists share: icon, name, bonus, a coin button and a diamond button.
void BuildItemRow(Node& entry, ItemContainer& c) {
    AddEntryIcons(entry, c);
    c.name_label = &EntryText(entry, "name_label", kNameBox, 26, palette::kText, true);
    c.ValueLabel = &EntryText(entry, "ValueLabel", {146, 56, 240, 80}, 20, palette::kMutedText);
    c.ColorIcoNotBuyed = Color{0.35f, 0.38f, 0.5f, 1};
    AddBuyButton(entry, {kButtonX, 10, kButtonWidth, 66}, c, "BuyMe");

    Button& diamonds = AddButton(entry, "BuyWithDiamondBt", {kButtonX, 84, kButtonWidth, 56},
                                 palette::kDiamond, "", 24);
    diamonds.Bind(c, "BuyMeWithDiamond");
    c.BuyWithDiamondBt = &diamonds.node();
    c.CostDiamondLabel = &Caption(diamonds, "CostDiamondLabel");
    c.CostDiamondLabel->node().SetRect({44, 0}, {kButtonWidth - 52, 56}, {0, 0}, {0, 0});
    c.CostDiamondLabel->color = palette::kNight;
    c.CostDiamondLabel->shrinkToFit = true;
    AddPicture(diamonds.node(), "diamond_ico", {10, 10, 36, 36}, DiamondSprite());
    c.BuyWithDiamondBtImage = diamonds.node().FindComponent<Image>();
    c.ColorDiamondsBtEnabled = palette::kDiamond;
    c.ColorDiamondsBtDisable = palette::kDisabled;
}
}  // namespace

std::unique_ptr<Node> BuildKickEntryTemplate() {
    std::unique_ptr<Node> entry = MakeRow("UpgradeContainer");
    auto& c = entry->Attach<UpgradeContainer>();
    AddEntryIcons(*entry, c);
    c.name_label = &EntryText(*entry, "name_label", kNameBox, 26, palette::kText, true);
    c.lvl_label = &EntryText(*entry, "lvl_label", {146, 50, 240, 30}, 20, palette::kMutedText);
    c.dmg_label = &EntryText(*entry, "dmg_label", {146, 80, 240, 30}, 20, palette::kText);
    c.next_dmg_label =
        &EntryText(*entry, "next_dmg_label", {146, 108, 240, 30}, 20, palette::kGainText);
    AddBuyButton(*entry, {kButtonX, 25, kButtonWidth, 100}, c, "Upgrade");

    // The lock covers the buy button while the kick before is not far enough.
    Image& lock = AddImage(*entry, "Lock", {0, 0, kEntryWidth, kEntryHeight},
                           Color{0.05f, 0.07f, 0.15f, 0.78f}, 16);
    // Opaque plates over the button and under the lock text, so that the text does not mix
    // with the price; the kick's name above stays clear.
    for (Rect plate : {Rect{388, 10, 164, 130}, Rect{296, 54, 256, 86}})
        AddImage(lock.node(), "plate", plate, Color::Hex(0x1A2140), 14).takesTouches = false;
    AddPicture(lock.node(), "padlock", {kButtonX + 57, 16, 40, 40}, PadlockSprite());
    c.LockLabel = &AddLabel(lock.node(), "LockLabel", {300, 56, 250, 80}, "", 20,
                            palette::kMutedText, TextAlign::Center, true);
    return entry;
}

// The container is attached first because BuildItemRow binds the buttons to it and fills its
// fields.
std::unique_ptr<Node> BuildWeaponEntryTemplate() {
    std::unique_ptr<Node> entry = MakeRow("WeaponUiContainer");
    auto& c = entry->Attach<WeaponUiContainer>();
    BuildItemRow(*entry, c);
    return entry;
}

// Same layout as the weapon row; only the component and the node's name differ.
std::unique_ptr<Node> BuildEquipEntryTemplate() {
    std::unique_ptr<Node> entry = MakeRow("EquipUiContainer");
    BuildItemRow(*entry, entry->Attach<EquipUiContainer>());
    return entry;
}

std::vector<BoosterUiContainer*> BuildBoosterRows(Node& list) {
    std::vector<BoosterUiContainer*> boosters;
    struct Look {
        BoosterUiContainer::TypeBooster type;
        const char* gain;
    };
    using Type = BoosterUiContainer::TypeBooster;
    const Look rows[] = {{Type::MoreCoin, "+10 % coins a level"},
                         {Type::SwordUpgrade, "Swords hit harder"},
                         {Type::HammerUpgrade, "Hammers hit harder"},
                         {Type::SpearUpgrade, "Spears hit harder"}};
    for (const Look& look : rows) {
        Node& row = list.AddChild(
            MakeRow(std::string("BoosterUiContainer_") + BoosterUiContainer::TypeName(look.type)));
        auto& c = row.Attach<BoosterUiContainer>();
        c.CurTypeBooster = look.type;
        c.id = BoosterUiContainer::TypeName(look.type);
        AddPicture(row, "icon", {14, 15, 120, 120}, BoosterIcon(int(look.type)));
        EntryText(row, "name_label", kNameBox, 26, palette::kText, true).text =
            BoosterUiContainer::DisplayName(look.type);
        c.level_label = &EntryText(row, "level_label", {146, 54, 240, 30}, 20, palette::kText);
        EntryText(row, "gain_label", {146, 88, 240, 50}, 20, palette::kMutedText).text = look.gain;
        AddBuyButton(row, {kButtonX, 25, kButtonWidth, 100}, c, "UpgradeMe");
        boosters.push_back(&c);
    }
    return boosters;
}

// Adds a row for each pack, then the restore button. A pack's purchase goes through the
// InAppBuyButton on its own button node, while restoring is bound to the store itself, which also
// receives the restore button's node. The store must therefore outlive these buttons.
void BuildPackRows(Node& list, InAppManager& store) {
    using Item = InAppBuyButton::ItemType;
    struct Look {
        Item item;
        const char* title;
        bool coins, diamonds;
    };
    // Title and icons are display text and flags only; the item value is what the buy button
    // carries. When an amount changes, the title has to be changed by hand.
    const Look rows[] = {
        {Item::coinsPack1, "100,000 Coins", true, false},
        {Item::coinsPack2, "3,000,000 Coins", true, false},
        {Item::coinsPack3, "90,000,000 Coins", true, false},
        {Item::diamondPack1, "150 Diamonds", false, true},
        {Item::diamondPack2, "750 Diamonds", false, true},
        {Item::diamondPack3, "3,500 Diamonds", false, true},
        {Item::megapack, "Mega Pack\n<size=20>3,500 Diamonds + 100,000,000 Coins</size>", true,
         true},
    };
    for (const Look& look : rows) {
        // The name is looked up by the enum's value, so kItemNames must list its entries in the
        // order of ItemType.
        const std::string name(InAppBuyButton::kItemNames[size_t(look.item)]);
        Node& row = list.AddChild(MakeRow("Pack_" + name));
        // A pile of coins, a gem, or both side by side for the mega pack.
        float x = 14;
        for (auto [shown, sprite] :
             {std::pair{look.coins, &CoinSprite()}, std::pair{look.diamonds, &DiamondSprite()}}) {
            if (!shown) continue;
            // A single icon is 110 wide and starts at 14. In the mega pack each is 70: the coins
            // span 14 to 84, x moves on by 60, and the gem spans 74 to 144, just short of the
            // title at 146.
            const float size = look.coins && look.diamonds ? 70 : 110;
            Image& icon =
                AddImage(row, "icon", {x, (kEntryHeight - size) / 2, size, size}, Color::White());
            icon.sprite = sprite;
            icon.takesTouches = false;
            x += size - 10;
        }
        Label& title = EntryText(row, "name_label", {146, 20, 240, 110}, 26, palette::kText, true);
        title.text = look.title;
        Button& buy = AddButton(row, "InAppBuyButton_" + name, {kButtonX, 25, kButtonWidth, 100},
                                palette::kGold, "BUY", 28);
        auto& pack = buy.node().Attach<InAppBuyButton>();
        pack.curItem = look.item;
        buy.Bind(pack, "ClickBy");
        pack.priceLabel = &Caption(buy, "priceLabel");
        pack.priceLabel->color = palette::kNight;
        pack.priceLabel->shrinkToFit = true;
    }
    // This row is 100 high, not 150, and has no background. SetRect gives it the same anchor and
    // pivot as the rows from MakeRow, so the list can treat them alike.
    Node& restore_row = AddBox(list, "Restore", {0, 0, kEntryWidth, 100});
    restore_row.SetRect({0, 0}, {kEntryWidth, 100}, {0.5f, 0}, {0.5f, 0.5f});
    Button& restore =
        AddButton(restore_row, "InAppManager.RestoreClick", {kEntryWidth / 2 - 160, 10, 320, 80},
                  palette::kPanelEdge, "Restore purchases", 24);
    restore.Bind(store, "RestoreClick");
    store.restoreBt = &restore.node();
}

}  // namespace bh
