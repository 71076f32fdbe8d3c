#include "app/sim_options.h"

#include <CLI/CLI.hpp>

#include "app/log_level_option.h"
#include "platform/locale/culture.h"
#include "platform/locale/local_date_time.h"

namespace bh {

std::optional<SimOptions> ParseSimOptions(int argc, const char* const* argv, std::string& error,
                                          bool& is_help) {
    is_help = false;
    SimOptions options;
    std::string clock_text;
    CLI::App app{"Runs the game headless, driven by a script", "brukhold sim"};
    app.add_option("--data", options.dataDir, "folder of the preference store");
    app.add_option("--seed", options.seed, "seed of the shared random generator");
    app.add_option("--fps", options.fps, "frames per second")->check(CLI::Range(1, 100000));
    app.add_option("--locale", options.locale, "device culture");
    app.add_option("--clock", clock_text, "local date and time at start, YYYY-MM-DD HH:MM:SS");
    app.add_option("--log", options.logFile, "where the debug log goes");
    AddLogLevelOption(app, options.logLevel,
                      "the least level written to the log; the log command hands out every line");
    app.add_option("script", options.script, "script file, or - for standard input");
    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        is_help = true;
        error = app.help();
        return std::nullopt;
    } catch (const CLI::Error& e) {
        error = e.what();
        return std::nullopt;
    }
    if (!clock_text.empty()) {
        options.clock = ParseDateTime(clock_text, "yyyy-MM-dd HH:mm:ss", Culture::Invariant());
        if (!options.clock) {
            error = "--clock: '" + clock_text + "' is not a date and time YYYY-MM-DD HH:MM:SS";
            return std::nullopt;
        }
    }
    return options;
}

}  // namespace bh
