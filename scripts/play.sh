#!/usr/bin/env bash
# Builds the game alone and starts it in a window. Extra arguments go to the game.
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"
brukhold_require "${brukhold_packages[@]}"
# A first build leaves the tests and benchmarks out, and their packages with them;
# test.sh adds them to the same build.
settings=()
[ -f "$BRUKHOLD_BUILD/CMakeCache.txt" ] || settings=(-DBRUKHOLD_TESTS=OFF -DBRUKHOLD_BENCH=OFF)
brukhold_build "${settings[@]}" -- brukhold
exec "$BRUKHOLD_BUILD/brukhold" "$@"
