// The folder a store fuzz target keeps its store in: one per process, removed at exit, and
// emptied before each input so that nothing an earlier input left (a file set aside, a
// journal) plays a part.
#pragma once

#include <filesystem>

#include "support/temp_dir.h"

namespace bh::fuzz {

inline const std::filesystem::path& FreshStoreFolder() {
    static const test::TempDir folder;
    for (const auto& entry : std::filesystem::directory_iterator(folder.path()))
        std::filesystem::remove_all(entry.path());
    return folder.path();
}

}  // namespace bh::fuzz
