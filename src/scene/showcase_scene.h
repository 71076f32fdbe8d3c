// A small scene that shows every kind of UI element the platform draws: text with tags,
// flat and filled images, rotation and scale, a button, a scroll view and a hidden canvas.
// It stands in the window until the fight screen exists.
#pragma once

namespace bh {

class Scene;

void BuildShowcaseScene(Scene& scene);

}  // namespace bh
