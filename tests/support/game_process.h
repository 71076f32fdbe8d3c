// The windowed game run as its own process, as the player runs it.
#pragma once

#include <sys/types.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace bh::test {

// Starts the game with `args`, its standard error going to `err`, without the variables
// named in `drop`, by the words in `program` (the build's program, or a command that runs
// a copy of it as another user); -1 when it cannot be started.
pid_t StartGame(const std::vector<std::string>& args, const std::filesystem::path& err,
                const std::vector<std::string>& drop = {},
                const std::vector<std::string>& program = {BRUKHOLD_BINARY});
// Waits for the process to end; its wait status.
int Wait(pid_t pid);
// Waits up to 20 s for `done` to hold; whether it did.
bool WaitFor(const std::function<bool()>& done);
std::vector<std::string> Lines(const std::filesystem::path& file);
bool HasDisplay();

}  // namespace bh::test
