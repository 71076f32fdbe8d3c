#include "platform/locale/culture.h"

#include <array>

#include "platform/locale/ascii.h"

namespace bh {

namespace {

struct CultureEntry {
    std::string_view language;   // lower case
    std::string_view territory;  // upper case
    char decimalSeparator;
    std::string_view shortDatePattern;
    std::string_view longTimePattern;
    std::string_view amDesignator;
    std::string_view pmDesignator;
};

// The cultures we know without asking the machine. The first entry of a language stands for
// every territory of it that is not listed.
constexpr std::array kCultures{
    CultureEntry{"en", "US", '.', "M/d/yyyy", "h:mm:ss tt", "AM", "PM"},
    CultureEntry{"en", "GB", '.', "dd/MM/yyyy", "HH:mm:ss", "AM", "PM"},
    CultureEntry{"en", "AU", '.', "d/MM/yyyy", "h:mm:ss tt", "AM", "PM"},
    CultureEntry{"de", "DE", ',', "dd.MM.yyyy", "HH:mm:ss", "", ""},
    CultureEntry{"de", "CH", '.', "dd.MM.yyyy", "HH:mm:ss", "", ""},
    CultureEntry{"fr", "FR", ',', "dd/MM/yyyy", "HH:mm:ss", "", ""},
    CultureEntry{"fr", "CA", ',', "yyyy-MM-dd", "HH:mm:ss", "", ""},
    CultureEntry{"es", "ES", ',', "dd/MM/yyyy", "H:mm:ss", "a. m.", "p. m."},
    CultureEntry{"it", "IT", ',', "dd/MM/yyyy", "HH:mm:ss", "", ""},
    CultureEntry{"pt", "BR", ',', "dd/MM/yyyy", "HH:mm:ss", "", ""},
    CultureEntry{"pt", "PT", ',', "dd/MM/yyyy", "HH:mm:ss", "", ""},
    CultureEntry{"ru", "RU", ',', "dd.MM.yyyy", "H:mm:ss", "", ""},
    CultureEntry{"pl", "PL", ',', "dd.MM.yyyy", "HH:mm:ss", "", ""},
    CultureEntry{"nl", "NL", ',', "d-M-yyyy", "HH:mm:ss", "", ""},
    CultureEntry{"tr", "TR", ',', "d.MM.yyyy", "HH:mm:ss", "ÖÖ", "ÖS"},
    CultureEntry{"ja", "JP", '.', "yyyy/MM/dd", "H:mm:ss", "午前", "午後"},
    CultureEntry{"zh", "CN", '.', "yyyy/M/d", "H:mm:ss", "上午", "下午"},
    CultureEntry{"ko", "KR", '.', "yyyy-MM-dd", "tt h:mm:ss", "오전", "오후"},
};

Culture FromEntry(const CultureEntry& e, std::string_view name) {
    Culture c;
    c.name = std::string(name);
    c.decimalSeparator = e.decimalSeparator;
    c.shortDatePattern = std::string(e.shortDatePattern);
    c.longTimePattern = std::string(e.longTimePattern);
    c.amDesignator = std::string(e.amDesignator);
    c.pmDesignator = std::string(e.pmDesignator);
    return c;
}

}  // namespace

Culture Culture::Invariant() {
    constexpr CultureEntry kInvariant{"", "", '.', "MM/dd/yyyy", "HH:mm:ss", "AM", "PM"};
    return FromEntry(kInvariant, "C");
}

const std::vector<Culture>& Culture::Known() {
    static const std::vector<Culture> known = [] {
        std::vector<Culture> all{Invariant()};
        for (const CultureEntry& e : kCultures)
            all.push_back(FromEntry(e, std::string(e.language) + "_" + std::string(e.territory)));
        return all;
    }();
    return known;
}

// A locale name reads language[_territory][.codeset][@modifier]; a '-' between language and
// territory is taken as well. Only language and territory choose the culture.
Culture Culture::FromLocaleName(std::string_view name) {
    std::string_view rest = name.substr(0, name.find_first_of(".@"));
    size_t split = rest.find_first_of("_-");
    std::string_view language = rest.substr(0, split);
    std::string_view territory = split == std::string_view::npos ? "" : rest.substr(split + 1);

    const CultureEntry* sameLanguage = nullptr;
    for (const CultureEntry& e : kCultures) {
        if (!EqualsIgnoreAsciiCase(e.language, language)) continue;
        if (EqualsIgnoreAsciiCase(e.territory, territory)) return FromEntry(e, name);
        if (!sameLanguage) sameLanguage = &e;
    }
    if (sameLanguage) return FromEntry(*sameLanguage, name);

    Culture c = Invariant();
    if (!name.empty()) c.name = std::string(name);
    return c;
}

}  // namespace bh
