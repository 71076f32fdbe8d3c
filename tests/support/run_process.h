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

// The words that run a program as an ordinary user, whom a folder's permissions stop, when
// the tests run as root, whom nothing stops; none otherwise.
std::vector<std::string> AsOrdinaryUser();

ProcessResult RunProcess(const std::vector<std::string>& argv, const std::string& input = "",
                         const std::vector<std::string>& unset_env = {});

}  // namespace bh::test
