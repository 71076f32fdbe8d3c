// The whole saved game as one portable text file: JSON naming its format and version, every
// key with its kind and value, and a checksum over them, so that a damaged, cut or foreign
// file is told apart from a save before it replaces anything.
#pragma once

#include <string>
#include <string_view>
#include <variant>

#include "platform/store/preference_store.h"

namespace bh {

inline constexpr const char* kSaveFormat = "brukhold-save";
inline constexpr int kSaveVersion = 1;
// No save the game writes comes near this; a larger file is not read.
inline constexpr size_t kLargestSaveFile = 4 << 20;

// Whether `text` is UTF-8 throughout, as every text of a save file must be.
bool IsUtf8(std::string_view text);
// The checksum a save carries for its keys, given as their compact JSON text.
std::string SaveChecksum(std::string_view keys_json);
// The text of a save holding `rows`.
std::string WriteSaveFile(const PrefMap& rows);
// The rows of a save file, or what is wrong with it, in a few words.
std::variant<PrefMap, std::string> ReadSaveFile(std::string_view text);

}  // namespace bh
