#include "platform/locale/local_date_time.h"

#include <charconv>
#include <cmath>

#include "platform/locale/ascii.h"

namespace bh {

namespace {

constexpr int64_t kSecondsPerDay = 86400;

enum class Field { Literal, Day, Month, Year, Hour24, Hour12, Minute, Second, Designator };
constexpr size_t kFieldCount = 9;

struct Token {
    Field field = Field::Literal;
    int width = 0;          // letters of a field token
    std::string_view text;  // the characters of a literal
};

constexpr std::string_view kFieldLetters = "dMyHhmst";
constexpr Field kLetterFields[] = {Field::Day,    Field::Month,  Field::Year,   Field::Hour24,
                                   Field::Hour12, Field::Minute, Field::Second, Field::Designator};

// The field a run of one letter stands for: one or two letters of a number, yyyy, tt.
Field FieldOf(char letter, size_t run) {
    size_t i = kFieldLetters.find(letter);
    if (i == std::string_view::npos) return Field::Literal;
    Field f = kLetterFields[i];
    bool known = f == Field::Year ? run == 4 : f == Field::Designator ? run == 2 : run <= 2;
    return known ? f : Field::Literal;
}

// The token starting at `pos`, which must be inside the pattern; moves `pos` past it.
Token NextToken(std::string_view pattern, size_t& pos) {
    char c = pattern[pos];
    if (c == '\'' || c == '"') {
        size_t end = pattern.find(c, pos + 1);
        if (end == std::string_view::npos) end = pattern.size();
        Token t{Field::Literal, 0, pattern.substr(pos + 1, end - pos - 1)};
        pos = end == pattern.size() ? end : end + 1;
        return t;
    }
    if (c == '\\' && pos + 1 < pattern.size()) {
        pos += 2;
        return {Field::Literal, 0, pattern.substr(pos - 1, 1)};
    }
    size_t run = 1;
    while (pos + run < pattern.size() && pattern[pos + run] == c) ++run;
    Token t{FieldOf(c, run), int(run), pattern.substr(pos, run)};
    // Other characters are literal one at a time; a run of a field letter in a length no
    // token has ("ddd", "yy") stays literal as a whole.
    if (t.field == Field::Literal && kFieldLetters.find(c) == std::string_view::npos) {
        t.text = pattern.substr(pos, 1);
        run = 1;
    }
    pos += run;
    return t;
}

// The number a numeric field token writes.
int NumberOf(const LocalDateTime& t, Field f) {
    const int numbers[kFieldCount] = {
        0, t.day, t.month, t.year, t.hour, (t.hour + 11) % 12 + 1, t.minute, t.second, 0};
    return numbers[size_t(f)];
}

void AppendNumber(std::string& out, int value, int width) {
    char digits[16];
    char* end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    for (int n = int(end - digits); n < width; ++n) out.push_back('0');
    out.append(digits, end);
}

bool StartsWithIgnoreCase(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() &&
           EqualsIgnoreAsciiCase(text.substr(0, prefix.size()), prefix);
}

// Reads min_digits to max_digits decimal digits at `pos`.
std::optional<int> ReadNumber(std::string_view text, size_t& pos, int min_digits, int max_digits) {
    int value = 0;
    int n = 0;
    while (n < max_digits && pos < text.size() && IsAsciiDigit(text[pos])) {
        value = value * 10 + (text[pos] - '0');
        ++pos;
        ++n;
    }
    if (n < min_digits) return std::nullopt;
    return value;
}

enum class Mark { None, Am, Pm };

// The designator at `pos`. The longer one is tried first so that one designator being the
// start of the other does no harm; an empty designator matches when the other does not, and
// when both are empty the token reads nothing and marks no half of the day.
std::optional<Mark> ReadDesignator(std::string_view text, size_t& pos, const Culture& culture) {
    const std::string& am = culture.amDesignator;
    const std::string& pm = culture.pmDesignator;
    bool pmFirst = pm.size() > am.size();
    for (bool isPm : {pmFirst, !pmFirst}) {
        const std::string& word = isPm ? pm : am;
        if (!word.empty() && StartsWithIgnoreCase(text.substr(pos), word)) {
            pos += word.size();
            return isPm ? Mark::Pm : Mark::Am;
        }
    }
    if (am.empty() && pm.empty()) return Mark::None;
    if (am.empty()) return Mark::Am;
    if (pm.empty()) return Mark::Pm;
    return std::nullopt;
}

// A field may appear more than once in a pattern, but then with the same value each time.
bool Assign(std::optional<int>& slot, int value) {
    if (slot && *slot != value) return false;
    slot = value;
    return true;
}

struct ParsedFields {
    std::optional<int> numbers[kFieldCount];
    Mark mark = Mark::None;

