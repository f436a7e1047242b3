#!/bin/bash
# Boots the cgroup v2 test guest and presses the free-up in it, as the user of four desktops:
#   manager, no swap        programs in user@1000.service (GNOME, Plasma): the reclaim path
#   read-only, no swap      memory.reclaim not writable: the fill
#   manager, zram           the same with compressed swap
#   session, zram           programs in a login session's scope (a PAM login with pam_systemd)
# with a second user's file cache present throughout.
#   run-free-up-in-guest.sh TEST_BINARY BUILD_DIR
# Exit 77 (skipped) when no guest can be booted here, with the reason; otherwise 0 when every
# layout passed.
set -uo pipefail
bin=$1
build=$2
guest=${CGROUP2_GUEST:-$(dirname "$(realpath "$0")")/../../scripts/cgroup2-guest.sh}
export GUEST_SHARE=$build
export GUEST_MEM=${GUEST_MEM:-1792} GUEST_CPUS=${GUEST_CPUS:-4} GUEST_TIMEOUT=${GUEST_TIMEOUT:-900}

# Runs as root inside the guest; $1 = the test binary.
read -r -d '' inside <<'EOF'
bin=$1
# The build tree is shared at its own path: the guest's folders above it must let the user
# through (a checkout under /root, say; the guest runs on a snapshot of its image).
d=$(dirname "$bin")
while [ "$d" != / ]; do chmod o+x "$d" 2>/dev/null; d=$(dirname "$d"); done
other=/var/tmp/other-user-cache
failed=()
as_other() { systemd-run --machine=other@.host --user --quiet "$@"; }
as_user() { systemd-run --machine=vuser@.host --user --wait --pipe --quiet --collect "$@"; }
settle() { # a ten-second pressure average left by the case before would stop a fill at once
    for _ in $(seq 1 60); do
        awk '/^some/ { split($2, a, "="); exit !(a[2] < 1.0) }' /proc/pressure/memory && return
        sleep 0.5
    done
}
other_cache_in() { # what the unit prints goes to the journal: nothing of the file
    as_other --wait -- /bin/sh -c "cat $other >/dev/null"
    sync
}
at() { echo "=== $(cut -d' ' -f1 /proc/uptime) s: $*"; }
report() { # $1 = case, $2 = status
    if [ "$2" -eq 0 ]; then at "$1: passed"; else at "$1: FAILED ($2)"; failed+=("$1"); fi
}
words="VIRELLE_KERNEL_FREE_UP=1 VIRELLE_OTHER_FILE=$other"

# The second user: a file of theirs in the page cache, charged to their own manager's groups.
as_other --unit=other-cache -- /bin/sh -c \
    "head -c 134217728 /dev/zero > $other.tmp && chmod 644 $other.tmp && mv $other.tmp $other && exec sleep infinity"
for _ in $(seq 1 600); do [ -e "$other" ] && break; sleep 0.2; done
other_cache_in
swapoff -a 2>/dev/null
at "the other user's cache is in"

run_case() { # $1 = case, $2 = path expected, $3 = layout, rest = how to start it
    local name=$1 expect=$2 layout=$3; shift 3
    at "$name"
    other_cache_in; settle
    at "$name: state settled"
    "$@" env $words VIRELLE_EXPECT_PATH=$expect VIRELLE_EXPECT_LAYOUT=$layout "$bin" --gtest_color=no
    report "$name" $?
}
in_manager() { as_user -- "$@"; }
read_only() { as_user -- /bin/bash -c 'find /sys/fs/cgroup/user.slice/user-1000.slice/user@1000.service \
    -name memory.reclaim -user 1000 -exec chmod a-w {} +; exec "$@"' read-only "$@"; }
in_session() { su -l vuser -c "$(printf '%q ' "$@")"; }

run_case "manager, no swap" reclaim manager in_manager
run_case "read-only memory.reclaim, no swap" fill manager read_only
find /sys/fs/cgroup/user.slice/user-1000.slice -name memory.reclaim -user 1000 -exec chmod u+w {} +

modprobe zram num_devices=1 && echo 1G > /sys/block/zram0/disksize && mkswap -q /dev/zram0 >/dev/null &&
    swapon -p 100 /dev/zram0 || { echo "zram could not be set up"; exit 1; }
run_case "manager, zram" reclaim manager in_manager
run_case "session, zram" "" session in_session

[ ${#failed[@]} -eq 0 ] && exit 0
echo "failed: ${failed[*]}"
exit 1
EOF

start=$SECONDS
"$guest" --root -- /bin/bash -c "$inside" inside "$bin"
status=$?
echo "cgroup2 guest run: $((SECONDS - start)) s, status $status" >&2
exit $status
