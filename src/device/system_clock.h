// The machine's own local clock.
#pragma once

#include "platform/locale/clock.h"

namespace bh {

class SystemClock final : public DeviceClock {
public:
    double LocalNow() const override;
    double UtcNow() const override;
};

}  // namespace bh
