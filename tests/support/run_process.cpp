/*
 * Runs a command to its end, feeds it input and returns its two outputs with its exit status. A
 * single poll loop reads both outputs as they arrive, so a child filling one pipe is not left
 * waiting while the other is read. The child is collected once both outputs have ended.
 */
#include "support/run_process.h"

#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>

namespace bh::test {

std::vector<std::string> AsOrdinaryUser() {
    // Without root there is nothing to give up, so the prefix is empty.
    if (geteuid() != 0) return {};
    return {"/usr/bin/setpriv", "--reuid=65534", "--regid=65534", "--clear-groups"};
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
