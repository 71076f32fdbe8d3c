// The device's local date and time.
#pragma once

namespace bh {

class DeviceClock {
public:
    virtual ~DeviceClock() = default;
    // Local civil time as seconds since 1970-01-01 00:00:00 (no time zone applied).
    virtual double LocalNow() const = 0;
};

}  // namespace bh
