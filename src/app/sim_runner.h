// `brukhold sim`: the whole game on a simulated clock, driven by a script of commands,
// answering in JSON lines.
#pragma once

#include <iosfwd>

#include "app/sim_options.h"

namespace bh {

class QuitSignals;

struct SimResult {
    int status = 0;
    bool killed = false;  // the script ended the process as a crash would
};

// What becomes of the game's scene once a run has ended. A process about to exit
// may leave it standing: the system takes its memory back at once, where taking it apart
// node by node is a good part of a short run. Everything that writes (the store, the
// settings, the notifications, the log, the folder's lock) is closed either way.
enum class SceneAtEnd { TakenApart, LeftStanding };

// Runs the script read from the descriptor `script`; a quit signal ends it as `quit` does.
SimResult RunSim(const SimOptions& options, int script, const QuitSignals& signals,
                 std::ostream& out, std::ostream& err,
                 SceneAtEnd sceneAtEnd = SceneAtEnd::TakenApart);

// The entry point for the arguments after "sim".
int SimMain(int argc, const char* const* argv);

}  // namespace bh
