#include "device/web/browser_storage.h"

#include <emscripten.h>

extern "C" {
// browser_storage.js
void brukhold_persist_folder(const char* folder);
int brukhold_storage_kept();
}

namespace bh {

bool BrowserStorageKept() {
    return brukhold_storage_kept() != 0;
}

void PersistSaveFolder() {
    brukhold_persist_folder(kBrowserSaveFolder);
}

}  // namespace bh
