#!/usr/bin/env bash
# Makes the program folder "Brelwick" in the target folder (default build-stick/out), for example the top
# folder of a mounted USB stick: the Release program, the Qt libraries and plugins it loads, OpenSSL, ICU and
# every other library it needs that a desktop Linux does not reliably have, qt.conf (Qt looks only inside the
# folder) and the launcher brelwick.sh, which `sh` runs also where the stick carries no execute bits.
#
# The Qt plugins are those of scripts/stick/plugins.txt, whatever else this machine has. What goes in besides
# follows the ELF needs of the program and of those plugins (readelf), resolved on this machine (ldd); the
# libraries named in scripts/stick/host-libraries.txt, and whatever they need in turn, stay with the
# computer that runs the folder. A folder "Brelwick" made earlier in the target is replaced; one that holds
# no launcher is left alone and the script stops. The script prints every file of the folder.
#
# BRELWICK_STICK_PROGRAM=<built program> lays out that program instead of building the Release one in
# build-stick/ (the stick test uses the program ./test.sh has built). BRELWICK_JOBS: parallel build jobs.
set -euo pipefail
cd "$(dirname "$(readlink -f "$0")")/.."
root=$PWD
target=${1:-build-stick/out}
mkdir -p "$target"
target=$(cd "$target" && pwd -P)

program=${BRELWICK_STICK_PROGRAM:-}
if [ -z "$program" ]; then
    ./scripts/install-deps.sh
    BRELWICK_BUILD_TYPE=Release ./scripts/configure.sh build-stick
    cmake --build build-stick -j "${BRELWICK_JOBS:-$(nproc)}" --target brelwick
    program=build-stick/src/brelwick
fi
program=$(readlink -f "$program")
[ -f "$program" ] || { echo "no program at $program" >&2; exit 1; }

declare -A host_list=()
while read -r name _; do
    case "$name" in '' | '#'*) continue ;; esac
    host_list[$name]=1
done <"$root/scripts/stick/host-libraries.txt"

qt_plugins=$(qmake -query QT_INSTALL_PLUGINS 2>/dev/null || true)
[ -d "$qt_plugins" ] || qt_plugins=$(dirname "$(ldd "$program" | awk '/libQt5Core/ {print $3}')")/qt5/plugins
[ -d "$qt_plugins/platforms" ] || { echo "Qt's plugins are not at $qt_plugins" >&2; exit 1; }

mkdir -p "${TMPDIR:-/tmp}"
stage=$(mktemp -d "${TMPDIR:-/tmp}/brelwick-stick.XXXXXX")
trap 'rm -rf "$stage"' EXIT
# Held while the script runs (the test suite removes a folder of its temporary folder whose lock is free).
exec 9>"$stage/.owner"
flock 9
folder=$stage/Brelwick
mkdir -p "$folder/lib" "$folder/plugins"

# The program without its debugging sections (a tenth of its size).
objcopy --strip-debug "$program" "$folder/brelwick"
chmod 755 "$folder/brelwick"

# The plugins it loads, and only these: a plugin that merely happens to be installed here stays out.
plugins=()
while read -r entry _; do
    case "$entry" in '' | '#'*) continue ;; esac
    if [ ! -f "$qt_plugins/$entry" ]; then
        echo "Qt's plugin $entry is not installed here ($qt_plugins/$entry); scripts/install-deps.sh installs it" >&2
        exit 1
    fi
    plugins+=("$qt_plugins/$entry")
done <"$root/scripts/stick/plugins.txt"
for p in "${plugins[@]}"; do
    kind=$(basename "$(dirname "$p")")
    mkdir -p "$folder/plugins/$kind"
    cp "$p" "$folder/plugins/$kind/"
done

