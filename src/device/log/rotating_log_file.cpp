#include "device/log/rotating_log_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace bh {

namespace {

// Never waits: a pipe with no reader fails here instead of holding the start, and a reader
// that stops reading costs lines, not the game's frames.
int OpenForAppend(const std::filesystem::path& file) {
    return ::open(file.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC | O_NONBLOCK, 0644);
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
    // The end of a line a full pipe took only part of goes first, so that lines stay whole.
    if (!unsent_.empty() && !Send(unsent_)) {
        ++dropped_;
        return;
    }
    std::string out(line.substr(0, kLongestLine));
    if (line.size() > kLongestLine)
        out += " … (" + std::to_string(line.size() - kLongestLine) + " bytes more)";
    out.push_back('\n');
    // The count of the lines dropped goes with the next line that does, in the same write.
    if (dropped_ > 0)
        out.insert(
            0, "(" + std::to_string(dropped_) + " lines dropped: the log's reader fell behind)\n");
    if (rotates_ && size_ > 0 && size_ + out.size() > limit_) Rotate();
    // Begun is as good as sent: the rest goes before the next line.
    if (Send(std::move(out)) || !unsent_.empty())
        dropped_ = 0;
    else
        ++dropped_;
}

// One write for the whole line, so that no line of a crashed run is held back. What is not
// written stays in `unsent_` when part of it went; nothing, with false, when none did.
bool RotatingLogFile::Send(std::string text) {
    size_t done = 0;
    while (done < text.size() && fd_ >= 0) {
        ssize_t n = ::write(fd_, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;  // a full disk loses the line, a full pipe keeps its end
        done += size_t(n);
        size_ += uint64_t(n);
    }
    if (done > 0) unsent_ = text.substr(done);
    return fd_ >= 0 && done == text.size();
}

void RotatingLogFile::Rotate() {
    std::filesystem::path older = file_;
    older += ".1";
    if (std::rename(file_.c_str(), older.c_str()) == 0) {
        ::close(fd_);
        fd_ = OpenForAppend(file_);
        size_ = 0;
        return;
    }
    // Kept in place, the file would grow past its limit for ever.
    const std::string why = std::strerror(errno);
    if (::ftruncate(fd_, 0) == 0) {
        size_ = 0;
        Send("the log cannot be turned over (" + why + "): it starts again here\n");
        return;
    }
    Send("the log cannot be turned over (" + why + ") nor started again: it ends here\n");
    ::close(fd_);
    fd_ = -1;
}

}  // namespace bh
