// A shop's entry for one kick, as the heads-up display that makes them knows it: the display
// copies the entry's template, starts the entry from its row of the kick list and keeps the
// entries in creation order. Everything else about an entry is the shop's.
#pragma once

#include "core/upgrade_data.h"

namespace bh {

class KickEntry {
public:
    virtual void Init(const UpgradeData& _data, int _id) = 0;

protected:
    ~KickEntry() = default;
};

}  // namespace bh
