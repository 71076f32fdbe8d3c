#include "device/quit_signals.h"

namespace bh {

namespace {

volatile std::sig_atomic_t quitRaised = 0;

void RaiseQuit(int) { quitRaised = 1; }

}  // namespace

QuitSignals::QuitSignals() {
    quitRaised = 0;
    struct sigaction action {};
    action.sa_handler = RaiseQuit;
    sigemptyset(&action.sa_mask);
    for (size_t i = 0; i < kQuitSignals.size(); ++i)
        sigaction(kQuitSignals[i], &action, &previous_[i]);
    // The terminal the game was started from may be gone (a logout): writing to it must
    // fail quietly rather than end the game before it saves.
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    sigemptyset(&ignore.sa_mask);
    sigaction(SIGPIPE, &ignore, &previousPipe_);
}

QuitSignals::~QuitSignals() {
    for (size_t i = 0; i < kQuitSignals.size(); ++i)
        sigaction(kQuitSignals[i], &previous_[i], nullptr);
    sigaction(SIGPIPE, &previousPipe_, nullptr);
}

bool QuitSignals::raised() const { return quitRaised != 0; }

}  // namespace bh