    std::optional<int>& Number(Field f) { return numbers[size_t(f)]; }
    const std::optional<int>& Number(Field f) const { return numbers[size_t(f)]; }
};

// The hour of the day from H, from h with its designator, or both when they agree.
std::optional<int> ResolveHour(const ParsedFields& f) {
    std::optional<int> hour = f.Number(Field::Hour24);
    if (const std::optional<int>& h12 = f.Number(Field::Hour12)) {
        if (*h12 < 1 || *h12 > 12) return std::nullopt;
        // Without a designator the hour is read as written.
        int h = f.mark == Mark::None ? *h12 : *h12 % 12 + (f.mark == Mark::Pm ? 12 : 0);
        if (hour && *hour != h) return std::nullopt;
        hour = h;
    }
    if (hour && f.mark != Mark::None && (*hour >= 12) != (f.mark == Mark::Pm)) return std::nullopt;
    return hour.value_or(0);
}

}  // namespace

bool IsLeapYear(int year) {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int DaysInMonth(int year, int month) {
    static constexpr int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month < 1 || month > 12) return 0;
    return month == 2 && IsLeapYear(year) ? 29 : kDays[month - 1];
}

bool IsValid(const LocalDateTime& t) {
    return t.year >= kMinYear && t.year <= kMaxYear && t.month >= 1 && t.month <= 12 &&
           t.day >= 1 && t.day <= DaysInMonth(t.year, t.month) && t.hour >= 0 && t.hour < 24 &&
           t.minute >= 0 && t.minute < 60 && t.second >= 0 && t.second < 60;
}

// Counted in 400-year eras starting on 1 March, so that the leap day ends its year.
int64_t DaysFromCivil(int year, int month, int day) {
    int64_t y = int64_t(year) - (month <= 2 ? 1 : 0);
    int64_t era = (y >= 0 ? y : y - 399) / 400;
    int64_t yearOfEra = y - era * 400;
    int64_t dayOfYear = (153 * (month > 2 ? month - 3 : month + 9) + 2) / 5 + day - 1;
    int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    return era * 146097 + dayOfEra - 719468;
}

LocalDateTime CivilFromDays(int64_t days) {
    int64_t z = days + 719468;
    int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    int64_t dayOfEra = z - era * 146097;
    int64_t yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    int64_t monthFromMarch = (5 * dayOfYear + 2) / 153;
    LocalDateTime t;
    t.day = int(dayOfYear - (153 * monthFromMarch + 2) / 5 + 1);
    t.month = int(monthFromMarch < 10 ? monthFromMarch + 3 : monthFromMarch - 9);
    t.year = int(yearOfEra + era * 400 + (t.month <= 2 ? 1 : 0));
    return t;
}

double ToLocalSeconds(const LocalDateTime& t) {
    int64_t days = DaysFromCivil(t.year, t.month, t.day);
    return double(days * kSecondsPerDay + t.hour * 3600 + t.minute * 60 + t.second);
}

std::optional<LocalDateTime> FromLocalSeconds(double seconds) {
    static const double kFirst = double(DaysFromCivil(kMinYear, 1, 1) * kSecondsPerDay);
    static const double kPastLast = double(DaysFromCivil(kMaxYear + 1, 1, 1) * kSecondsPerDay);
    if (!(seconds >= kFirst && seconds < kPastLast)) return std::nullopt;
    int64_t whole = int64_t(std::floor(seconds));
    int64_t days = whole / kSecondsPerDay;
    int64_t ofDay = whole % kSecondsPerDay;
    if (ofDay < 0) {
        ofDay += kSecondsPerDay;
        --days;
    }
    LocalDateTime t = CivilFromDays(days);
    t.hour = int(ofDay / 3600);
    t.minute = int(ofDay / 60 % 60);
    t.second = int(ofDay % 60);
    return t;
}

std::string FormatDateTime(double seconds, std::string_view pattern, const Culture& culture) {
    std::optional<LocalDateTime> t = FromLocalSeconds(seconds);
    if (!t) return {};
    std::string out;
    for (size_t pos = 0; pos < pattern.size();) {
        Token token = NextToken(pattern, pos);
        if (token.field == Field::Literal) {
            out.append(token.text);
        } else if (token.field == Field::Designator) {
            out.append(t->hour < 12 ? culture.amDesignator : culture.pmDesignator);
        } else {
            AppendNumber(out, NumberOf(*t, token.field), token.width);
        }
    }
    return out;
}

std::optional<double> ParseDateTime(std::string_view text, std::string_view pattern,
                                    const Culture& culture) {
    ParsedFields f;
    size_t at = 0;
    for (size_t pos = 0; pos < pattern.size();) {
        Token token = NextToken(pattern, pos);
        if (token.field == Field::Literal) {
            if (text.substr(at, token.text.size()) != token.text) return std::nullopt;
            at += token.text.size();
            continue;
        }
        if (token.field == Field::Designator) {
            std::optional<Mark> mark = ReadDesignator(text, at, culture);
            if (!mark) return std::nullopt;
            if (*mark != Mark::None) {
                if (f.mark != Mark::None && f.mark != *mark) return std::nullopt;
                f.mark = *mark;
            }
            continue;
        }
        int digits = token.field == Field::Year ? 4 : 2;
        std::optional<int> value = ReadNumber(text, at, token.width == 1 ? 1 : digits, digits);
        if (!value) return std::nullopt;
        if (!Assign(f.Number(token.field), *value)) return std::nullopt;
    }
    if (at != text.size()) return std::nullopt;

    std::optional<int> hour = ResolveHour(f);
    if (!hour) return std::nullopt;
    LocalDateTime t{f.Number(Field::Year).value_or(1970), f.Number(Field::Month).value_or(1),
                    f.Number(Field::Day).value_or(1),     *hour,
                    f.Number(Field::Minute).value_or(0),  f.Number(Field::Second).value_or(0)};
    if (!IsValid(t)) return std::nullopt;
    return ToLocalSeconds(t);
}

}  // namespace bh
