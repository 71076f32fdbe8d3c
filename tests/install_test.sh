#!/usr/bin/env bash
# Installs the build into a staging prefix, as a packager does, and checks what lands there:
# exactly the expected files, icons of their stated sizes, a program that runs from there,
# and, with the desktop's validators where they are installed, the entry, the metadata and
# the manual page; a window's module that is missing or damaged is one line and status 1.
# Arguments: the build folder, the game's desktop identifier, its version and the folder of
# libraries below the prefix.
set -euo pipefail
build="$1" id="$2" version="$3" libdir="$4"
prefix="$(mktemp -d)"
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build" --prefix "$prefix" >/dev/null

expected=(
    bin/brukhold
    "$libdir/brukhold/window.so"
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

if ! printf 'state\nquit\n' | "$prefix/bin/brukhold" sim >/dev/null; then
    echo "the installed program does not run headless"
    exit 1
fi

# The program loads its window from beside itself: with that module missing or damaged it
# names the module in one line and stops, and the headless runner needs none.
module="$prefix/$libdir/brukhold/window.so"
mv "$module" "$module.kept"
for damage in missing damaged; do
    [ "$damage" = damaged ] && head -c 4096 "$module.kept" >"$module"
    status=0
    said="$("$prefix/bin/brukhold" --version 2>&1)" || status=$?
    if [ "$status" != 1 ] || [ "$(wc -l <<<"$said")" != 1 ] || [[ "$said" != *"$module"* ]]; then
        echo "with its window's module $damage the program said (status $status): $said"
        exit 1
    fi
    if ! printf 'quit\n' | "$prefix/bin/brukhold" sim >/dev/null; then
        echo "with its window's module $damage the headless runner does not run"
        exit 1
    fi
done
mv "$module.kept" "$module"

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
# Software centres cut a screenshot's caption past 50 characters (appstream-util's strict check).
while read -r caption; do
    if [ "${#caption}" -gt 50 ]; then
        echo "the screenshot caption '$caption' is over 50 characters"
        exit 1
    fi
done < <(sed -n 's|.*<caption>\(.*\)</caption>.*|\1|p' "$prefix/share/metainfo/$id.metainfo.xml")
if command -v appstreamcli >/dev/null; then
    appstreamcli validate --pedantic --no-net "$prefix/share/metainfo/$id.metainfo.xml"
else
    echo "appstreamcli is not installed: the metadata was not validated"
fi
