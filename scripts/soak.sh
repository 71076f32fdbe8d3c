#!/usr/bin/env bash
# The long soak: a random player for DAYS game days (default 30) through brukhold sim,
# checking that every state holds numbers and that nothing the engine holds grows with the
# time played. Prints the engine's counts at the end of each game day.
#   scripts/soak.sh [DAYS]
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"
brukhold_build
BRUKHOLD_SOAK_DAYS="${1:-30}" exec "$BRUKHOLD_BUILD/tests/brukhold_tests" \
    --gtest_filter='RandomPlayerSoak.*'
