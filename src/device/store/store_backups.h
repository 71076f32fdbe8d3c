// The store's safety net in its folder: copies made whenever the game leaves, the last few
// kept, and the mark of the save the game last left the store at, so that a store that
// comes back older than that says so.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/store/preference_store.h"

namespace bh {

// Which store, and how many saves it had made, when the game last left it.
struct SaveMark {
    std::string store;
    int64_t saves = 0;
};

// The mark kept beside the store: nothing when there is none; `damaged` when the file is
// there but holds no mark this game writes (it is read no further than a mark goes).
struct MarkFound {
    std::optional<SaveMark> mark;
    bool damaged = false;
};
MarkFound ReadSaveMark(const std::filesystem::path& file);
bool WriteSaveMark(const std::filesystem::path& file, const SaveMark& mark);

// A backup that passed every check of a store, with what it holds.
struct BackupCopy {
    std::filesystem::path file;
    std::string store;
    int64_t saves = 0;
    PrefMap rows;
};

// The backups of one store, in a folder of their own, one file per save they copy.
class StoreBackups {
public:
    static constexpr size_t kKept = 5;

    explicit StoreBackups(std::filesystem::path folder) : folder_(std::move(folder)) {}

    const std::filesystem::path& folder() const { return folder_; }
    // Where the copy of save number `saves` goes.
    std::filesystem::path FileFor(int64_t saves) const;
    // Every file named as a backup, whatever it holds.
    std::vector<std::filesystem::path> Files() const;
    // Moves `file` into the folder's "aside" folder, under a name no file there has.
    void SetAside(const std::filesystem::path& file) const;
    // Keeps the newest kKept of `whole` (the backups that passed their checks) that belong to
    // `store`, and those in `judged`; removes the older copies of `store` and sets every
    // other file named as a backup aside, in the folder's "aside" folder.
    void Prune(const std::vector<BackupCopy>& whole, const std::string& store,
               const std::set<std::filesystem::path>& judged) const;

private:
    std::filesystem::path folder_;
};

// The copies of `store` among `whole`, newest first; of every store when `store` is empty.
std::vector<const BackupCopy*> CopiesOf(const std::vector<BackupCopy>& whole,
                                        const std::string& store);

}  // namespace bh
