// The font files the window writes its text in, as the system's font configuration names
// them: a sans-serif family with a regular and a bold face.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace bh {

struct FontFaces {
    std::filesystem::path regular;
    std::filesystem::path bold;
};

// The family the game is drawn in where it is installed; otherwise the system's sans-serif.
inline constexpr const char* kFontFamily = "DejaVu Sans";

// The faces of `family` or of the sans-serif the system puts in its place; nothing, with
// the reason in `error`, when the system has no scalable font to offer.
std::optional<FontFaces> FindFontFaces(std::string& error, const char* family = kFontFamily);

}  // namespace bh
