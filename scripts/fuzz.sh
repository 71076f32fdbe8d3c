#!/usr/bin/env bash
# Builds the fuzz targets with clang, libFuzzer, AddressSanitizer and
# UndefinedBehaviorSanitizer into build-fuzz/, then runs each for SECONDS (default 60) on
# its seed corpus in tests/fuzz/corpus/<target>/. What a target finds is written to
# build-fuzz/findings/<target>/ and the script ends with status 1; new inputs that reach
# further stay in build-fuzz/corpus/<target>/ for the next run.
#   scripts/fuzz.sh [SECONDS] [TARGET...]
set -euo pipefail
seconds="${1:-60}"
shift || true
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"
brukhold_require "${brukhold_packages[@]}" "${brukhold_fuzz_packages[@]}"

build="$BRUKHOLD_ROOT/build-fuzz"
CC=clang CXX=clang++ cmake -S "$BRUKHOLD_ROOT" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DBRUKHOLD_FUZZ=ON -DBRUKHOLD_TESTS=OFF -DBRUKHOLD_BENCH=OFF >/dev/null
cmake --build "$build" -j8

targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
    for dir in "$BRUKHOLD_ROOT"/tests/fuzz/corpus/*/; do targets+=("$(basename "$dir")"); done
fi

# The store targets write a store per input: in memory, its syncs cost nothing.
[ -w /dev/shm ] && export TMPDIR=/dev/shm

failed=()
for target in "${targets[@]}"; do
    corpus="$build/corpus/$target" findings="$build/findings/$target"
    mkdir -p "$corpus" "$findings"
    echo "== $target: ${seconds}s"
    # Up to 64 KiB an input, and up to 2 GB of memory; a slow input is a finding after 30 s.
    if ! "$build/tests/fuzz/fuzz_$target" -max_total_time="$seconds" -max_len=65536 \
        -timeout=30 -rss_limit_mb=2048 -print_final_stats=1 -artifact_prefix="$findings/" \
        "$corpus" "$BRUKHOLD_ROOT/tests/fuzz/corpus/$target" >"$build/$target.log" 2>&1; then
        failed+=("$target")
        grep -E "ERROR|broken promise|SUMMARY|Test unit written" "$build/$target.log" || true
    fi
    grep -E "^stat::number_of_executed_units|^stat::peak_rss_mb" "$build/$target.log" || true
done

if [ ${#failed[@]} -gt 0 ]; then
    echo "findings in: ${failed[*]} (build-fuzz/findings/)" >&2
    exit 1
fi
echo "no findings"
