// Environments on the fight screen: recorded scenery layers, the far ones washed with the
// engine's fog colour as strongly as its density asks.
#include <algorithm>
#include <string>

#include "platform/engine.h"
#include "scene/art.h"
#include "scene/environment_scenery.h"

namespace bh {

namespace {

// The wash over a layer: `share` of the strength the density gives.
float FogStrength(float density, float share) {
    return std::clamp(density * 8, 0.0f, 0.5f) * share;
}

class SceneryLayer : public ComponentOf<SceneryLayer, Drawable> {
public:
    ShapeRecorder shapes;
    float fogShare = 0;  // how much of the fog lies over this layer

    void Draw(Painter& painter, const Affine& world) const override {
        shapes.Replay(painter, world, Color::White());
        if (fogShare <= 0) return;
        const RenderSettings& fog = engine().renderSettings();
        float alpha = FogStrength(fog.fogDensity, fogShare);
        if (alpha <= 0.001f) return;
        FillRect(painter, world, kFightZone, fog.fogColor.WithAlpha(fog.fogColor.a * alpha));
    }
};

}  // namespace

EnvironmentRig BuildEnvironment(Node& parent, int index) {
    const EnvironmentLook& look = EnvironmentLookAt(index);
    SceneryLayers layers;
    look.paint(layers);

    EnvironmentRig rig;
    Node& root = parent.AddChild(look.name);
    rig.root = &root;
    rig.envColor = look.sky;
    rig.fogDensity = look.fogDensity;
    struct Layer {
        const char* name;
        ShapeRecorder* shapes;
        float fogShare;
    };
    for (Layer layer : {Layer{"Far", &layers.far, 1.0f}, Layer{"Middle", &layers.mid, 0.45f},
                        Layer{"Near", &layers.near, 0.0f}}) {
        auto& drawn = root.AddChild(layer.name).AddComponent<SceneryLayer>();
        drawn.shapes = std::move(*layer.shapes);
        drawn.fogShare = layer.fogShare;
    }
    return rig;
}

}  // namespace bh
