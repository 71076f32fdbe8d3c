// The look of a figure: a main colour that can be tinted and named float properties that
// its drawing reads (such as how far it has dissolved).
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/motion/tween.h"
#include "platform/ui/ui.h"

namespace bh {

class Material {
public:
    Color color = Color::White();

    void SetProperty(std::string_view name, float value) {
        for (auto& [key, v] : floats_)
            if (key == name) {
                v = value;
                return;
            }
        floats_.emplace_back(std::string(name), value);
    }
    float Property(std::string_view name, float fallback = 0) const {
        for (const auto& [key, v] : floats_)
            if (key == name) return v;
        return fallback;
    }

private:
    std::vector<std::pair<std::string, float>> floats_;
};

// A drawable figure with a material of its own, whose colour is the figure's.
class Renderer : public Drawable, public ColorTarget {
public:
    Material material;
    Color GetColor() const override { return material.color; }
    void SetColor(Color c) override { material.color = c; }
};

}  // namespace bh
