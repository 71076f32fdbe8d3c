// The equipment on the fighter's head: one model per shop position on the crown's node.
#include <algorithm>

#include "scene/gear_art.h"
#include "scene/gear_drawing.h"

namespace bh {

namespace {

// The order must match the table of painters behind gear::DrawEquip, as one index picks both the
// name and the drawing.
constexpr const char* kEquipNames[kEquipCount] = {"Straw Hat",    "Leather Cap", "Merchant's Cap",
                                                  "Wind Bandana", "Iron Kabuto", "Fortune Hat",
                                                  "Storm Hood",   "Oni Helmet",  "Dragon Crown"};

class EquipModel : public ComponentOf<EquipModel, Drawable> {
public:
    int index = 0;
    void Draw(Painter& p, const Affine& world) const override {
        gear::DrawEquip(p, world, index, Color::White());
    }
};

}  // namespace

// Returns the models in index order, so a position in the result is also the equipment's index.
// All start inactive, and the caller switches on the one being worn.
std::vector<Node*> BuildEquipModels(Node& hat_anchor) {
    std::vector<Node*> models;
    for (int i = 0; i < kEquipCount; ++i) {
        Node& model = hat_anchor.AddChild(kEquipNames[i]);
        model.Attach<EquipModel>().index = i;
        model.SetActiveFlag(false);
        models.push_back(&model);
    }
    return models;
}

const char* EquipName(int index) {
    // Out of range, the nearest end is used: -1 gives the Straw Hat.
    return kEquipNames[std::clamp(index, 0, kEquipCount - 1)];
}

}  // namespace bh
