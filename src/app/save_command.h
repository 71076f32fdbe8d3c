// `brukhold save export FILE [--data DIR]` and `brukhold save import FILE [--data DIR]`: the
// whole saved game to one portable file and back.
#pragma once

namespace bh {

// Runs the arguments after "save"; the exit status (2 for anything refused).
int SaveMain(int argc, const char* const* argv);

}  // namespace bh
