#include "device/store/settings_file.h"

#include <fstream>
#include <system_error>
#include <variant>

#include <nlohmann/json.hpp>

#include "device/store/atomic_file.h"

namespace bh {

namespace {

using Json = nlohmann::json;

// The switches and the window's place are a few dozen bytes, two levels deep.
constexpr size_t kLargest = 64 * 1024;
constexpr int kDeepest = 2;
// The key of the window's place, beside the switches.
constexpr const char* kWindowKey = "window";

SwitchValues Parse(const Json& json) {
    SwitchValues values;
    for (const auto& [key, value] : json.items()) {
        if (key == kWindowKey) continue;
        if (value.is_boolean())
            values.emplace(key, value.get<bool>());
        else if (value.is_string())
            values.emplace(key, value.get<std::string>());
        else
            throw std::invalid_argument("'" + key + "' is neither true, false nor a name");
    }
    return values;
}

WindowPlace ParsePlace(const Json& json) {
    WindowPlace place;
    const std::pair<const char*, int*> fields[] = {
        {"x", &place.x}, {"y", &place.y}, {"width", &place.width}, {"height", &place.height}};
    for (const auto& [name, field] : fields) {
        const auto it = json.find(name);
        if (it == json.end() || !it->is_number_integer() || it->get<int64_t>() != it->get<int>())
            throw std::invalid_argument(std::string("'") + name + "' is not a whole number");
        *field = it->get<int>();
    }
    if (place.width < 1 || place.height < 1)
        throw std::invalid_argument("the size is not positive");
    return place;
}

}  // namespace

SettingsFile::SettingsFile(const std::filesystem::path& folder, Log& log)
    : file_(folder / kFileName), log_(log) {}

Json SettingsFile::Read(std::string& damage) const {
    namespace fs = std::filesystem;
    std::error_code ec;
    const fs::file_status status = fs::status(file_, ec);
    if (!fs::exists(status)) return Json::object();
    try {
        // A pipe there would hold the start for ever, and a file far larger than a few
        // settings would be read whole and built deep.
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
        if (json.is_object()) return json;
        damage = "not an object of switches";
    } catch (const std::exception& e) {
        damage = e.what();
    }
    return Json::object();
}

SwitchValues SettingsFile::Load() {
    std::string damage;
    const Json json = Read(damage);
    try {
        if (damage.empty()) return Parse(json);
    } catch (const std::exception& e) {
        damage = e.what();
    }
    log_.Warning("Settings: '" + file_.string() + "' is damaged (" + damage +
                 "); every setting is back to its default");
    return {};
}

std::optional<WindowPlace> SettingsFile::LoadWindowPlace() {
    std::string damage;
    const Json json = Read(damage);
    const auto it = json.find(kWindowKey);
    if (!damage.empty() || it == json.end()) return std::nullopt;
    try {
        return ParsePlace(*it);
    } catch (const std::exception& e) {
        log_.Warning("Settings: the window's place in '" + file_.string() + "' is damaged (" +
                     e.what() + "); the window opens at the size that fits the screen");
        return std::nullopt;
    }
}

bool SettingsFile::Save(const SwitchValues& values) {
    std::string damage;
    Json json = Json::object();
    // The window's place stays as it was, unless it went with a damaged file.
    const Json kept = Read(damage);
    if (const auto it = kept.find(kWindowKey); it != kept.end()) json[kWindowKey] = *it;
    // Entries rather than bindings: Clang before 16 (the browser build's) cannot capture a
    // structured binding.
    for (const auto& entry : values)
        std::visit([&json, &entry](const auto& held) { json[entry.first] = held; }, entry.second);
    return Write(json);
}

bool SettingsFile::SaveWindowPlace(const WindowPlace& place) {
    std::string damage;
    Json json = Read(damage);
    json[kWindowKey] = {
        {"x", place.x}, {"y", place.y}, {"width", place.width}, {"height", place.height}};
    return Write(json);
}

bool SettingsFile::Write(const Json& json) {
    bool written = WriteFileAtomically(file_, json.dump(1) + "\n");
    if (!written && !writeFailed_)
        log_.Warning("Settings: cannot write '" + file_.string() +
                     "'; the switches are kept only while the game runs");
    writeFailed_ = !written;
    return written;
}

}  // namespace bh
