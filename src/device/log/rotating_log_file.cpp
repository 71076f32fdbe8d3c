#include "device/log/rotating_log_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

namespace bh {

namespace {

int OpenForAppend(const std::filesystem::path& file) {
    return ::open(file.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
}

}  // namespace

RotatingLogFile::~RotatingLogFile() {
    if (fd_ >= 0) ::close(fd_);
}

bool RotatingLogFile::Open(const std::filesystem::path& file, uint64_t limit) {
    file_ = file;
    limit_ = limit;
    fd_ = OpenForAppend(file);
    if (fd_ < 0) return false;
    struct stat status {};
    const bool known = ::fstat(fd_, &status) == 0;
    size_ = known ? uint64_t(status.st_size) : 0;
    // Only a file of its own is renamed when full: a log sent to a device or a pipe
    // (/dev/null, a terminal) must never have that replaced by a plain file.
    rotates_ = known && S_ISREG(status.st_mode);
    return true;
}

void RotatingLogFile::Write(std::string_view line) {
    if (fd_ < 0) return;
    pending_.assign(line);
    pending_.push_back('\n');
    if (rotates_ && size_ > 0 && size_ + pending_.size() > limit_) Rotate();
    // One write per line, so that no line of a crashed run is held back.
    for (size_t done = 0; done < pending_.size() && fd_ >= 0;) {
        ssize_t n = ::write(fd_, pending_.data() + done, pending_.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return;  // the disk is full: the line is lost, the game goes on
        done += size_t(n);
        size_ += uint64_t(n);
    }
}

void RotatingLogFile::Rotate() {
    ::close(fd_);
    std::filesystem::path older = file_;
    older += ".1";
    std::rename(file_.c_str(), older.c_str());
    fd_ = OpenForAppend(file_);
    size_ = 0;
}

}  // namespace bh
