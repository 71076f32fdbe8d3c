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
// A mark is a store's name and a count: anything longer is no mark.
constexpr size_t kLongestMark = 64;
const MarkFound kDamagedMark{std::nullopt, true};

bool NamedAsBackup(const fs::path& file) {
    const std::string name = file.filename().string();
    return name.starts_with(kPrefix) && name.ends_with(kSuffix);
}

bool IsStoreName(std::string_view name) {
    return !name.empty() && name.size() <= 32 && std::all_of(name.begin(), name.end(), [](char c) {
        return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
    });
}

}  // namespace

MarkFound ReadSaveMark(const fs::path& file) {
    std::error_code ec;
    const fs::file_status status = fs::symlink_status(file, ec);
    if (ec || !fs::exists(status)) return {};
    // A pipe or a device there would hang the start or feed it without end.
    if (!fs::is_regular_file(status)) return kDamagedMark;
    std::ifstream in(file, std::ios::binary);
    std::string text(kLongestMark + 1, '\0');
    in.read(text.data(), std::streamsize(text.size()));
    text.resize(size_t(in.gcount()));
    if (text.size() > kLongestMark || !text.ends_with('\n')) return kDamagedMark;
    text.pop_back();
    const size_t space = text.find(' ');
    if (space == std::string::npos) return kDamagedMark;
    SaveMark mark{text.substr(0, space)};
    const char* first = text.data() + space + 1;
    const char* last = text.data() + text.size();
    auto [end, error] = std::from_chars(first, last, mark.saves);
    if (!IsStoreName(mark.store) || first == last || error != std::errc() || end != last ||
        mark.saves < 0)
        return kDamagedMark;
    return {std::move(mark), false};
}

bool WriteSaveMark(const fs::path& file, const SaveMark& mark) {
    return WriteFileAtomically(file, mark.store + " " + std::to_string(mark.saves) + "\n");
}

fs::path StoreBackups::FileFor(int64_t saves) const {
    return folder_ / (std::string(kPrefix) + std::to_string(saves) + std::string(kSuffix));
}

std::vector<fs::path> StoreBackups::Files() const {
    std::vector<fs::path> files;
    std::error_code ec;
    for (fs::directory_iterator it(folder_, ec), end; !ec && it != end; it.increment(ec))
        if (NamedAsBackup(it->path())) files.push_back(it->path());
    std::sort(files.begin(), files.end());
    return files;
}

std::vector<const BackupCopy*> CopiesOf(const std::vector<BackupCopy>& whole,
                                        const std::string& store) {
    std::vector<const BackupCopy*> copies;
    for (const BackupCopy& copy : whole)
        if (store.empty() || copy.store == store) copies.push_back(&copy);
    std::stable_sort(copies.begin(), copies.end(),
                     [](const BackupCopy* a, const BackupCopy* b) { return a->saves > b->saves; });
    return copies;
}

void StoreBackups::SetAside(const fs::path& file) const {
    std::error_code ec;
    const fs::path aside = folder_ / "aside";
    fs::create_directories(aside, ec);
    fs::path target = aside / file.filename();
    for (int n = 2; fs::exists(fs::symlink_status(target, ec)); ++n)
        target = aside / (file.filename().string() + "." + std::to_string(n));
    fs::rename(file, target, ec);
}

void StoreBackups::Prune(const std::vector<BackupCopy>& whole, const std::string& store,
                         const std::set<fs::path>& judged) const {
    const std::vector<const BackupCopy*> own = CopiesOf(whole, store);
    std::set<fs::path> kept = judged, older;
    for (size_t i = 0; i < own.size(); ++i) (i < kKept ? kept : older).insert(own[i]->file);
    std::error_code ec;
    for (const fs::path& file : Files()) {
        if (kept.contains(file)) continue;
        if (older.contains(file)) {
            fs::remove(file, ec);
            continue;
        }
        // Another store's copy, a damaged one or a stranger: not this store's to delete,
        // and out of the way of its names.
        SetAside(file);
    }
}

}  // namespace bh
