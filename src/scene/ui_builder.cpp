#include "scene/ui_builder.h"

#include "scene/palette.h"

namespace bh {

Node& AddBox(Node& parent, std::string name, Rect box) {
    Node& node = parent.AddChild(std::move(name));
    node.SetRect({box.x, box.y}, {box.w, box.h}, {0, 0}, {0, 0});
    return node;
}

Image& AddImage(Node& parent, std::string name, Rect box, Color color, float radius) {
    Image& image = AddBox(parent, std::move(name), box).Attach<Image>();
    image.color = color;
    image.cornerRadius = radius;
    return image;
}

Label& AddLabel(Node& parent, std::string name, Rect box, std::string text, float size, Color color,
                TextAlign align, bool bold) {
    Label& label = AddBox(parent, std::move(name), box).Attach<Label>();
    label.text = std::move(text);
    label.fontSize = size;
    label.color = color;
    label.align = align;
    label.bold = bold;
    return label;
}

Image& AddPicture(Node& parent, std::string name, Rect box, const Sprite& sprite) {
    Image& picture = AddImage(parent, std::move(name), box, Color::White());
    // Only the address is taken, so the sprite must outlive the picture.
    picture.sprite = &sprite;
    picture.takesTouches = false;
    return picture;
}

Button& AddButton(Node& parent, std::string name, Rect box, Color color, std::string text,
                  float text_size) {
    // A box {100, 200, 80, 40} puts the pivot at (140, 220) and still covers the same area.
    Node& node = parent.AddChild(std::move(name));
    // Centre pivot, so that press animations scale about the middle.
    node.SetRect({box.x + box.w / 2, box.y + box.h / 2}, {box.w, box.h}, {0, 0}, {0.5f, 0.5f});
    Image& face = node.Attach<Image>();
    face.color = color;
    face.cornerRadius = 18;
    face.shadow = true;
    // Must stay the first child, since Caption looks for it at index 0.
    Label& label = AddLabel(node, "label", {0, 0, box.w, box.h}, std::move(text), text_size,
                            palette::TextOn(color));
    label.takesTouches = false;
    return node.Attach<Button>();
}

Node& AddBadge(Node& button, Vec2 centre) {
    constexpr float kSize = 30;
    // A centre of (100, 10) puts the 30 px ring at (85, -5); the dot, inset by 4, is 22 px wide.
    Image& ring =
        AddImage(button, "Badge", {centre.x - kSize / 2, centre.y - kSize / 2, kSize, kSize},
                 palette::kText, kSize / 2);
    ring.takesTouches = false;
    Image& dot = AddImage(ring.node(), "dot", {4, 4, kSize - 8, kSize - 8}, Color::Hex(0xE02424),
                          (kSize - 8) / 2);
    dot.takesTouches = false;
    // The dot is a child of the ring, so one flag hides both.
    ring.node().SetActiveFlag(false);
    return ring.node();
}

Label& Caption(Button& button, std::string name) {
    // Expects a button made by AddButton.
    Node& label = button.node().Child(0);
    label.SetName(std::move(name));
    return *label.FindComponent<Label>();
}

}  // namespace bh
