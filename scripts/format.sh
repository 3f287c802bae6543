#!/usr/bin/env bash
# Rewrites the tracked C++ files in place with clang-format 14 under .clang-format (what
# scripts/check-format.sh checks).
set -euo pipefail
cd "$(dirname "$(readlink -f "$0")")/.."
. scripts/clang-format-common.sh

binary=$(clang_format_binary)
tracked_cxx_files | xargs -0 "$binary" --style=file -i
