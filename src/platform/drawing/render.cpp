#include "platform/drawing/render.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/drawing/camera.h"
#include "platform/drawing/drawing_digest.h"
#include "platform/drawing/occlusion.h"
#include "platform/drawing/visibility.h"
#include "platform/scene/engine.h"
#include "platform/scene/scene.h"

namespace bh {

namespace {

constexpr Rect kFrame{0, 0, 720, 1280};
constexpr Color kHeldShade{0, 0, 0, 0.28f};
constexpr Color kHoverLight{1, 1, 1, 0.14f};

// A held button darkens and a button under the mouse lights up, in the shape of its face:
// drawn over the face and under its caption.
void DrawButtonState(Painter& painter, const Node& node, const Affine& world, Color shade) {
    const Image* face = node.FindComponent<Image>();
    if (!face || !face->enabled() || face->color.a <= 0) return;  // an invisible tap zone
    const Rect box = node.LocalRect();
    const float radius = face->sprite ? std::min(box.w, box.h) / 2 : face->cornerRadius;
    FillRoundRect(painter, world, box, radius, shade);
}

// The keyboard's focus: a gold ring with a dark edge around the button, in its shape, so
// that it reads over any face.
void DrawFocusRing(Painter& painter, const Node& node) {
    constexpr float kGap = 5, kWidth = 5, kEdge = 2;
    const Affine world = node.WorldMatrix();
    const Rect box = node.LocalRect();
    const Image* face = node.FindComponent<Image>();
    const float radius =
        face && face->sprite ? std::min(box.w, box.h) / 2 : (face ? face->cornerRadius : 0);
    auto ring = [&](float from, float to, Color color) {
        const Rect outer{box.x - to, box.y - to, box.w + 2 * to, box.h + 2 * to};
        const float r = radius + to, inner = radius + from;
        const float side = to - from;
        // The four sides between the corners, then the corners as quarter rings.
        FillRect(painter, world, {outer.x + r, outer.y, outer.w - 2 * r, side}, color);
        FillRect(painter, world, {outer.x + r, outer.y + outer.h - side, outer.w - 2 * r, side},
                 color);
        FillRect(painter, world, {outer.x, outer.y + r, side, outer.h - 2 * r}, color);
        FillRect(painter, world, {outer.x + outer.w - side, outer.y + r, side, outer.h - 2 * r},
                 color);
        const Vec2 corners[4] = {{outer.x + r, outer.y + r},
                                 {outer.x + outer.w - r, outer.y + r},
                                 {outer.x + outer.w - r, outer.y + outer.h - r},
                                 {outer.x + r, outer.y + outer.h - r}};
        for (int i = 0; i < 4; ++i)
            FillRingSector(painter, world, corners[i], inner, r, float(i) * 90 - 90, float(i) * 90,
                           color);
    };
    ring(kGap - kEdge, kGap + kWidth + kEdge, Color::Hex(0x1E2846));
    ring(kGap, kGap + kWidth, Color::Hex(0xFFD340));
}

// The node's map without its own turn: where its kept picture is painted. `before`, where
// it was painted last, when the two differ only as turning back at another angle rounds.
Affine Unturned(const Node& node, const Affine& world, const Affine& before) {
    const Vec2 s{node.scale.x, node.scale.y};
    const Affine unturned = world * Affine::Scale(1 / s.x, 1 / s.y) *
                            Affine::Rotate(-node.eulerDegrees.z) * Affine::Scale(s.x, s.y);
    constexpr float kRounding = 1e-3f;
    const float change[] = {unturned.a - before.a,   unturned.b - before.b,
                            unturned.c - before.c,   unturned.d - before.d,
                            unturned.tx - before.tx, unturned.ty - before.ty};
    for (float c : change)
        if (std::fabs(c) > kRounding) return unturned;
    return before;
}

// Draws nodes in tree order, each with its drawables, its clip and its button state.
class SceneDrawer {
public:
    explicit SceneDrawer(const Scene& scene)
        : held_(scene.engine().ui().heldButton()), hovered_(scene.engine().ui().hoveredButton()) {}

