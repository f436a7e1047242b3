#!/bin/bash
# Runs a command as a normal user inside the systemd user manager (user@1000.service) of a small
# Debian 12 guest booted with QEMU: kernel 6.1, unified control-group hierarchy, the memory
# controller delegated to the user. For the free-up's kernel path on hosts whose own kernel mounts
# the version 1 memory controller.
#
#   cgroup2-guest.sh [--root] [--] COMMAND [ARGS...]   boot, run COMMAND, power off; its status
#   cgroup2-guest.sh build                             only build the cached image
#   cgroup2-guest.sh start | exec [--root] CMD... | stop   keep one guest up and send it commands
#
# Environment:
#   GUEST_DIR      image and kernel cache (default /var/tmp/virelle-cgroup2-guest)
#   GUEST_SHARE    host folder shared read-only into the guest at the same path (default: $PWD)
#   GUEST_MEM      guest memory in MiB (default 2560)    GUEST_CPUS (default 4)
#   GUEST_TIMEOUT  seconds a command may take (default 1800)
#   GUEST_BOOT_TIMEOUT  seconds the boot may take (default 300)
#   GUEST_ACCEL    kvm | tcg (default: kvm where it boots a stock kernel, else tcg)
#   GUEST_OUT      folder that receives the files the command left in /guest/out
# Inside: the command runs as "vuser" (uid 1000) in user@1000.service/app.slice/run-*.service,
# working folder = the share; "other" (uid 1001) has a running manager too (linger). --root runs
# it as root outside any user manager. The guest has no network.
# Exit status: the command's; 77 when no guest can be had here (no QEMU, no image and no way to
# build it, a boot that does not finish), with the reason on standard error; 124 when the command
# outlives GUEST_TIMEOUT; 125 on any other setup failure.
set -uo pipefail

DIR=${GUEST_DIR:-/var/tmp/virelle-cgroup2-guest}
SHARE=$(realpath "${GUEST_SHARE:-$PWD}")
MEM=${GUEST_MEM:-2560}
CPUS=${GUEST_CPUS:-4}
TIMEOUT=${GUEST_TIMEOUT:-1800}
# Bump to rebuild every cached image.
IMAGE_VERSION=1
PKGS="systemd,systemd-sysv,dbus,dbus-user-session,libpam-systemd,udev,kmod,linux-image-amd64,initramfs-tools,sudo,procps,util-linux,psmisc,libqt6widgets6,libqt6gui6,libqt6svg6,libqt6dbus6,libqt6network6,libqt6core6,libqt6test6,qt6-qpa-plugins,libssl3,libzip4,libplist3,libglib2.0-0,libxcb1,libxcb-cursor0,libbenchmark1debian,fonts-dejavu-core"

die() { echo "cgroup2-guest: $*" >&2; exit 125; }
skip() { echo "cgroup2-guest: no guest here: $*" >&2; exit 77; }
log() { echo "cgroup2-guest: $*" >&2; }

# A /dev/kvm served only by kvm_pvm boots PVM guest kernels only: a stock kernel hangs there, so
# such hosts (and hosts without /dev/kvm) emulate.
pick_accel() {
    ACCEL=${GUEST_ACCEL:-auto}
    [ "$ACCEL" != auto ] && return 0
    ACCEL=tcg
    if [ -c /dev/kvm ] && [ -r /dev/kvm ] && [ -w /dev/kvm ]; then
        if ! { [ -d /sys/module/kvm_pvm ] && ! [ -d /sys/module/kvm_amd ] && ! [ -d /sys/module/kvm_intel ]; }; then
            ACCEL=kvm
        fi
    fi
    [ "$ACCEL" = tcg ] && log "no KVM for a stock kernel here: software emulation (slow)"
    return 0
}

image_ready() { [ -f "$DIR/root.img" ] && [ "$(cat "$DIR/version" 2>/dev/null)" = "$IMAGE_VERSION" ]; }

