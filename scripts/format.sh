#!/usr/bin/env bash
# Formats every C and C++ file of the tree with the project's .clang-format; with --check,
# changes nothing and fails naming the files that differ.
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"
brukhold_require clang-format
cd "$BRUKHOLD_ROOT"
mapfile -t files < <(git ls-files -co --exclude-standard 'src/*' 'tests/*' 'bench/*' |
    grep -E '\.(h|hpp|c|cpp|inl)$')
if [ "${1:-}" = --check ]; then
    if ! report="$(clang-format --dry-run --Werror "${files[@]}" 2>&1)"; then
        grep -E '^[^ ].*: (error|warning):' <<<"$report" | cut -d: -f1 | sort -u |
            sed 's/$/: not formatted (scripts\/format.sh formats it)/' >&2
        exit 1
    fi
else
    clang-format -i "${files[@]}"
fi
