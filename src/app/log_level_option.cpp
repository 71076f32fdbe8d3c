#include "app/log_level_option.h"

#include <CLI/CLI.hpp>

namespace bh {

void AddLogLevelOption(CLI::App& app, LogLevel& level, const std::string& what) {
    app.add_option_function<std::string>(
           "--log-level", [&level](const std::string& name) { level = *LogLevelNamed(name); },
           what + " (" + kLogLevelNames + "; default info)")
        ->check(CLI::IsMember({"debug", "info", "warning", "error"}))
        ->type_name("LEVEL");
}

}  // namespace bh
