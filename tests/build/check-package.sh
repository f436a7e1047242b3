#!/usr/bin/env bash
# Makes the Debian packages from the built tree and checks them as a distribution's review would:
# lintian (pedantic, informational tags shown) with no error or warning; virelle with its files
# under /usr, its manual page, copyright and changelog, no polkit action or root helper, its
# dependencies taken from the linked libraries and none of the web engine's; virelle-web with
# the plug-in alone; Installed-Size as du gives it; and virelle alone, unpacked, starting.
#   check-package.sh BUILD_DIR BUNDLE_ID
set -euo pipefail
build=$1
id=$2
# A Debian package needs Debian's tools: without dpkg the check cannot run (77: skipped); with it,
# a missing tool is a set-up fault (scripts/install-deps.sh installs them).
command -v dpkg-deb >/dev/null || { echo "SKIP: no dpkg here, so no Debian package"; exit 77; }
for tool in dpkg-shlibdeps:dpkg-dev file:file lintian:lintian dbus-run-session:dbus; do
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
web=no
[[ -e $build/Virelle.app/Contents/PlugIns/libVirelleWebEngine.so ]] && web=yes
deb=$(ls "$work"/out/virelle_*.deb)
debs=("$deb")
if [[ $web == yes ]]; then
    web_deb=$(ls "$work"/out/virelle-web_*.deb)
    debs+=("$web_deb")
fi
[[ $(ls "$work"/out/*.deb | wc -l) == "${#debs[@]}" ]] || fail "unexpected packages: $(ls "$work"/out)"

# lintian: no error and no warning; the rest is shown (docs/packaging.md explains what is left).
status=0
lintian --pedantic --display-info --no-tag-display-limit --fail-on error,warning "${debs[@]}" \
    >"$work/lintian.log" 2>&1 || status=$?
cat "$work/lintian.log"
if ((status == 1)) || grep -q '^[EW]: ' "$work/lintian.log"; then
    fail "lintian reports errors or warnings (above)"
elif ((status != 0)); then
    fail "lintian could not check the packages (status $status)"
fi

# Installed-Size is what du says of the package's files.
for d in "${debs[@]}"; do
    name=$(dpkg-deb -f "$d" Package)
    dpkg-deb -x "$d" "$work/size-$name"
    on_disk=$(du -sk "$work/size-$name/usr" | cut -f1)
    stated=$(dpkg-deb -f "$d" Installed-Size)
    # Within 2 % for another file system's block size.
    ((stated * 100 >= on_disk * 98 && stated * 100 <= on_disk * 102)) \
        || fail "$name states Installed-Size $stated KiB, du gives $on_disk KiB"
done

depends=$(dpkg-deb -f "$deb" Depends)
for lib in libqt6core6 libqt6widgets6 libglib2.0-0 libplist3 libzip4 libc6; do
    [[ $depends == *"$lib "* || $depends == *"$lib," || $depends == *"$lib" ]] || fail "Depends lacks $lib: $depends"
done
[[ $depends != *webengine* && $depends != *virelle-web* ]] || fail "virelle depends on the web engine: $depends"
dpkg-deb -x "$deb" "$work/root"
root="$work/root/usr"
for f in bin/virelle lib/virelle/Virelle.app/Contents/MacOS/Virelle \
    lib/virelle/Virelle.app/Contents/Library/LoginItems/VirelleLauncher.app/Contents/MacOS/VirelleLauncher \
    share/applications/$id.desktop share/metainfo/$id.metainfo.xml share/icons/hicolor/scalable/apps/$id.svg \
    share/icons/hicolor/48x48/apps/$id.png \
    share/man/man1/virelle.1.gz share/doc/virelle/copyright share/doc/virelle/changelog.gz; do
    [[ -e $root/$f || -L $root/$f ]] || fail "virelle lacks /usr/$f"
done
[[ ! -e $root/lib/virelle/Virelle.app/Contents/PlugIns/libVirelleWebEngine.so ]] || fail "virelle carries the web engine"
grep -qx 'Exec=/usr/bin/virelle' "$root/share/applications/$id.desktop" || fail "the entry does not start /usr/bin/virelle"
grep -q '^Keywords=.' "$root/share/applications/$id.desktop" || fail "the entry has no Keywords"
head -1 "$root/share/doc/virelle/copyright" | grep -q '^Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' \
    || fail "the copyright file is not machine-readable"
for option in --version --help; do
    zcat "$root/share/man/man1/virelle.1.gz" | grep -q -- "${option//-/\\\\-}" || fail "the manual page lacks $option"
done
[[ $(dpkg-deb -f "$deb" Description | wc -l) -gt 2 ]] || fail "virelle has no long description"
# The faces the windows are laid out for come with the package (apt installs what it recommends).
for font in fonts-inter fonts-jetbrains-mono; do
    [[ ", $(dpkg-deb -f "$deb" Depends), $(dpkg-deb -f "$deb" Recommends)," == *", $font"[\ ,]* ]] \
        || fail "virelle neither depends on nor recommends $font"
done
[[ ! -e $root/share/polkit-1 && ! -e $root/libexec ]] || fail "the package carries a polkit action or a root helper"
for p in "$root/lib/virelle/Virelle.app/Contents/MacOS/Virelle" \
    "$root/lib/virelle/Virelle.app/Contents/Library/LoginItems/VirelleLauncher.app/Contents/MacOS/VirelleLauncher"; do
    file "$p" | grep -q ", stripped" || fail "$p is not stripped"
done

if [[ $web == yes ]]; then
    [[ $(dpkg-deb -f "$deb" Recommends) == *virelle-web* ]] || fail "virelle does not recommend virelle-web"
    web_depends=$(dpkg-deb -f "$web_deb" Depends)
    [[ $web_depends == *libqt6webenginewidgets6* ]] || fail "virelle-web lacks the web engine's libraries: $web_depends"
    [[ $web_depends == *"virelle (= $(dpkg-deb -f "$deb" Version))"* ]] || fail "virelle-web does not depend on its virelle: $web_depends"
    dpkg-deb -c "$web_deb" | awk '{print $6}' | grep -v '/$' >"$work/web-files"
    grep -q 'lib/virelle/Virelle.app/Contents/PlugIns/libVirelleWebEngine.so$' "$work/web-files" || fail "virelle-web lacks the plug-in"
    grep -q 'lib/virelle/Virelle.app/Contents/PlugIns/VirelleWebHost$' "$work/web-files" || fail "virelle-web lacks the web host"
    extra=$(grep -v -e 'PlugIns/libVirelleWebEngine.so$' -e 'PlugIns/VirelleWebHost$' -e '/usr/share/doc/virelle-web/' \
        "$work/web-files" || true)
    [[ -z $extra ]] || fail "virelle-web carries more than the plug-in and the web host: $extra"
fi

# virelle alone, as unpacked, answers and starts; a page it cannot show does not stop it.
version=$(env -u DISPLAY -u WAYLAND_DISPLAY "$root/bin/virelle" --version) || fail "--version failed"
[[ $version == "Virelle $(dpkg-deb -f "$deb" Version)" ]] || fail "--version said: $version"
"$(dirname "$0")/check-start.sh" "$root/bin/virelle" "$id" "$work" || fail "virelle alone did not start"

((failures == 0)) && echo "package checks passed"
exit $((failures > 0))
