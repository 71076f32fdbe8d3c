// The fonts the window would find on this system, for tests that draw text.
#pragma once

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "device/window/font_faces.h"

namespace bh::test {

// Empty paths when the system has none: text then fails to draw, and the test says so.
inline const FontFaces& SystemFonts() {
    static const FontFaces faces = [] {
        std::string error;
        return FindFontFaces(error).value_or(FontFaces{});
    }();
    return faces;
}

// Font configurations, written into `folder`, of systems that offer no face the game can
// write in: one without any font, and one whose every face holds CJK characters and no Latin
// letter (the system's own faces, said to hold only those as fontconfig reads them).
inline std::vector<std::filesystem::path> ConfigsWithoutAUsableFace(
    const std::filesystem::path& folder) {
    const std::filesystem::path none = folder / "no-font.conf", cjk = folder / "cjk-only.conf";
    std::ofstream(none) << "<?xml version=\"1.0\"?>\n<fontconfig></fontconfig>\n";
    std::ofstream(cjk) << "<?xml version=\"1.0\"?>\n<fontconfig>\n"
                          "<dir>/usr/share/fonts</dir><dir>/usr/local/share/fonts</dir>\n"
                          "<cachedir>"
                       << (folder / "font-cache").string()
                       << "</cachedir>\n<match target=\"scan\"><edit name=\"charset\" "
                          "mode=\"assign\"><charset><range><int>0x4e00</int><int>0x9fff</int>"
                          "</range></charset></edit></match>\n</fontconfig>\n";
    return {none, cjk};
}

}  // namespace bh::test
