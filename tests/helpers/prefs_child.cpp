// Saves preferences in a loop until it is killed, printing each counter once its save has
// returned. The durability test kills it at random moments and checks what the disk kept.
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>

#include "device/sqlite_prefs_backend.h"
#include "platform/log.h"
#include "platform/preference_store.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: prefs_child DIRECTORY\n");
        return 2;
    }
    bh::Log log(stderr);
    std::unique_ptr<bh::PrefsBackend> backend = bh::SqlitePrefsBackend::Open(argv[1], log);
    bh::PreferenceStore prefs(*backend, log);

    for (int32_t n = 1;; ++n) {
        // Deleting everything first keeps the previous "unsaved" out of this save, and makes
        // every save the hard case: a torn one would leave the store without a counter.
        prefs.EraseAll();
        prefs.WriteInt("counter", n);
        for (int k = 0; k < 10; ++k) prefs.WriteInt("int" + std::to_string(k), n + k);
        for (int k = 0; k < 10; ++k) prefs.WriteFloat("float" + std::to_string(k), n + k * 0.25f);
        for (int k = 0; k < 9; ++k)
            prefs.WriteText("text" + std::to_string(k),
                            std::to_string(n) + "/" + std::to_string(k));
        if (!prefs.Save()) return 1;
        std::printf("%d\n", n);
        std::fflush(stdout);
        prefs.WriteInt("unsaved", n);
    }
}
