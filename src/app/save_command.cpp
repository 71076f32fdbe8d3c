#include "app/save_command.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <variant>

#include <CLI/CLI.hpp>

#include "device/store/atomic_file.h"
#include "device/store/data_dir.h"
#include "device/store/data_lock.h"
#include "device/store/save_file.h"
#include "device/store/sqlite_prefs_backend.h"
#include "platform/log.h"

namespace bh {

namespace {

namespace fs = std::filesystem;

constexpr int kRefused = 2;

int Refuse(const std::string& why) {
    std::fprintf(stderr, "brukhold save: %s\n", why.c_str());
    return kRefused;
}

// Whether `file` is the store in `folder` or one of the files beside it that belong to it:
// writing the save there would replace what it is read from.
bool IsStoreFile(const fs::path& folder, const fs::path& file) {
    std::error_code ec;
    const fs::path target = fs::weakly_canonical(fs::absolute(file, ec), ec);
    const fs::path store =
        fs::weakly_canonical(fs::absolute(folder / SqlitePrefsBackend::kFileName, ec), ec);
    if (target.parent_path() == store.parent_path() / "backups") return true;
    for (const char* companion : {"", "-wal", "-shm", "-journal", ".saves"}) {
        fs::path path = store;
        path += companion;
        if (target == path || fs::equivalent(target, path, ec)) return true;
    }
    return false;
}

// A text that is no UTF-8, which no game writes: the name of its key, or nothing.
std::optional<std::string> TextNotUtf8(const PrefMap& rows) {
    for (const auto& [key, value] : rows) {
        const auto* text = std::get_if<std::string>(&value);
        if (text && !IsUtf8(*text)) return key;
    }
    return std::nullopt;
}

int Export(const fs::path& folder, const fs::path& file) {
    if (IsStoreFile(folder, file))
        return Refuse(file.string() + " is the saved game or a file of it; export to another file");
    std::string why;
    const std::optional<PrefMap> rows = SqlitePrefsBackend::ReadAsItIs(folder, why);
    if (!rows) return Refuse(why);
    if (std::optional<std::string> key = TextNotUtf8(*rows))
        return Refuse("the saved game in " + folder.string() + " is damaged: its key '" + *key +
                      "' holds a text that is no UTF-8; nothing was written");
    if (!WriteFileAtomically(file, WriteSaveFile(*rows)))
        return Refuse("cannot write " + file.string());
    std::printf("brukhold save: exported %zu keys from %s to %s\n", rows->size(), folder.c_str(),
                file.c_str());
    return 0;
}

std::optional<std::string> ReadWhole(const fs::path& file, std::string& why) {
    std::error_code ec;
    // Directories and pipes are turned away before the size test and the read, which need a plain
    // file; a missing path also gives false here, without an exception.
    if (!fs::is_regular_file(file, ec)) {
        why = file.string() + " is not a file";
        return std::nullopt;
    }
    // When the size cannot be had, file_size returns the largest uintmax_t, so that file is
    // refused here too.
    if (fs::file_size(file, ec) > kLargestSaveFile) {
        why = file.string() + " is too large to be a save";
        return std::nullopt;
    }
    std::ifstream in(file, std::ios::binary);
    std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    // A file that did not open has the fail bit without the end-of-file bit, and is refused
    // instead of passing for an empty save.
    if (!in && !in.eof()) {
        why = "cannot read " + file.string();
        return std::nullopt;
    }
    return text;
}

int Import(const fs::path& folder, const fs::path& file) {
    std::string why;
    const std::optional<std::string> text = ReadWhole(file, why);
    if (!text) return Refuse(why);
    std::variant<PrefMap, std::string> read = ReadSaveFile(*text);
    if (auto* fault = std::get_if<std::string>(&read))
        return Refuse(file.string() + " is " + *fault + "; the save in place is untouched");
    const PrefMap& rows = std::get<PrefMap>(read);

    // Declared before `store`, so it is destroyed after it: the store is gone before the folder is
    // given up.
    DataFolderLock lock;
    if (!lock.Take(folder))
        return Refuse("the game is running on " + folder.string() +
                      "; quit it first (the save in place is untouched)");
    Log log;
    log.SetTerminal(stderr);
    auto store = SqlitePrefsBackend::Open(folder, log);
    // The save in place is kept as a backup before it is replaced.
    store->Settle();
    // Deleting and writing go in one commit, so keys the file lacks do not stay behind from the
    // old save.
    if (!store->Commit({.deleteAll = true, .written = rows}))
        return Refuse("cannot write the save in " + folder.string());
    store->Settle();
    std::printf("brukhold save: imported %zu keys from %s into %s\n", rows.size(), file.c_str(),
                folder.c_str());
    return 0;
}

}  // namespace

int SaveMain(int argc, const char* const* argv) {
    CLI::App app{"Writes the whole saved game to one portable file, or replaces it with one",
                 "brukhold save"};
    // Exactly one subcommand is accepted, which lets both share `file` and `data` below.
    app.require_subcommand(1);
    std::string file, data;
    for (auto [name, what] : {std::pair{"export", "write the saved game to FILE"},
                              std::pair{"import", "replace the saved game with FILE"}}) {
        CLI::App* command = app.add_subcommand(name, what);
        command->add_option("FILE", file, "the save file")->required();
        command->add_option("--data", data, "the game's data folder (default: the game's own)");
    }
    // CallForHelp is itself a CLI::Error, so it has to be caught first, or asking for help would
    // end as a refusal.
    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        std::fputs(app.help().c_str(), stdout);
        return 0;
    } catch (const CLI::Error& e) {
        return Refuse(e.what());
    }
    const fs::path folder = data.empty() ? DefaultDataDirectory() : fs::path(data);
    if (folder.empty()) return Refuse("no home folder, so no data folder; give --data DIR");
    return app.got_subcommand("export") ? Export(folder, file) : Import(folder, file);
}

}  // namespace bh
