#include "device/atomic_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>

namespace bh {

namespace {
// The rename itself is kept only once the folder's entry reaches the disk.
bool SyncFolder(const std::filesystem::path& folder) {
    int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd < 0) return false;
    bool synced = ::fsync(fd) == 0;
    return ::close(fd) == 0 && synced;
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
    if (!written || std::rename(temporary.c_str(), file.c_str()) != 0) {
        std::remove(temporary.c_str());
        return false;
    }
    return SyncFolder(file.parent_path());
}

}  // namespace bh
