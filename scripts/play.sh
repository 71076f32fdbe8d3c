#!/usr/bin/env bash
# Builds the game and starts it in a window. Extra arguments go to the game.
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"
brukhold_build
exec "$BRUKHOLD_BUILD/brukhold" "$@"
