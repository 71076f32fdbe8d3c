# Shared by play.sh and test.sh: installs the Debian packages the build needs when they are
# missing, then configures and builds into build/ (with BRUKHOLD_SANITIZE=1: a build with
# AddressSanitizer and UndefinedBehaviorSanitizer, without benchmarks, into build-san/).
set -euo pipefail

BRUKHOLD_ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BRUKHOLD_SANITIZE="${BRUKHOLD_SANITIZE:-0}"
if [ "$BRUKHOLD_SANITIZE" = 1 ]; then
    BRUKHOLD_BUILD="${BRUKHOLD_BUILD:-$BRUKHOLD_ROOT/build-san}"
    brukhold_options=(-DBRUKHOLD_SANITIZE=ON -DBRUKHOLD_BENCH=OFF)
else
    BRUKHOLD_BUILD="${BRUKHOLD_BUILD:-$BRUKHOLD_ROOT/build}"
    brukhold_options=(-DBRUKHOLD_SANITIZE=OFF)
fi

brukhold_packages=(
    cmake g++ make pkg-config
    libsdl2-dev libsdl2-ttf-dev libsdl2-image-dev libx11-dev fonts-dejavu-core
    libsqlite3-dev nlohmann-json3-dev libcli11-dev
    libgtest-dev libbenchmark-dev
)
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

brukhold_build() {
    brukhold_require "${brukhold_packages[@]}"
    cmake -S "$BRUKHOLD_ROOT" -B "$BRUKHOLD_BUILD" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
        "${brukhold_options[@]}" >/dev/null
    cmake --build "$BRUKHOLD_BUILD" -j"$(nproc)"
}
