// brukhold sim run as its own process, at a fixed start clock, and its JSON answer lines.
#pragma once

#include <gtest/gtest.h>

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

// The answers of a run of `script` that ends with status 0 and exactly `count` of them.
// Otherwise the test fails with the run's status, error and output, and the answers read
// as nulls.
inline std::vector<nlohmann::json> SimAnswers(size_t count, const std::string& script,
                                              const std::vector<std::string>& args = {}) {
    const ProcessResult r = RunSim(script, args);
    std::vector<nlohmann::json> answers;
    if (r.status == 0) answers = JsonLines(r.out);
    if (r.status != 0 || answers.size() != count) {
        ADD_FAILURE() << "status " << r.status << ", " << answers.size() << " answers where "
                      << count << " were expected\n"
                      << r.err << r.out;
        answers.assign(count, nullptr);
    }
    return answers;
}

}  // namespace bh::test