# Where this machine finds each library, from the loader's own resolution of every ELF file that goes in.
declare -A found=()
resolve() {
    local line name path
    while read -r line; do
        case "$line" in
        *' => not found'*)
            echo "$1 needs ${line%% *}, which this machine does not have" >&2
            exit 1
            ;;
        *' => /'*)
            name=${line%% =>*}
            path=${line#*=> }
            path=${path%% (*}
            [ -n "${found[$name]:-}" ] || found[$name]=$path
            ;;
        esac
    done < <(ldd "$1")
}
needs() {
    readelf -dW "$1" | sed -n 's/.*(NEEDED).*\[\(.*\)\]/\1/p'
}

declare -A bundled=() taken=()
bundle() { # name path
    # FAT has no links: each library is one file under the name the loader looks for.
    cp -L "$2" "$folder/lib/$1"
    chmod 644 "$folder/lib/$1"
    bundled[$1]=$2
    queue+=("$folder/lib/$1")
}
queue=("$folder/brelwick")
for p in "${plugins[@]}"; do
    queue+=("$folder/plugins/$(basename "$(dirname "$p")")/$(basename "$p")")
done
while [ ${#queue[@]} -gt 0 ]; do
    elf=${queue[0]}
    queue=("${queue[@]:1}")
    resolve "$elf"
    for name in $(needs "$elf"); do
        if [ -n "${host_list[$name]:-}" ]; then
            taken[$name]=1
            continue
        fi
        [ -n "${bundled[$name]:-}" ] && continue
        path=${found[$name]:-}
        [ -n "$path" ] || { echo "cannot find $name (needed by $elf)" >&2; exit 1; }
        bundle "$name" "$path"
    done
    # Qt opens two libraries itself instead of linking them: OpenSSL's libssl (of the libcrypto the
    # program links) for TLS, and libXcursor for the desktop's cursor theme.
    if [ ${#queue[@]} -eq 0 ] && [ -z "${bundled[libXcursor.so.1]:-}" ]; then
        for name in libXcursor.so.1 $(printf '%s\n' "${!bundled[@]}" | sed -n 's/^libcrypto\(\.so\..*\)/libssl\1/p'); do
            path=$(ldconfig -p | awk -v n="$name" '$1 == n && /x86-64/ {print $NF}' | head -n 1 || true)
            [ -n "$path" ] || { echo "cannot find $name, which Qt opens at run time" >&2; exit 1; }
            bundle "$name" "$path"
        done
    fi
done

printf '[Paths]\nPrefix = .\nPlugins = plugins\n' >"$folder/qt.conf"

loader=$(readelf -lW "$program" | sed -n 's/.*\[Requesting program interpreter: \(.*\)\]/\1/p')
[ -n "$loader" ] || { echo "the program names no dynamic loader" >&2; exit 1; }
# The oldest C library the folder runs with: the newest glibc symbol version any of its files asks for.
glibc=$(find "$folder" -type f -name '*.so*' -o -type f -name brelwick | xargs readelf --dyn-syms -W 2>/dev/null |
    grep -o 'GLIBC_2\.[0-9.]*' | sort -uV | tail -n 1)
glibcxx=$(find "$folder" -type f -name '*.so*' -o -type f -name brelwick | xargs readelf --dyn-syms -W 2>/dev/null |
    grep -o 'GLIBCXX_3\.[0-9.]*' | sort -uV | tail -n 1)
glibc_text="glibc ${glibc#GLIBC_}"
arch=$(uname -m)
# The platforms the folder carries, by the names QT_QPA_PLATFORM gives them ("libqxcb.so" is "xcb").
platforms=$(for p in "${plugins[@]}"; do
    case "$p" in */platforms/libq*.so) p=${p##*/libq} && echo "${p%.so}" ;; esac
done | tr '\n' ' ')
platforms=${platforms% }
sed -e "s|@LOADER@|$loader|g" -e "s|@GLIBC@|$glibc_text|g" -e "s|@ARCH@|$arch|g" -e "s|@PLATFORMS@|$platforms|g" \
    "$root/scripts/stick/brelwick.sh.in" >"$folder/brelwick.sh"
chmod 755 "$folder/brelwick.sh"

# Onto the target: a folder made earlier (it holds the launcher) is replaced; anything else is not touched.
if [ -e "$target/Brelwick" ] || [ -L "$target/Brelwick" ]; then
    if [ -L "$target/Brelwick" ] || [ ! -f "$target/Brelwick/brelwick.sh" ]; then
        echo "$target/Brelwick exists and is no program folder: move it away first" >&2
        exit 1
    fi
    rm -rf "$target/Brelwick"
fi
cp -r "$folder" "$target/"
sync

echo "program folder: $target/Brelwick ($(du -sh "$target/Brelwick" | cut -f1), $(find "$target/Brelwick" -type f | wc -l) files)"
echo "files:"
(cd "$target/Brelwick" && find . -type f | sed 's|^\./|  |' | LC_ALL=C sort)
echo "bundled libraries: $(printf '%s\n' "${!bundled[@]}" | sort | tr '\n' ' ')"
echo "from the computer: $(printf '%s\n' "${!taken[@]}" | sort | tr '\n' ' ')"
echo "runs with: $glibc_text or newer (${glibcxx:-no} libstdc++), loader $loader"
echo "start it with: sh '$target/Brelwick/brelwick.sh'"
