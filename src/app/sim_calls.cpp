#include "app/sim_calls.h"

#include "platform/scene/offers.h"
#include "platform/scene/scene.h"

namespace bh {

namespace {

using Arg = std::optional<std::string>;

// The component a script names: `target` is a class its class is or derives from, `id` the
// entry id in brackets, if any. Null with `error` set when there is none.
struct Located {
    Component* component = nullptr;
    const ClassOffers* offers = nullptr;  // those of the named class
    std::string error;
};

Located Locate(Scene& scene, const std::string& target, const Arg& id) {
    Located found;
    bool class_seen = false;
    ForEachOffering(scene.root(), [&](Component& component, const ClassOffers& offers) {
        // The walk has no early stop, so once a component or an error is set, later visits do
        // nothing.
        if (found.component || !found.error.empty()) return;
        const ClassOffers* level = offers.Level(target);
        if (!level) return;
        class_seen = true;
        const ClassOffers::IdOf* id_of = level->Id();
        if (id && !id_of) found.error = target + " takes no [ID]";
        if (!id && id_of) found.error = target + " needs an entry [ID]";
        // With both mismatches ruled out above, an `id` here means `id_of` is not null.
        if (!found.error.empty() || (id && (*id_of)(component) != *id)) return;
        found.component = &component;
        found.offers = level;
    });
    // A class seen without a match implies an `id` was given, since without one the first match
    // settles the search; so `*id` has a value.
    if (!found.component && found.error.empty())
        found.error =
            class_seen ? target + " has no entry " + *id : "no component '" + target + "' to call";
    return found;
}

}  // namespace

std::optional<std::string> RunCall(Scene& scene, const std::string& target_op,
                                   const Arg& argument) {
    size_t dot = target_op.rfind('.');
    if (dot == std::string::npos || dot == 0 || dot + 1 == target_op.size())
        return "usage: call TARGET.OP [ARG]";
    std::string target = target_op.substr(0, dot), op = target_op.substr(dot + 1);
    Arg id;
    if (size_t open = target.find('['); open != std::string::npos) {
        if (target.back() != ']') return "'" + target + "' is not Class or Class[ID]";
        id = target.substr(open + 1, target.size() - open - 2);
        target.resize(open);
    }
    Located found = Locate(scene, target, id);
    if (!found.component) return found.error;
    const OfferedOperation* operation = found.offers->Find(op, argument.has_value());
    if (!operation) return target + " has no operation '" + op + "'";
    if (auto error = operation->Run(*found.component, argument))
        return target + "." + op + " " + *error;
    return std::nullopt;
}

}  // namespace bh
