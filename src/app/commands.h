// The commands `brukhold` answers besides playing in a window, each with its one line of
// help: `brukhold NAME ...` runs it with the arguments after its name.
#pragma once

#include <string>
#include <string_view>

namespace bh {

struct Command {
    std::string_view name;
    std::string_view summary;
    int (*run)(int argc, const char* const* argv);
};

// The command named `name`, or null.
const Command* FindCommand(std::string_view name);
// The commands' lines for the window's --help.
std::string CommandsHelp();

}  // namespace bh
