// Save files as `brukhold save import` reads them: any text is a save or one short reason,
// and a save holds exactly what its file says, writing out to a file that reads back the
// same. The first byte chooses whether the harness signs the rest with a matching checksum,
// so that mutations reach past it to the entries.
#include <nlohmann/json.hpp>

#include <bit>

#include "device/store/save_file.h"
#include "fuzz_check.h"

using namespace bh;
using bh::fuzz::Require;
using Json = nlohmann::json;

namespace {

// The text with its checksum made to match its keys, when it is a JSON object with keys.
std::string Signed(std::string text) {
    Json save = Json::parse(text, nullptr, false);
    if (!save.is_object() || !save.contains("keys")) return text;
    save["checksum"] = SaveChecksum(save["keys"].dump());
    return save.dump();
}

bool SameRows(const PrefMap& a, const PrefMap& b) {
    // A float compares by its bits, so that NaN is itself.
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [](const auto& x, const auto& y) {
               if (x.first != y.first || x.second.index() != y.second.index()) return false;
               if (const float* f = std::get_if<float>(&x.second))
                   return std::bit_cast<uint32_t>(*f) ==
                          std::bit_cast<uint32_t>(std::get<float>(y.second));
               return x.second == y.second;
           });
}

// Every int the file gives is the int read.
void CheckInts(const std::string& text, const PrefMap& rows) {
    const Json save = Json::parse(text, nullptr, false);
    if (save.is_discarded()) return;
    for (const Json& entry : save["keys"]) {
        if (entry["kind"] != "int") continue;
        const PrefValue& read = rows.at(entry["key"].get<std::string>());
        Require(entry["value"] == Json(std::get<int32_t>(read)), "an int reads as written");
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    std::string text(bh::fuzz::AsText(data + 1, size - 1));
    // Deeply nested text is refused before it is built, so signing it is left to the reader.
    if (data[0] & 1 && text.size() < 4096) text = Signed(std::move(text));
    const auto read = ReadSaveFile(text);
    if (const std::string* why = std::get_if<std::string>(&read)) {
        Require(!why->empty() && why->find('\n') == std::string::npos,
                "a refusal is one short line");
        return 0;
    }
    const PrefMap& rows = std::get<PrefMap>(read);
    CheckInts(text, rows);
    const auto again = ReadSaveFile(WriteSaveFile(rows));
    Require(std::holds_alternative<PrefMap>(again), "a save written reads back");
    Require(SameRows(std::get<PrefMap>(again), rows), "a save written reads back the same");
    return 0;
}
