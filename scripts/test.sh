#!/usr/bin/env bash
# Builds everything and runs every test, printing the progress and what failed; ctest's
# whole output goes to test.log in the build folder. Tests that need a display get a
# virtual one. With --sanitize first, the build and the run are under AddressSanitizer and
# UndefinedBehaviorSanitizer (in build-san/); other arguments go to ctest.
if [ "${1:-}" = --sanitize ]; then
    export BRUKHOLD_SANITIZE=1
    shift
fi
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"
brukhold_require "${brukhold_packages[@]}" "${brukhold_test_packages[@]}"
if [ "$BRUKHOLD_PRESET" = sanitize ]; then
    brukhold_build
else
    brukhold_build -DBRUKHOLD_TESTS=ON -DBRUKHOLD_BENCH=ON
    # The browser's page, for the browser test (which runs where Chromium is installed).
    if command -v chromium >/dev/null; then
        "$BRUKHOLD_ROOT/scripts/web.sh"
    fi
fi

# A virtual display on a number the server picks and reports once it accepts clients.
if [ -z "${DISPLAY:-}" ]; then
    xvfb_dir="$(mktemp -d)"
    mkfifo "$xvfb_dir/display"
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -s 0 -nolisten tcp 3>"$xvfb_dir/display" \
        >/dev/null 2>&1 &
    xvfb_pid=$!
    trap 'kill $xvfb_pid 2>/dev/null || true; rm -rf "$xvfb_dir"' EXIT
    if ! read -r -t 20 display_number <"$xvfb_dir/display"; then
        echo "The virtual display (Xvfb) did not start" >&2
        exit 1
    fi
    export DISPLAY=":$display_number"
fi

log="$BRUKHOLD_BUILD/test.log"
echo "Testing (log: ${log#"$BRUKHOLD_ROOT"/})"
cd "$BRUKHOLD_BUILD"
set +e
ctest --output-on-failure -j"$BRUKHOLD_JOBS" "$@" 2>&1 | tee "$log" | awk -v tty="$([ -t 1 ] && echo 1 || echo 0)" '
    # A test ended: a passing one only moves the progress line, a failing one is shown.
    /^ *[0-9]+\/[0-9]+ Test +#/ {
        split($1, count, "/")
        if (tty) printf "\r%d/%d tests done", count[1], count[2]
        failed = $0 !~ / Passed +[0-9.]+ sec$/
        if (failed) { if (tty) printf "\n"; print }
        fflush()
        next
    }
    /^ +Start +[0-9]+: / || /^Test project / { failed = 0; next }
    /tests passed, .* tests failed out of/ { if (tty) printf "\n"; summary = 1 }
    failed || summary { print }
'
status=${PIPESTATUS[0]}
exit "$status"
