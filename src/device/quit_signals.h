// The signals whose default action ends the process, as a request to quit: SIGINT, SIGTERM,
// SIGHUP (the session ends, as at a logout), SIGQUIT, and every other one a program, a
// timer or the system may send: the user signals, the alarms and profiling timers, the CPU
// time limit, input ready, power failure, bad system call, coprocessor stack fault and the
// real-time signals. While this object lives, each only raises a flag, which the main loop
// turns into the game's own quit and a clean shutdown.
//
// A write past the file-size limit would raise SIGXFSZ and end the game mid-save; it is
// ignored, so that the write fails and the save reports it as any failed save. The faults
// (SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGTRAP, SIGABRT) still end the process: after one,
// nothing the game holds can be trusted to be saved.
#pragma once

#include <signal.h>

#include <csignal>
#include <vector>

namespace bh {

class QuitSignals {
public:
    QuitSignals();
    // Puts back the handlers that were there before.
    ~QuitSignals();
    QuitSignals(const QuitSignals&) = delete;
    QuitSignals& operator=(const QuitSignals&) = delete;

    bool raised() const;
    // Becomes readable when a quit signal arrives, for a wait on input that must end then;
    // -1 when no such descriptor could be made.
    int wakeDescriptor() const { return wake_[0]; }

private:
    std::vector<int> signals_;
    std::vector<struct sigaction> previous_;
    struct sigaction previousPipe_ {};
    struct sigaction previousFileSize_ {};
    int wake_[2] = {-1, -1};
};

}  // namespace bh
