// First cut of the gear: plain shapes, to be drawn properly.
#include "scene/gear_art.h"

#include "scene/art_shapes.h"

namespace bh {

namespace {

using namespace art;

// Ordered by shop position so that index % 3 gives the kind: "War Hammer" is at 4, and 4 % 3 = 1,
// a hammer or axe. Inserting a name would shift the kinds after it.
constexpr const char* kWeaponNames[kWeaponCount] = {
    "Bamboo Sword", "Stone Axe",     "Bamboo Spear", "Iron Katana",   "War Hammer",
    "Steel Yari",   "Dragon Blade",  "Thunder Maul", "Phoenix Glaive"};
// Follows the same rule of three for the bonus kinds: "Iron Kabuto" at 4 gives 1, damage.
constexpr const char* kEquipNames[kEquipCount] = {
    "Straw Hat",    "Leather Cap", "Merchant's Cap", "Wind Bandana", "Iron Kabuto",
    "Fortune Hat",  "Storm Hood",  "Oni Helmet",     "Dragon Crown"};

// Draws one filled rectangle in its node's own frame, so it moves and turns with the node.
class Plain : public ComponentOf<Plain, Drawable> {
public:
    Rect box;
    Color color;
    void Draw(Painter& p, const Affine& world) const override { FillRect(p, world, box, color); }
};

// Works in a design square of 100 units and fills the middle 60, leaving a margin of 20 on all
// sides. Only the tint varies the result.
void PaintPlain(Painter& p, const Affine& world, const Rect& box, Color tint) {
    FillRect(p, BoxFrame(world, box), {20, 20, 60, 60}, tint);
}

// Key and event times are fractions of the duration: the value reaches -90 at 0.5, which is 0.25 s
// in, and is back at 0 when "EndAttack" fires at 0.5 s.
Clip Strike(const char* state) {
    Clip clip;
    clip.state = state;
    clip.duration = 0.5f;
    clip.next = "Idle";
    clip.channels.resize(1);
    clip.channels[0].keys = {{0.0f, 0.0f}, {0.5f, -90.0f}, {1.0f, 0.0f}};
    clip.events = {{1.0f, "EndAttack"}};
    return clip;
}

}  // namespace

// Built on the first call and shared afterwards; it is const because several players may hold the
// same set.
std::shared_ptr<const ClipSet> WeaponAnimatorController() {
    static const auto set = [] {
        auto s = std::make_shared<ClipSet>();
        s->channelNames = {"swing"};
        Clip idle;
        idle.state = "Idle";
        idle.loop = true;
        // One channel without keys, so that Idle has as many channels as the strikes and as
        // channelNames.
        idle.channels.resize(1);
        s->clips = {idle, Strike("SwordAttack"), Strike("AxeAttack"), Strike("SpearAttack")};
        return s;
    }();
    return set;
}

// Models are pushed in shop order, so models[i] is the weapon at position i. The node tree owns
// them, and the rig merely points at them.
WeaponRig BuildWeaponRig(Node& weapon_anchor) {
    WeaponRig rig;
    Node& swing = weapon_anchor.AddChild("swing");
    rig.animator = &swing.Attach<ClipPlayer>(WeaponAnimatorController());
    for (int i = 0; i < kWeaponCount; ++i) {
        Node& model = swing.AddChild(kWeaponNames[i]);
        auto& shape = model.Attach<Plain>();
        shape.box = {-4, -90, 8, 100};
        shape.color = Color::Hex(0xB8C0D2);
        // Hidden from the start, so that no weapon shows until one is chosen.
        model.SetActiveFlag(false);
        rig.models.push_back(&model);
    }
    return rig;
}

// Returns pointers in shop order to nodes owned by the anchor, all hidden like the weapons.
std::vector<Node*> BuildEquipModels(Node& hat_anchor) {
    std::vector<Node*> models;
    for (int i = 0; i < kEquipCount; ++i) {
        Node& model = hat_anchor.AddChild(kEquipNames[i]);
        auto& shape = model.Attach<Plain>();
        shape.box = {-30, -20, 60, 24};
        shape.color = Color::Hex(0xC8A040);
        model.SetActiveFlag(false);
        models.push_back(&model);
    }
    return models;
}

// The index must lie between 0 and 8, for equipment as well.
const char* WeaponName(int index) { return kWeaponNames[index]; }
const char* EquipName(int index) { return kEquipNames[index]; }

// The sprites are static, so callers may keep their addresses, as the game scene does. The kind
// must be 0, 1 or 2.
const Sprite& WeaponKindIcon(int kind) {
    static const Sprite sprites[3] = {{"sword", {100, 100}, PaintPlain},
                                      {"hammer", {100, 100}, PaintPlain},
                                      {"spear", {100, 100}, PaintPlain}};
    return sprites[kind];
}

const Sprite& EquipIcon(int index) {
    static const Sprite sprite{"equip", {100, 100}, PaintPlain};
    (void)index;
    return sprite;
}

const Sprite& CategoryIcon(int category) {
    static const Sprite sprite{"category", {100, 100}, PaintPlain};
    (void)category;
    return sprite;
}

const Sprite& BoosterIcon(int type) {
    static const Sprite sprite{"booster", {100, 100}, PaintPlain};
    (void)type;
    return sprite;
}

}  // namespace bh
