// The command line of `brukhold sim`.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/log.h"

namespace bh {

struct SimOptions {
    std::optional<std::string> dataDir;
    uint64_t seed = 1;
    int fps = 60;
    std::string locale = "C";
    std::optional<double> clock;  // local seconds since 1970; none: the machine's clock
    std::optional<std::string> logFile;
    LogLevel logLevel = LogLevel::Info;
    std::string script = "-";
};

// Parses the arguments after "sim". Otherwise returns nothing and sets `message`: the help
// text when asked for (with `is_help`), else a one-line error.
std::optional<SimOptions> ParseSimOptions(int argc, const char* const* argv, std::string& message,
                                          bool& is_help);

}  // namespace bh
