// One copy of the game per data folder: two copies saving into one store would mix their
// progress, so a copy holds an exclusive lock on a file in the folder while it runs.
#pragma once

#include <filesystem>

namespace bh {

class DataFolderLock {
public:
    DataFolderLock() = default;
    ~DataFolderLock();
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;

    // Locks `directory`, making it when missing; false when another copy holds it. A folder
    // that cannot hold a lock file (read-only, or impossible to make) is one no copy can save
    // to, so it needs no lock and counts as taken. The lock ends with this object or the
    // process, however it ends.
    bool Take(const std::filesystem::path& directory);

private:
    int fd_ = -1;
};

}  // namespace bh
