// Environments on the fight screen: recorded scenery layers, the far ones washed with the
// engine's fog colour as strongly as its density asks.
#include <algorithm>
#include <array>
#include <optional>
#include <string>

#include "platform/scene/engine.h"
#include "scene/art.h"
#include "scene/environment_scenery.h"

namespace bh {

namespace {

// The wash over a layer: `share` of the strength the density gives.
float FogStrength(float density, float share) {
    return std::clamp(density * 8, 0.0f, 0.5f) * share;
}

// An environment's scenery: far, middle and near layers, the far ones under more of the fog.
class Scenery : public ComponentOf<Scenery, Drawable> {
public:
    const EnvironmentLook* look = nullptr;

    // Scenery does not move: it is painted once and kept, until the fog or its place changes.
    void Draw(Painter& painter, const Affine& world) const override {
        const auto& layers = Layers();
        const Atmosphere& fog = engine().atmosphere();
        Color washes[3];
        Rect area = kFightZone;
        for (int i = 0; i < 3; ++i) {
            float strength = FogStrength(fog.fogDensity, layers[i].fogShare);
            washes[i] = fog.fogColor.WithAlpha(fog.fogColor.a * strength);
            area = area.Union(layers[i].shapes.bounds());
        }
        uint64_t version = PictureVersion({fog.fogColor.r, fog.fogColor.g, fog.fogColor.b,
                                           fog.fogColor.a, fog.fogDensity, world.a, world.b,
                                           world.c, world.d, world.tx, world.ty});
        painter.DrawPicture(picture_.value(), version, ApplyBounds(world, area), [&](Painter& p) {
            for (int i = 0; i < 3; ++i) {
                layers[i].shapes.Replay(p, world, Color::White());
                if (washes[i].a > 0.001f) FillRect(p, world, kFightZone, washes[i]);
            }
        });
    }

private:
    struct Layer {
        ShapeRecorder shapes;
        float fogShare = 0;  // how much of the fog lies over this layer
    };
    // Recorded when first drawn, so that a run that never draws records nothing.
    const std::array<Layer, 3>& Layers() const {
        if (!layers_) {
            SceneryLayers painted;
            look->paint(painted);
            layers_ = {Layer{std::move(painted.far), 1.0f}, Layer{std::move(painted.mid), 0.45f},
                       Layer{std::move(painted.near), 0.0f}};
        }
        return *layers_;
    }

    mutable std::optional<std::array<Layer, 3>> layers_;
    PictureId picture_;
};

}  // namespace

EnvironmentRig BuildEnvironment(Node& parent, int index) {
    const EnvironmentLook& look = EnvironmentLookAt(index);
    EnvironmentRig rig;
    Node& root = parent.AddChild(look.name);
    rig.root = &root;
    rig.envColor = look.sky;
    rig.fogDensity = look.fogDensity;
    root.Attach<Scenery>().look = &look;
    return rig;
}

}  // namespace bh
