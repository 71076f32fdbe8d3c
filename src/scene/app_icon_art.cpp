// The game's own icon, shown by the desktop and on the window: the roundhouse kick's badge
// on a square of the night sky, with a coin for what the kicks earn.
#include "scene/art.h"
#include "scene/art_shapes.h"
#include "scene/palette.h"

namespace bh {

namespace {

using namespace art;

constexpr int kRoundhouse = 1;

void PaintAppIcon(Painter& p, const Affine& world, const Rect& box, Color tint) {
    Affine m = BoxFrame(world, box);
    auto c = [tint](Color colour) { return Tint(colour, tint); };
    FillRoundRect(p, m, {4, 6, 92, 92}, 20, c(Color::Hex(0x000000, 0.3f)));
    OutlinedRoundRect(p, m, {4, 3, 92, 92}, 20, c(palette::kNight), c(palette::kPanelEdge), 2);
    // The badge and the coin in the icon's own 100 units.
    KickIcon(kRoundhouse).paint(p, m, {8, 5, 80, 80}, tint);
    CoinSprite().paint(p, m, {60, 60, 34, 34}, tint);
}

}  // namespace

const Sprite& AppIconSprite() {
    static const Sprite icon{"app_icon", {100, 100}, PaintAppIcon};
    return icon;
}

}  // namespace bh
