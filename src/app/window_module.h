// The window lives in a module of its own beside the program, so that the headless commands
// never load the display, sound, font and picture libraries only a window needs.
#pragma once

namespace bh {

// The module's entry, the window's `main`: it parses the arguments after the program's name.
inline constexpr const char* kWindowEntry = "brukhold_window_main";
using WindowEntry = int (*)(int argc, const char* const* argv);

// Loads the module from its place beside the program and runs its entry; a module that is
// missing or will not load is one line on standard error naming it, and status 1.
int RunWindowModule(int argc, const char* const* argv);

}  // namespace bh
