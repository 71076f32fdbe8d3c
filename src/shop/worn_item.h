// What the weapon and equipment lists share around their entries: their keys, the stored id
// of the worn item, and making an entry from its template.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/scene/node.h"
#include "platform/scene/scene.h"
#include "platform/ui/ui.h"

namespace bh {

class Container;
class Log;
class PreferenceStore;

inline constexpr int32_t kNoneWorn = -1;

// The key of an entry's `field` ("isBuyed", "IsEquip") in the list whose keys begin with
// `family` ("WeaponContainer").
std::string ItemKey(std::string_view family, std::string_view field, int id);

// The id under `key` of the worn entry of a list of `count` entries, counted from 1, whose
// keys begin with `family`; -1 or 0 when none is worn. An id that names no entry of the
// list, or one whose item was never bought, reads kNoneWorn, with one log line.
int32_t ReadWornId(const PreferenceStore& prefs, std::string_view key, std::string_view family,
                   int count, Log& log);

// A copy of `entry_template` under `panel`, at scale 1, named after its class and `id`,
// showing `name` and `icon`.
template <class Entry>
Entry& MakeItemEntry(const Node& entry_template, Node& panel, const std::string& name,
                     const Sprite* icon, int id) {
    Node& copy = panel.scene()->CopyTemplate(entry_template, panel);
    copy.scale = Vec3::One();
    copy.SetName(entry_template.name() + "_" + std::to_string(id));
    Entry& entry = *copy.FindComponent<Entry>();
    entry.Init(name, icon, id);
    return entry;
}

}  // namespace bh
