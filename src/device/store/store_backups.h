// The store's safety net in its folder: copies made whenever the game leaves, the last few
// kept, and the mark of the save the game last left the store at, so that a store that
// comes back older than that says so.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace bh {

// Which store, and how many saves it had made, when the game last left it.
struct SaveMark {
    std::string store;
    int64_t saves = 0;
};

// The mark kept beside the store; nothing when absent or unreadable.
std::optional<SaveMark> ReadSaveMark(const std::filesystem::path& file);
bool WriteSaveMark(const std::filesystem::path& file, const SaveMark& mark);

// The backups of one store, in a folder of their own, one file per save they copy.
class StoreBackups {
public:
    static constexpr size_t kKept = 5;

    explicit StoreBackups(std::filesystem::path folder) : folder_(std::move(folder)) {}

    const std::filesystem::path& folder() const { return folder_; }
    // Where the copy of save number `saves` goes.
    std::filesystem::path FileFor(int64_t saves) const;
    // The backups there are, the newest (highest save) first.
    std::vector<std::filesystem::path> NewestFirst() const;
    // Removes all but the newest kKept.
    void Prune() const;

private:
    std::filesystem::path folder_;
};

}  // namespace bh
