// The device's date and time: the moment itself and the local civil time it reads as.
#pragma once

namespace bh {

class DeviceClock {
public:
    virtual ~DeviceClock() = default;
    // Local civil time as seconds since 1970-01-01 00:00:00 (no time zone applied).
    virtual double LocalNow() const = 0;
    // The moment as seconds since 1970-01-01 00:00:00 UTC: the same in every time zone and
    // season.
    virtual double UtcNow() const = 0;
};

}  // namespace bh
