#include "support/run_process.h"

#include <poll.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>

namespace bh::test {

namespace {

namespace fs = std::filesystem;

// Whether a user of no group of its owners can reach `folder`: every folder on its way lets
// others through.
bool OpenToOthers(const fs::path& folder) {
    for (fs::path path = fs::absolute(folder);; path = path.parent_path()) {
        struct stat info;
        if (stat(path.c_str(), &info) != 0 || !(info.st_mode & S_IXOTH)) return false;
        if (path == path.parent_path()) return true;
    }
}

}  // namespace

std::vector<std::string> GameAsOrdinaryUser(const fs::path& folder,
                                            const std::vector<std::string>& assignments) {
    std::vector<std::string> words{"/usr/bin/env"};
    words.insert(words.end(), assignments.begin(), assignments.end());
    if (geteuid() != 0) {
        words.push_back(BRUKHOLD_BINARY);
        return words;
    }
    if (!OpenToOthers(folder)) return {};
    // A library preloaded from the build (the sanitizers' runs) comes from the copy as well.
    const char* preloaded = std::getenv("LD_PRELOAD");
    std::string preload = preloaded ? preloaded : "";
    std::string program;
    for (const fs::path original : {BRUKHOLD_BINARY, BRUKHOLD_WINDOW_MODULE}) {
        const fs::path copy = folder / "build" / original.lexically_relative(BRUKHOLD_BUILD_DIR);
        std::error_code ec;
        fs::create_directories(copy.parent_path(), ec);
        fs::copy_file(original, copy, fs::copy_options::overwrite_existing, ec);
        if (ec) return {};
        if (size_t at = preload.find(original.string()); at != std::string::npos)
            preload.replace(at, original.string().size(), copy.string());
        if (program.empty()) program = copy.string();
    }
    if (!preload.empty()) words.push_back("LD_PRELOAD=" + preload);
    // So is the leak check's list of what it lets pass: one it cannot read ends the game.
    if (const char* options = std::getenv("LSAN_OPTIONS")) {
        std::string lsan = options;
        const std::string key = "suppressions=";
        if (size_t at = lsan.find(key); at != std::string::npos) {
            const size_t from = at + key.size(), to = lsan.find(':', from);
            const fs::path list = lsan.substr(from, to == std::string::npos ? to : to - from);
            const fs::path copy = folder / "build" / list.filename();
            std::error_code ec;
            fs::copy_file(list, copy, fs::copy_options::overwrite_existing, ec);
            if (ec) return {};
            lsan.replace(from, list.string().size(), copy.string());
        }
        words.push_back("LSAN_OPTIONS=" + lsan);
    }
    words.push_back(program);
    words.insert(words.begin(),
                 {"/usr/bin/setpriv", "--reuid=65534", "--regid=65534", "--clear-groups"});
    // What is preloaded from the build may lie where the other user cannot read it: the
    // loader would say so on the game's terminal for each program on the way to the game.
    if (preloaded) words.insert(words.begin(), {"/usr/bin/env", "-u", "LD_PRELOAD"});
    return words;
}

ProcessResult RunProcess(const std::vector<std::string>& argv, const std::string& input,
                         const std::vector<std::string>& unset_env) {
    std::signal(SIGPIPE, SIG_IGN);  // a child that stops reading must not end the test
    int in[2], out[2], err[2];
    if (pipe(in) || pipe(out) || pipe(err)) return {};
    pid_t pid = fork();
    if (pid == 0) {
        dup2(in[0], 0);
        dup2(out[1], 1);
        dup2(err[1], 2);
        // The child must drop its copy of the input's write end, or it would never see the end of
        // its own input.
        for (int fd : {in[0], in[1], out[0], out[1], err[0], err[1]}) close(fd);
        for (const auto& name : unset_env) unsetenv(name.c_str());
        std::vector<char*> args;
        for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
        args.push_back(nullptr);
        execv(args[0], args.data());
        // Reached only when execv fails; _exit skips the exit handlers and buffers copied from the
        // parent.
        _exit(127);
    }
    // While the parent held the outputs' write ends, its reads would never reach the end.
    close(in[0]);
    close(out[1]);
    close(err[1]);
    ProcessResult result;
    size_t written = 0;
    if (input.empty()) close(in[1]);
    bool in_open = !input.empty(), out_open = true, err_open = true;
    while (out_open || err_open) {
        pollfd fds[3] = {{out[0], POLLIN, 0}, {err[0], POLLIN, 0}, {in[1], POLLOUT, 0}};
        int n = in_open ? 3 : 2;
        if (poll(fds, nfds_t(n), -1) < 0) break;
        char buffer[65536];
        for (int i = 0; i < 2; ++i) {
            // A closed pipe may report only POLLHUP; the read then returns 0 and ends that stream.
            if (!(fds[i].revents & (POLLIN | POLLHUP))) continue;
            ssize_t got = read(fds[i].fd, buffer, sizeof buffer);
            if (got <= 0) {
                (i == 0 ? out_open : err_open) = false;
                continue;
            }
            (i == 0 ? result.out : result.err).append(buffer, size_t(got));
        }
        if (in_open && (fds[2].revents & (POLLOUT | POLLERR | POLLHUP))) {
            ssize_t put = write(in[1], input.data() + written, input.size() - written);
            if (put > 0) written += size_t(put);
            if (put <= 0 || written == input.size()) {
                close(in[1]);
                in_open = false;
            }
        }
    }
    if (in_open) close(in[1]);
    close(out[0]);
    close(err[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    // An exit code of 3 gives 3; death by a signal gives -1.
    result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
}

}  // namespace bh::test