install_tools() {
    local missing=()
    command -v qemu-system-x86_64 >/dev/null || missing+=(qemu-system-x86)
    image_ready || {
        command -v mmdebstrap >/dev/null || missing+=(mmdebstrap)
        command -v mkfs.ext4 >/dev/null || missing+=(e2fsprogs)
    }
    [ ${#missing[@]} -eq 0 ] && return 0
    [ "$(id -u)" -eq 0 ] || skip "${missing[*]} missing and not root to install them"
    log "installing ${missing[*]}"
    export DEBIAN_FRONTEND=noninteractive
    local apt=(apt-get -o DPkg::Lock::Timeout=600)
    "${apt[@]}" install -y -qq --no-install-recommends "${missing[@]}" >/dev/null 2>&1 ||
        { "${apt[@]}" update -qq >/dev/null 2>&1 &&
          "${apt[@]}" install -y -qq --no-install-recommends "${missing[@]}" >/dev/null 2>&1; } ||
        skip "apt-get install ${missing[*]} failed"
}

# The guest's side: mounts the two shares, waits for both user managers, then runs the jobs that
# appear in /guest/q.
agent_script() {
    cat <<'EOF'
#!/bin/bash
mkdir -p /guest
mount -t 9p -o trans=virtio,version=9p2000.L,msize=524288,cache=none guestctl /guest || exit 1
SHARE=$(cat /guest/share-path)
mkdir -p "$SHARE"
mount -t 9p -o trans=virtio,version=9p2000.L,msize=524288,ro guestshare "$SHARE"
for u in 1000 1001; do
    for i in $(seq 1 300); do systemctl is-active -q user@$u.service && break; sleep 0.1; done
done
cut -d' ' -f1 /proc/uptime > /guest/ready
run_job() { # $1 = job id
    local id=$1 q=/guest/q mode
    mode=$(cat "$q/$id.mode" 2>/dev/null || echo user)
    if [ "$mode" = root ]; then
        (cd "$SHARE" && /bin/bash "$q/$id.job") </dev/null >"$q/$id.out" 2>&1
    else
        systemd-run --machine=vuser@.host --user --wait --pipe --quiet --collect \
            --working-directory="$SHARE" -- /bin/bash "$q/$id.job" </dev/null >"$q/$id.out" 2>&1
    fi
    echo $? > "$q/$id.rc.tmp"; mv "$q/$id.rc.tmp" "$q/$id.rc"
}
while :; do
    for j in /guest/q/*.job; do
        [ -e "$j" ] || continue
        id=$(basename "$j" .job)
        [ -e "/guest/q/$id.rc" ] || [ -e "/guest/q/$id.taken" ] && continue
        : > "/guest/q/$id.taken"
        run_job "$id" &
    done
    if [ -e /guest/poweroff ]; then sync; systemctl poweroff --force --force; fi
    sleep 0.1
done
EOF
}

configure_root() {
    local r=$1
    echo cgroup2guest > "$r/etc/hostname"
    printf '127.0.0.1 localhost\n127.0.1.1 cgroup2guest\n' > "$r/etc/hosts"
    echo '/dev/vda / ext4 defaults,noatime 0 1' > "$r/etc/fstab"
    chroot "$r" useradd -m -u 1000 -s /bin/bash vuser
    chroot "$r" useradd -m -u 1001 -s /bin/bash other
    mkdir -p "$r/var/lib/systemd/linger"
    touch "$r/var/lib/systemd/linger/vuser" "$r/var/lib/systemd/linger/other"
    echo 'vuser ALL=(ALL) NOPASSWD: ALL' > "$r/etc/sudoers.d/vuser"; chmod 440 "$r/etc/sudoers.d/vuser"
    chroot "$r" passwd -d root >/dev/null
    agent_script > "$r/usr/local/sbin/guest-agent"; chmod 755 "$r/usr/local/sbin/guest-agent"
    cat > "$r/etc/systemd/system/guest-agent.service" <<'EOF'
[Unit]
Description=command agent of the test guest
After=systemd-user-sessions.service user@1000.service user@1001.service
[Service]
ExecStart=/usr/local/sbin/guest-agent
[Install]
WantedBy=multi-user.target
EOF
    chroot "$r" systemctl enable guest-agent.service >/dev/null 2>&1
    for u in getty@tty1.service serial-getty@ttyS0.service apt-daily.timer apt-daily-upgrade.timer \
             e2scrub_all.timer e2scrub_reap.service fstrim.timer man-db.timer dpkg-db-backup.timer \
             systemd-timesyncd.service; do
        chroot "$r" systemctl mask "$u" >/dev/null 2>&1
    done
    mkdir -p "$r/etc/systemd/system.conf.d"
    printf '[Manager]\nShowStatus=no\nDefaultTimeoutStopSec=5s\n' > "$r/etc/systemd/system.conf.d/guest.conf"
}

build_image() {
    image_ready && return 0
    [ "$(id -u)" -eq 0 ] || skip "no image in $DIR and not root to build it"
    mkdir -p "$DIR"
    # Two runs at once build one image.
    exec 9>"$DIR/build.lock"
    flock 9
    image_ready && { exec 9>&-; return 0; }
    install_tools
    local t0=$SECONDS root="$DIR/rootfs.tmp"
    log "building the guest image in $DIR (first run only; a few minutes)"
    rm -rf "$root"
    # The machine's own archive: Debian 12 writes either form of the sources list.
    local sources=${GUEST_APT_SOURCES:-}
    if [ -z "$sources" ]; then
        if [ -s /etc/apt/sources.list.d/debian.sources ]; then
            sources=/etc/apt/sources.list.d/debian.sources
        elif grep -qs '^deb ' /etc/apt/sources.list; then
            sources=/etc/apt/sources.list
        else
            sources=http://deb.debian.org/debian
        fi
    fi
    # Its hooks write to a descriptor it picks above the open ones, and dash takes one digit only:
    # the descriptors a test runner leaves open are closed for it (the lock stays held by fd 9).
    (
        for fd in $(ls /proc/$BASHPID/fd); do [ "$fd" -gt 2 ] && eval "exec $fd>&-"; done
        exec mmdebstrap --variant=apt --include="$PKGS" \
            --dpkgopt='path-exclude=/usr/share/doc/*' --dpkgopt='path-exclude=/usr/share/man/*' \
            --dpkgopt='path-exclude=/usr/share/locale/*' \
            bookworm "$root" "$sources"
    ) >"$DIR/mmdebstrap.log" 2>&1 || {
        rm -rf "$root"
        grep -qE "Could not resolve|Temporary failure resolving|Failed to fetch|Unable to connect" "$DIR/mmdebstrap.log" &&
            skip "no package archive reachable to build the image, see $DIR/mmdebstrap.log"
        die "mmdebstrap failed, see $DIR/mmdebstrap.log"
    }
    configure_root "$root" || die "configuring the image failed"
    cp "$(ls "$root"/boot/vmlinuz-* | sort -V | tail -1)" "$DIR/vmlinuz"
    cp "$(ls "$root"/boot/initrd.img-* | sort -V | tail -1)" "$DIR/initrd.img"
    rm -f "$DIR/root.img"
    mkfs.ext4 -q -F -L guestroot -d "$root" "$DIR/root.img" 8G >/dev/null || die "mkfs.ext4 failed"
    rm -rf "$root"
    echo "$IMAGE_VERSION" > "$DIR/version"
    exec 9>&-
    log "image built in $((SECONDS - t0)) s"
}

boot() { # $1 = run folder; starts qemu in the background, sets QEMU_PID
    local run=$1
    mkdir -p "$run/q" "$run/out"; chmod 755 "$run" "$run/q"; chmod 1777 "$run/out"
    echo "$SHARE" > "$run/share-path"
    local accel="-machine q35,accel=kvm -cpu host"
    [ "$ACCEL" = tcg ] && accel="-machine q35 -accel tcg,thread=multi,tb-size=512 -cpu max"
    local t0=$SECONDS
    qemu-system-x86_64 $accel -m "$MEM" -smp "$CPUS" \
        -display none -monitor none -serial "file:$run/console.log" -nic none -no-reboot -snapshot \
        -kernel "$DIR/vmlinuz" -initrd "$DIR/initrd.img" \
        -append "root=/dev/vda rw console=ttyS0 quiet loglevel=3" \
        -drive "file=$DIR/root.img,if=virtio,format=raw" \
        -virtfs "local,path=$run,mount_tag=guestctl,security_model=none,id=ctl" \
        -virtfs "local,path=$SHARE,mount_tag=guestshare,security_model=none,id=share,readonly=on" \
        </dev/null >"$run/qemu.log" 2>&1 &
    QEMU_PID=$!
    echo "$QEMU_PID" > "$run/qemu.pid"
    local i limit=${GUEST_BOOT_TIMEOUT:-300}
    for i in $(seq 1 $((10 * limit))); do
        [ -e "$run/ready" ] && { log "guest up in $((SECONDS - t0)) s ($ACCEL)"; return 0; }
        kill -0 "$QEMU_PID" 2>/dev/null || { cat "$run/qemu.log" >&2; skip "qemu ended during the boot"; }
        sleep 0.1
    done
    kill "$QEMU_PID"
    skip "the guest did not come up within $limit s (see $run/console.log)"
}

submit() { # $1 = run folder, $2 = mode, rest = command; streams its output, returns its status
    local run=$1 mode=$2; shift 2
    local id; id=$(date +%s%N)
    { echo 'cd "$(cat /guest/share-path)" 2>/dev/null; export GUEST_OUT=/guest/out'; printf '%q ' "$@"; echo; } > "$run/q/$id.tmp"
    echo "$mode" > "$run/q/$id.mode"
    mv "$run/q/$id.tmp" "$run/q/$id.job"
    local deadline=$((SECONDS + TIMEOUT))
    while [ ! -e "$run/q/$id.out" ]; do sleep 0.1; [ $SECONDS -gt $deadline ] && return 124; done
    tail -n +1 -f "$run/q/$id.out" &
    local tailpid=$!
    while [ ! -e "$run/q/$id.rc" ]; do
        sleep 0.1
        if [ $SECONDS -gt $deadline ] || ! kill -0 "$(cat "$run/qemu.pid")" 2>/dev/null; then
            kill $tailpid 2>/dev/null; wait $tailpid 2>/dev/null; log "timed out or guest gone"; return 124
        fi
    done
    sleep 0.2; kill $tailpid 2>/dev/null; wait $tailpid 2>/dev/null
    return "$(cat "$run/q/$id.rc")"
}

[ "${BASH_SOURCE[0]}" = "$0" ] || return 0
mode=user
case "${1:-}" in
build) build_image; exit $? ;;
start)
    build_image; install_tools; pick_accel
    run="$DIR/live"; [ -e "$run/qemu.pid" ] && kill -0 "$(cat "$run/qemu.pid")" 2>/dev/null && die "already running"
    rm -rf "$run"; mkdir -p "$run"
    boot "$run"; exit 0 ;;
exec)
    shift; [ "${1:-}" = --root ] && { mode=root; shift; }; [ "${1:-}" = -- ] && shift
    run="$DIR/live"; [ -e "$run/ready" ] || die "no running guest (start one first)"
    submit "$run" "$mode" "$@"; exit $? ;;
stop)
    run="$DIR/live"; [ -e "$run/qemu.pid" ] || exit 0
    touch "$run/poweroff"; pid=$(cat "$run/qemu.pid")
    for i in $(seq 1 100); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
    kill "$pid" 2>/dev/null; rm -f "$run/qemu.pid"; exit 0 ;;
esac
[ "${1:-}" = --root ] && { mode=root; shift; }
[ "${1:-}" = -- ] && shift
[ $# -gt 0 ] || { sed -n '2,24p' "$0"; exit 125; }
build_image
install_tools
pick_accel
mkdir -p "$DIR" 2>/dev/null
run=$(mktemp -d "${DIR}/run.XXXXXX" 2>/dev/null || mktemp -d "${TMPDIR:-/tmp}/cgroup2-guest.XXXXXX")
trap 'touch "$run/poweroff" 2>/dev/null; sleep 1; [ -n "${QEMU_PID:-}" ] && kill "$QEMU_PID" 2>/dev/null; wait 2>/dev/null; [ -n "${GUEST_OUT:-}" ] && mkdir -p "$GUEST_OUT" && cp -a "$run/out/." "$GUEST_OUT/"; rm -rf "$run"' EXIT
boot "$run"
submit "$run" "$mode" "$@"
exit $?
