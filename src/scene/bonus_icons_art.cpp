// First cut of the bonus icons: plain shapes, to be drawn properly.
#include "scene/bonus_icons_art.h"

#include "scene/art_shapes.h"

namespace bh {

namespace {
using namespace art;

void PaintPlain(Painter& p, const Affine& world, const Rect& box, Color tint) {
    FillEllipse(p, BoxFrame(world, box), {50, 50}, {40, 40}, tint);
}

const Sprite& Plain(const char* id) {
    static const Sprite sprite{id, {100, 100}, PaintPlain};
    return sprite;
}
}  // namespace

const Sprite& FortuneWheelIcon() {
    return Plain("wheel");
}
const Sprite& SpeedIcon() {
    return Plain("speed");
}
const Sprite& TimeTravelIcon() {
    return Plain("time");
}
const Sprite& PrestigeIcon() {
    return Plain("prestige");
}
const Sprite& OfflineIcon() {
    return Plain("offline");
}
const Sprite& VideoIcon() {
    return Plain("video");
}

}  // namespace bh
