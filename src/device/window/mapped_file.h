// A file's bytes mapped read-only into memory: only the parts that are read take memory,
// and those are the system's cached copy of the file, shared with every other reader.
#pragma once

#include <cstddef>
#include <filesystem>

namespace bh {

class MappedFile {
public:
    MappedFile() = default;
    // The whole of `file`; empty when it cannot be opened or holds nothing.
    explicit MappedFile(const std::filesystem::path& file);
    ~MappedFile();
    MappedFile(MappedFile&& other) noexcept;
    MappedFile& operator=(MappedFile other) noexcept;

    const unsigned char* data() const { return data_; }
    size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }

private:
    const unsigned char* data_ = nullptr;
    size_t size_ = 0;
};

}  // namespace bh
