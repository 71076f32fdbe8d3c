#include "shop/worn_item.h"

#include "platform/log.h"
#include "platform/store/preference_store.h"

namespace bh {

std::string ItemKey(std::string_view family, std::string_view field, int id) {
    return std::string(family) + "_" + std::string(field) + "_" + std::to_string(id);
}

int32_t ReadWornId(const PreferenceStore& prefs, std::string_view key, std::string_view family,
                   int count, Log& log) {
    int32_t id = prefs.ReadInt(key, kNoneWorn);
    // Nothing worn is -1, or 0.
    if (id == kNoneWorn || id == 0) return id;
    std::string fault;
    if (id < 0 || id > count)
        fault = "names no entry of " + std::to_string(count);
    else if (prefs.ReadInt(ItemKey(family, "isBuyed", id), 0) != 1)
        fault = "names an item never bought";
    else
        return id;
    log.Warning(std::string(key) + ": stored " + std::to_string(id) + " " + fault +
                "; wearing nothing");
    return kNoneWorn;
}

}  // namespace bh
