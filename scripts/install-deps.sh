#!/usr/bin/env bash
# Installs the Debian 12 packages Virelle needs to build, run and test. Installs only what is
# missing; as root directly, otherwise through sudo.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config git
  qt6-base-dev qt6-base-dev-tools qt6-svg-dev qt6-webengine-dev libgl-dev
  libplist-dev libzip-dev zlib1g-dev libssl-dev libglib2.0-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  libxcb1-dev
  xvfb xauth dbus dbus-x11 trayer xdotool x11-utils
  fonts-dejavu-core fonts-inter fonts-jetbrains-mono
  policykit-1 desktop-file-utils xdg-utils
  at-spi2-core python3-pyatspi appstream libxml2-utils file dpkg-dev
  gdu
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
if [ "$(id -u)" -eq 0 ]; then
  run=()
elif command -v sudo >/dev/null 2>&1; then
  run=(sudo)
else
  echo "These packages are missing and neither root nor sudo is available: ${missing[*]}" >&2
  exit 1
fi
export DEBIAN_FRONTEND=noninteractive
"${run[@]}" apt-get update -q
"${run[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
