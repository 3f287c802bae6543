# Shared by scripts/check-format.sh and scripts/format.sh (sourced, run from the repository's top).
# Only clang-format 14 is used: other versions lay out the same .clang-format differently, so a file
# formatted by one would drift for the other. scripts/install-deps.sh installs Debian's clang-format-14.

# Prints the clang-format 14 binary, or fails with a word on how to get it.
clang_format_binary()
{
    local candidate
    for candidate in clang-format-14 clang-format; do
        if command -v "$candidate" >/dev/null && "$candidate" --version | grep -q 'version 14\.'; then
            command -v "$candidate"
            return 0
        fi
    done
    echo "clang-format 14 not found: run scripts/install-deps.sh (Debian package clang-format-14)" >&2
    return 1
}

# The C++ files git tracks, NUL-separated.
tracked_cxx_files()
{
    git ls-files -z -- '*.cpp' '*.h'
}
