// brukhold: the game in a window, `brukhold sim ...` headless, or `brukhold save ...` to move
// a saved game.
#include <cstring>

#include "app/play.h"
#include "app/save_command.h"
#include "app/sim_runner.h"

int main(int argc, char** argv) {
    if (argc > 1 && std::strcmp(argv[1], "sim") == 0) return bh::SimMain(argc - 1, argv + 1);
    if (argc > 1 && std::strcmp(argv[1], "save") == 0) return bh::SaveMain(argc - 1, argv + 1);
    return bh::PlayMain(argc, argv);
}
