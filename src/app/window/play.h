// The windowed game: `brukhold [--screenshot FILE --after S]`, run by the window's module.
#pragma once

namespace bh {

int PlayMain(int argc, const char* const* argv);

}  // namespace bh
