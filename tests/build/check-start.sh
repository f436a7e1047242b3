#!/usr/bin/env bash
# Starts an installed program as a new user would, on a session bus of its own and offscreen, and
# checks that it claims its bus name, keeps running and makes no offer to move itself:
#   check-start.sh PROGRAM BUNDLE_ID WORK_DIR
# The program's output is left in WORK_DIR/run.log.
set -euo pipefail
program=$1
id=$2
work=$3
home="$work/home"
mkdir -p "$home"
cat >"$work/start.sh" <<'SCRIPT'
"$1" &
pid=$!
for _ in $(seq 1 300); do
    if dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
        org.freedesktop.DBus.NameHasOwner "string:$2" 2>/dev/null | grep -q "boolean true"; then
        sleep 1
        kill -0 "$pid" 2>/dev/null && { echo running; kill "$pid"; wait "$pid"; exit 0; }
    fi
    kill -0 "$pid" 2>/dev/null || exit 1
    sleep 0.1
done
kill "$pid"
exit 1
SCRIPT
# A bus of its own that starts no desktop portal, whose back-ends would outlive the bus.
bus_config=$("$(dirname "$0")/../support/test-session-bus.sh" "$work/bus")
# A new user's first start: an installed program makes no offer to move itself, which would wait
# for an answer before the name is claimed.
if ! HOME=$home XDG_CONFIG_HOME=$home/.config XDG_DATA_HOME=$home/.local/share XDG_CACHE_HOME=$home/.cache \
    XDG_STATE_HOME=$home/.local/state QT_QPA_PLATFORM=offscreen \
    timeout 60 dbus-run-session --config-file="$bus_config" -- bash "$work/start.sh" "$program" "$id" >"$work/run.log" 2>&1; then
    cat "$work/run.log" >&2
    echo "FAIL: $program did not start and claim its name" >&2
    exit 1
fi
if grep -q "offering to copy" "$work/run.log"; then
    cat "$work/run.log" >&2
    echo "FAIL: $program offered to move itself" >&2
    exit 1
fi
