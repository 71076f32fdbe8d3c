// A file's bytes read and written whole, for tests that damage stores and saves on purpose.
#pragma once

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace bh::test {

inline std::string ReadBytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void WriteBytes(const std::filesystem::path& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

}  // namespace bh::test
