// The one shared random generator (xoshiro128**): seedable, the same sequence on every
// machine for the same seed.
#pragma once

#include <cstdint>

namespace bh {

class Random {
public:
    explicit Random(uint64_t seed = 1) { Seed(seed); }
    void Seed(uint64_t seed);

    // An integer from min to max - 1; min when the range is empty.
    int Range(int min, int max_exclusive);
    // A float from min to max, both included.
    float Range(float min, float max_inclusive);
    uint32_t NextUInt();

private:
    uint32_t s_[4];
};

}  // namespace bh
