#!/usr/bin/env bash
# Runs the test suite on a private desktop: its own Xvfb display, a private 0700
# XDG_RUNTIME_DIR and a session bus of its own, so tests never touch the user's desktop.
set -euo pipefail
build_dir=${1:-build}
shift || true

runtime=$(mktemp -d "${TMPDIR:-/tmp}/virelle-test-XXXXXX")
chmod 700 "$runtime"
xvfb_pid=
cleanup() {
  exec 3>&- 2>/dev/null || true
  if [ -n "$xvfb_pid" ]; then
    kill "$xvfb_pid" 2>/dev/null || true
    wait "$xvfb_pid" 2>/dev/null || true
  fi
  rm -rf "$runtime"
}
trap cleanup EXIT

exec 3<> "$runtime/display"
Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp -noreset >"$runtime/xvfb.log" 2>&1 &
xvfb_pid=$!
for _ in $(seq 1 100); do
  display=$(head -n1 "$runtime/display" 2>/dev/null || true)
  [ -n "$display" ] && break
  sleep 0.1
done
if [ -z "${display:-}" ]; then
  echo "Xvfb did not start:" >&2
  cat "$runtime/xvfb.log" >&2
  exit 1
fi

export DISPLAY=":$display"
export XDG_RUNTIME_DIR="$runtime"
# Tests keep their settings, caches and logs away from the user's own.
export XDG_CONFIG_HOME="$runtime/config" XDG_DATA_HOME="$runtime/data"
export XDG_CACHE_HOME="$runtime/cache" XDG_STATE_HOME="$runtime/state"
mkdir -p "$XDG_CONFIG_HOME" "$XDG_DATA_HOME" "$XDG_CACHE_HOME" "$XDG_STATE_HOME"
unset QT_QPA_PLATFORM
# The tests' bus starts no desktop portal: tests stand in for it.
bus_config=$("$(dirname "$0")/../tests/support/test-session-bus.sh" "$runtime/bus")
jobs=$(nproc 2>/dev/null || echo 4)
# Not exec: the trap must still stop Xvfb and remove the private folder.
status=0
dbus-run-session --config-file="$bus_config" -- ctest --test-dir "$build_dir" --output-on-failure -j "$jobs" "$@" || status=$?
exit $status
