# Shared by play.sh and test.sh: installs the Debian packages the build needs when they are
# missing, then configures and builds with a CMake preset ("default" into build/, or with
# BRUKHOLD_SANITIZE=1 "sanitize", under AddressSanitizer and UndefinedBehaviorSanitizer and
# without benchmarks, into build-san/). The build's own output goes to build.log there.
set -euo pipefail

BRUKHOLD_ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
if [ "${BRUKHOLD_SANITIZE:-0}" = 1 ]; then
    BRUKHOLD_PRESET=sanitize
    BRUKHOLD_BUILD="$BRUKHOLD_ROOT/build-san"
else
    BRUKHOLD_PRESET=default
    BRUKHOLD_BUILD="$BRUKHOLD_ROOT/build"
fi

# How many compilers run at once (BRUKHOLD_JOBS=N to share the machine).
BRUKHOLD_JOBS="${BRUKHOLD_JOBS:-$(nproc)}"

# What the game needs to build and run, one package a line.
brukhold_packages=(
    cmake
    g++
    make
    pkg-config
    libsdl2-dev
    libsdl2-ttf-dev
    libsdl2-mixer-dev
    # On Wayland, SDL draws the window's title bar and borders through libdecor's plugin.
    libdecor-0-plugin-1-cairo
    libfontconfig-dev
    fonts-dejavu-core
    libpng-dev
    libx11-dev
    libsqlite3-dev
    nlohmann-json3-dev
    libcli11-dev
)

# What the tests and benchmarks need besides, one package a line.
brukhold_test_packages=(
    libgtest-dev
    libbenchmark-dev
    xvfb
    libgl1-mesa-dri
    xdotool
    weston
    desktop-file-utils
    appstream
    clang-format
    chromium
)
# The browser's build (scripts/web.sh): Emscripten, and what fetches and builds the
# libraries from Debian's sources (dpkg-dev unpacks them; SQLite's tools need Tcl).
brukhold_web_packages=(emscripten dpkg-dev tcl python3)
# What scripts/package.sh needs to build and check the Debian package; it installs the
# build dependencies debian/control names itself.
brukhold_package_packages=(dpkg-dev debhelper fakeroot lintian git)
# The bench table (scripts/bench.sh) is worked out by a script of its own.
brukhold_bench_packages=(python3)
# Only the fuzz targets (scripts/fuzz.sh) need clang and its libFuzzer runtime.
brukhold_fuzz_packages=(clang libclang-rt-dev)

# Installs what is missing of the given packages: directly as root, otherwise it prints the
# one command to run and stops.
brukhold_require() {
    local missing=()
    for pkg in "$@"; do
        dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed" ||
            missing+=("$pkg")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    if [ "$(id -u)" -eq 0 ]; then
        echo "Installing: ${missing[*]}"
        export DEBIAN_FRONTEND=noninteractive
        apt-get update -qq
        apt-get install -y -qq --no-install-recommends "${missing[@]}"
    else
        echo "Missing packages. Run: sudo apt-get install -y ${missing[*]}" >&2
        exit 1
    fi
}

# Configures the build with the given CMake settings, then builds the given targets (none:
# everything). Quiet unless it fails, when it shows the errors and where the whole log is.
brukhold_build() {
    local settings=() targets=()
    while [ $# -gt 0 ] && [ "$1" != -- ]; do settings+=("$1"); shift; done
    [ $# -gt 0 ] && shift
    for target in "$@"; do targets+=(--target "$target"); done
    local log="$BRUKHOLD_BUILD/build.log"
    mkdir -p "$BRUKHOLD_BUILD"
    echo "Building ${*:-everything} in ${BRUKHOLD_BUILD#"$BRUKHOLD_ROOT"/}/ (log: ${log#"$BRUKHOLD_ROOT"/})"
    if ! (cd "$BRUKHOLD_ROOT" && cmake --preset "$BRUKHOLD_PRESET" "${settings[@]}" &&
          cmake --build "$BRUKHOLD_BUILD" -j"$BRUKHOLD_JOBS" "${targets[@]}") >"$log" 2>&1; then
        grep -E -m 30 -A 4 ': error|: fatal error|CMake Error|undefined reference|Error [0-9]' "$log" >&2 ||
            tail -n 30 "$log" >&2
        echo "The build failed; the whole log is $log" >&2
        exit 1
    fi
}
