// Scripts for `brukhold sim`, run on a fresh game kept in memory: a script ends with status
// 0 or with status 2 and one line naming its line, and every answer is one JSON object.
// Inputs that would run more than a few thousand frames, or end the process as a crash
// would, are passed over: the fuzzer is after the reading of lines, not long play.
#include <sys/mman.h>
#include <unistd.h>

#include <nlohmann/json.hpp>

#include <cmath>
#include <cstdlib>
#include <sstream>
#include <string>

#include "app/sim_runner.h"
#include "device/quit_signals.h"
#include "fuzz_check.h"
#include "platform/locale/local_date_time.h"

using namespace bh;
using bh::fuzz::Require;

namespace {

constexpr double kMostFrames = 20000;

// The frames a command asks for, by the same reading the game makes of a number.
double FramesAsked(const std::vector<std::string>& words, int fps) {
    if (words.size() < 2) return words.size() == 1 && words[0] == "tap" ? 1 : 0;
    const std::string& command = words[0];
    double perUnit = command == "frames" || command == "tap" ? 1 : command == "wait" ? fps : 0;
    if (command == "drag") return 10;
    if (perUnit == 0) return 0;
    char* end = nullptr;
    const double value = std::strtod(words[1].c_str(), &end);
    if (end != words[1].c_str() + words[1].size() || !std::isfinite(value)) return 0;
    return std::fabs(value) * perUnit;
}

bool WorthRunning(const std::string& script, int fps) {
    std::istringstream lines(script);
    double frames = 0;
    for (std::string line; std::getline(lines, line);) {
        std::istringstream in(line);
        std::vector<std::string> words;
        for (std::string word; in >> word;) words.push_back(word);
        if (!words.empty() && words[0] == "kill") return false;
        frames += FramesAsked(words, fps);
        if (!(frames <= kMostFrames)) return false;
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string script(bh::fuzz::AsText(data, size));
    SimOptions options;
    options.clock = ToLocalSeconds({2026, 3, 1, 12, 0, 0});
    options.logFile = "/dev/null";
    if (!WorthRunning(script, options.fps)) return -1;

    // The script as a file in memory, read as the runner reads any script.
    const int in = memfd_create("script", 0);
    Require(in >= 0 && write(in, script.data(), script.size()) == ssize_t(script.size()) &&
                lseek(in, 0, SEEK_SET) == 0,
            "the script can be handed over");
    static const QuitSignals signals;
    std::ostringstream out, err;
    const SimResult result = RunSim(options, in, signals, out, err);
    close(in);
    Require(!result.killed, "only a kill ends the run as a crash");
    Require(result.status == 0 || result.status == 2, "a run ends with status 0 or 2");
    const std::string error = err.str();
    if (result.status == 0) {
        Require(error.empty(), "a run that succeeds says nothing on standard error");
    } else {
        Require(error.rfind("line ", 0) == 0, "an error names its line");
        Require(error.find('\n') == error.size() - 1, "an error is one line");
    }
    std::istringstream answers(out.str());
    for (std::string line; std::getline(answers, line);)
        Require(nlohmann::json::accept(line), "every answer is one JSON object");
    return 0;
}
