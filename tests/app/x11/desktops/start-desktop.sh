#!/usr/bin/env bash
# Starts a whole desktop session headless for the tour and keeps it up until it is sent TERM:
#   start-desktop.sh gnome|gnome-plain|plasma <first display number> <session folder>
# gnome: GNOME Shell on X11 with the AppIndicator extension; gnome-plain: the same without it;
# plasma: KDE Plasma on X11. The session runs as a throwaway user when started as root (the
# shells refuse or misbehave as root), on an Xvfb display of its own, with a private system bus
# and a session bus that the caller may join and monitor. Once the shell is up it writes
# <folder>/session.env (DISPLAY, DBUS_SESSION_BUS_ADDRESS, ...). Exit 77 with the reason in
# <folder>/skip when this machine cannot run the desktop.
set -uo pipefail

kind=$1 base=$2 dir=$3
user=virelle-tour

skip() {
  echo "$*" >"$dir/skip"
  echo "$*" >&2
  exit 77
}

if [ "${4:-}" != --inner ]; then
  mkdir -p "$dir"
  case $kind in
    gnome | gnome-plain) need=(gnome-shell gsettings Xvfb xdotool dbus-daemon) ;;
    plasma) need=(plasmashell kwin_x11 kded5 Xvfb xdotool dbus-daemon) ;;
    *) skip "unknown desktop $kind" ;;
  esac
  for tool in "${need[@]}"; do
    command -v "$tool" >/dev/null 2>&1 || skip "$tool is not installed"
  done
  [ "$kind" = gnome ] && ! [ -d /usr/share/gnome-shell/extensions/ubuntu-appindicators@ubuntu.com ] \
    && skip "gnome-shell-extension-appindicator is not installed"
  if [ "$(id -u)" -eq 0 ]; then
    if ! id "$user" >/dev/null 2>&1; then
      useradd --system --create-home --home-dir "/var/lib/$user" --shell /usr/sbin/nologin "$user" \
        || skip "cannot create the user $user"
    fi
    chown -R "$user:" "$dir"
    chmod 0755 "$dir"
    exec setpriv --reuid="$user" --regid="$user" --init-groups env -i PATH="$PATH" LANG=C.UTF-8 USER="$user" \
      LOGNAME="$user" "$0" "$kind" "$base" "$dir" --inner
  fi
fi

# From here on: the session's own user.
export HOME=$dir/home XDG_RUNTIME_DIR=$dir/run
mkdir -p "$HOME" "$XDG_RUNTIME_DIR"
chmod 0700 "$XDG_RUNTIME_DIR"
export XDG_CONFIG_HOME=$HOME/.config XDG_DATA_HOME=$HOME/.local/share XDG_CACHE_HOME=$HOME/.cache
export XDG_STATE_HOME=$HOME/.local/state
mkdir -p "$XDG_CONFIG_HOME" "$XDG_DATA_HOME" "$XDG_CACHE_HOME" "$XDG_STATE_HOME"
log=$dir/log
mkdir -p "$log"

