#include "support/own_display.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/file.h>
#include <unistd.h>

#include <cstring>

#include <X11/Xlib.h>

#include "support/game_process.h"

extern char** environ;

namespace bh::test {

namespace {

constexpr const char* kServer = "/usr/bin/Xvfb";

// A server is the one started when it answers with its screen's size. A server elsewhere
// on the machine that the server could not see may hold that number too, and a client
// would reach that one, or none at all; servers started at the same moment race for one.
// The size of the screen the server on `name` shows, or why there is none.
std::string Answer(const std::string& name) {
    Display* display = XOpenDisplay(name.c_str());
    if (!display) return "no connection";
    const std::string got = std::to_string(DisplayWidth(display, DefaultScreen(display))) + "x" +
                            std::to_string(DisplayHeight(display, DefaultScreen(display)));
    XCloseDisplay(display);
    return got;
}

// Held while a server starts, so that the tests' servers, in this process or another, start
// one at a time: a lock on the server's program, which every test that starts one reads.
class StartingAlone {
public:
    StartingAlone() : fd_(open(kServer, O_RDONLY | O_CLOEXEC)) {
        if (fd_ >= 0) flock(fd_, LOCK_EX);
    }
    ~StartingAlone() {
        if (fd_ >= 0) close(fd_);
    }
    StartingAlone(const StartingAlone&) = delete;
    StartingAlone& operator=(const StartingAlone&) = delete;

private:
    int fd_;
};

}  // namespace

OwnDisplay::OwnDisplay(const std::string& size, const std::vector<std::string>& options) {
    const StartingAlone alone;
    // A server whose number does not answer keeps that number from the next try, until one
    // answers.
    std::vector<pid_t> unanswered;
    for (int attempt = 0; attempt < 5 && name_.empty(); ++attempt) {
        Start(size, options);
        if (name_.empty()) {
            tried_ += "no number; ";
            continue;
        }
        const std::string answer = Answer(name_);
        if (answer == size) continue;
        tried_ += name_ + ": " + answer + "; ";
        unanswered.push_back(pid_);
        pid_ = -1;
        name_.clear();
    }
    for (pid_t pid : unanswered) {
        kill(pid, SIGTERM);
        Wait(pid);
    }
    if (!name_.empty()) env_.emplace("DISPLAY", name_.c_str());
}

void OwnDisplay::Start(const std::string& size, const std::vector<std::string>& options) {
    int fds[2];
    if (pipe(fds) != 0) return;
    const std::string fd = std::to_string(fds[1]);
    // Without -noreset the server would start over as the check's client leaves, and refuse
    // the next one for a moment.
    std::vector<std::string> words{kServer, "-displayfd", fd,    "-screen", "0", size + "x24", "-s",
                                   "0",     "-nolisten",  "tcp", "-noreset"};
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
}

OwnDisplay::~OwnDisplay() {
    env_.reset();
    if (pid_ > 0) {
        kill(pid_, SIGTERM);
        Wait(pid_);
    }
}

}  // namespace bh::test
