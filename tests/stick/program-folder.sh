#!/usr/bin/env bash
# The program folder as a user meets it: made by scripts/make-stick.sh onto a FAT stick mounted the way
# desktops mount one (no execute bit on any file), started from there with `sh` on a computer without Qt,
# OpenSSL and ICU, and copied by the new-drive wizard onto a second stick (exFAT) that starts the same way.
#
# Usage: program-folder.sh <built program> <new-drive wizard test program>
# Needs root, FUSE (fusefat, bindfs, exfat-fuse), a loop device, unshare, Xvfb and xdotool; it exits 77
# (skipped) without them. Everything runs in a private mount namespace: the images' mounts and the empty
# files bound over the computer's Qt, OpenSSL and ICU libraries vanish with it.
#
# The kernel here has no vfat driver: fusefat mounts the FAT image and bindfs takes the execute bits off its
# files, as showexec does. fusefat loses the contents of a folder that is renamed, which the wizard does
# (it writes the folder under a temporary name first), so the wizard's stick is exFAT through exfat-fuse,
# on a loop device, with fmask=0111 for the same effect.
#
# BRELWICK_STICK_OUT (default: the current folder) receives the screen pictures and the programs' logs.
set -euo pipefail

program=$(readlink -f "$1")
wizard=$(readlink -f "$2")
src=$(cd "$(dirname "$(readlink -f "$0")")/../.." && pwd)
out=$(readlink -f "${BRELWICK_STICK_OUT:-.}")
factor=${BRELWICK_TEST_TIME_FACTOR:-1}

skip() {
    echo "SKIPPED: $*"
    exit 77
}
fail() {
    echo "FAIL: $*" >&2
    exit 1
}

if [ -z "${BRELWICK_STICK_NAMESPACE:-}" ]; then
    [ "$(id -u)" -eq 0 ] || skip "mounting needs root"
    [ -c /dev/fuse ] || skip "no /dev/fuse"
    for tool in fusefat fusermount bindfs mkfs.vfat mkfs.exfat mount.exfat-fuse losetup unshare Xvfb xdotool \
        readelf objcopy import; do
        command -v "$tool" >/dev/null || skip "$tool is not installed"
    done
    unshare -m true 2>/dev/null || skip "no private mount namespace (unshare -m)"
    exec env BRELWICK_STICK_NAMESPACE=1 unshare -m --propagation private "$0" "$@"
fi

