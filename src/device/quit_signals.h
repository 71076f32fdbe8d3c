// The signals that ask the game to end, as a request to quit: SIGINT, SIGTERM, SIGHUP (the
// session ends, as at a logout) and SIGQUIT. While this object lives, each only raises a
// flag, which the main loop turns into the game's own quit and a clean shutdown.
#pragma once

#include <signal.h>

#include <array>
#include <csignal>

namespace bh {

class QuitSignals {
public:
    static constexpr std::array kQuitSignals{SIGINT, SIGTERM, SIGHUP, SIGQUIT};

    QuitSignals();
    // Puts back the handlers that were there before.
    ~QuitSignals();
    QuitSignals(const QuitSignals&) = delete;
    QuitSignals& operator=(const QuitSignals&) = delete;

    bool raised() const;

private:
    std::array<struct sigaction, kQuitSignals.size()> previous_{};
    struct sigaction previousPipe_ {};
};

}  // namespace bh
