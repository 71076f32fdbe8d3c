// The seven popups.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "platform/offers.h"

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

inline constexpr std::array<std::string_view, 7> kTypeWindowNames = {
    "FortuneWheel", "X2_Speed", "Prestige", "OfflineEarn", "TimeTravel", "Shop", "Settings"};

inline std::string_view NameOf(TypeWindow type) {
    auto i = static_cast<size_t>(type);
    return i < kTypeWindowNames.size() ? kTypeWindowNames[i] : std::string_view{};
}

// For operations that take a popup kind by name.
inline ChoiceNames ChoicesOf(TypeWindow) {
    return {"TypeWindow", kTypeWindowNames};
}

inline std::optional<TypeWindow> TypeWindowNamed(std::string_view name) {
    for (size_t i = 0; i < kTypeWindowNames.size(); ++i)
        if (kTypeWindowNames[i] == name) return static_cast<TypeWindow>(i);
    return std::nullopt;
}

}  // namespace bh
