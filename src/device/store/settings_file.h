// The player's settings on this machine: `settings.json` in the data folder, beside the
// save but apart from it.
#pragma once

#include <filesystem>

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

private:
    std::filesystem::path file_;
    Log& log_;
    bool writeFailed_ = false;  // said once in the log
};

}  // namespace bh
