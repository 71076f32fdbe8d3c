#include "device/store/save_file.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <optional>
#include <set>

#include <nlohmann/json.hpp>

namespace bh {

namespace {

using Json = nlohmann::json;

constexpr size_t kLongestKey = 256;
constexpr size_t kLongestText = 64 * 1024;
// A save nests three deep (the file, its keys, an entry); a file nested far deeper is none,
// and writing it out again for its checksum would recurse once per level.
constexpr int kDeepest = 8;

// Texts that are no UTF-8 are written with the replacement character, as the file is: the
// checksum reads the keys as an import will.
std::string Checksum(const Json& keys) {
    return SaveChecksum(keys.dump(-1, ' ', false, Json::error_handler_t::replace));
}

// A float as JSON: a number that reads back to the same float, or the name of a value JSON
// has no number for.
Json FloatJson(float value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    return value;
}

std::optional<float> FloatFrom(const Json& value) {
    if (value.is_number()) {
        const double number = value.get<double>();
        if (std::fabs(number) > std::numeric_limits<float>::max()) return std::nullopt;
        return static_cast<float>(number);
    }
    if (value == "NaN") return std::numeric_limits<float>::quiet_NaN();
    if (value == "Infinity") return std::numeric_limits<float>::infinity();
    if (value == "-Infinity") return -std::numeric_limits<float>::infinity();
    return std::nullopt;
}

// The value of one entry; nothing, with `fault`, when it holds none the game can use.
std::optional<PrefValue> ValueFrom(const Json& entry, std::string& fault) {
    const Json& kind = entry.at("kind");
    const Json& value = entry.at("value");
    auto refuse = [&fault](const char* why) {
        fault = why;
        return std::nullopt;
    };
    if (kind == "int") {
        if (!value.is_number_integer()) return refuse("an int that is no whole number");
        // Read as signed, a number past 2^63 would come back negative.
        const auto number = value.get<int64_t>();
        if ((value.is_number_unsigned() &&
             value.get<uint64_t>() > uint64_t(std::numeric_limits<int32_t>::max())) ||
            number < std::numeric_limits<int32_t>::min() ||
            number > std::numeric_limits<int32_t>::max())
            return refuse("an int outside 32 bits");
        return PrefValue(static_cast<int32_t>(number));
    }
    if (kind == "float") {
        if (auto number = FloatFrom(value)) return PrefValue(*number);
        return refuse("a float that is no float");
    }
    if (kind == "text") {
        if (!value.is_string()) return refuse("a text that is no text");
        if (value.get_ref<const std::string&>().size() > kLongestText)
            return refuse("a text too long");
        return PrefValue(value.get<std::string>());
    }
    return refuse("a kind this game does not know");
}

}  // namespace

bool IsUtf8(std::string_view text) {
    for (size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        // The length of the sequence and the smallest code point it may hold, so that no
        // character is written longer than it needs.
        size_t length = 1;
        uint32_t point = lead, least = 0;
        if (lead >= 0xf0 && lead <= 0xf4) {
            length = 4, point = lead & 0x07, least = 0x10000;
        } else if (lead >= 0xe0) {
            length = 3, point = lead & 0x0f, least = 0x800;
        } else if (lead >= 0xc2 && lead <= 0xdf) {
            length = 2, point = lead & 0x1f, least = 0x80;
        } else if (lead >= 0x80) {
            return false;
        }
        if (length > 1 && (lead > 0xf4 || i + length > text.size())) return false;
        for (size_t k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xc0) != 0x80) return false;
            point = (point << 6) | (next & 0x3f);
        }
        if (point < least || point > 0x10ffff || (point >= 0xd800 && point <= 0xdfff)) return false;
        i += length;
    }
    return true;
}

// FNV-1a over the keys' own text: enough to tell a file changed or cut by accident.
std::string SaveChecksum(std::string_view keys_json) {
    uint64_t hash = 14695981039346656037ull;
    for (unsigned char c : keys_json) {
        hash ^= c;
        hash *= 1099511628211ull;
    }
    char text[32];
    std::snprintf(text, sizeof text, "fnv1a64:%016llx", static_cast<unsigned long long>(hash));
    return text;
}

std::string WriteSaveFile(const PrefMap& rows) {
    Json keys = Json::array();
    for (const auto& [key, value] : rows) {
        Json entry{{"key", key}};
        if (const auto* i = std::get_if<int32_t>(&value)) {
            entry["kind"] = "int";
            entry["value"] = *i;
        } else if (const auto* f = std::get_if<float>(&value)) {
            entry["kind"] = "float";
            entry["value"] = FloatJson(*f);
        } else {
            entry["kind"] = "text";
            entry["value"] = std::get<std::string>(value);
        }
        keys.push_back(std::move(entry));
    }
    Json save{{"format", kSaveFormat},
              {"version", kSaveVersion},
              {"keys", keys},
              {"checksum", Checksum(keys)}};
    return save.dump(1, '\t', false, Json::error_handler_t::replace) + "\n";
}

std::variant<PrefMap, std::string> ReadSaveFile(std::string_view text) {
    if (text.size() > kLargestSaveFile) return std::string("too large to be a save");
    Json save;
    bool tooDeep = false;
    try {
        // Values below the deepest a save goes are dropped as they are read, never built.
        save = Json::parse(text, [&tooDeep](int depth, Json::parse_event_t, Json&) {
            tooDeep = tooDeep || depth > kDeepest;
            return !tooDeep;
        });
    } catch (const Json::parse_error& e) {
        return "damaged or cut short (no valid JSON at byte " + std::to_string(e.byte) + ")";
    } catch (const Json::out_of_range&) {
        return std::string("damaged (it holds a number too large for any value)");
    }
    if (tooDeep) return std::string("nested deeper than a save");
    if (!save.is_object() || save.value("format", Json()) != kSaveFormat)
        return std::string("not a Brukhold save");
    const Json& version = save.value("version", Json());
    if (!version.is_number_integer() || version.get<int64_t>() < 1)
        return std::string("a save with no valid version");
    if (version.get<int64_t>() > kSaveVersion)
        return "a save of version " + std::to_string(version.get<int64_t>()) +
               ", from a newer game than this one (version " + std::to_string(kSaveVersion) + ")";
    const Json& keys = save.value("keys", Json());
    if (!keys.is_array()) return std::string("a save with no list of keys");
    if (save.value("checksum", Json()) != Checksum(keys))
        return std::string("damaged (its checksum does not match its keys)");

    PrefMap rows;
    for (size_t i = 0; i < keys.size(); ++i) {
        const Json& entry = keys[i];
        const std::string where = "a save whose key " + std::to_string(i + 1);
        if (!entry.is_object() || !entry.contains("key") || !entry.contains("kind") ||
            !entry.contains("value") || !entry["key"].is_string())
            return where + " is not a key, kind and value";
        const std::string& key = entry["key"].get_ref<const std::string&>();
        if (key.empty() || key.size() > kLongestKey || key.starts_with('#'))
            return where + " has a name the game never uses";
        std::string fault;
        std::optional<PrefValue> value = ValueFrom(entry, fault);
        if (!value) return where + " holds " + fault;
        if (!rows.emplace(key, std::move(*value)).second)
            return where + " names a key already given";
    }
    return rows;
}

}  // namespace bh
