#include "device/store/data_dir.h"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include <cstdlib>
#include <vector>

namespace bh {

namespace fs = std::filesystem;

namespace {

// HOME is what the player set; the account database is the answer when it is not set.
fs::path HomeDirectory() {
    if (const char* home = std::getenv("HOME"); home && *home) return home;
    std::vector<char> buffer(16384);
    passwd entry{};
    passwd* found = nullptr;
    if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found &&
        found->pw_dir)
        return found->pw_dir;
    return {};
}

// The game's folder in the base directory that `variable` names, or in `fallback` under the
// home folder.
fs::path GameDirectory(const char* variable, const fs::path& fallback) {
    // A relative setting is to be ignored: it would depend on where the game was started.
    if (const char* xdg = std::getenv(variable); xdg && fs::path(xdg).is_absolute())
        return fs::path(xdg) / "brukhold";
    const fs::path home = HomeDirectory();
    if (home.empty()) return {};
    return home / fallback / "brukhold";
}

}  // namespace

fs::path DefaultDataDirectory() {
    return GameDirectory("XDG_DATA_HOME", ".local/share");
}

fs::path DefaultStateDirectory() {
    return GameDirectory("XDG_STATE_HOME", ".local/state");
}

std::error_code MakePrivateDirectories(const fs::path& folder) {
    std::error_code ec;
    if (fs::is_directory(folder, ec)) return {};
    const fs::path above = folder.parent_path();
    if (!above.empty() && above != folder)
        if (std::error_code failed = MakePrivateDirectories(above)) return failed;
    if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST)
        return std::error_code(errno, std::generic_category());
    if (!fs::is_directory(folder, ec) && !ec) ec = std::make_error_code(std::errc::not_a_directory);
    return ec;
}

}  // namespace bh
