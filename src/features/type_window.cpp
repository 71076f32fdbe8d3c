#include "features/type_window.h"

#include <algorithm>
#include <vector>

namespace bh {

namespace {
// Filled while the program starts, before anything reads it; each in the order of values.
struct Declared {
    std::vector<PopupKind> kinds;
    std::vector<std::string_view> namesByValue;  // empty where no kind has the value
};

Declared& Table() {
    static Declared declared;
    return declared;
}
}  // namespace

PopupKindDeclaration::PopupKindDeclaration(const PopupKind& kind) {
    Declared& table = Table();
    auto place =
        std::upper_bound(table.kinds.begin(), table.kinds.end(), kind.type,
                         [](TypeWindow type, const PopupKind& other) { return type < other.type; });
    table.kinds.insert(place, kind);
    const auto value = static_cast<size_t>(kind.type);
    if (table.namesByValue.size() <= value) table.namesByValue.resize(value + 1);
    table.namesByValue[value] = kind.name;
}

std::span<const PopupKind> PopupKinds() {
    return Table().kinds;
}

const PopupKind* PopupKindOf(TypeWindow type) {
    for (const PopupKind& kind : Table().kinds)
        if (kind.type == type) return &kind;
    return nullptr;
}

std::string_view NameOf(TypeWindow type) {
    const PopupKind* kind = PopupKindOf(type);
    return kind ? kind->name : std::string_view{};
}

ChoiceNames ChoicesOf(TypeWindow) {
    return {"TypeWindow", Table().namesByValue};
}

}  // namespace bh