    // Starts drawing a node; false when it was drawn whole, as a kept picture.
    bool Enter(const Node& node, const Affine& world, Painter& painter) const {
        if (const KeptDrawing* kept = node.FindComponent<KeptDrawing>();
            kept && kept->enabled() && &painter != inKept_) {
            DrawKept(node, *kept, world, painter);
            return false;
        }
        if (node.FindComponent<ClipToRect>()) painter.PushClip(WorldBounds(node, world));
        for (size_t i = 0; i < node.ComponentCount(); ++i) {
            auto* drawable = dynamic_cast<const Drawable*>(&node.ComponentAt(i));
            if (drawable && drawable->enabled()) drawable->Draw(painter, world);
        }
        const Button* button = node.FindComponent<Button>();
        if (button && !button->showsState) return true;
        if (&node == held_)
            DrawButtonState(painter, node, world, kHeldShade);
        else if (&node == hovered_)
            DrawButtonState(painter, node, world, kHoverLight);
        return true;
    }

    void Leave(const Node& node, Painter& painter) const {
        if (node.FindComponent<ClipToRect>()) painter.PopClip();
    }

private:
    // Draws `node` on `painter` with `world` as its map, and everything under it.
    void DrawSubtree(const Node& node, const Affine& world, Painter& painter) const {
        if (!Enter(node, world, painter)) return;
        for (size_t i = 0; i < node.ChildCount(); ++i) Walk(node.Child(i), world, painter);
        Leave(node, painter);
    }

    void Walk(const Node& node, const Affine& parent_world, Painter& painter) const {
        VisitVisible(
            node, parent_world,
            [&](const Node& n, const Affine& world) { return Enter(n, world, painter); },
            [&](const Node& n) { Leave(n, painter); });
    }

    // The subtree drawn unturned and summed up first: a picture whose drawing did not
    // change is shown again as it was kept.
    void DrawKept(const Node& node, const KeptDrawing& kept, const Affine& world,
                  Painter& painter) const {
        const Affine unturned = Unturned(node, world, kept.unturned);
        kept.unturned = unturned;
        DrawingDigest digest;
        DrawInside(node, unturned, digest);
        if (digest.empty()) return;
        const PictureTurn turn{node.eulerDegrees.z, world.Apply({0, 0})};
        painter.DrawPicture(
            kept.picture.value(), digest.value(), digest.bounds(), turn,
            [&](Painter& p, const Affine& m) { DrawInside(node, m * unturned, p); });
    }

    // The subtree itself, on a painter that does not keep it again.
    void DrawInside(const Node& node, const Affine& world, Painter& painter) const {
        const Painter* outer = inKept_;
        inKept_ = &painter;
        DrawSubtree(node, world, painter);
        inKept_ = outer;
    }

    const Node* held_;
    const Node* hovered_;
    mutable const Painter* inKept_ = nullptr;  // the painter a kept node is being drawn on
};

// The opaque panels of the scene, numbered in drawing order as RenderScene numbers nodes.
std::vector<Occluder> FindOccluders(const Scene& scene) {
    std::vector<Occluder> found;
    std::vector<Rect> clips{kFrame};
    int order = 0;
    VisitScene(
        scene.root(),
        [&](const Node& node, const Affine& world) {
            ++order;
            if (node.FindComponent<ClipToRect>())
                clips.push_back(clips.back().Intersection(WorldBounds(node, world)));
            Rect area;
            if (FindOccluder(node, world, clips.back(), area)) found.push_back({order, area});
            const KeptDrawing* kept = node.FindComponent<KeptDrawing>();
            if (!kept || !kept->enabled()) return true;
            if (node.FindComponent<ClipToRect>()) clips.pop_back();
            return false;  // drawn whole
        },
        [&](const Node& node) {
            if (node.FindComponent<ClipToRect>()) clips.pop_back();
        });
    return found;
}

}  // namespace

void RenderScene(const Scene& scene, Painter& painter) {
    OcclusionPainter occlusion(painter, FindOccluders(scene));
    // The first camera's colour fills the frame behind everything.
    if (const Camera* camera = scene.root().FindComponentBelow<Camera>())
        FillRect(occlusion, Affine{}, kFrame, camera->backgroundColor);
    const SceneDrawer drawer(scene);
    int order = 0;
    VisitScene(
        scene.root(),
        [&](const Node& node, const Affine& world) {
            occlusion.SetOrder(++order);
            return drawer.Enter(node, world, occlusion);
        },
        [&](const Node& node) { drawer.Leave(node, occlusion); });
    const FocusRing& focus = scene.engine().ui().focus();
    if (focus.shown()) {
        occlusion.SetOrder(++order);
        DrawFocusRing(occlusion, focus.focused()->node());
    }
}

}  // namespace bh
