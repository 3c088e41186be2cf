#!/usr/bin/env bash
# Runs clang-tidy with the checks of .clang-tidy over our own sources, several files at a time,
# and fails on any finding (make lint).
#
#   lint.sh JOBS BUILD [WINDOWS]
#
# BUILD is a built tree for this machine: its compile_commands.json gives every source of the
# programs, tests, benchmarks and tools with its flags. WINDOWS, a built mingw-w64 tree, adds the
# sources only the Windows build compiles and those with a part for Windows only, which clang
# reads as mingw-w64 does: for its target, with its C++ library.
set -euo pipefail

jobs=$1 build=$2 windows=${3:-}
source_dir=$(cd "$(dirname "$0")/.." && pwd)
ours="^$source_dir/(app|pc|screen_manager|screen|common|forms|handicapper|calculator|statistics|wagering|tests|bench|tools)/"

# The sources a tree's compile_commands.json names, ours only (not the generated ones).
Sources() {
    sed -n 's/^ *"file": "\(.*\)",\{0,1\}$/\1/p' "$1/compile_commands.json" | grep -E "$ours" |
        sort -u
}

# clang's count of the warnings it did not show, and run-clang-tidy's command lines, say nothing;
# run-clang-tidy colours them, so a line may begin with the end of a colour.
noise=$'^(\e\\[[0-9;]*m)*(clang-tidy[^ ]* .*|[0-9]+ warnings?( and [0-9]+ errors?)? generated\\.)$'
Quiet() { grep -vE "$noise" || true; }

# Tidy TREE FILE... [-- EXTRA-ARG...]: clang-tidy over the files with the flags of TREE.
Tidy() {
    local tree=$1 files=() extra=() status
    shift
    while [ $# -gt 0 ] && [ "$1" != -- ]; do files+=("$1"); shift; done
    [ $# -gt 0 ] && shift
    for a in "$@"; do extra+=("-extra-arg=$a"); done
    [ ${#files[@]} -gt 0 ] || return 0
    set +e
    if command -v run-clang-tidy >/dev/null; then
        run-clang-tidy -quiet -j "$jobs" -p "$tree" "${extra[@]}" "${files[@]/#/^}" 2>&1 | Quiet
        status=${PIPESTATUS[0]}
    else
        printf '%s\n' "${files[@]}" |
            xargs -P "$jobs" -n 4 clang-tidy -quiet -p "$tree" "${extra[@]}" 2>&1 | Quiet
        status=${PIPESTATUS[1]}
    fi
    set -e
    return "$status"
}

failed=0
mapfile -t host < <(Sources "$build")
Tidy "$build" "${host[@]}" || failed=1

if [ -n "$windows" ]; then
    mapfile -t only < <(comm -23 <(Sources "$windows") <(printf '%s\n' "${host[@]}"))
    mapfile -t both < <(comm -12 <(Sources "$windows") <(printf '%s\n' "${host[@]}") |
                        xargs -r grep -l '_WIN32' || true)
    # clang takes the target from the flags; the C++ library is the cross compiler's.
    compiler=$(sed -n 's/^ *"command": "\([^ ]*\) .*/\1/p;T;q' "$windows/compile_commands.json")
    mapfile -t library < <(echo | "$compiler" -xc++ -E -v - 2>&1 |
                           sed -n 's/^ \(\/.*\(c++\|mingw32\/include\).*\)$/-isystem\1/p')
    Tidy "$windows" "${only[@]}" "${both[@]}" -- --target=x86_64-w64-mingw32 "${library[@]}" ||
        failed=1
fi

if [ "$failed" -ne 0 ]; then
    echo "clang-tidy found the above in our sources" >&2
    exit 1
fi
echo "clang-tidy: no findings"
