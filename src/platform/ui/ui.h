// The UI toolkit: drawables, images, text labels, buttons, scroll views and canvases.
// Each lives on a node with a rectangle (Node::SetRect).
#pragma once

#include <functional>
#include <string>

#include "platform/drawing/painter.h"
#include "platform/motion/tween.h"
#include "platform/scene/component.h"
#include "platform/scene/ref.h"

namespace bh {

// Anything the renderer draws; drawn in tree order, later ones on top.
class Drawable : public Component {
public:
    static constexpr unsigned kKind = kKindDrawable;
    // Whether a press at a point of this drawable's rectangle stops here.
    bool takesTouches = false;
    virtual void Draw(Painter& painter, const Affine& world) const = 0;
};

// The component as a drawable, or null; a test of its kind where a cast would search.
inline const Drawable* AsDrawable(const Component& component) {
    return component.Kinds() & kKindDrawable ? static_cast<const Drawable*>(&component) : nullptr;
}

// A drawable with a tint, as images and labels have.
class TintedDrawable : public Drawable, public ColorTarget {
public:
    Color color = Color::White();
    Color GetColor() const override { return color; }
    void SetColor(Color c) override { color = c; }
};

enum class FillShape { None, Horizontal, Vertical, Circle };

// Draws one sprite of the scene's art into a rectangle; null draws a flat rectangle.
using SpritePainter =
    std::function<void(Painter& painter, const Affine& world, const Rect& box, Color tint)>;

struct Sprite {
    std::string id;
    Vec2 nativeSize{100, 100};
    SpritePainter paint;
};

class Image : public ComponentOf<Image, TintedDrawable> {
public:
    Image() { takesTouches = true; }
    const Sprite* sprite = nullptr;  // owned by the scene's art
    FillShape fillShape = FillShape::None;
    float fillAmount = 1;
    float cornerRadius = 0;  // for flat images
    float radialInner = 0;   // a radial fill's hole, as a share of the radius
    bool shadow = false;     // the same shape, darker, 4 px below
    // A large sprite is painted once and shown again from a kept picture until its place,
    // size, colour or sprite changes.
    bool keptPicture = false;

    // Sizes the rectangle to the sprite's own size.
    void FitSprite();
    void Draw(Painter& painter, const Affine& world) const override;

private:
    PictureId picture_;
};

// A text label; its text may carry <size=N>, <color=#RRGGBB> and <b> tags.
class Label : public ComponentOf<Label, TintedDrawable> {
public:
    std::string text;
    float fontSize = 28;
    bool bold = true;
    TextAlign align = TextAlign::Center;
    // For amounts that can grow past any box: drawn smaller rather than over the edge.
    bool shrinkToFit = false;
    // The same text, dark, a little below: legible over any picture.
    bool shadow = false;
    void Draw(Painter& painter, const Affine& world) const override;
};

// Calls its bound operation when a press and a release both land on it, while the target
// exists. The operation is one that the target's class offers by name; the binding follows
// the target into copies of a template.
class Button : public ComponentOf<Button> {
public:
    BoundCall onClick;
    bool pressable = true;
    // Acts as the press lands rather than at the release: the fight answers a finger at
    // once, as a tap game should.
    bool clickOnPress = false;
    // Makes no click sound of its own (the fight's taps sound through their kicks).
    bool quiet = false;
    // Neither darkens when held nor lights up under the mouse: a zone around the screen's
    // content, such as the dim beside a popup, is no button to the eye.
    bool showsState = true;
    // Where a keyboard's focus lands first on its screen: the safe answer of a question.
    bool focusFirst = false;

    // Binds the click to `target`'s operation `operation`, which takes no argument.
    void Bind(Component& target, std::string_view operation) {
        target_ = &target;
        targetLife_ = target.Token();
        operation_ = &RequireOperation(target, operation);
    }
    void Click() const {
        if (!pressable) return;
        onClick();
        if (target_ && targetLife_.alive()) operation_->Run(*target_, std::nullopt);
    }
    // A copy's target may have been re-pointed into the copy: that is the life to watch.
    void OnCreate() override {
        if (target_ && targetLife_.alive()) targetLife_ = target_->Token();
    }

private:
    Ref<Component> target_;
    LifeToken targetLife_;
    const OfferedOperation* operation_ = nullptr;
};

// Stacks its active children top to bottom and grows to hold them, as a list's content.
class VerticalLayout : public ComponentOf<VerticalLayout> {
public:
    float spacing = 10;
    float padding = 10;
    void Rebuild();
    // Lays the list out again when its children changed.
    void OnAfterFrame() override;

private:
    size_t laidOutCount_ = size_t(-1);
};

// A vertical scroll view: `content` moves inside the node's rectangle, which clips it.
class Scrollbar;
class ScrollView : public ComponentOf<ScrollView> {
public:
    Ref<Node> content;  // a child anchored at the view's top, as tall as what it holds
    Ref<Scrollbar> scrollbar;
    // 1 shows the top of the content, 0 its bottom.
    float scrollFraction() const;
    void SetScrollFraction(float value);
    void ScrollBy(float pixels);

private:
    float Range() const;
};

// A scrollbar's handle position, 0..1, and its relative size.
class Scrollbar : public ComponentOf<Scrollbar, Drawable> {
public:
    float value = 1;
    float handleSize = 0.2f;
    Color trackColor = Color::Hex(0x1E2846, 0.6f);
    Color handleColor = Color::Hex(0x4A5C99);
    void Draw(Painter& painter, const Affine& world) const override;
};

// A canvas: everything under it hides while it is disabled.
class Canvas : public ComponentOf<Canvas> {
public:
    static constexpr unsigned kKind = kKindCanvas;
};

// Clips what is drawn under it to its rectangle.
class ClipToRect : public ComponentOf<ClipToRect> {
public:
    static constexpr unsigned kKind = kKindClip;
};

// Its node and everything under it are drawn as one kept picture, painted again only when
// what they draw changes; a node turned on its own shows its picture turned, so that a
// turning wheel paints nothing. For parts that change seldom: a list's rows, a dial.
class KeptDrawing : public ComponentOf<KeptDrawing> {
public:
    PictureId picture;
    // The map its picture was drawn under, turned back: turning back again at another
    // angle gives it again but for rounding, which must not paint the picture anew.
    mutable Affine unturned{0, 0, 0, 0, 0, 0};
};

}  // namespace bh
