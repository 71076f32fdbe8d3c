#include "platform/ui/input.h"

#include <algorithm>
#include <string>

namespace bh {

namespace {

constexpr std::string_view kNamedKeys[] = {"Space", "Enter", "Escape", "Tab", "Left",
                                           "Right", "Up",    "Down",   "F11", "Shift"};
constexpr std::string_view kPadNames[kPadButtonCount] = {
    "A",     "B",   "X", "Y", "Left", "Right", "Up", "Down", "LeftShoulder", "RightShoulder",
    "Start", "Back"};
static_assert(int(Key::Space) + std::size(kNamedKeys) == kKeyCount);

constexpr std::string_view kDigits = "0123456789";
constexpr std::string_view kLetters = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";

}  // namespace

std::string_view NameOf(Key key) {
    const int i = int(key);
    if (i <= int(Key::Digit9)) return kDigits.substr(size_t(i), 1);
    if (i <= int(Key::Z)) return kLetters.substr(size_t(i - int(Key::A)), 1);
    return kNamedKeys[i - int(Key::Space)];
}

std::optional<Key> KeyNamed(std::string_view name) {
    for (int i = 0; i < kKeyCount; ++i)
        if (NameOf(Key(i)) == name) return Key(i);
    return std::nullopt;
}

std::string_view NameOf(PadButton button) {
    return kPadNames[size_t(button)];
}

std::optional<PadButton> PadButtonNamed(std::string_view name) {
    const auto* found = std::find(std::begin(kPadNames), std::end(kPadNames), name);
    if (found == std::end(kPadNames)) return std::nullopt;
    return PadButton(found - std::begin(kPadNames));
}

}  // namespace bh
