// The player's settings on this machine: `settings.json` in the data folder, beside the
// save but apart from it. Beside the switches it keeps where the player left the window.
#pragma once

#include <filesystem>
#include <optional>

#include <nlohmann/json_fwd.hpp>

#include "device/store/window_place.h"
#include "platform/log.h"
#include "platform/store/player_settings.h"

namespace bh {

class SettingsFile final : public SettingsBackend {
public:
    static constexpr const char* kFileName = "settings.json";

    SettingsFile(const std::filesystem::path& folder, Log& log);

    // A missing file is no choice made yet; a damaged one reads as no choice, with one log
    // line, and is replaced at the next save.
    SwitchValues Load() override;
    bool Save(const SwitchValues& values) override;

    // The window's place when the player last left it; nothing when none is kept, or what
    // is kept is damaged (one log line). Saving it leaves the switches as they are.
    std::optional<WindowPlace> LoadWindowPlace();
    bool SaveWindowPlace(const WindowPlace& place);

private:
    // What the file holds, or why it cannot be read; an empty object when there is no file.
    nlohmann::json Read(std::string& damage) const;
    bool Write(const nlohmann::json& json);

    std::filesystem::path file_;
    Log& log_;
    bool writeFailed_ = false;  // said once in the log
};

}  // namespace bh
