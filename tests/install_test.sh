#!/usr/bin/env bash
# Installs the build into a staging prefix, as a packager does, and checks what lands there:
# exactly the expected files, icons of their stated sizes, a program that runs from there,
# and, with the desktop's validators where they are installed, the entry, the metadata and
# the manual page.
# Arguments: the build folder, the game's desktop identifier and its version.
set -euo pipefail
build="$1" id="$2" version="$3"
prefix="$(mktemp -d)"
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build" --prefix "$prefix" >/dev/null

expected=(
    bin/brukhold
    "share/applications/$id.desktop"
    "share/icons/hicolor/64x64/apps/$id.png"
    "share/icons/hicolor/128x128/apps/$id.png"
    "share/icons/hicolor/256x256/apps/$id.png"
    "share/metainfo/$id.metainfo.xml"
    share/man/man6/brukhold.6
    share/doc/brukhold/LICENSE
)
installed="$(cd "$prefix" && find . -type f | sed 's|^\./||' | sort)"
wanted="$(printf '%s\n' "${expected[@]}" | sort)"
if [ "$installed" != "$wanted" ]; then
    echo "installed files differ from the expected ones (< installed, > expected):"
    diff <(echo "$installed") <(echo "$wanted") || true
    exit 1
fi

# A PNG's width and height are the big-endian words at bytes 16 and 20.
for size in 64 128 256; do
    read -r -a bytes <<<"$(od -An -tu1 -j16 -N8 "$prefix/share/icons/hicolor/${size}x$size/apps/$id.png")"
    width=$(( (bytes[0] << 24) | (bytes[1] << 16) | (bytes[2] << 8) | bytes[3] ))
    height=$(( (bytes[4] << 24) | (bytes[5] << 16) | (bytes[6] << 8) | bytes[7] ))
    if [ "$width" != "$size" ] || [ "$height" != "$size" ]; then
        echo "the ${size} px icon is ${width} x ${height}"
        exit 1
    fi
done

actual_version="$("$prefix/bin/brukhold" --version)"
if [ "$actual_version" != "brukhold $version" ]; then
    echo "the installed program says '$actual_version'"
    exit 1
fi

if command -v groff >/dev/null; then
    warnings="$(groff -man -ww -z "$prefix/share/man/man6/brukhold.6" 2>&1)"
    if [ -n "$warnings" ]; then
        echo "the manual page has faults: $warnings"
        exit 1
    fi
fi
if command -v desktop-file-validate >/dev/null; then
    desktop-file-validate "$prefix/share/applications/$id.desktop"
else
    echo "desktop-file-validate is not installed: the desktop entry was not validated"
fi
if command -v appstreamcli >/dev/null; then
    appstreamcli validate --no-net "$prefix/share/metainfo/$id.metainfo.xml"
else
    echo "appstreamcli is not installed: the metadata was not validated"
fi
