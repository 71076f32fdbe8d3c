// The one shared random generator (xoshiro128**): seedable, the same sequence on every
// machine for the same seed.
#pragma once

#include <cstdint>

namespace bh {

class Random {
public:
    explicit Random(uint64_t seed = 1) { Seed(seed); }
    void Seed(uint64_t seed);

    // A whole number from min to max - 1; min when there is none between.
    int WholeBelow(int min, int max_exclusive);
    // A number from min to max, both included.
    float Between(float min, float max_inclusive);
    uint32_t NextUInt();

private:
    uint32_t s_[4];
};

}  // namespace bh
