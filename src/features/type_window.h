// The popups by kind. Each kind is declared once, beside the feature that owns it, with what
// the window system needs to know of it; its panel registers itself (Window).
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "platform/scene/offers.h"

namespace bh {

enum class TypeWindow : int32_t {
    FortuneWheel = 0,
    X2_Speed = 1,
    Prestige = 2,
    OfflineEarn = 3,
    TimeTravel = 4,
    Shop = 5,
    Settings = 6,
};

// The value of the first kind a feature adds to the game's own, and of the one after a
// kind: a new feature's kind is `kFirstAddedPopupKind`, the next `NextPopupKind` of it.
inline constexpr TypeWindow NextPopupKind(TypeWindow kind) {
    return static_cast<TypeWindow>(static_cast<int32_t>(kind) + 1);
}
inline constexpr TypeWindow kFirstAddedPopupKind = NextPopupKind(TypeWindow::Settings);

struct PopupKind {
    TypeWindow type;
    std::string_view name;     // in scripts, object names and the headless state
    std::string_view caption;  // on the developer panel's button that opens it
    // What opening the popup from a button refreshes first, if anything.
    void (*refreshOnOpen)() = nullptr;
};

// Declares a kind for the whole program, at its start, in the feature's .cpp:
//     const PopupKindDeclaration kPopupKind{{TypeWindow::Shop, "Shop", "Shop"}};
// The declaration sits in the object file of the feature's component, so whatever links the
// feature links its kind.
class PopupKindDeclaration {
public:
    explicit PopupKindDeclaration(const PopupKind& kind);
};

// The declared kinds in the order of their values.
std::span<const PopupKind> PopupKinds();
// Null for a kind nobody declared.
const PopupKind* PopupKindOf(TypeWindow type);
// Empty for a kind nobody declared.
std::string_view NameOf(TypeWindow type);

// For operations that take a popup kind by name.
ChoiceNames ChoicesOf(TypeWindow);

}  // namespace bh
