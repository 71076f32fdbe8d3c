// `brukhold sim`: the whole game on a simulated clock, driven by a script of commands,
// answering in JSON lines.
#pragma once

#include <iosfwd>

#include "app/sim_options.h"

namespace bh {

struct SimResult {
    int status = 0;
    bool killed = false;  // the script ended the process as a crash would
};

SimResult RunSim(const SimOptions& options, std::istream& script, std::ostream& out,
                 std::ostream& err);

// The entry point for the arguments after "sim".
int SimMain(int argc, const char* const* argv);

}  // namespace bh
