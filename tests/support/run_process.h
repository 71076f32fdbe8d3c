// Runs a program with arguments and standard input, and collects what it printed.
#pragma once

#include <string>
#include <vector>

namespace bh::test {

struct ProcessResult {
    int status = -1;  // exit status, or -1 when it did not exit normally
    std::string out;
    std::string err;
};

ProcessResult RunProcess(const std::vector<std::string>& argv, const std::string& input = "",
                         const std::vector<std::string>& unset_env = {});

}  // namespace bh::test
