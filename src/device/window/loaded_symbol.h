// A function of a display library as SDL loaded it, found without loading the library for
// a run that never opened it.
#pragma once

namespace bh {

// `name` from the process's libraries or from `library` when SDL has loaded it; null when
// neither has it.
void* LoadedSymbol(const char* library, const char* name);

}  // namespace bh
