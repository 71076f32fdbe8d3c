// Replacing a small file of the data folder so that a kill at any moment leaves either the
// old file whole or the new one.
#pragma once

#include <filesystem>
#include <string_view>

namespace bh {

// Writes `text` beside `file`, flushes it to the disk, then puts it in the file's place and
// flushes the folder; false when any step failed (the old file is then untouched).
bool WriteFileAtomically(const std::filesystem::path& file, std::string_view text);

}  // namespace bh
