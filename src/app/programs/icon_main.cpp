// brukhold_icon SIZE FILE: writes the game's icon, SIZE pixels square, as a PNG, for the
// desktop's icon theme. Run by the build; needs no display.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "device/window/png_file.h"
#include "device/window/sprite_image.h"
#include "scene/art.h"

int main(int argc, char** argv) {
    char* end = nullptr;
    const long size = argc == 3 ? std::strtol(argv[1], &end, 10) : 0;
    if (argc != 3 || *end || size < 16 || size > 1024) {
        std::fputs("usage: brukhold_icon SIZE FILE (SIZE from 16 to 1024 pixels)\n", stderr);
        return 2;
    }
    bh::SdlSurfaceHandle icon = bh::PaintSpriteImage(bh::AppIconSprite(), int(size));
    std::string error = "cannot paint the icon";
    if (!icon || !bh::WritePng(argv[2],
                               {static_cast<const uint8_t*>(icon->pixels), icon->w, icon->h,
                                icon->pitch, true},
                               error)) {
        std::fprintf(stderr, "brukhold_icon: %s\n", error.c_str());
        return 1;
    }
    return 0;
}
