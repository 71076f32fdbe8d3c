// What damage to a played store with backups does to the next start: every flipped bit and
// every cut is noticed (a log line and the player's notice) or changes nothing, no start is
// worse than the newest whole backup, and the store always takes the next save. The suite
// tries a sample; scripts/store_sweep.sh tries every case (BRUKHOLD_STORE_SWEEP=full) and
// prints the figures.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>

#include "device/store/sqlite_prefs_backend.h"
#include "platform/log.h"
#include "support/file_bytes.h"
#include "support/temp_dir.h"

namespace bh {
namespace {

namespace fs = std::filesystem;
using test::ReadBytes;
using test::TempDir;
using test::WriteBytes;

bool FullSweep() {
    const char* sweep = std::getenv("BRUKHOLD_STORE_SWEEP");
    return sweep && std::string(sweep) == "full";
}

// A played game's rows, as the game keeps them, at a moment of play `round`.
PrefMap PlayedRows(int round) {
    PrefMap rows{
        {"curMoney", std::to_string(123456 + 1000 * round) + ".25"},
        {"curDamagePerSec", "3125.5"},
        {"CurCountDiamond", int32_t{35 + round}},
        {"LvlEnemy", int32_t{42 + round}},
        {"GetMoneyLvl", int32_t{7}},
        {"IdWeaponEquiped", int32_t{2}},
        {"IdHatEquiped", int32_t{1}},
        {"CountFreeSpin", int32_t{2}},
        {"PrestigeLvl", int32_t{3}},
        {"TempPrestigeLvl", int32_t{round}},
        {"PrestigeTime", 91.5f + float(round)},
        {"TimeWhenGameClose", "01/04/2027 10:4" + std::to_string(round) + ":07"},
        {"MaximumTimeOffline", 3600.0f},
    };
    for (const char* booster : {"MoreCoin", "SwordUpgrade", "HammerUpgrade", "SpearUpgrade"}) {
        rows.emplace(std::string("Lvl") + booster, int32_t{4});
        rows.emplace(std::string("BoosterUiContainer_lvl_") + booster, int32_t{0});
    }
    for (int id = 0; id < 20; ++id) {
        rows.emplace("UpgradeContainer_lvl_" + std::to_string(id), int32_t{20 - id + round});
        rows.emplace("UpgradeContainer_isBuyed_" + std::to_string(id), int32_t{id < 12});
    }
    for (int id = 1; id <= 6; ++id)
        for (const char* family : {"WeaponContainer_isBuyed_", "WeaponContainer_IsEquip_",
                                   "EquipContainer_isBuyed_", "EquipContainer_IsEquip_"})
            rows.emplace(family + std::to_string(id), int32_t{id <= 2});
    return rows;
}

// A store played over four leaves, each keeping a backup, then two saves more before a
// quit that did not leave (a kill): the newest backup is one moment behind the store.
class StoreDamageSweep : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        played_ = new TempDir;
        Log quiet;
        auto store = SqlitePrefsBackend::Open(folder(), quiet);
        for (int round = 0; round < 4; ++round) {
            ASSERT_TRUE(store->Commit({.written = PlayedRows(round)}));
            store->Settle();
        }
        newestBackup_ = new PrefMap(store->ReadSaved());
        ASSERT_TRUE(store->Commit({.written = {{"LvlEnemy", int32_t{50}}}}));
        ASSERT_TRUE(store->Commit({.written = {{"curMoney", std::string("999999.75")}}}));
        saved_ = new PrefMap(store->ReadSaved());
    }
    static void TearDownTestSuite() {
        delete played_;
        delete newestBackup_;
        delete saved_;
    }
    static fs::path folder() { return played_->path() / "played"; }

    struct Figures {
        int cases = 0, unchanged = 0, told = 0, silent = 0, worse = 0, stopSaving = 0;
        std::string firstFault;
    };

