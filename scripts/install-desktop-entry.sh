#!/usr/bin/env bash
# Installs, for the current user, a desktop entry whose id is the bundle identifier, with the
# application's icon, pointing at the built bundle. The entry is written by the build's
# virelle-desktop-entry (beside the bundle in bin/, or VIRELLE_DESKTOP_ENTRY_WRITER), the same
# code that writes the installed entry and the login item.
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
writer=${VIRELLE_DESKTOP_ENTRY_WRITER:-${bundle%/*}/bin/virelle-desktop-entry}
if [[ ! -x $writer ]]; then
    echo "$0: no desktop-entry writer at $writer (build the project first)" >&2
    exit 2
fi

program="$bundle/Contents/MacOS/Virelle"
data=${XDG_DATA_HOME:-$HOME/.local/share}
mkdir -p -- "$data/applications"
entry="$data/applications/$id.desktop"
# The writer refuses a path an Exec key cannot carry, before anything is copied.
"$writer" "$program" "$id" "$entry"
mkdir -p -- "$data/icons/hicolor/scalable/apps"
cp -- "$bundle/Contents/Resources/AppIcon.svg" "$data/icons/hicolor/scalable/apps/$id.svg"
command -v update-desktop-database >/dev/null 2>&1 && update-desktop-database -q "$data/applications" || true
