// A whole store file, as a damaged disk or another program could leave it, opened where the
// game keeps its store: opening never fails, what it reads is what it hands over, and the
// store it leaves in place takes the next save.
#include <filesystem>
#include <fstream>

#include "device/store/sqlite_prefs_backend.h"
#include "fuzz_check.h"
#include "platform/log.h"
#include "store_folder.h"

using namespace bh;
using bh::fuzz::Require;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::filesystem::path& folder = bh::fuzz::FreshStoreFolder();
    {
        std::ofstream file(folder / "prefs.sqlite3", std::ios::binary);
        file.write(reinterpret_cast<const char*>(data), std::streamsize(size));
    }
    Log log;
    std::unique_ptr<PrefsBackend> store = SqlitePrefsBackend::Open(folder, log);
    const PrefMap loaded = store->Load();
    Require(store->ReadSaved() == loaded, "the rows handed over are the rows on the device");
    PrefChanges changes;
    changes.written.emplace("fuzz", PrefValue(int32_t(7)));
    Require(store->Commit(changes), "the store in place takes a save");
    PrefMap expected = loaded;
    expected.insert_or_assign("fuzz", PrefValue(int32_t(7)));
    Require(store->ReadSaved() == expected, "a save adds to what was there");
    return 0;
}
