#!/usr/bin/env bash
# Makes the Debian package from the built tree and checks it: files under /usr, the entry
# naming /usr, no polkit action or root helper, stripped programs, and dependencies taken from
# the linked libraries.
#   check-package.sh BUILD_DIR BUNDLE_ID
set -euo pipefail
build=$1
id=$2
# A Debian package needs Debian's tools: without dpkg the check cannot run (77: skipped); with it,
# a missing dpkg-dev or file is a set-up fault (scripts/install-deps.sh installs them).
command -v dpkg-deb >/dev/null || { echo "SKIP: no dpkg here, so no Debian package"; exit 77; }
for tool in dpkg-shlibdeps:dpkg-dev file:file; do
    command -v "${tool%%:*}" >/dev/null \
        || { echo "FAIL: ${tool%%:*} is missing: scripts/install-deps.sh installs ${tool#*:}" >&2; exit 1; }
done
work=$(mktemp -d "${TMPDIR:-/tmp}/virelle-package-XXXXXX")
trap 'rm -rf "$work"' EXIT
failures=0
fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}
cpack --config "$build/CPackConfig.cmake" -G DEB -B "$work/out" >"$work/cpack.log" 2>&1 \
    || { cat "$work/cpack.log" >&2; exit 1; }
deb=$(ls "$work"/out/*.deb)
depends=$(dpkg-deb -f "$deb" Depends)
for lib in libqt6core6 libqt6widgets6 libglib2.0-0 libplist3 libzip4 libc6; do
    [[ $depends == *"$lib "* || $depends == *"$lib," || $depends == *"$lib" ]] || fail "Depends lacks $lib: $depends"
done
dpkg-deb -x "$deb" "$work/root"
root="$work/root/usr"
for f in bin/virelle lib/virelle/Virelle.app/Contents/MacOS/Virelle \
    lib/virelle/Virelle.app/Contents/Library/LoginItems/VirelleLauncher.app/Contents/MacOS/VirelleLauncher \
    share/applications/$id.desktop share/metainfo/$id.metainfo.xml share/icons/hicolor/scalable/apps/$id.svg \
    share/icons/hicolor/48x48/apps/$id.png; do
    [[ -e $root/$f || -L $root/$f ]] || fail "the package lacks /usr/$f"
done
grep -qx 'Exec=/usr/bin/virelle' "$root/share/applications/$id.desktop" || fail "the entry does not start /usr/bin/virelle"
[[ ! -e $root/share/polkit-1 && ! -e $root/libexec ]] || fail "the package carries a polkit action or a root helper"
if [[ -e $build/Virelle.app/Contents/PlugIns/libVirelleWebEngine.so ]]; then
    [[ -e $root/lib/virelle/Virelle.app/Contents/PlugIns/libVirelleWebEngine.so ]] || fail "the package lacks the web engine"
    [[ $depends == *libqt6webenginewidgets6* ]] || fail "Depends lacks the web engine's libraries: $depends"
fi
for p in "$root/lib/virelle/Virelle.app/Contents/MacOS/Virelle" \
    "$root/lib/virelle/Virelle.app/Contents/Library/LoginItems/VirelleLauncher.app/Contents/MacOS/VirelleLauncher"; do
    file "$p" | grep -q ", stripped" || fail "$p is not stripped"
done
((failures == 0)) && echo "package checks passed"
exit $((failures > 0))
