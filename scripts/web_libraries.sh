# Sourced by web.sh: the libraries the browser's build links, built with Emscripten from
# Debian's source packages into BUILD/libs/ (headers and static archives), each once: a
# library whose stamp is there is not built again. Emscripten's own "ports" would download
# them from elsewhere; Debian's sources are fetched by apt-get source through apt sources
# of the build's own, each made from a line of the machine's apt sources as its deb-src
# twin, so that the machine's apt state is left as it was.
set -euo pipefail

# The source packages, with the version of each the stamp names.
brukhold_web_sources=(libsdl2 libsdl2-ttf freetype harfbuzz libpng1.6 zlib sqlite3)

# The machine's apt sources, each "deb" entry again as "deb-src", in the build's own apt
# configuration: one-line lists and deb822 files alike.
brukhold_web_apt() {
    local apt="$1"
    mkdir -p "$apt/sources.list.d" "$apt/lists/partial" "$apt/cache/archives/partial"
    local list
    for list in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
        [ -f "$list" ] || continue
        sed -n 's/^[[:space:]]*deb[[:space:]]/deb-src /p' "$list"
    done >"$apt/sources.list.d/from-machine.list"
    for list in /etc/apt/sources.list.d/*.sources; do
        [ -f "$list" ] || continue
        sed 's/^Types:.*/Types: deb-src/' "$list" >"$apt/sources.list.d/$(basename "$list")"
    done
}

brukhold_web_apt_get() {
    local apt="$1"
    shift
    apt-get -q -o Dir::Etc::SourceList="$apt/sources.list.d/from-machine.list" \
        -o Dir::Etc::SourceParts="$apt/sources.list.d" -o Dir::State::Lists="$apt/lists" \
        -o Dir::Cache="$apt/cache" -o Debug::NoLocking=1 "$@"
}

