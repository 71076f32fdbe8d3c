/*
 * Spawns the brukhold binary with pipes on its standard input and output and leaves it running
 * while a test talks to it. Send writes to one pipe; ReadLine reads the other through pending_,
 * which keeps the bytes past the returned line for the next call. Either Wait or the destructor
 * reaps the child, and pid_ tells the destructor whether that is still to do.
 */
#include "support/running_sim.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <utility>

extern char** environ;

namespace bh::test {

RunningSim::RunningSim(const std::vector<std::string>& args, const std::filesystem::path& err) {
    std::signal(SIGPIPE, SIG_IGN);  // a run that stops reading must not end the test
    std::vector<std::string> words{BRUKHOLD_BINARY, "sim", "--clock", "2026-03-01 12:00:00"};
    words.insert(words.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (auto& w : words) argv.push_back(w.data());
    argv.push_back(nullptr);
    int in[2], out[2];
    // Close-on-exec leaves the child only the dup2 copies on 0 and 1; if it also held in[1], it
    // would never see its input end.
    if (pipe2(in, O_CLOEXEC) != 0) return;
    if (pipe2(out, O_CLOEXEC) != 0) {
        close(in[0]);
        close(in[1]);
        return;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, in[0], 0);
    posix_spawn_file_actions_adddup2(&actions, out[1], 1);
    posix_spawn_file_actions_addopen(&actions, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (posix_spawn(&pid_, argv[0], &actions, nullptr, argv.data(), environ) != 0) pid_ = -1;
    posix_spawn_file_actions_destroy(&actions);
    // If this process kept out[1] open, ReadLine would block instead of seeing the end of output.
    close(in[0]);
    close(out[1]);
    in_ = in[1];
    out_ = out[0];
}

RunningSim::~RunningSim() {
    if (pid_ > 0) {
        kill(pid_, SIGKILL);
        waitpid(pid_, nullptr, 0);
    }
    for (int fd : {in_, out_})
        if (fd >= 0) close(fd);
}

bool RunningSim::Send(const std::string& text) {
    for (size_t done = 0; done < text.size();) {
        const ssize_t put = write(in_, text.data() + done, text.size() - done);
        if (put <= 0) return false;
        done += size_t(put);
    }
    return true;
}

void RunningSim::CloseInput() {
    if (in_ >= 0) close(in_);
    in_ = -1;
}

std::string RunningSim::ReadLine() {
    // In chunks: a `tree` answer alone runs to tens of kilobytes.
    size_t end;
    // If the run prints "a\nb" and exits, successive calls return "a", "b", then empty.
    while ((end = pending_.find('\n')) == std::string::npos) {
        char chunk[1 << 16];
        const ssize_t got = read(out_, chunk, sizeof chunk);
        if (got <= 0) return std::exchange(pending_, {});
        pending_.append(chunk, size_t(got));
    }
    std::string line = pending_.substr(0, end);
    pending_.erase(0, end + 1);
    return line;
}

bool RunningSim::StartedWith(const std::string& script) {
    return started() && Send(script) && !ReadLine().empty();
}

int RunningSim::Wait() {
    int status = 0;
    waitpid(pid_, &status, 0);
    // The system may reuse a reaped id, so the destructor must not kill it.
    pid_ = -1;
    return status;
}

}  // namespace bh::test
