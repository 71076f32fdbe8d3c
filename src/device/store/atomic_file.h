// A file replaced whole or not at all: what a crash or a full disk interrupts leaves the
// previous version in place.
#pragma once

#include <filesystem>
#include <string_view>

namespace bh {

// Writes `text` to a temporary file beside `file`, makes it durable and renames it over
// `file`; false (with `file` untouched) when any step fails.
bool WriteFileAtomically(const std::filesystem::path& file, std::string_view text);

}  // namespace bh