pids=()
# The processes the bus started for the session (portals, settings, helpers) leave with it: each
# peer of the session bus is ended by its process id, then what this script started.
bus_peers() {
  [ -n "${DBUS_SESSION_BUS_ADDRESS:-}" ] || return 0
  local name pid
  for name in $(dbus-send --session --print-reply --dest=org.freedesktop.DBus / org.freedesktop.DBus.ListNames \
    2>/dev/null | awk '/string ":/ { gsub(/"/, "", $2); print $2 }'); do
    pid=$(dbus-send --session --print-reply --dest=org.freedesktop.DBus / \
      org.freedesktop.DBus.GetConnectionUnixProcessID "string:$name" 2>/dev/null | awk '/uint32/ { print $2 }')
    [ -n "$pid" ] && [ "$pid" != $$ ] && echo "$pid"
  done
}
cleanup() {
  trap - EXIT TERM INT HUP
  local all=($(bus_peers) "${pids[@]}")
  for ((i = ${#all[@]} - 1; i >= 0; i--)); do
    kill "${all[i]}" 2>/dev/null
  done
  sleep 0.5
  for pid in "${all[@]}"; do
    kill -KILL "$pid" 2>/dev/null
  done
  exit "${1:-0}"
}
trap 'cleanup $?' EXIT
trap cleanup TERM INT HUP

# The first display at or after base with no server.
n=$base
while [ -e "/tmp/.X$n-lock" ] || [ -e "/tmp/.X11-unix/X$n" ]; do
  n=$((n + 1))
  [ $n -gt $((base + 9)) ] && skip "no free X display from :$base"
done
Xvfb ":$n" -screen 0 1440x900x24 -nolisten tcp -ac >"$log/xvfb.log" 2>&1 &
pids+=($!)
export DISPLAY=:$n
for _ in $(seq 50); do
  xdpyinfo >/dev/null 2>&1 && break
  sleep 0.1
done
xdpyinfo >/dev/null 2>&1 || skip "Xvfb did not start on :$n"

# A session bus the test (root or this user) may join and watch.
cat >"$XDG_RUNTIME_DIR/session.conf" <<EOF
<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>session</type>
  <listen>unix:path=$XDG_RUNTIME_DIR/bus</listen>
  <auth>EXTERNAL</auth>
  <standard_session_servicedirs/>
  <policy context="default">
    <allow user="*"/>
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
    <allow own="*"/>
  </policy>
</busconfig>
EOF
bus_pid=$(dbus-daemon --config-file="$XDG_RUNTIME_DIR/session.conf" --fork --print-pid=1) || skip "no session bus"
pids+=("$bus_pid")
# The shell asks logind on a system bus: a private one answers nobody, which it takes calmly.
sys_pid=$(dbus-daemon --session --fork --print-pid=1 --address="unix:path=$XDG_RUNTIME_DIR/sysbus") \
  || skip "no private system bus"
pids+=("$sys_pid")
export DBUS_SESSION_BUS_ADDRESS=unix:path=$XDG_RUNTIME_DIR/bus
export DBUS_SYSTEM_BUS_ADDRESS=unix:path=$XDG_RUNTIME_DIR/sysbus
export XDG_SESSION_TYPE=x11

wait_for() { # seconds, command...
  local until=$((SECONDS + $1))
  shift
  while [ $SECONDS -lt $until ]; do
    "$@" >/dev/null 2>&1 && return 0
    sleep 0.3
  done
  return 1
}
owned() { dbus-send --session --print-reply --dest=org.freedesktop.DBus / org.freedesktop.DBus.NameHasOwner "string:$1" | grep -q true; }

case $kind in
  gnome | gnome-plain)
    export XDG_CURRENT_DESKTOP=GNOME XDG_SESSION_DESKTOP=gnome
    dbus-update-activation-environment DISPLAY XDG_CURRENT_DESKTOP XDG_SESSION_TYPE DBUS_SYSTEM_BUS_ADDRESS HOME \
      XDG_CONFIG_HOME XDG_DATA_HOME XDG_CACHE_HOME XDG_STATE_HOME XDG_RUNTIME_DIR
    if [ "$kind" = gnome ]; then
      gsettings set org.gnome.shell enabled-extensions "['ubuntu-appindicators@ubuntu.com']"
    else
      gsettings set org.gnome.shell enabled-extensions "[]"
    fi
    gsettings set org.gnome.shell welcome-dialog-last-shown-version '99'
    gnome-shell --x11 --replace --sm-disable >"$log/shell.log" 2>&1 &
    shell_pid=$!
    pids+=($!)
    wait_for 60 owned org.gnome.Shell || skip "gnome-shell did not start (see $log/shell.log)"
    # The notification server is the shell itself.
    wait_for 30 owned org.freedesktop.Notifications || skip "gnome-shell serves no notifications"
    if [ "$kind" = gnome ]; then
      wait_for 30 owned org.kde.StatusNotifierWatcher || skip "the AppIndicator extension did not load"
    fi
    if [ -x /usr/libexec/xdg-desktop-portal-gnome ]; then
      /usr/libexec/xdg-desktop-portal-gnome >"$log/portal-gnome.log" 2>&1 &
      pids+=($!)
      /usr/libexec/xdg-desktop-portal >"$log/portal.log" 2>&1 &
      pids+=($!)
    fi
    sleep 2
    # GNOME opens the overview at start.
    xdotool key Escape
    ;;
  plasma)
    export XDG_CURRENT_DESKTOP=KDE KDE_SESSION_VERSION=5 KDE_FULL_SESSION=true
    dbus-update-activation-environment DISPLAY XDG_CURRENT_DESKTOP XDG_SESSION_TYPE KDE_SESSION_VERSION \
      KDE_FULL_SESSION DBUS_SYSTEM_BUS_ADDRESS HOME XDG_CONFIG_HOME XDG_DATA_HOME XDG_CACHE_HOME XDG_STATE_HOME \
      XDG_RUNTIME_DIR
    kwin_x11 >"$log/kwin.log" 2>&1 &
    pids+=($!)
    wait_for 30 sh -c 'xprop -root _NET_SUPPORTING_WM_CHECK | grep -q "#"' || skip "kwin_x11 did not start"
    kded5 >"$log/kded.log" 2>&1 &
    pids+=($!)
    sleep 1
    plasmashell >"$log/shell.log" 2>&1 &
    shell_pid=$!
    pids+=($!)
    wait_for 60 owned org.kde.StatusNotifierWatcher || skip "plasmashell hosts no status-notifier items"
    wait_for 30 owned org.freedesktop.Notifications || skip "plasmashell serves no notifications"
    # The panel's own window reserves the bottom edge once it is laid out.
    wait_for 30 sh -c 'xprop -root _NET_WORKAREA | awk -F"[=,]" "{exit !(\$5 + 0 < 900)}"' \
      || skip "Plasma's panel never came up"
    sleep 3
    ;;
esac

{
  echo "DISPLAY=$DISPLAY"
  echo "DBUS_SESSION_BUS_ADDRESS=$DBUS_SESSION_BUS_ADDRESS"
  echo "DBUS_SYSTEM_BUS_ADDRESS=$DBUS_SYSTEM_BUS_ADDRESS"
  echo "XDG_RUNTIME_DIR=$XDG_RUNTIME_DIR"
  echo "HOME=$HOME"
  echo "XDG_CONFIG_HOME=$XDG_CONFIG_HOME"
  echo "XDG_DATA_HOME=$XDG_DATA_HOME"
  echo "XDG_CACHE_HOME=$XDG_CACHE_HOME"
  echo "XDG_STATE_HOME=$XDG_STATE_HOME"
  echo "XDG_CURRENT_DESKTOP=$XDG_CURRENT_DESKTOP"
  echo "XDG_SESSION_TYPE=$XDG_SESSION_TYPE"
  echo "SESSION_USER=$(id -un)"
} >"$dir/session.env.tmp"
mv "$dir/session.env.tmp" "$dir/session.env"

while :; do
  sleep 1 &
  wait $!
  # The session ends when its shell does.
  kill -0 "$shell_pid" 2>/dev/null || exit 0
done
