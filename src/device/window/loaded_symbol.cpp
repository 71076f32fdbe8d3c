#include "device/window/loaded_symbol.h"

#include <dlfcn.h>

namespace bh {

void* LoadedSymbol(const char* library, const char* name) {
    if (void* symbol = dlsym(RTLD_DEFAULT, name)) return symbol;
    void* loaded = dlopen(library, RTLD_NOW | RTLD_NOLOAD);
    return loaded ? dlsym(loaded, name) : nullptr;
}

}  // namespace bh
