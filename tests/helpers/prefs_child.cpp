// Saves preferences in a loop until it is killed, printing each counter once its save has
// returned. The durability test kills it at random moments and checks what the disk kept.
// With "pass", each round is saved as a pause saves it: four owners each make an explicit
// save inside one notification pass.
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <memory>
#include <optional>
#include <string>

#include "device/store/sqlite_prefs_backend.h"
#include "platform/log.h"
#include "platform/store/preference_store.h"

int main(int argc, char** argv) {
    const bool inPasses = argc == 3 && std::strcmp(argv[2], "pass") == 0;
    if (argc != 2 && !inPasses) {
        std::fprintf(stderr, "usage: prefs_child DIRECTORY [pass]\n");
        return 2;
    }
    bh::Log log(stderr);
    std::unique_ptr<bh::PrefsBackend> backend = bh::SqlitePrefsBackend::Open(argv[1], log);
    bh::PreferenceStore prefs(*backend, log);
    // An owner's explicit save; outside a pass the round has one save, at its end.
    auto ownerSaves = [&] {
        if (inPasses) prefs.Save();
    };

    for (int32_t n = 1;; ++n) {
        {
            std::optional<bh::PreferenceStore::Pass> pass;
            if (inPasses) pass.emplace(prefs);
            // Deleting everything first keeps the previous "unsaved" out of this save, and
            // makes every save the hard case: a torn one would leave the store without a
            // counter.
            prefs.EraseAll();
            prefs.WriteInt("counter", n);
            ownerSaves();
            for (int k = 0; k < 10; ++k) prefs.WriteInt("int" + std::to_string(k), n + k);
            ownerSaves();
            for (int k = 0; k < 10; ++k)
                prefs.WriteFloat("float" + std::to_string(k), n + k * 0.25f);
            ownerSaves();
            for (int k = 0; k < 9; ++k)
                prefs.WriteText("text" + std::to_string(k),
                                std::to_string(n) + "/" + std::to_string(k));
            ownerSaves();
            if (!inPasses && !prefs.Save()) return 1;
        }
        if (prefs.hasPendingChanges()) return 1;
        std::printf("%d\n", n);
        std::fflush(stdout);
        prefs.WriteInt("unsaved", n);
    }
}
