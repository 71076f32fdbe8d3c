#include "device/store/settings_file.h"

#include <fstream>
#include <system_error>

#include <nlohmann/json.hpp>

#include "device/store/atomic_file.h"

namespace bh {

namespace {

using Json = nlohmann::json;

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
    std::error_code ec;
    if (!std::filesystem::exists(file_, ec)) return {};
    std::ifstream in(file_, std::ios::binary);
    try {
        return Parse(Json::parse(in));
    } catch (const std::exception& e) {
        log_.Warning("Settings: '" + file_.string() + "' is damaged (" + e.what() +
                     "); every setting is back to its default");
        return {};
    }
}

bool SettingsFile::Save(const SwitchValues& values) {
    Json json = Json::object();
    for (const auto& [key, value] : values)
        std::visit([&json, &key](const auto& held) { json[key] = held; }, value);
    bool written = WriteFileAtomically(file_, json.dump(1) + "\n");
    if (!written && !writeFailed_)
        log_.Warning("Settings: cannot write '" + file_.string() +
                     "'; the switches are kept only while the game runs");
    writeFailed_ = !written;
    return written;
}

}  // namespace bh
