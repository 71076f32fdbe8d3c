#!/usr/bin/env bash
# Builds the game and its benchmarks optimised (into build-bench/), starts a virtual display
# of its own and prints every figure of the game's speed and memory beside its floor,
# measured in the same run: one table, with the machine's cores and load above it.
#   scripts/bench.sh [--quick] [--rounds N] [--seconds S] [--starts N] [--play-seconds S]
# --quick is one round of 3 s window runs, 20 s of play and 10 starts, to see that everything
# runs.
# Not a test: the suite never runs it.
set -euo pipefail
BRUKHOLD_ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
source "$BRUKHOLD_ROOT/scripts/setup.sh"
brukhold_require "${brukhold_packages[@]}" "${brukhold_test_packages[@]}" \
    "${brukhold_bench_packages[@]}"
BRUKHOLD_PRESET=bench
BRUKHOLD_BUILD="$BRUKHOLD_ROOT/build-bench"
brukhold_build
# The browser's page, for the browser's rows, where Chromium is installed.
if command -v chromium >/dev/null; then
    "$BRUKHOLD_ROOT/scripts/web.sh"
fi

args=()
for arg in "$@"; do
    if [ "$arg" = --quick ]; then
        args+=(--rounds 1 --seconds 3 --starts 10 --play-seconds 20)
    else
        args+=("$arg")
    fi
done

# The window runs on a display of its own, large enough for a 720 x 1280 window, with the
# renderers the figures name: SDL's software one and Mesa's OpenGL on the processor.
xvfb_dir="$(mktemp -d)"
mkfifo "$xvfb_dir/display"
Xvfb -displayfd 3 -screen 0 1600x1400x24 -nolisten tcp 3>"$xvfb_dir/display" >/dev/null 2>&1 &
xvfb_pid=$!
trap 'kill $xvfb_pid 2>/dev/null || true; rm -rf "$xvfb_dir"' EXIT
if ! read -r -t 20 display_number <"$xvfb_dir/display"; then
    echo "The virtual display (Xvfb) did not start" >&2
    exit 1
fi
export DISPLAY=":$display_number" LIBGL_ALWAYS_SOFTWARE=1
unset WAYLAND_DISPLAY
python3 "$BRUKHOLD_ROOT/bench/bench_table.py" "$BRUKHOLD_BUILD" "${args[@]}"
