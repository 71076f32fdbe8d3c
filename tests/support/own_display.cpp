#include "support/own_display.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <thread>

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
    // A busy machine may keep a new server from its first clients for a moment.
    Display* display = XOpenDisplay(name.c_str());
    for (int wait = 0; !display && wait < 50; ++wait) {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        display = XOpenDisplay(name.c_str());
    }
    if (!display) return "no connection";
    const std::string got = std::to_string(DisplayWidth(display, DefaultScreen(display))) + "x" +
                            std::to_string(DisplayHeight(display, DefaultScreen(display)));
    XCloseDisplay(display);
    return got;
}

// A display number no server on the machine seems to hold: neither a lock file here nor a
// listening socket in the machine's shared namespace of sockets, where the servers of
// sandboxes with a /tmp of their own show too. The numbers far above those the servers pick
// for themselves, from one of the process's own, so that the tests' runs rarely meet.
int FreeNumber() {
    std::string sockets;
    if (std::ifstream unix_sockets("/proc/net/unix"); unix_sockets)
        sockets.assign(std::istreambuf_iterator<char>(unix_sockets), {});
    static int next = 200 + int(getpid() % 600);
    for (int tries = 0; tries < 600; ++tries) {
        const int number = 200 + (next++ - 200) % 600;
        const std::string name = std::to_string(number);
        if (std::filesystem::exists("/tmp/.X" + name + "-lock")) continue;
        if (sockets.find("/tmp/.X11-unix/X" + name + "\n") != std::string::npos) continue;
        return number;
    }
    return next;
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
    for (int attempt = 0; attempt < 5 && name_.empty(); ++attempt) {
        Start(FreeNumber(), size, options);
        const std::string answer = name_.empty() ? "no start" : Answer(name_);
        if (answer == size) break;
        const bool ended = pid_ > 0 && waitpid(pid_, nullptr, WNOHANG) == pid_;
        tried_ += (name_.empty() ? "a server" : name_) + ": " + answer +
                  (ended ? " (the server ended)" : "") + "; ";
        if (ended) pid_ = -1;
        name_.clear();
        if (pid_ > 0) {
            kill(pid_, SIGTERM);
            Wait(pid_);
        }
        pid_ = -1;
    }
    if (!name_.empty()) env_.emplace("DISPLAY", name_.c_str());
}

void OwnDisplay::Start(int number, const std::string& size,
                       const std::vector<std::string>& options) {
    int fds[2];
    if (pipe(fds) != 0) return;
    const std::string fd = std::to_string(fds[1]);
    // Without -noreset the server would start over as the check's client leaves, and refuse
    // the next one for a moment.
    std::vector<std::string> words{kServer,      ":" + std::to_string(number),
                                   "-displayfd", fd,
                                   "-screen",    "0",
                                   size + "x24", "-s",
                                   "0",          "-nolisten",
                                   "tcp",        "-noreset"};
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
    char said[16] = {};
    if (pid_ > 0 && poll(&ready, 1, 20000) == 1 && read(fds[0], said, sizeof said - 1) > 0)
        name_ = ":" + std::string(said).substr(0, std::string(said).find('\n'));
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
