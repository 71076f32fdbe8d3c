/*
 * One constant table feeds both the lookup by exact name and the help text, so an entry added
 * there reaches both.
 */
#include "app/commands.h"

#include <array>

#include "app/save_command.h"
#include "app/sim_runner.h"

namespace bh {

namespace {

constexpr std::array kCommands{
    Command{"sim", "runs the game headless, driven by a script (brukhold sim --help)", SimMain},
    Command{"save",
            "export FILE | import FILE [--data DIR]: the whole saved game to one file and back",
            SaveMain},
};

}  // namespace

const Command* FindCommand(std::string_view name) {
    for (const Command& command : kCommands)
        if (command.name == name) return &command;
    return nullptr;
}

std::string CommandsHelp() {
    std::string help = "Commands:\n";
    for (const Command& command : kCommands) {
        help += "  " + std::string(command.name);
        // Summaries line up at column 8 past the indent: "sim" gets 5 spaces. A longer name gets
        // one, since the unsigned subtraction would wrap.
        help.append(command.name.size() < 8 ? 8 - command.name.size() : 1, ' ');
        help += std::string(command.summary) + "\n";
    }
    return help;
}

}  // namespace bh