# `apt-get source` of each package not unpacked yet, into SOURCES/.
brukhold_web_fetch() {
    local sources="$1" apt="$2"
    mkdir -p "$sources"
    local wanted=() package
    for package in "${brukhold_web_sources[@]}"; do
        compgen -G "$sources/$package-[0-9]*/" >/dev/null || wanted+=("$package")
    done
    [ ${#wanted[@]} -eq 0 ] && return 0
    brukhold_web_apt "$apt"
    brukhold_web_apt_get "$apt" update >/dev/null
    (cd "$sources" && brukhold_web_apt_get "$apt" source "${wanted[@]}" >/dev/null)
}

brukhold_web_cmake() {
    local name="$1" source="$2" work="$3" prefix="$4"
    shift 4
    mkdir -p "$work/$name"
    emcmake cmake -S "$source" -B "$work/$name" -DCMAKE_BUILD_TYPE=Release \
        -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_PREFIX_PATH="$prefix" \
        -DCMAKE_FIND_ROOT_PATH="$prefix" "$@"
    cmake --build "$work/$name" -j"$BRUKHOLD_JOBS"
    cmake --install "$work/$name"
}

# Builds library NAME with the command that follows, unless its stamp is there.
brukhold_web_once() {
    local stamp="$1/.built-$2"
    shift 2
    [ -f "$stamp" ] && return 0
    echo "Building $(basename "$stamp" | sed 's/^\.built-//') for the browser"
    "$@"
    touch "$stamp"
}

brukhold_web_sdl2() {
    brukhold_web_cmake sdl2 "$1" "$2" "$3" -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF \
        -DSDL_THREADS=OFF
}

brukhold_web_freetype() {
    # With the zlib built here, as Debian's FreeType uses the system's: its own copy would
    # clash with it.
    brukhold_web_cmake freetype "$1" "$2" "$3" -DFT_REQUIRE_ZLIB=ON -DZLIB_LIBRARY="$3/lib/libz.a" \
        -DZLIB_INCLUDE_DIR="$3/include" -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON \
        -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON
}

brukhold_web_harfbuzz() {
    brukhold_web_cmake harfbuzz "$1" "$2" "$3" -DHB_HAVE_FREETYPE=ON -DHB_BUILD_SUBSET=OFF \
        -DHB_HAVE_GLIB=OFF -DHB_HAVE_ICU=OFF -DHB_HAVE_GOBJECT=OFF -DHB_BUILD_UTILS=OFF
}

brukhold_web_sdl2_ttf() {
    brukhold_web_cmake sdl2_ttf "$1" "$2" "$3" -DBUILD_SHARED_LIBS=OFF -DSDL2TTF_VENDORED=OFF \
        -DSDL2TTF_HARFBUZZ=ON -DSDL2TTF_SAMPLES=OFF
}

# zlib's own build lists files Debian's source leaves out: its library is its C files.
brukhold_web_zlib() {
    local source="$1" work="$2/zlib" prefix="$3"
    mkdir -p "$work" "$prefix/lib" "$prefix/include"
    cp "$source/zconf.h.in" "$work/zconf.h"
    local objects=() file
    for file in adler32 compress crc32 deflate infback inffast inflate inftrees trees uncompr \
        zutil; do
        emcc -O2 -I"$work" -c "$source/$file.c" -o "$work/$file.o"
        objects+=("$work/$file.o")
    done
    rm -f "$prefix/lib/libz.a"
    emar rcs "$prefix/lib/libz.a" "${objects[@]}"
    cp "$source/zlib.h" "$work/zconf.h" "$prefix/include/"
}

brukhold_web_libpng() {
    brukhold_web_cmake libpng "$1" "$2" "$3" -DPNG_SHARED=OFF -DPNG_TESTS=OFF \
        -DPNG_EXECUTABLES=OFF -DZLIB_LIBRARY="$3/lib/libz.a" -DZLIB_INCLUDE_DIR="$3/include"
}

# SQLite's single-file form is made from its source tree by its own tools, built for this
# machine; the library itself then for the browser, without threads, extensions or the
# write-ahead log (which needs memory shared between processes, which a page has not): the
# store then keeps its journal the classic way.
brukhold_web_sqlite() {
    local source="$1" work="$2/sqlite" prefix="$3"
    mkdir -p "$work" "$prefix/lib" "$prefix/include"
    (cd "$work" && "$source/configure" --disable-tcl >/dev/null && make sqlite3.c >/dev/null)
    emcc -O2 -DSQLITE_THREADSAFE=0 -DSQLITE_OMIT_LOAD_EXTENSION -DSQLITE_OMIT_WAL \
        -DSQLITE_DEFAULT_MEMSTATUS=0 -c "$work/sqlite3.c" -o "$work/sqlite3.o"
    rm -f "$prefix/lib/libsqlite3.a"
    emar rcs "$prefix/lib/libsqlite3.a" "$work/sqlite3.o"
    cp "$work/sqlite3.h" "$prefix/include/"
}

# Every library, into BUILD/libs/; the build's output goes to BUILD/libs.log and is shown
# only when it fails.
brukhold_web_libraries() {
    local build="$1"
    local prefix="$build/libs" sources="$build/libs-src" work="$build/libs-build"
    local log="$build/libs.log"
    mkdir -p "$prefix"
    # Run apart, so that the first step that fails stops the rest.
    local status=0
    set +e
    (
        set -euo pipefail
        brukhold_web_fetch "$sources" "$build/apt"
        source_of() { compgen -G "$sources/$1-[0-9]*/" | head -n 1 | sed 's,/$,,'; }
        # Each library's stamp names its source's version: a newer source builds again.
        once() {
            local package="$1" step="$2" source
            source="$(source_of "$package")"
            brukhold_web_once "$prefix" "$(basename "$source")" "$step" "$source" "$work" "$prefix"
        }
        once zlib brukhold_web_zlib
        once libpng1.6 brukhold_web_libpng
        once sqlite3 brukhold_web_sqlite
        once libsdl2 brukhold_web_sdl2
        once freetype brukhold_web_freetype
        once harfbuzz brukhold_web_harfbuzz
        once libsdl2-ttf brukhold_web_sdl2_ttf
    ) >"$log" 2>&1
    status=$?
    set -e
    if [ "$status" != 0 ]; then
        grep -E -m 30 -A 4 ': error|: fatal error|CMake Error|^E: ' "$log" >&2 || tail -n 30 "$log" >&2
        echo "Building the browser's libraries failed; the whole log is $log" >&2
        exit 1
    fi
    grep '^Building' "$log" || true
}
