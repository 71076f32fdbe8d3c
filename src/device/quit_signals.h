// SIGINT and SIGTERM as a request to quit: while this object lives, either signal only
// raises a flag, which the main loop turns into the game's own quit and a clean shutdown.
#pragma once

#include <signal.h>

#include <csignal>

namespace bh {

class QuitSignals {
public:
    QuitSignals();
    // Puts back the handlers that were there before.
    ~QuitSignals();
    QuitSignals(const QuitSignals&) = delete;
    QuitSignals& operator=(const QuitSignals&) = delete;

    bool raised() const;

private:
    struct sigaction previousInt_ {};
    struct sigaction previousTerm_ {};
};

}  // namespace bh
