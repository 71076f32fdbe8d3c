// The --log-level option, which the window and `brukhold sim` take alike.
#pragma once

#include <string>

#include "platform/log.h"

namespace CLI {
class App;
}

namespace bh {

// Adds --log-level LEVEL to `app`, setting `level` to the level it names.
void AddLogLevelOption(CLI::App& app, LogLevel& level, const std::string& what);

}  // namespace bh
