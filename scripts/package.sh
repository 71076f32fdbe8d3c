#!/usr/bin/env bash
# Builds the Debian package from the files git tracks, as on a fresh Debian machine: installs
# the tools and the build dependencies debian/control names when they are missing (directly
# when run as root, otherwise it prints the one command to run), builds with
# dpkg-buildpackage in a copy of the tree and checks the package with lintian. The package
# and lintian's report land in build-deb/.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
source "$root/scripts/setup.sh"
brukhold_require "${brukhold_package_packages[@]}"
if ! (cd "$root" && dpkg-checkbuilddeps) 2>/dev/null; then
    if [ "$(id -u)" -ne 0 ]; then
        echo "Missing build dependencies. Run: sudo apt-get build-dep -y $root" >&2
        exit 1
    fi
    DEBIAN_FRONTEND=noninteractive apt-get build-dep -y -qq "$root"
fi

out="$root/build-deb"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/brukhold"
(cd "$root" && git ls-files -z | xargs -0 cp --parents -t "$work/brukhold")
echo "Building the package (log: ${out#"$root"/}/build.log)"
rm -rf "$out"
mkdir -p "$out"
if ! (cd "$work/brukhold" && dpkg-buildpackage -b -us -uc -j"$BRUKHOLD_JOBS") >"$out/build.log" 2>&1; then
    tail -n 30 "$out/build.log" >&2
    echo "The package did not build; the whole log is $out/build.log" >&2
    exit 1
fi
mv "$work"/*.deb "$work"/*.changes "$work"/*.buildinfo "$out"/
echo "Checking it (lintian --pedantic)"
lintian --pedantic --fail-on error,warning "$out"/*.changes | tee "$out/lintian.txt"
ls "$out"/*.deb
