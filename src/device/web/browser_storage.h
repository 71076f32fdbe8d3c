// The save folder in the browser: a folder of the page's memory, read whole from the
// browser's own storage (IndexedDB) before the game starts (browser_storage_pre.js) and
// written back whole, file by file in one storage transaction, whenever the game commits
// or leaves. A transaction either lands whole or not at all, so a tab closed at any moment
// finds the last one that landed.
#pragma once

#include <memory>

#include "platform/store/preference_store.h"

namespace bh {

// Where the page keeps the game's files.
inline constexpr const char* kBrowserSaveFolder = "/save";

// Whether the browser's storage opened when the page loaded; when not, nothing is kept
// beyond the page.
bool BrowserStorageKept();

// Hands the files changed in the save folder to the browser's storage; a write still on
// its way is followed by one more once it lands.
void PersistSaveFolder();

// Passes everything to `inner` and, after each commit and settle, the folder on to the
// browser's storage: the moments the desktop's store is on disk.
class PersistedPrefs final : public PrefsBackend {
public:
    explicit PersistedPrefs(std::unique_ptr<PrefsBackend> inner) : inner_(std::move(inner)) {}
    PrefMap Load() override { return inner_->Load(); }
    bool Commit(const PrefChanges& changes) override {
        const bool done = inner_->Commit(changes);
        if (done) PersistSaveFolder();
        return done;
    }
    PrefMap ReadSaved() override { return inner_->ReadSaved(); }
    void Settle() override {
        inner_->Settle();
        PersistSaveFolder();
    }

private:
    std::unique_ptr<PrefsBackend> inner_;
};

}  // namespace bh
