// brukhold sim run as its own process, at a fixed start clock, and its JSON answer lines.
#pragma once

#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "support/run_process.h"

namespace bh::test {

inline ProcessResult RunSim(const std::string& script, const std::vector<std::string>& args = {}) {
    std::vector<std::string> argv{BRUKHOLD_BINARY, "sim", "--clock", "2026-03-01 12:00:00"};
    argv.insert(argv.end(), args.begin(), args.end());
    return RunProcess(argv, script);
}

// One JSON object per line of standard output.
inline std::vector<nlohmann::json> JsonLines(const std::string& out) {
    std::vector<nlohmann::json> lines;
    std::istringstream in(out);
    for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::json::parse(line));
    return lines;
}

}  // namespace bh::test
