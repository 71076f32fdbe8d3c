// Date texts as the store holds them, and the culture patterns they are read under. The
// first byte picks a culture; a date that reads is written again under that culture and
// reads back as the same moment. The text up to the first line break also serves as a
// pattern for the general reader and writer, which must simply cope with it.
#include <cmath>
#include <cstring>
#include <string>

#include "common/pref_texts.h"
#include "fuzz_check.h"
#include "platform/locale/local_date_time.h"

using namespace bh;
using bh::fuzz::Require;

namespace {

void CheckDateText(std::string_view text, const Culture& culture) {
    const std::optional<double> date = ParseDateText(text, culture);
    if (!date) return;
    Require(std::isfinite(*date), "a date reads as a finite moment");
    const std::string written = WriteDateText(*date, culture);
    Require(!written.empty(), "a date read is one the culture can write");
    Require(ParseDateText(written, culture) == date, "a written date reads back the same");
}

void CheckMomentText(std::string_view text, const Culture& culture, double offset) {
    const std::optional<double> moment = ParseMomentText(text, culture, offset);
    if (!moment) return;
    Require(std::isfinite(*moment), "a moment reads as a finite moment");
    // A local date in the first or last hours of the calendar can lie outside it in UTC.
    if (!FromLocalSeconds(*moment)) return;
    const std::string written = WriteMomentText(*moment);
    Require(ParseMomentText(written, culture, offset) == std::floor(*moment),
            "a written moment reads back to the second");
}

void CheckPattern(std::string_view text, const Culture& culture) {
    const size_t end = text.find('\n');
    if (end == std::string_view::npos) return;
    const std::string_view pattern = text.substr(0, end), rest = text.substr(end + 1);
    if (const std::optional<double> seconds = ParseDateTime(rest, pattern, culture)) {
        Require(FromLocalSeconds(*seconds).has_value(), "a date read lies in the years we keep");
        FormatDateTime(*seconds, pattern, culture);
    }
    double raw = 0;
    if (rest.size() >= sizeof raw) {
        std::memcpy(&raw, rest.data(), sizeof raw);
        FormatDateTime(raw, pattern, culture);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    const std::vector<Culture>& known = Culture::Known();
    const Culture& culture = known[data[0] % known.size()];
    const std::string_view text = bh::fuzz::AsText(data + 1, size - 1);
    // Zones between 14 hours behind and 14 ahead, in quarter hours.
    const double offset = (int(data[0]) - 128) % 113 * 900.0;
    CheckDateText(text, culture);
    CheckMomentText(text, culture, offset);
    CheckPattern(text, culture);
    return 0;
}
