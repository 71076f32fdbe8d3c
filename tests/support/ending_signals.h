// Every signal whose default action ends the process, but those nothing may catch
// (SIGKILL), the faults of the program itself, and the two the game ignores on purpose:
// SIGPIPE (its terminal gone) and SIGXFSZ (a write past the size limit fails instead). The
// C library keeps the real-time signals below SIGRTMIN for itself.
#pragma once

#include <signal.h>

#include <algorithm>
#include <cstring>
#include <iterator>
#include <string>
#include <vector>

namespace bh::test {

inline std::vector<int> EndingSignals() {
    const int others[] = {SIGKILL, SIGSEGV, SIGBUS,  SIGFPE,  SIGILL,  SIGTRAP,
                          SIGABRT, SIGPIPE, SIGXFSZ, SIGCHLD, SIGCONT, SIGSTOP,
                          SIGTSTP, SIGTTIN, SIGTTOU, SIGURG,  SIGWINCH};
    std::vector<int> ending;
    for (int signal = 1; signal <= SIGRTMAX; ++signal)
        if (std::find(std::begin(others), std::end(others), signal) == std::end(others) &&
            (signal < SIGRTMIN - 2 || signal >= SIGRTMIN))
            ending.push_back(signal);
    return ending;
}

inline std::string SignalName(int signal) {
    return std::to_string(signal) + " (" + strsignal(signal) + ")";
}

// The games ended by signal at once: most of the time is their start.
constexpr size_t kGamesAtOnce = 8;

}  // namespace bh::test
