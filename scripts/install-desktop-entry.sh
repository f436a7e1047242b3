#!/usr/bin/env bash
# Installs, for the current user, a desktop entry whose id is the bundle identifier, with the
# application's icon, pointing at the built bundle.
set -euo pipefail
if [[ $# -ne 2 ]]; then
    echo "usage: $0 <bundle> <identifier>" >&2
    exit 2
fi
bundle=$(realpath -- "$1")
id=$2
# The id names files in the data folder: dot-separated words, no path characters.
if ! [[ $id =~ ^[A-Za-z0-9_-]+(\.[A-Za-z0-9_-]+)*$ ]]; then
    echo "$0: unusable identifier: $id" >&2
    exit 2
fi
# A line break would end the value and let the path add keys of its own.
if [[ $bundle == *$'\n'* || $bundle == *$'\r'* ]]; then
    echo "$0: unusable bundle path" >&2
    exit 2
fi

# A string value as desktop entries escape it: backslash, tab, a leading space.
escape_value() {
    local s=$1
    s=${s//'\'/'\\'}
    s=${s//$'\t'/'\t'}
    [[ $s == ' '* ]] && s="\\s${s:1}"
    printf '%s' "$s"
}

# One Exec argument: quoted, with \ " ` $ escaped inside the quotes and % doubled.
quote_exec_argument() {
    local s=$1
    s=${s//'\'/'\\'}
    s=${s//'"'/'\"'}
    s=${s//'`'/'\`'}
    s=${s//'$'/'\$'}
    s=${s//'%'/'%%'}
    printf '"%s"' "$s"
}

program="$bundle/Contents/MacOS/Virelle"
data=${XDG_DATA_HOME:-$HOME/.local/share}
mkdir -p -- "$data/applications" "$data/icons/hicolor/scalable/apps"
cp -- "$bundle/Contents/Resources/AppIcon.svg" "$data/icons/hicolor/scalable/apps/$id.svg"
entry="$data/applications/$id.desktop"
tmp=$(mktemp "$entry.XXXXXX")
{
    printf '[Desktop Entry]\n'
    printf 'Type=Application\n'
    printf 'Name=Virelle\n'
    printf 'Comment=Shows memory use in the tray and frees RAM\n'
    printf 'Exec=%s\n' "$(escape_value "$(quote_exec_argument "$program")")"
    printf 'TryExec=%s\n' "$(escape_value "$program")"
    printf 'Icon=%s\n' "$id"
    printf 'Categories=System;Utility;Monitor;\n'
    printf 'StartupNotify=false\n'
} >"$tmp"
chmod 0644 "$tmp"
mv -- "$tmp" "$entry"
command -v update-desktop-database >/dev/null 2>&1 && update-desktop-database -q "$data/applications" || true
