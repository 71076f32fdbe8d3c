// A device clock for benchmarks: time that never moves, so no absence is ever counted.
#pragma once

#include "platform/locale/clock.h"

namespace bh {

class StillClock final : public DeviceClock {
public:
    double LocalNow() const override { return 0; }
    double UtcNow() const override { return 0; }
};

}  // namespace bh
