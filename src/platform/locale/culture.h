// The device culture: how numbers and dates are written for the player's language.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace bh {

struct Culture {
    std::string name;  // "C", "en_US.UTF-8", "de_DE.UTF-8", ...
    char decimalSeparator = '.';
    std::string shortDatePattern;  // e.g. "MM/dd/yyyy", "M/d/yyyy", "dd.MM.yyyy"
    std::string longTimePattern;   // e.g. "HH:mm:ss", "h:mm:ss tt"
    std::string amDesignator;
    std::string pmDesignator;

    // The culture of the invariant form, for "C" and "POSIX".
    static Culture Invariant();
    // The culture for a locale name such as "de_DE.UTF-8"; an unknown name falls back to
    // its language, then to the invariant culture.
    static Culture FromLocaleName(std::string_view name);
    // Every culture we know: the invariant one first, then each listed language and
    // territory. A text saved under another culture is read back by trying them.
    static const std::vector<Culture>& Known();
};

}  // namespace bh
