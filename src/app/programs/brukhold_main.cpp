// brukhold: the game in a window, or one of its commands (`brukhold sim ...` headless,
// `brukhold save ...` to move a saved game).
#include "app/commands.h"
#include "app/window_module.h"

int main(int argc, char** argv) {
    if (argc > 1)
        if (const bh::Command* command = bh::FindCommand(argv[1]))
            return command->run(argc - 1, argv + 1);
    return bh::RunWindowModule(argc, argv);
}
