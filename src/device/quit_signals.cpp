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
    sigaction(SIGINT, &action, &previousInt_);
    sigaction(SIGTERM, &action, &previousTerm_);
}

QuitSignals::~QuitSignals() {
    sigaction(SIGINT, &previousInt_, nullptr);
    sigaction(SIGTERM, &previousTerm_, nullptr);
}

bool QuitSignals::raised() const { return quitRaised != 0; }

}  // namespace bh