mkdir -p "${TMPDIR:-/tmp}"
work=$(mktemp -d "${TMPDIR:-/tmp}/brelwick-stick-test.XXXXXX")
# Held while the test runs (the suite removes a folder of its temporary folder whose lock is free).
exec 9>"$work/.owner"
flock 9
xvfb=
loop=
daemons=()
hidden_files=()
cleanup() {
    [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null
    for h in "${hidden_files[@]}"; do
        umount "$h" 2>/dev/null || true
    done
    # Outermost first; the file systems' programs run in the foreground here and end with their mounts (the
    # namespace going away would leave them running).
    for m in "$work/fat" "$work/fat-raw" "$work/exfat"; do
        fusermount -u -z "$m" 2>/dev/null || true
    done
    [ -n "$loop" ] && losetup -d "$loop" 2>/dev/null
    for d in "${daemons[@]}"; do
        kill "$d" 2>/dev/null || true
        wait "$d" 2>/dev/null || true
    done
    rm -rf "$work"
}
trap cleanup EXIT
mkdir -p "$work/fat-raw" "$work/fat" "$work/exfat" "$work/runtime" "$work/home-drive" "$work/home" "$out"
chmod 700 "$work/runtime" "$work/home"

# The first stick: FAT, no execute bit on any file.
truncate -s 256M "$work/fat.img"
mkfs.vfat "$work/fat.img" >/dev/null
# Waits until a folder is a mount point of its own.
mounted() {
    for _ in $(seq 1 $((100 * factor))); do
        [ "$(stat -c %d "$1")" != "$(stat -c %d "$1/..")" ] && return 0
        sleep 0.1
    done
    fail "$1 was not mounted"
}
fusefat -f -o rw+ "$work/fat.img" "$work/fat-raw" >/dev/null 2>&1 &
daemons+=($!)
mounted "$work/fat-raw"
bindfs -f --perms=af-x "$work/fat-raw" "$work/fat" &
daemons+=($!)
mounted "$work/fat"
fat=$work/fat

# The second stick: exFAT, through a loop device that goes away with the mount.
truncate -s 256M "$work/exfat.img"
mkfs.exfat "$work/exfat.img" >/dev/null
loop=$(losetup -f --show "$work/exfat.img")
# It has no foreground mode without debugging output; it ends when it is unmounted.
mount.exfat-fuse -o fmask=0111,dmask=0000 "$loop" "$work/exfat" >/dev/null 2>&1
mounted "$work/exfat"
# Detached while in use, the loop device goes away by itself once the mount ends.
losetup -d "$loop"
loop=
exfat=$work/exfat

# The folder goes onto the first stick with the one command the README gives.
made=$(BRELWICK_STICK_PROGRAM=$program "$src/scripts/make-stick.sh" "$fat")
echo "$made"
folder=$fat/Brelwick
[ -f "$folder/brelwick.sh" ] || fail "make-stick.sh made no launcher"

# Its Qt plugins are the decided ones, whatever else this machine has installed (platform themes, more image
# formats): the same folder comes from a machine that has only those.
decided=$(sed -e 's/[[:space:]].*//' -e '/^#/d' -e '/^$/d' "$src/scripts/stick/plugins.txt" | LC_ALL=C sort)
carried=$(cd "$folder/plugins" && find . -type f | sed 's|^\./||' | LC_ALL=C sort)
[ "$carried" = "$decided" ] ||
    fail "the folder's plugins are not the decided ones:$(diff <(echo "$decided") <(echo "$carried") | sed -n 's/^[<>]/ &/p' | tr '\n' ' ')"
qt_plugins=$(qmake -query QT_INSTALL_PLUGINS 2>/dev/null || echo /usr/lib/x86_64-linux-gnu/qt5/plugins)
mkdir -p "$work/bare-plugins" "$work/bare-out"
while read -r entry; do
    mkdir -p "$work/bare-plugins/$(dirname "$entry")"
    cp "$qt_plugins/$entry" "$work/bare-plugins/$entry"
done <<<"$decided"
mount --bind "$work/bare-plugins" "$qt_plugins"
bare=$(BRELWICK_STICK_PROGRAM=$program "$src/scripts/make-stick.sh" "$work/bare-out") ||
    { umount "$qt_plugins"; fail "make-stick.sh failed with only the decided plugins installed"; }
umount "$qt_plugins"
file_list() { sed -n '/^files:$/,/^[^ ]/p' | sed -n 's/^  //p'; }
[ "$(file_list <<<"$made")" = "$(file_list <<<"$bare")" ] ||
    fail "the folder depends on the build machine's Qt plugins: $(diff <(file_list <<<"$bare") <(file_list <<<"$made") | sed -n 's/^[<>]/ &/p' | tr '\n' ' ')"
echo "plugins: the decided $(wc -l <<<"$decided"); the same $(file_list <<<"$made" | wc -l) files from a machine with only those"
executable=$(find "$fat" -type f -perm /111)
[ -z "$executable" ] || fail "files with execute bits on the FAT stick: $executable"
if "$folder/brelwick.sh" 2>/dev/null; then
    fail "the launcher ran directly although the stick carries no execute bits"
fi
loader=$(sed -n "s/^loader='\(.*\)'$/\1/p" "$folder/brelwick.sh")
[ -n "$loader" ] || fail "the launcher names no loader"

# The computer's libraries that may appear: those the folder leaves out on purpose, what they need in turn,
# the C library's conversion modules and the graphics driver that libGL loads.
declare -A allowed=()
while read -r name _; do
    case "$name" in '' | '#'*) continue ;; esac
    allowed[$name]=1
