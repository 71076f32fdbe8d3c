#include "device/store/store_backups.h"

#include <algorithm>
#include <charconv>
#include <fstream>
#include <system_error>

#include "device/store/atomic_file.h"

namespace bh {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kPrefix = "prefs-";
constexpr std::string_view kSuffix = ".sqlite3";

// The save number a backup's name carries, or nothing for a file that is no backup.
std::optional<int64_t> SavesOf(const fs::path& file) {
    const std::string name = file.filename().string();
    if (!name.starts_with(kPrefix) || !name.ends_with(kSuffix)) return std::nullopt;
    const char* first = name.data() + kPrefix.size();
    const char* last = name.data() + name.size() - kSuffix.size();
    int64_t saves = 0;
    auto [end, ec] = std::from_chars(first, last, saves);
    if (ec != std::errc() || end != last || saves < 0) return std::nullopt;
    return saves;
}

}  // namespace

std::optional<SaveMark> ReadSaveMark(const fs::path& file) {
    std::ifstream in(file);
    SaveMark mark;
    if (!(in >> mark.store >> mark.saves) || mark.saves < 0) return std::nullopt;
    return mark;
}

bool WriteSaveMark(const fs::path& file, const SaveMark& mark) {
    return WriteFileAtomically(file, mark.store + " " + std::to_string(mark.saves) + "\n");
}

fs::path StoreBackups::FileFor(int64_t saves) const {
    return folder_ / (std::string(kPrefix) + std::to_string(saves) + std::string(kSuffix));
}

std::vector<fs::path> StoreBackups::NewestFirst() const {
    std::vector<std::pair<int64_t, fs::path>> found;
    std::error_code ec;
    for (fs::directory_iterator it(folder_, ec), end; !ec && it != end; it.increment(ec))
        if (auto saves = SavesOf(it->path()); saves && it->is_regular_file(ec))
            found.emplace_back(*saves, it->path());
    std::sort(found.begin(), found.end(),
              [](const auto& a, const auto& b) { return a.first > b.first; });
    std::vector<fs::path> files;
    for (auto& [saves, file] : found) files.push_back(std::move(file));
    return files;
}

void StoreBackups::Prune() const {
    const std::vector<fs::path> files = NewestFirst();
    std::error_code ec;
    for (size_t i = kKept; i < files.size(); ++i) fs::remove(files[i], ec);
}

}  // namespace bh
