#include "device/quit_signals.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

namespace bh {

namespace {

volatile std::sig_atomic_t quitRaised = 0;
volatile std::sig_atomic_t wakeWriter = -1;

void RaiseQuit(int) {
    quitRaised = 1;
    const int saved = errno;  // the interrupted code may be about to read it
    if (wakeWriter >= 0) {
        // A full pipe wakes the reader as well: a byte that does not fit loses nothing.
        [[maybe_unused]] ssize_t written = ::write(wakeWriter, "q", 1);
    }
    errno = saved;
}

struct sigaction Handler(void (*handler)(int)) {
    struct sigaction action {};
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    return action;
}

// Those with a fixed number, then the real-time ones, whose range is known only at run time.
std::vector<int> AllQuitSignals() {
    std::vector<int> all{SIGINT,    SIGTERM, SIGHUP,  SIGQUIT, SIGUSR1, SIGUSR2, SIGALRM,
                         SIGVTALRM, SIGPROF, SIGXCPU, SIGIO,   SIGPWR,  SIGSYS,  SIGSTKFLT};
    for (int signal = SIGRTMIN; signal <= SIGRTMAX; ++signal) all.push_back(signal);
    return all;
}

}  // namespace

QuitSignals::QuitSignals() : signals_(AllQuitSignals()), previous_(signals_.size()) {
    quitRaised = 0;
    // Non-blocking, so that a flood of signals never stalls the handler on a full pipe.
    if (::pipe2(wake_, O_CLOEXEC | O_NONBLOCK) != 0) wake_[0] = wake_[1] = -1;
    wakeWriter = wake_[1];
    const struct sigaction quit = Handler(RaiseQuit);
    for (size_t i = 0; i < signals_.size(); ++i) sigaction(signals_[i], &quit, &previous_[i]);
    // The terminal the game was started from may be gone (a logout): writing to it must
    // fail quietly rather than end the game before it saves.
    const struct sigaction ignore = Handler(SIG_IGN);
    sigaction(SIGPIPE, &ignore, &previousPipe_);
    sigaction(SIGXFSZ, &ignore, &previousFileSize_);
}

QuitSignals::~QuitSignals() {
    for (size_t i = 0; i < signals_.size(); ++i) sigaction(signals_[i], &previous_[i], nullptr);
    sigaction(SIGPIPE, &previousPipe_, nullptr);
    sigaction(SIGXFSZ, &previousFileSize_, nullptr);
    wakeWriter = -1;
    for (int fd : wake_)
        if (fd >= 0) ::close(fd);
}

bool QuitSignals::raised() const {
    return quitRaised != 0;
}

}  // namespace bh
