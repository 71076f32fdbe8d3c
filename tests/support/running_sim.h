// brukhold sim as its own process, at a fixed start clock, fed its script and read line by
// line while it runs, for what happens to a running game from outside (a kill, a signal).
#pragma once

#include <sys/types.h>

#include <filesystem>
#include <string>
#include <vector>

namespace bh::test {

class RunningSim {
public:
    // `args` follow "sim"; standard error goes to `err` (none: nowhere).
    explicit RunningSim(const std::vector<std::string>& args,
                        const std::filesystem::path& err = "/dev/null");
    // A run still going is killed.
    ~RunningSim();
    RunningSim(const RunningSim&) = delete;
    RunningSim& operator=(const RunningSim&) = delete;

    bool started() const { return pid_ > 0; }
    pid_t pid() const { return pid_; }
    // More of the script; false when the run no longer reads it.
    bool Send(const std::string& text);
    // The next line it prints, without its end; empty once it printed all it will.
    std::string ReadLine();
    // The end of the script.
    void CloseInput();
    // Sends `script` and waits for the answer of its last command: the game has started.
    bool StartedWith(const std::string& script);
    // Waits for the process to end (the script stays open); its wait status.
    int Wait();

private:
    pid_t pid_ = -1;
    int in_ = -1, out_ = -1;
    std::string pending_;  // printed but not yet handed out
};

}  // namespace bh::test
