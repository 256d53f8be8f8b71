# shellcheck shell=bash
# What every script needs. Sourced.

ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
BUILD=$ROOT/build

say() { printf '==> %s\n' "$*"; }

fail() {
    printf 'error: %s\n' "$*" >&2
    exit 1
}

# quietly LOG COMMAND...: shows the command's output only when it fails.
quietly() {
    local log=$1
    shift
    "$@" >"$log" 2>&1 </dev/null || {
        tail -n 40 "$log" >&2
        return 1
    }
}

# Our C++ files, each followed by a zero byte.
source_files() {
    find "$ROOT" \( -path "$BUILD" -o -path "$ROOT/.*" \) -prune -o \( -name '*.cpp' -o -name '*.h' \) -print0
}
