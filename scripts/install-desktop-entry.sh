#!/usr/bin/env bash
# Installs, for the current user, a desktop entry whose id is the bundle identifier, with the
# application's icon, pointing at the built bundle.
set -euo pipefail
bundle=$(realpath "$1")
id=$2
data=${XDG_DATA_HOME:-$HOME/.local/share}
mkdir -p "$data/applications" "$data/icons/hicolor/scalable/apps"
cp "$bundle/Contents/Resources/AppIcon.svg" "$data/icons/hicolor/scalable/apps/$id.svg"
entry="$data/applications/$id.desktop"
tmp=$(mktemp "$entry.XXXXXX")
cat >"$tmp" <<ENTRY
[Desktop Entry]
Type=Application
Name=Virelle
Comment=Shows memory use in the tray and frees RAM
Exec="$bundle/Contents/MacOS/Virelle"
TryExec=$bundle/Contents/MacOS/Virelle
Icon=$id
Categories=System;Utility;Monitor;
StartupNotify=false
ENTRY
mv "$tmp" "$entry"
command -v update-desktop-database >/dev/null 2>&1 && update-desktop-database -q "$data/applications" || true
