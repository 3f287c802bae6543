#!/usr/bin/env bash
# Lists the tracked C++ files whose text differs from what clang-format 14 makes of it under .clang-format,
# and exits non-zero when there is any. scripts/format.sh rewrites them in place. .ci/run runs this check
# before the build.
set -euo pipefail
cd "$(dirname "$(readlink -f "$0")")/.."
. scripts/clang-format-common.sh

binary=$(clang_format_binary)
status=0
output=$(tracked_cxx_files | xargs -0 "$binary" --style=file --dry-run --Werror 2>&1) || status=$?
drifted=$(printf '%s\n' "$output" | sed -n 's/^\(.*\):[0-9]*:[0-9]*: error: code should be clang-formatted.*/\1/p' |
    sort -u)

if [ -n "$drifted" ]; then
    count=$(printf '%s\n' "$drifted" | wc -l)
    echo "$count file(s) differ from clang-format's layout (scripts/format.sh rewrites them):" >&2
    printf '%s\n' "$drifted" | sed 's/^/  /' >&2
    exit 1
fi
if [ "$status" -ne 0 ]; then
    # clang-format itself failed (an unreadable file, a broken .clang-format): say what it said.
    printf '%s\n' "$output" >&2
    exit 1
fi
echo "format: every tracked C++ file matches .clang-format"
