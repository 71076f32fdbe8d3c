// brukhold: the game in a window, or `brukhold sim ...` headless.
#include <cstring>

#include "app/play.h"
#include "app/sim_runner.h"

int main(int argc, char** argv) {
    if (argc > 1 && std::strcmp(argv[1], "sim") == 0) return bh::SimMain(argc - 1, argv + 1);
    return bh::PlayMain(argc, argv);
}
