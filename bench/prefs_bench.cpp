// The cost of an explicit save on the SQLite store: what every shop press and pause pays.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "device/store/sqlite_prefs_backend.h"
#include "platform/log.h"
#include "platform/store/preference_store.h"

namespace {

namespace fs = std::filesystem;

void BM_SaveThirtyKeys(benchmark::State& state) {
    std::string folder = (fs::temp_directory_path() / "brukhold-bench-XXXXXX").string();
    if (!mkdtemp(folder.data())) {
        state.SkipWithError("no temporary folder");
        return;
    }
    {
        bh::Log log;
        auto backend = bh::SqlitePrefsBackend::Open(folder, log);
        bh::PreferenceStore prefs(*backend, log);
        // Keys shaped like the game's own: shop entry levels and flags, money texts.
        std::vector<std::string> keys;
        for (int i = 0; i < 10; ++i) keys.push_back("UpgradeContainer_lvl_" + std::to_string(i));
        for (int i = 0; i < 10; ++i) keys.push_back("WeaponContainer_isBuyed_" + std::to_string(i));
        for (int i = 0; i < 10; ++i) keys.push_back("curMoney" + std::to_string(i));

        int32_t n = 0;
        for (auto _ : state) {
            ++n;
            for (int i = 0; i < 20; ++i) prefs.WriteInt(keys[i], n + i);
            for (int i = 20; i < 30; ++i) prefs.WriteText(keys[i], std::to_string(n * 1.5e12));
            if (!prefs.Save()) state.SkipWithError("save failed");
        }
        state.SetItemsProcessed(state.iterations());
    }
    std::error_code ec;
    fs::remove_all(folder, ec);
}
BENCHMARK(BM_SaveThirtyKeys)->Unit(benchmark::kMicrosecond);

}  // namespace
