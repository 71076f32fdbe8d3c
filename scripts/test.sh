#!/usr/bin/env bash
# Builds everything and runs every test. Tests that need a display get a virtual one.
# With --sanitize first, the build and the run are under AddressSanitizer and
# UndefinedBehaviorSanitizer (in build-san/); other arguments go to ctest.
if [ "${1:-}" = --sanitize ]; then
    export BRUKHOLD_SANITIZE=1
    shift
fi
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"
brukhold_require xvfb xauth libgl1-mesa-dri xdotool
brukhold_build

if [ -z "${DISPLAY:-}" ]; then
    display=":$((90 + RANDOM % 100))"
    Xvfb "$display" -screen 0 1280x1024x24 -s 0 -nolisten tcp >/dev/null 2>&1 &
    xvfb_pid=$!
    trap 'kill $xvfb_pid 2>/dev/null || true' EXIT
    for _ in $(seq 50); do
        [ -e "/tmp/.X11-unix/X${display#:}" ] && break
        sleep 0.1
    done
    export DISPLAY="$display"
fi

cd "$BRUKHOLD_BUILD"
ctest --output-on-failure -j"$(nproc)" "$@"
