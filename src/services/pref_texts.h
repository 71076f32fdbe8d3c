// The two text forms the preference store keeps amounts and dates in, written and read under
// the device culture, and tolerant reads of them for the owners' loads.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/culture.h"

namespace bh {

class Log;
class PreferenceStore;

// An amount with at most 15 significant digits: fixed notation while the decimal exponent
// lies between -5 and 15 ("1234.5", "0.0001"), else exponent form ("1E+20", "1.5E-07");
// non-finite values read "Infinity", "-Infinity", "NaN".
std::string WriteMoneyText(double value, const Culture& culture);
// A money text with the culture's decimal separator, an optional sign and an optional
// exponent; nothing for any other text. Independent of the process locale.
std::optional<double> ParseMoneyText(std::string_view text, const Culture& culture);

// A local date-time as the culture's short date, a blank and its long time; the fraction of
// the second is dropped.
std::string WriteDateText(double local_seconds, const Culture& culture);
std::optional<double> ParseDateText(std::string_view text, const Culture& culture);

// The money text under `key` (`default_text` when absent). A text that does not parse, say
// because the culture changed since it was saved, writes one log line and reads as the
// default, so that the rest of the load goes on.
double ReadMoneyPref(const PreferenceStore& prefs, std::string_view key,
                     std::string_view default_text, const Culture& culture, Log& log);
// The date text under `key`; nothing when absent or empty, and nothing with one log line
// when it does not parse.
std::optional<double> ReadDatePref(const PreferenceStore& prefs, std::string_view key,
                                   const Culture& culture, Log& log);

}  // namespace bh
