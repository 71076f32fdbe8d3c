// How many kill cycles a soak test runs: a few in every run of the suite, as many as
// BRUKHOLD_SOAK_CYCLES asks for in a long run.
#pragma once

#include <cstdlib>

namespace bh::test {

inline int SoakCycles(int everyRun) {
    const char* asked = std::getenv("BRUKHOLD_SOAK_CYCLES");
    const int cycles = asked ? std::atoi(asked) : 0;
    return cycles > 0 ? cycles : everyRun;
}

}  // namespace bh::test
