#!/usr/bin/env bash
# The whole damage sweep of the store: every one of 8,192 one-bit flips spread over a played
# store with backups, every bit of its 100-byte header and 128 cuts, each started as the
# game starts. Prints, for each, how many cases there were, how many changed nothing, how
# many were told, and the faults: changed without a word, started worse than the newest
# whole backup, stopped saving (each must be 0). Writes only in a temporary folder of its
# own, removed at the end. The suite runs a sample of the same cases.
#   scripts/store_sweep.sh
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"
brukhold_build -DBRUKHOLD_TESTS=ON -- brukhold_tests
sweep_dir="$(mktemp -d)"
trap 'rm -rf "$sweep_dir"' EXIT
TMPDIR="$sweep_dir" BRUKHOLD_STORE_SWEEP=full "$BRUKHOLD_BUILD/tests/brukhold_tests" \
    --gtest_filter='StoreDamageSweep.*' --gtest_brief=1
