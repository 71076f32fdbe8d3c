// Where the game keeps its files on this device: the player's preference store.
#pragma once

#include <filesystem>

namespace bh {

// $XDG_DATA_HOME/brukhold when that is an absolute path, else $HOME/.local/share/brukhold.
// Empty when the user has no home folder at all.
std::filesystem::path DefaultDataDirectory();

}  // namespace bh
