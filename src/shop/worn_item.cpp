#include "shop/worn_item.h"

#include "platform/log.h"
#include "platform/preference_store.h"

namespace bh {

int32_t ReadWornId(const PreferenceStore& prefs, std::string_view key, int count, Log& log) {
    int32_t id = prefs.ReadInt(key, kNoneWorn);
    // Nothing worn is -1, or 0.
    if (id == kNoneWorn || (id >= 0 && id <= count)) return id;
    log.Write(std::string(key) + ": stored " + std::to_string(id) + " names no entry of " +
              std::to_string(count) + "; wearing nothing");
    return kNoneWorn;
}

}  // namespace bh
