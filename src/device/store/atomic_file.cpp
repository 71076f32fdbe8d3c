#include "device/store/atomic_file.h"

#include <unistd.h>

#include <cstdio>
#include <system_error>

namespace bh {

bool WriteFileAtomically(const std::filesystem::path& file, std::string_view text) {
    std::filesystem::path temporary = file;
    temporary += ".new";
    bool written = false;
    if (std::FILE* out = std::fopen(temporary.c_str(), "wb")) {
        written = std::fwrite(text.data(), 1, text.size(), out) == text.size() &&
                  std::fflush(out) == 0 && ::fsync(::fileno(out)) == 0;
        written = std::fclose(out) == 0 && written;
    }
    written = written && std::rename(temporary.c_str(), file.c_str()) == 0;
    if (!written) {
        std::error_code ec;
        std::filesystem::remove(temporary, ec);
    }
    return written;
}

}  // namespace bh