done <"$src/scripts/stick/host-libraries.txt"
allow_closure() {
    local name path
    for name in "${!allowed[@]}"; do
        path=$(ldconfig -p | awk -v n="$name" '$1 == n && /x86-64/ {print $NF}' | head -n 1 || true)
        [ -n "$path" ] || continue
        while read -r dep; do
            allowed[$dep]=1
        done < <(ldd "$path" 2>/dev/null | awk '$2 == "=>" && $3 ~ /^\// {print $1} $1 ~ /^\// {n=split($1, p, "/"); print p[n]}')
    done
}
allow_closure
soname() {
    local name
    name=$(readelf -dW "$1" 2>/dev/null | sed -n 's/.*(SONAME).*\[\(.*\)\]/\1/p')
    echo "${name:-$(basename "$1")}"
}
is_allowed_host_file() {
    local path=$1
    [ -n "${allowed[$(soname "$path")]:-}" ] && return 0
    case "$path" in
    */gconv/* | */libnss_*.so*) return 0 ;;                       # the C library's own modules (conversions,
                                                                  # name services such as mdns4_minimal)
    */dri/*_dri.so | */libGLX_*.so* | */libEGL_*.so*) return 0 ;; # the graphics driver libGL loads
    esac
    return 1
}
# A library of the process that lies outside its program folder and is no allowed host library, nor one
# that an allowed one needs.
check_libraries() {
    local label=$1 base=$2 list=$3 bad= path dep changed=1
    local -a outside=()
    while read -r path; do
        case "$path" in "$base"/*) continue ;; esac
        outside+=("$path")
    done <"$list"
    while [ "$changed" = 1 ]; do
        changed=0
        for path in "${outside[@]}"; do
            is_allowed_host_file "$path" || continue
            while read -r dep; do
                [ -n "${allowed[$dep]:-}" ] || { allowed[$dep]=1; changed=1; }
            done < <(readelf -dW "$path" 2>/dev/null | sed -n 's/.*(NEEDED).*\[\(.*\)\]/\1/p')
        done
    done
    for path in "${outside[@]}"; do
        is_allowed_host_file "$path" || bad="$bad $path"
    done
    [ -z "$bad" ] || fail "$label: libraries from outside the folder:$bad"
}

# The wizard's copy: the new-drive wizard of the program as it runs from the first stick prepares the
# second one (the wizard's own test program drives it, with the package served locally).
wizard_log=$out/stick-wizard.log
if ! BRELWICK_STICK_SOURCE=$folder/brelwick BRELWICK_STICK_TARGET=$exfat QT_QPA_PLATFORM=offscreen \
    "$wizard" copiesProgramFolderChild >"$wizard_log" 2>&1; then
    cat "$wizard_log"
    fail "the new-drive wizard did not prepare the second stick"
fi
grep -q "PASS   : TestNewDeviceWizard::copiesProgramFolderChild()" "$wizard_log" ||
    { cat "$wizard_log"; fail "the wizard's copy did not run"; }
diff -r "$folder" "$exfat/Brelwick" >/dev/null || fail "the wizard's copy differs from the program folder"
[ -d "$exfat/Brelwick Vault" ] || fail "the wizard made no vault on the second stick"

Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp 3>"$work/display" 2>/dev/null &
xvfb=$!
for _ in $(seq 1 $((100 * factor))); do
    [ -s "$work/display" ] && break
    sleep 0.1
done
display=:$(cat "$work/display")
export DISPLAY=$display

# Starts a program and waits for its first window; prints the seconds it took. The session's variables that
# change how Qt programs start and look are those of `session` (NAME=VALUE), none of the caller's.
# start <label> <drive> <command...>
pid=
session=()
start() {
    local label=$1 drive=$2
    shift 2
    local t0 t1 window=
    t0=$(date +%s%N)
    env -u BRELWICK_STICK_NAMESPACE -u QT_QPA_PLATFORMTHEME -u QT_STYLE_OVERRIDE -u QT_SCALE_FACTOR \
        -u QT_SCREEN_SCALE_FACTORS -u QT_AUTO_SCREEN_SCALE_FACTOR -u QT_FONT_DPI -u QT_IM_MODULE \
        -u XDG_CONFIG_HOME -u XDG_DATA_HOME -u XDG_CACHE_HOME -u XDG_CURRENT_DESKTOP -u DESKTOP_SESSION \
        DISPLAY="$display" HOME="$work/home" QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR="$work/runtime" \
        BRELWICK_DRIVE="$drive" "${session[@]}" "$@" >"$out/stick-$label.log" 2>&1 9>&- &
    pid=$!
    for _ in $(seq 1 $((600 * factor))); do
        window=
        for w in $(xdotool search --onlyvisible --pid "$pid" --name '^Brelwick' 2>/dev/null || true); do
            [ "$(xdotool getwindowname "$w" 2>/dev/null)" = "Brelwick™" ] && window=$w && break
        done
        [ -n "$window" ] && break
        kill -0 "$pid" 2>/dev/null || { cat "$out/stick-$label.log" >&2; fail "$label: the program ended early"; }
        sleep 0.1
    done
    t1=$(date +%s%N)
    [ -n "$window" ] || { cat "$out/stick-$label.log" >&2; fail "$label: no window appeared"; }
    sleep 1
    # ImageMagick needs ICU, which may be hidden by now: the folder's own is the same.
    LD_LIBRARY_PATH=$folder/lib import -display "$display" -window root "$out/stick-$label.png" 2>/dev/null || true
    # The welcome page is a page of its own, far larger than a message box that says the start failed.
    local width height
    eval "$(xdotool getwindowgeometry --shell "$window" | grep -E '^(WIDTH|HEIGHT)=' | tr 'A-Z' 'a-z')"
    [ "$width" -ge 600 ] && [ "$height" -ge 250 ] ||
        { cat "$out/stick-$label.log" >&2; fail "$label: the first window is ${width}x$height, no welcome page"; }
    grep -q 'no settings file found' "$out/stick-$label.log" || fail "$label: the start was no first start"
    awk '$6 ~ /\.so/ {print $6}' "/proc/$pid/maps" | sort -u >"$work/$label.maps"
    echo "$label: first window after $(((t1 - t0) / 1000000)) ms"
}
stop() {
    kill -TERM "$pid"
    wait "$pid" || fail "$1: the program ended with status $?"
}

# The same program from the build folder, with the computer's libraries, for comparison.
start build "$work/home-drive" "$program"
stop build

# Hide the computer's Qt, OpenSSL and ICU, and Qt's plugins: an empty file over each library (the loader
# refuses it), an empty folder over the plugins. (The other libraries the folder carries stay: the tools
# of this script need some of them; the list of loaded libraries below shows where they came from.)
: >"$work/empty"
mkdir -p "$work/empty-folder"
hidden=0
for lib in "$folder"/lib/libQt5* "$folder"/lib/libcrypto* "$folder"/lib/libssl* "$folder"/lib/libicu*; do
    [ -f "$lib" ] || continue
    name=$(basename "$lib")
    while read -r path; do
        for p in "$path" "$(readlink -f "$path")"; do
            [ -f "$p" ] && mount --bind "$work/empty" "$p" && hidden_files+=("$p") && hidden=$((hidden + 1))
        done
    done < <(ldconfig -p | awk -v n="$name" '$1 == n {print $NF}')
done
[ -d "$qt_plugins" ] && mount --bind "$work/empty-folder" "$qt_plugins" && hidden_files+=("$qt_plugins")
env -u BRELWICK_STICK_NAMESPACE QT_QPA_PLATFORM=offscreen timeout 60 "$program" >"$work/hidden.log" 2>&1 || true
grep -q 'error while loading shared libraries' "$work/hidden.log" ||
    fail "the built program still starts: the computer's Qt is not hidden"
echo "hidden: $hidden library files of the computer and its Qt plugins"

# Resolution as the loader does it for the launcher's start: the program and every plugin.
for elf in "$folder/brelwick" "$folder"/plugins/*/*.so; do
    "$loader" --list --library-path "$folder/lib" "$elf" | awk '$2 == "=>" {print $3}' >"$work/resolved"
    grep -q '^not$' "$work/resolved" && fail "$(basename "$elf"): a library is not found"
    check_libraries "resolution of $(basename "$elf")" "$folder" "$work/resolved"
done

# Started in desktop sessions that ask Qt programs for a platform and a platform theme the folder does not
# carry (with X there): Wayland and qt5ct, then Wayland before X11 and the LXQt theme.
session=(QT_QPA_PLATFORM=wayland QT_QPA_PLATFORMTHEME=qt5ct)
start stick "$fat" sh "$folder/brelwick.sh"
check_libraries stick "$folder" "$work/stick.maps"
grep -qF "Program file: \"$folder/brelwick\"" "$out/stick-stick.log" ||
    fail "the program does not know its path on the stick"
stop stick

session=(QT_QPA_PLATFORM="wayland;xcb" QT_QPA_PLATFORMTHEME=lxqt)
start wizard-stick "$exfat" sh "$exfat/Brelwick/brelwick.sh"
check_libraries wizard-stick "$exfat/Brelwick" "$work/wizard-stick.maps"
grep -qF "Program file: \"$exfat/Brelwick/brelwick\"" "$out/stick-wizard-stick.log" ||
    fail "the wizard's copy does not know its path on the second stick"
stop wizard-stick

# Neither session's choice shows: no plugin was looked for in vain, and the welcome page looks as the build's
# does without them (a theme of another desktop would change its style, palette and fonts all over).
for label in stick wizard-stick; do
    ! grep -q 'qt\.qpa\.plugin' "$out/stick-$label.log" ||
        fail "$label: $(grep 'qt\.qpa\.plugin' "$out/stick-$label.log" | head -n 1)"
    differ=$(LD_LIBRARY_PATH=$folder/lib compare -metric AE "$out/stick-build.png" "$out/stick-$label.png" /dev/null 2>&1 || true)
    echo "$label: $differ pixels differ from the build's welcome page"
    case "$differ" in '' | *[!0-9]*) fail "$label: the screen pictures cannot be compared: $differ" ;; esac
    [ "$differ" -le 10000 ] || fail "$label: the welcome page does not look as the build's does ($differ pixels differ)"
done
echo "libraries of the computer in the running program: $(grep -v "^$folder/" "$work/stick.maps" |
    xargs -n1 basename | sort -u | tr '\n' ' ')"
echo "1 passed, 0 failed"
