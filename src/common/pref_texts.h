// The two text forms the preference store keeps amounts and dates in, written under the
// device culture and read back under any culture, and the tolerant reads the owners' loads
// make of amounts, dates and counts.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/locale/culture.h"

namespace bh {

class Log;
class PreferenceStore;

// An amount with at most 15 significant digits: fixed notation while the decimal exponent
// lies between -5 and 15 ("1234.5", "0.0001"), else exponent form ("1E+20", "1.5E-07");
// non-finite values read "Infinity", "-Infinity", "NaN".
std::string WriteMoneyText(double value, const Culture& culture);
// A money text with an optional sign and an optional exponent; nothing for any other text.
// A money text never holds a thousands separator, so '.' and ',' both read as the decimal
// point: an amount saved under one culture reads back under any other. Independent of the
// process locale.
std::optional<double> ParseMoneyText(std::string_view text);

// A local date-time as the culture's short date, a blank and its long time; the fraction of
// the second is dropped.
std::string WriteDateText(double local_seconds, const Culture& culture);
// A date text read under the culture's pattern, or failing that under each known culture's
// in turn, so that a date saved before the device culture changed still reads.
std::optional<double> ParseDateText(std::string_view text, const Culture& culture);

// A moment (seconds since 1970-01-01 00:00:00 UTC) as ISO 8601 in UTC,
// "2026-03-01T12:00:00Z": the same text in every culture, time zone and season; the
// fraction of the second is dropped.
std::string WriteMomentText(double utc_seconds);
// A moment text, or a local date text the game kept before (read as WriteDateText's, in
// the zone `local_offset` seconds ahead of UTC); nothing for any other text.
std::optional<double> ParseMomentText(std::string_view text, const Culture& culture,
                                      double local_offset);

// What a stored amount must be for the game to act on it: coins may be nothing, a damage
// that is nothing would never kill an enemy.
enum class AmountFloor { Zero, AboveZero };

// The money text under `key` (`default_text` when absent). A text that is no amount
// (damaged, or longer than any amount the game writes), or an amount that is not finite or
// falls below `floor`, writes one log line and reads as the default, so that the rest of
// the load goes on.
double ReadMoneyPref(const PreferenceStore& prefs, std::string_view key,
                     std::string_view default_text, AmountFloor floor, Log& log);
// The date text under `key`; nothing when absent or empty, and nothing with one log line
// when it does not parse.
std::optional<double> ReadDatePref(const PreferenceStore& prefs, std::string_view key,
                                   const Culture& culture, Log& log);
// The int under `key` (`fallback` when absent), brought into [lowest, highest], the range
// the game can reach, with one log line when it lay outside.
int32_t ReadCountPref(const PreferenceStore& prefs, std::string_view key, int32_t fallback,
                      int32_t lowest, int32_t highest, Log& log);
// The float under `key` (`fallback` when absent) as whole seconds in [lowest, highest]: a
// fraction is dropped, a value outside is brought to the nearer end and one that is not a
// number reads as `fallback`, each with one log line.
float ReadWholeSecondsPref(const PreferenceStore& prefs, std::string_view key, float fallback,
                           float lowest, float highest, Log& log);

}  // namespace bh
