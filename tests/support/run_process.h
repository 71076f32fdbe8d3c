// Runs a program with arguments and standard input, and collects what it printed.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace bh::test {

struct ProcessResult {
    int status = -1;  // exit status, or -1 when it did not exit normally
    std::string out;
    std::string err;
};

// The words that run the game as an ordinary user, whom a folder's permissions stop, when
// the tests run as root, whom nothing stops; with the variables in `assignments` ("NAME=value")
// set. That user may not reach the build (a clone in root's home is closed to others), so the
// program and its window module are copied into `folder`, laid out as in the build. None when
// `folder` is out of that user's reach too, or the copy fails.
std::vector<std::string> GameAsOrdinaryUser(const std::filesystem::path& folder,
                                            const std::vector<std::string>& assignments = {});

ProcessResult RunProcess(const std::vector<std::string>& argv, const std::string& input = "",
                         const std::vector<std::string>& unset_env = {});

}  // namespace bh::test
