#include "platform/ui/ui.h"

#include <algorithm>
#include <functional>

#include "platform/drawing/visibility.h"
#include "platform/scene/node.h"

namespace bh {

void Image::FitSprite() {
    if (sprite) node().size = sprite->nativeSize;
}

void Image::Draw(Painter& painter, const Affine& world) const {
    if (color.a <= 0) return;  // a faded-out dim covers the screen and shows nothing
    Rect box = node().LocalRect();
    float fill = std::clamp(fillAmount, 0.0f, 1.0f);
    if (fillShape == FillShape::Circle) {
        float outer = std::min(box.w, box.h) / 2;
        FillRingSector(painter, world, box.Center(), outer * radialInner, outer, 0, 360 * fill,
                       color);
        return;
    }
    Rect shown = box;
    if (fillShape == FillShape::Horizontal) shown.w *= fill;
    if (fillShape == FillShape::Vertical) {
        shown.h *= fill;
        shown.y = box.y + box.h - shown.h;  // fills from the bottom up
    }
    if (shown.w <= 0 || shown.h <= 0) return;
    if (!sprite || !sprite->paint) {
        if (shadow) {
            Rect below{shown.x, shown.y + 4, shown.w, shown.h};
            FillRoundRect(painter, world, below, cornerRadius, Color{0, 0, 0, 0.35f * color.a});
        }
        FillRoundRect(painter, world, shown, cornerRadius, color);
        return;
    }
    bool clipped = fillShape != FillShape::None && fill < 1;
    if (clipped) {
        Vec2 a = world.Apply({shown.x, shown.y}),
             b = world.Apply({shown.x + shown.w, shown.y + shown.h});
        painter.PushClip(
            {std::min(a.x, b.x), std::min(a.y, b.y), std::fabs(b.x - a.x), std::fabs(b.y - a.y)});
    }
    if (keptPicture) {
        uint64_t version =
            PictureVersion({world.a, world.b, world.c, world.d, world.tx, world.ty, box.x, box.y,
                            box.w, box.h, color.r, color.g, color.b, color.a}) ^
            std::hash<const Sprite*>{}(sprite);
        painter.DrawPicture(picture_.value(), version, ApplyBounds(world, box),
                            [&](Painter& p) { sprite->paint(p, world, box, color); });
    } else {
        sprite->paint(painter, world, box, color);
    }
    if (clipped) painter.PopClip();
}

void Label::Draw(Painter& painter, const Affine& world) const {
    if (text.empty()) return;
    if (shadow) {
        Rect below = node().LocalRect();
        below.y += fontSize * 0.08f;
        painter.DrawText(text, below, world,
                         {fontSize, Color{0, 0, 0, 0.55f * color.a}, bold, align, shrinkToFit});
    }
    painter.DrawText(text, node().LocalRect(), world, {fontSize, color, bold, align, shrinkToFit});
}

float ScrollView::Range() const {
    if (!content) return 0;
    return std::max(0.0f, content->size.y - node().size.y);
}

float ScrollView::scrollFraction() const {
    float range = Range();
    float top = content->position.y - content->pivot.y * content->size.y;
    return range <= 0 ? 1 : 1 - std::clamp(-top / range, 0.0f, 1.0f);
}

void ScrollView::SetScrollFraction(float value) {
    if (!content) return;
    float range = Range();
    float top = -(1 - std::clamp(value, 0.0f, 1.0f)) * range;
    content->position.y = top + content->pivot.y * content->size.y;
    if (scrollbar) {
        scrollbar->value = scrollFraction();
        scrollbar->handleSize =
            content->size.y > 0 ? std::min(1.0f, node().size.y / content->size.y) : 1;
    }
}

void ScrollView::ScrollBy(float pixels) {
    float range = Range();
    if (range <= 0) return SetScrollFraction(1);
    SetScrollFraction(scrollFraction() + pixels / range);
}

void Scrollbar::Draw(Painter& painter, const Affine& world) const {
    Rect box = node().LocalRect();
    float radius = std::min(box.w, box.h) / 2;
    FillRoundRect(painter, world, box, radius, trackColor);
    float size = std::clamp(handleSize, 0.05f, 1.0f);
    float travel = box.h * (1 - size);
    Rect handle{box.x, box.y + travel * (1 - std::clamp(value, 0.0f, 1.0f)), box.w, box.h * size};
    FillRoundRect(painter, world, handle, radius, handleColor);
}

void VerticalLayout::Rebuild() {
    Node& list = node();
    float y = padding;
    size_t shown = 0;
    for (size_t i = 0; i < list.ChildCount(); ++i) {
        Node& child = list.Child(i);
        if (!child.activeFlag() || child.markedForDestroy()) continue;
        child.anchor = {0.5f, 0};
        child.position.x = 0;
        child.position.y = y + child.pivot.y * child.size.y;
        y += child.size.y + spacing;
        ++shown;
    }
    list.size.y = shown ? y - spacing + padding : 2 * padding;
    laidOutCount_ = list.ChildCount();
}

void VerticalLayout::OnAfterFrame() {
    if (node().ChildCount() != laidOutCount_) Rebuild();
}

Rect WorldBounds(const Node& node, const Affine& world) {
    return ApplyBounds(world, node.LocalRect());
}

}  // namespace bh
