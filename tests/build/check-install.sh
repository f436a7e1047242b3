#!/usr/bin/env bash
# Installs the built tree into a temporary prefix (and once more with DESTDIR) and checks what
# landed, file by file, with the desktop's own validators:
#   check-install.sh BUILD_DIR BUNDLE_ID
set -euo pipefail
build=$1
id=$2
# Where scripts/install-deps.sh applies (Debian) a missing validator is a set-up fault; elsewhere
# the checks cannot run (77: skipped).
for tool in desktop-file-validate:desktop-file-utils appstreamcli:appstream xmllint:libxml2-utils file:file \
    dbus-run-session:dbus dbus-send:dbus; do
    if ! command -v "${tool%%:*}" >/dev/null; then
        [[ -e /etc/debian_version ]] || { echo "SKIP: ${tool%%:*} is missing"; exit 77; }
        echo "FAIL: ${tool%%:*} is missing: scripts/install-deps.sh installs ${tool#*:}" >&2
        exit 1
    fi
done
work=$(mktemp -d "${TMPDIR:-/tmp}/virelle-install-XXXXXX")
cleanup() { rm -rf "$work"; }
trap cleanup EXIT
failures=0
fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}
need() { [[ -e $1 ]] || fail "missing $1"; }

prefix="$work/prefix with space"
cmake --install "$build" --prefix "$prefix" >"$work/install.log" || { cat "$work/install.log" >&2; exit 1; }

app="$prefix/lib/virelle/Virelle.app"
for f in Contents/Info.plist Contents/MacOS/Virelle Contents/Resources/AppIcon.svg \
    Contents/Library/LoginItems/VirelleLauncher.app/Contents/Info.plist \
    Contents/Library/LoginItems/VirelleLauncher.app/Contents/MacOS/VirelleLauncher; do
    need "$app/$f"
done
[[ -x $app/Contents/MacOS/Virelle ]] || fail "the program is not executable"
# The web engine module, when the build has one, where the web view loads it from, and the web
# host beside it that runs the pages.
if [[ -e $build/Virelle.app/Contents/PlugIns/libVirelleWebEngine.so ]]; then
    need "$app/Contents/PlugIns/libVirelleWebEngine.so"
    need "$app/Contents/PlugIns/VirelleWebHost"
    [[ -x $app/Contents/PlugIns/VirelleWebHost ]] || fail "the web host is not executable"
fi
[[ -L $prefix/bin/virelle && $(realpath "$prefix/bin/virelle") == "$(realpath "$app/Contents/MacOS/Virelle")" ]] \
    || fail "bin/virelle does not lead to the bundle's program"

# The desktop entry.
entry="$prefix/share/applications/$id.desktop"
need "$entry"
desktop-file-validate "$entry" || fail "desktop-file-validate refused $entry"
key() { sed -n "s/^$1=//p" "$entry"; }
[[ $(key Exec) == "\"$prefix/bin/virelle\"" ]] || fail "Exec is $(key Exec)"
[[ $(key TryExec) == "$prefix/bin/virelle" ]] || fail "TryExec is $(key TryExec)"
[[ $(key Icon) == "$id" ]] || fail "Icon is $(key Icon)"
[[ $(key StartupWMClass) == "$id" ]] || fail "StartupWMClass is $(key StartupWMClass)"
main=0
for c in $(key Categories | tr ';' ' '); do
    case $c in AudioVideo | Audio | Video | Development | Education | Game | Graphics | Network | Office | Science | Settings | System | Utility) main=$((main + 1)) ;; esac
done
((main == 1)) || fail "$main main categories in $(key Categories)"

# The icon: SVG and PNG sizes of the stated size.
need "$prefix/share/icons/hicolor/scalable/apps/$id.svg"
for s in 16 24 32 48 64 128 256; do
    png="$prefix/share/icons/hicolor/${s}x${s}/apps/$id.png"
    need "$png"
    [[ -f $png ]] && { file "$png" | grep -q "PNG image data, $s x $s," || fail "$png is not $s x $s"; }
done

# AppStream.
meta="$prefix/share/metainfo/$id.metainfo.xml"
need "$meta"
appstreamcli validate --no-net --pedantic "$meta" >"$work/appstream.log" 2>&1 \
    || { cat "$work/appstream.log" >&2; fail "appstreamcli validate refused $meta"; }

# No polkit action and no root helper: nothing of the program runs as root on its own.
[[ ! -e $prefix/share/polkit-1 ]] || fail "the install carries a polkit action: $(ls -R "$prefix/share/polkit-1")"
[[ ! -e $prefix/libexec ]] || fail "the install carries a root helper: $(ls -R "$prefix/libexec")"

# The installed program answers and starts from the prefix.
version=$(env -u DISPLAY -u WAYLAND_DISPLAY "$prefix/bin/virelle" --version) || fail "--version failed"
[[ $version == "Virelle "* ]] || fail "--version said: $version"
"$(dirname "$0")/check-start.sh" "$prefix/bin/virelle" "$id" "$work" || fail "the installed program did not start"

# DESTDIR: files land below it, and what they name is the prefix alone.
DESTDIR="$work/stage" cmake --install "$build" --prefix /usr >"$work/install-destdir.log" \
    || { cat "$work/install-destdir.log" >&2; exit 1; }
staged="$work/stage/usr"
need "$staged/lib/virelle/Virelle.app/Contents/MacOS/Virelle"
[[ $(sed -n 's/^Exec=//p' "$staged/share/applications/$id.desktop") == "/usr/bin/virelle" ]] \
    || fail "the staged entry does not start /usr/bin/virelle"
[[ $(readlink "$staged/bin/virelle") == ../lib/virelle/Virelle.app/Contents/MacOS/Virelle ]] \
    || fail "the staged link is $(readlink "$staged/bin/virelle")"

# A prefix an Exec key cannot carry is refused with a reason.
if cmake --install "$build" --prefix "$work/100% sure" >"$work/install-percent.log" 2>&1; then
    fail "a prefix with % was installed"
fi
grep -q '"%"' "$work/install-percent.log" || { cat "$work/install-percent.log" >&2; fail "no reason given for %"; }

((failures == 0)) && echo "install checks passed"
exit $((failures > 0))