    // A copy of the played folder, damaged by `damage`, then started: what it started from.
    void Try(const std::function<void(std::string&)>& damage, const std::string& what,
             Figures& figures) {
        TempDir dir;
        const fs::path data = dir.path() / "data";
        fs::copy(folder(), data, fs::copy_options::recursive);
        const fs::path file = data / SqlitePrefsBackend::kFileName;
        std::string bytes = ReadBytes(file);
        damage(bytes);
        WriteBytes(file, bytes);

        Log log;
        log.KeepRecent(64);
        auto store = SqlitePrefsBackend::Open(data, log);
        const PrefMap started = store->Load();
        const bool logged = !log.TakeRecent().empty();
        const bool told = logged && !store->notice().empty();
        ++figures.cases;
        figures.unchanged += started == *saved_;
        figures.told += told;
        auto fault = [&](int& count, const std::string& why) {
            ++count;
            if (figures.firstFault.empty()) figures.firstFault = what + ": " + why;
        };
        if (started != *saved_ && !told) {
            std::string changed;
            for (const auto& [key, value] : *saved_)
                if (!started.contains(key) || started.at(key) != value) changed += " " + key;
            for (const auto& [key, value] : started)
                if (!saved_->contains(key)) changed += " +" + key;
            fault(figures.silent, "changed without a word:" + changed);
        }
        // Every key holds what was saved, or what the newest backup holds.
        for (const auto& [key, value] : started) {
            const bool saved = saved_->contains(key) && saved_->at(key) == value;
            const bool backedUp = newestBackup_->contains(key) && newestBackup_->at(key) == value;
            if (!saved && !backedUp) {
                fault(figures.worse, key + " holds " + ValueText(value));
                break;
            }
        }
        for (const auto& [key, value] : *newestBackup_)
            if (!started.contains(key)) {
                fault(figures.worse, key + " lost");
                break;
            }
        // The next save reaches the disk, and the start after it.
        if (!store->Commit({.written = {{"GetMoneyLvl", int32_t{77}}}})) {
            fault(figures.stopSaving, "the next save failed");
            return;
        }
        store.reset();
        Log quiet;
        const PrefMap again = SqlitePrefsBackend::Open(data, quiet)->Load();
        auto it = again.find("GetMoneyLvl");
        if (it == again.end() || it->second != PrefValue{int32_t{77}})
            fault(figures.stopSaving, "the next start lost the save");
    }

    static void Print(const char* what, const Figures& f) {
        std::printf(
            "%s: %d cases, %d unchanged, %d told, %d silent, %d worse than the newest "
            "whole backup, %d that stop saving\n",
            what, f.cases, f.unchanged, f.told, f.silent, f.worse, f.stopSaving);
    }

    static void ExpectNoFault(const Figures& f) {
        EXPECT_EQ(f.silent, 0) << f.firstFault;
        EXPECT_EQ(f.worse, 0) << f.firstFault;
        EXPECT_EQ(f.stopSaving, 0) << f.firstFault;
    }

    static TempDir* played_;
    static PrefMap* newestBackup_;
    static PrefMap* saved_;
};

TempDir* StoreDamageSweep::played_ = nullptr;
PrefMap* StoreDamageSweep::newestBackup_ = nullptr;
PrefMap* StoreDamageSweep::saved_ = nullptr;

TEST_F(StoreDamageSweep, NoFlippedBitChangesAValueUnnoticedOrStartsWorseThanTheNewestBackup) {
    const size_t bits = ReadBytes(folder() / SqlitePrefsBackend::kFileName).size() * 8;
    // 8,192 bits spread over the file; the suite tries every 64th of them.
    const size_t flips = 8192, step = FullSweep() ? 1 : 64;
    Figures figures;
    if (const char* only = std::getenv("BRUKHOLD_STORE_SWEEP_BIT")) {
        const size_t bit = std::stoul(only);
        Try([bit](std::string& bytes) { bytes[bit / 8] ^= char(1 << (bit % 8)); },
            "bit " + std::to_string(bit), figures);
        Print("one bit", figures);
        ExpectNoFault(figures);
        return;
    }
    for (size_t i = 0; i < flips; i += step) {
        const size_t bit = i * bits / flips + (i * 7 % (bits / flips));
        Try([bit](std::string& bytes) { bytes[bit / 8] ^= char(1 << (bit % 8)); },
            "bit " + std::to_string(bit), figures);
    }
    Print("one-bit flips", figures);
    ExpectNoFault(figures);
}

TEST_F(StoreDamageSweep, NoFlippedHeaderBitStopsSaving) {
    // The header's 800 bits; the suite tries every ninth.
    const size_t step = FullSweep() ? 1 : 9;
    Figures figures;
    for (size_t bit = 0; bit < 800; bit += step)
        Try([bit](std::string& bytes) { bytes[bit / 8] ^= char(1 << (bit % 8)); },
            "header bit " + std::to_string(bit), figures);
    Print("header bits", figures);
    ExpectNoFault(figures);
}

TEST_F(StoreDamageSweep, AStoreCutAnywhereStartsFromTheBestWholeCopy) {
    const size_t size = ReadBytes(folder() / SqlitePrefsBackend::kFileName).size();
    const size_t cuts = 128, step = FullSweep() ? 1 : 16;
    Figures figures;
    for (size_t i = 0; i < cuts; i += step) {
        const size_t length = i * size / cuts;
        Try([length](std::string& bytes) { bytes.resize(length); },
            "cut at " + std::to_string(length), figures);
    }
    Print("cuts", figures);
    ExpectNoFault(figures);
    EXPECT_EQ(figures.told, figures.cases);
}

}  // namespace
}  // namespace bh
