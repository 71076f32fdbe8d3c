// Where the game keeps its files on this device: the player's preference store, and its
// debug log, which is the program's state rather than the player's data.
#pragma once

#include <filesystem>
#include <system_error>

namespace bh {

// $XDG_DATA_HOME/brukhold when that is an absolute path, else $HOME/.local/share/brukhold.
// Empty when the user has no home folder at all.
std::filesystem::path DefaultDataDirectory();
// $XDG_STATE_HOME/brukhold when that is an absolute path, else $HOME/.local/state/brukhold.
// Empty when the user has no home folder at all.
std::filesystem::path DefaultStateDirectory();

// Makes `folder` and each folder missing above it readable by its owner alone, as the XDG
// base directories are to be made; folders already there keep their permissions. The error
// when `folder` is not a folder afterwards.
std::error_code MakePrivateDirectories(const std::filesystem::path& folder);

}  // namespace bh
