#!/usr/bin/env bash
# Builds the game for the browser into build-web/site/: a folder any static file server
# serves as it is (the page, the script, the wasm, the font data and the icon). On a fresh
# Debian machine it installs what it needs (Emscripten among it) and builds the libraries
# the game uses (SDL2, SDL2_ttf with FreeType and HarfBuzz, libpng with zlib, SQLite) with
# Emscripten from Debian's own source packages, once: they are kept in build-web/libs/.
# Nothing comes from anywhere but Debian's archive, reached through the machine's own apt
# sources. With --serve it then serves the folder on 127.0.0.1 and prints the address.
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"
serve=0
for argument in "$@"; do
    case "$argument" in
    --serve) serve=1 ;;
    *)
        echo "usage: scripts/web.sh [--serve]" >&2
        exit 2
        ;;
    esac
done

brukhold_require "${brukhold_packages[@]}" "${brukhold_web_packages[@]}"
BRUKHOLD_PRESET=web
BRUKHOLD_BUILD="$BRUKHOLD_ROOT/build-web"
mkdir -p "$BRUKHOLD_BUILD"
# Debian's Emscripten finds its JavaScript parts (acorn) where Debian's Node.js looks for
# modules; a Node.js from elsewhere is told where they are.
export NODE_PATH="${NODE_PATH:+$NODE_PATH:}/usr/share/nodejs"
source "$BRUKHOLD_ROOT/scripts/web_libraries.sh"
brukhold_web_libraries "$BRUKHOLD_BUILD"
brukhold_build
site="$BRUKHOLD_BUILD/site"
echo "The game for the browser is in ${site#"$BRUKHOLD_ROOT"/}/"

if [ "$serve" = 1 ]; then
    port="${BRUKHOLD_PORT:-8080}"
    echo "Serving it at http://127.0.0.1:$port/ (Ctrl-C stops)"
    exec python3 -m http.server "$port" --bind 127.0.0.1 --directory "$site"
fi
