#!/usr/bin/env bash
# Installs the Debian 12 packages Virelle needs to build, run and test. Installs only what is
# missing; as root directly, otherwise through sudo. With --tests also what only the tests use: QEMU
# for the cgroup v2 guest, and GNOME Shell (with its AppIndicator extension) and KDE Plasma, which
# the tour starts headless to try the program on.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config git
  qt6-base-dev qt6-base-dev-tools qt6-svg-dev qt6-webengine-dev libgl-dev
  libplist-dev libzip-dev zlib1g-dev libssl-dev libglib2.0-dev
  libgtest-dev libgmock-dev libbenchmark-dev valgrind
  libxcb1-dev
  xvfb xauth dbus dbus-x11 trayer openbox xdotool x11-utils
  fonts-dejavu-core fonts-inter fonts-jetbrains-mono
  policykit-1 desktop-file-utils xdg-utils
  at-spi2-core python3-pyatspi appstream libxml2-utils file dpkg-dev lintian
  gdu
  # localedef's sources: the tests build the comma-decimal locales they read numbers under
  locales
)
if [ "${1:-}" = --tests ]; then
  packages+=(
    # the free-up's kernel test boots a small cgroup v2 guest, built from the archive on first use
    qemu-system-x86 mmdebstrap e2fsprogs
    # the tour starts these desktops headless
    gnome-shell gnome-shell-extension-appindicator gjs xdg-desktop-portal xdg-desktop-portal-gnome
    plasma-workspace plasma-desktop kwin-x11 breeze kde-style-breeze qml-module-org-kde-kirigami2
    xdg-desktop-portal-kde
    imagemagick libglib2.0-bin
  )
fi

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
  # sudo resets the environment: the front end is handed to apt through env.
  run=(sudo env DEBIAN_FRONTEND=noninteractive)
  # Without a terminal sudo cannot ask for a password: say what to run instead of its own error.
  if ! [ -t 0 ] && ! sudo -n true 2>/dev/null; then
    echo "These packages are missing: ${missing[*]}" >&2
    echo "sudo needs a password and there is no terminal to ask on; as root, run:" >&2
    echo "  apt-get install --no-install-recommends ${missing[*]}" >&2
    exit 1
  fi
else
  echo "These packages are missing and neither root nor sudo is available: ${missing[*]}" >&2
  echo "As root, run: apt-get install --no-install-recommends ${missing[*]}" >&2
  exit 1
fi
export DEBIAN_FRONTEND=noninteractive
# Another apt (an unattended upgrade, a second set-up) may hold the package locks: wait for it
# rather than fail. apt-get waits for the dpkg lock itself; the package lists' lock it does not
# wait for, so the update is tried again until the time-out.
lock_timeout=${VIRELLE_APT_LOCK_TIMEOUT:-900}
apt_get() { "${run[@]}" apt-get -o DPkg::Lock::Timeout="$lock_timeout" "$@"; }

update_lists() {
  local deadline=$((SECONDS + lock_timeout)) told="" log status
  log=$(mktemp)
  while :; do
    status=0
    apt_get update -q 2>"$log" || status=$?
    if [ "$status" -eq 0 ] || ! grep -q "Could not get lock" "$log" || [ "$SECONDS" -ge "$deadline" ]; then
      cat "$log" >&2
      rm -f "$log"
      return "$status"
    fi
    if [ -z "$told" ]; then
      echo "Another package manager holds the apt lock; waiting up to ${lock_timeout}s for it to finish..." >&2
      told=1
    fi
    sleep 3
  done
}

update_lists
echo "Installing (waits up to ${lock_timeout}s for another package manager to finish)"
apt_get install -y -q --no-install-recommends "${missing[@]}"
