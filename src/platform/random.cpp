#include "platform/random.h"

namespace bh {

namespace {
uint32_t Rotl(uint32_t x, int k) {
    return (x << k) | (x >> (32 - k));
}

uint64_t SplitMix(uint64_t& state) {
    uint64_t z = (state += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}
}  // namespace

void Random::Seed(uint64_t seed) {
    uint64_t state = seed;
    uint64_t a = SplitMix(state), b = SplitMix(state);
    s_[0] = uint32_t(a);
    s_[1] = uint32_t(a >> 32);
    s_[2] = uint32_t(b);
    s_[3] = uint32_t(b >> 32);
}

uint32_t Random::NextUInt() {
    uint32_t result = Rotl(s_[1] * 5, 7) * 9;
    uint32_t t = s_[1] << 9;
    s_[2] ^= s_[0];
    s_[3] ^= s_[1];
    s_[1] ^= s_[2];
    s_[0] ^= s_[3];
    s_[2] ^= t;
    s_[3] = Rotl(s_[3], 11);
    return result;
}

int Random::WholeBelow(int min, int max_exclusive) {
    // An empty range returns before drawing, so the sequence does not advance.
    if (max_exclusive <= min) return min;
    // Widening before the subtraction keeps a span wider than an int from overflowing. For 1 to 7
    // the span is 6, and a draw of 0x80000000 gives 3, so the result is 4.
    uint64_t span = uint64_t(int64_t(max_exclusive) - min);
    return int(int64_t(min) + int64_t((uint64_t(NextUInt()) * span) >> 32));
}

float Random::Between(float min, float max_inclusive) {
    // 24 random bits over 2^24 - 1 reach both ends exactly.
    float u = float(NextUInt() >> 8) / float((1u << 24) - 1);
    return min + (max_inclusive - min) * u;
}

}  // namespace bh
