// Small helpers for laying out UI nodes in code.
#pragma once

#include <string>

#include "platform/scene/node.h"
#include "platform/ui/ui.h"

namespace bh {

// A top-left anchored and pivoted rectangle at (x, y) of its parent: the way screens are
// measured in the layout tables.
Node& AddBox(Node& parent, std::string name, Rect box);
Image& AddImage(Node& parent, std::string name, Rect box, Color color, float radius = 0);
Label& AddLabel(Node& parent, std::string name, Rect box, std::string text, float size, Color color,
                TextAlign align = TextAlign::Center, bool bold = true);
// An image that shows `sprite` untinted and lets touches through.
Image& AddPicture(Node& parent, std::string name, Rect box, const Sprite& sprite);
// A rounded button with a shadow and a label; its node takes the clicks.
Button& AddButton(Node& parent, std::string name, Rect box, Color color, std::string text,
                  float text_size = 28);
// The button's label, renamed as the field it fills.
Label& Caption(Button& button, std::string name);
// A red dot ringed in white centred at `centre` of `button`, hidden until shown.
Node& AddBadge(Node& button, Vec2 centre);

}  // namespace bh
