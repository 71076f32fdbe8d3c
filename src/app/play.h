// The windowed game: `brukhold [--screenshot FILE --after S]`.
#pragma once

namespace bh {

int PlayMain(int argc, const char* const* argv);

}  // namespace bh
