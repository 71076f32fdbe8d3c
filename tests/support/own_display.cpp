#include "support/own_display.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <unistd.h>

#include <cstring>

#include "support/game_process.h"

extern char** environ;

namespace bh::test {

OwnDisplay::OwnDisplay(const std::string& size, const std::vector<std::string>& options) {
    int fds[2];
    if (pipe(fds) != 0) return;
    const std::string fd = std::to_string(fds[1]);
    std::vector<std::string> words{"/usr/bin/Xvfb", "-displayfd", fd,  "-screen",   "0",
                                   size + "x24",    "-s",         "0", "-nolisten", "tcp"};
    words.insert(words.end(), options.begin(), options.end());
    std::vector<char*> argv;
    for (auto& w : words) argv.push_back(w.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addclose(&actions, fds[0]);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    // The server is none of ours: what the sanitized tests preload is not for it.
    std::vector<char*> envp;
    for (char** e = environ; *e; ++e)
        if (std::strncmp(*e, "LD_PRELOAD=", 11) != 0) envp.push_back(*e);
    envp.push_back(nullptr);
    if (posix_spawn(&pid_, argv[0], &actions, nullptr, argv.data(), envp.data()) != 0) pid_ = -1;
    posix_spawn_file_actions_destroy(&actions);
    close(fds[1]);
    // The server writes its number once it takes clients.
    pollfd ready{fds[0], POLLIN, 0};
    char number[16] = {};
    if (pid_ > 0 && poll(&ready, 1, 20000) == 1 && read(fds[0], number, sizeof number - 1) > 0)
        name_ = ":" + std::string(number).substr(0, std::string(number).find('\n'));
    close(fds[0]);
    if (!name_.empty()) env_.emplace("DISPLAY", name_.c_str());
}

OwnDisplay::~OwnDisplay() {
    env_.reset();
    if (pid_ > 0) {
        kill(pid_, SIGTERM);
        Wait(pid_);
    }
}

}  // namespace bh::test
