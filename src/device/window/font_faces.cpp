#include "device/window/font_faces.h"

#include <fontconfig/fontconfig.h>

#include <memory>

namespace bh {

namespace {

struct FcDeleter {
    void operator()(FcConfig* config) const { FcConfigDestroy(config); }
    void operator()(FcPattern* pattern) const { FcPatternDestroy(pattern); }
    void operator()(FcCharSet* set) const { FcCharSetDestroy(set); }
};
using ConfigHandle = std::unique_ptr<FcConfig, FcDeleter>;
using PatternHandle = std::unique_ptr<FcPattern, FcDeleter>;
using CharSetHandle = std::unique_ptr<FcCharSet, FcDeleter>;

// The letters, digits and signs the game writes: printable ASCII.
CharSetHandle GameCharacters() {
    CharSetHandle set(FcCharSetCreate());
    for (FcChar32 c = 0x20; set && c < 0x7F; ++c) FcCharSetAddChar(set.get(), c);
    return set;
}

// The file of the best match for `family` at `weight`, when it is a scalable face that the
// text renderer reads and that holds every character the game writes; empty otherwise.
// Fontconfig answers with its nearest substitute, so a system without the family still gets
// its own sans-serif, and with the characters asked for it prefers a face that has them;
// where none has, it still answers, with a face that would draw empty boxes.
std::filesystem::path MatchFile(FcConfig* config, const char* family, int weight) {
    PatternHandle pattern(FcPatternCreate());
    const CharSetHandle wanted = GameCharacters();
    if (!pattern || !wanted) return {};
    FcPatternAddCharSet(pattern.get(), FC_CHARSET, wanted.get());
    FcPatternAddString(pattern.get(), FC_FAMILY, reinterpret_cast<const FcChar8*>(family));
    FcPatternAddString(pattern.get(), FC_FAMILY, reinterpret_cast<const FcChar8*>("sans-serif"));
    FcPatternAddInteger(pattern.get(), FC_WEIGHT, weight);
    FcPatternAddInteger(pattern.get(), FC_SLANT, FC_SLANT_ROMAN);
    FcPatternAddBool(pattern.get(), FC_SCALABLE, FcTrue);
    FcConfigSubstitute(config, pattern.get(), FcMatchPattern);
    FcDefaultSubstitute(pattern.get());
    FcResult result = FcResultNoMatch;
    PatternHandle match(FcFontMatch(config, pattern.get(), &result));
    if (!match || result != FcResultMatch) return {};
    FcBool scalable = FcFalse;
    FcChar8* file = nullptr;
    FcCharSet* has = nullptr;
    if (FcPatternGetBool(match.get(), FC_SCALABLE, 0, &scalable) != FcResultMatch || !scalable ||
        FcPatternGetString(match.get(), FC_FILE, 0, &file) != FcResultMatch || !file ||
        FcPatternGetCharSet(match.get(), FC_CHARSET, 0, &has) != FcResultMatch ||
        !FcCharSetIsSubset(wanted.get(), has))
        return {};
    return reinterpret_cast<const char*>(file);
}

}  // namespace

std::optional<FontFaces> FindFontFaces(std::string& error, const char* family) {
    ConfigHandle config(FcInitLoadConfigAndFonts());
    if (!config) {
        error = "the font configuration cannot be read";
        return std::nullopt;
    }
    FontFaces faces{MatchFile(config.get(), family, FC_WEIGHT_REGULAR),
                    MatchFile(config.get(), family, FC_WEIGHT_BOLD)};
    if (faces.regular.empty() || faces.bold.empty()) {
        error = std::string("no scalable '") + family +
                "' or sans-serif font with Latin letters is installed (Debian: "
                "fonts-dejavu-core)";
        return std::nullopt;
    }
    return faces;
}

}  // namespace bh
