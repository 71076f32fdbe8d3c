#include "device/store/atomic_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <system_error>

namespace bh {

namespace {

// The new name is durable once the folder that holds it is: until then a power cut could
// bring back the old file, or neither.
bool SyncFolderOf(const std::filesystem::path& file) {
    const std::filesystem::path folder = file.has_parent_path() ? file.parent_path() : ".";
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return false;
    const bool synced = ::fsync(fd) == 0;
    ::close(fd);
    return synced;
}

}  // namespace

bool WriteFileAtomically(const std::filesystem::path& file, std::string_view text) {
    std::filesystem::path temporary = file;
    temporary += ".new";
    bool written = false;
    if (std::FILE* out = std::fopen(temporary.c_str(), "wb")) {
        written = std::fwrite(text.data(), 1, text.size(), out) == text.size() &&
                  std::fflush(out) == 0 && ::fsync(::fileno(out)) == 0;
        written = std::fclose(out) == 0 && written;
    }
    written = written && std::rename(temporary.c_str(), file.c_str()) == 0 && SyncFolderOf(file);
    if (!written) {
        std::error_code ec;
        std::filesystem::remove(temporary, ec);
    }
    return written;
}

}  // namespace bh
