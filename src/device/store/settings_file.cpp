#include "device/store/settings_file.h"

#include <fstream>
#include <system_error>

#include <nlohmann/json.hpp>

#include "device/store/atomic_file.h"

namespace bh {

namespace {

using Json = nlohmann::json;

// The switches are a few dozen bytes, one level deep.
constexpr size_t kLargest = 64 * 1024;
constexpr int kDeepest = 2;

SwitchValues Parse(const Json& json) {
    if (!json.is_object()) throw std::invalid_argument("not an object of switches");
    SwitchValues values;
    for (const auto& [key, value] : json.items()) {
        if (value.is_boolean())
            values.emplace(key, value.get<bool>());
        else if (value.is_string())
            values.emplace(key, value.get<std::string>());
        else
            throw std::invalid_argument("'" + key + "' is neither true, false nor a name");
    }
    return values;
}

}  // namespace

SettingsFile::SettingsFile(const std::filesystem::path& folder, Log& log)
    : file_(folder / kFileName), log_(log) {}

SwitchValues SettingsFile::Load() {
    namespace fs = std::filesystem;
    std::error_code ec;
    const fs::file_status status = fs::status(file_, ec);
    if (!fs::exists(status)) return {};
    try {
        // A pipe there would hold the start for ever, and a file far larger than a few
        // switches would be read whole and built deep.
        if (!fs::is_regular_file(status)) throw std::invalid_argument("not a file");
        std::ifstream in(file_, std::ios::binary);
        std::string text(kLargest + 1, '\0');
        in.read(text.data(), std::streamsize(text.size()));
        text.resize(size_t(in.gcount()));
        if (text.size() > kLargest) throw std::invalid_argument("larger than any settings");
        bool tooDeep = false;
        Json json = Json::parse(text, [&tooDeep](int depth, Json::parse_event_t, Json&) {
            tooDeep = tooDeep || depth > kDeepest;
            return !tooDeep;
        });
        if (tooDeep) throw std::invalid_argument("nested deeper than settings");
        return Parse(json);
    } catch (const std::exception& e) {
        log_.Warning("Settings: '" + file_.string() + "' is damaged (" + e.what() +
                     "); every setting is back to its default");
        return {};
    }
}

bool SettingsFile::Save(const SwitchValues& values) {
    Json json = Json::object();
    // Entries rather than bindings: Clang before 16 (the browser build's) cannot capture a
    // structured binding.
    for (const auto& entry : values)
        std::visit([&json, &entry](const auto& held) { json[entry.first] = held; }, entry.second);
    bool written = WriteFileAtomically(file_, json.dump(1) + "\n");
    if (!written && !writeFailed_)
        log_.Warning("Settings: cannot write '" + file_.string() +
                     "'; the switches are kept only while the game runs");
    writeFailed_ = !written;
    return written;
}

}  // namespace bh
