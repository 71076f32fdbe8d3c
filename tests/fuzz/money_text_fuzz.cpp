// Money texts as the store holds them: whatever reads as an amount is written back under
// every culture and reads again as that written amount, and the owners' tolerant read
// always hands the game an amount it can act on.
#include <cmath>
#include <string>

#include "common/pref_texts.h"
#include "fuzz_check.h"
#include "platform/log.h"
#include "platform/store/preference_store.h"

using namespace bh;
using bh::fuzz::Require;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text = bh::fuzz::AsText(data, size);
    if (const std::optional<double> amount = ParseMoneyText(text)) {
        for (const Culture& culture : Culture::Known()) {
            const std::string written = WriteMoneyText(*amount, culture);
            const std::optional<double> back = ParseMoneyText(written);
            Require(back.has_value(), "a written amount reads back");
            Require(std::isnan(*back) == std::isnan(*amount), "NaN reads back as NaN");
            Require(WriteMoneyText(*back, culture) == written,
                    "an amount read back writes the same text again");
        }
    }

    Log log;
    MemoryPrefsBackend device;
    PreferenceStore prefs(device, log);
    prefs.WriteText("money", text);
    for (AmountFloor floor : {AmountFloor::Zero, AmountFloor::AboveZero}) {
        const double read = ReadMoneyPref(prefs, "money", "1", floor, log);
        Require(std::isfinite(read), "a stored amount reads as a finite amount");
        Require(floor == AmountFloor::Zero ? read >= 0 : read > 0,
                "a stored amount reads at or above its floor");
    }
    return 0;
}
