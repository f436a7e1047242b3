#!/usr/bin/env bash
# Set-up on a fresh, busy machine, with stand-ins for apt, dpkg and cmake:
# - `make -j build` configures only after the packages are installed;
# - the package install waits while another apt holds its locks, and says so.
set -euo pipefail
source_dir=$1
work=$(mktemp -d "${TMPDIR:-/tmp}/virelle-setup-XXXXXX")
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

mkdir -p "$work/bin" "$work/tree/scripts"
cp "$source_dir/Makefile" "$work/tree/"
cp "$source_dir/scripts/install-deps.sh" "$work/tree/scripts/"

# Stand-ins. Nothing is installed at first; apt-get "installs" by leaving a mark, after a while.
cat >"$work/bin/dpkg-query" <<'STUB'
#!/bin/sh
[ -e "$SETUP_WORK/installed" ] && printf 'install ok installed'
exit 0
STUB
cat >"$work/bin/apt-get" <<'STUB'
#!/bin/bash
echo "apt-get $*" >>"$SETUP_WORK/apt.log"
case " $* " in *" DPkg::Lock::Timeout="*) ;; *) echo "E: no lock time-out given" >&2; exit 100 ;; esac
if [[ " $* " == *" update "* ]]; then
  # Another apt holds the lists' lock for the first two tries.
  n=$(cat "$SETUP_WORK/update-tries" 2>/dev/null || echo 0)
  echo $((n + 1)) >"$SETUP_WORK/update-tries"
  if [ "$n" -lt 2 ]; then
    echo "E: Could not get lock /var/lib/apt/lists/lock. It is held by process 1 (apt-get)" >&2
    exit 100
  fi
  exit 0
fi
sleep 2
touch "$SETUP_WORK/installed"
STUB
cat >"$work/bin/cmake" <<'STUB'
#!/bin/sh
if [ "$1" = "-S" ]; then
  [ -e "$SETUP_WORK/installed" ] || { echo "cmake: Qt6 not found" >&2; exit 1; }
  mkdir -p build && touch build/build.ninja
fi
exit 0
STUB
cat >"$work/bin/id" <<'STUB'
#!/bin/sh
echo 0
STUB
chmod +x "$work/bin/"*

export SETUP_WORK=$work PATH="$work/bin:$PATH" VIRELLE_APT_LOCK_TIMEOUT=60
out=$(cd "$work/tree" && make -j8 build 2>&1) || fail "make -j8 build failed: $out"
[ -e "$work/tree/build/build.ninja" ] || fail "not configured: $out"
[ "$(cat "$work/update-tries")" -eq 3 ] || fail "the package lists were not tried again: $out"
grep -q "waiting" <<<"$out" || fail "no word about waiting for the lock: $out"
grep -q "DPkg::Lock::Timeout=60 install" "$work/apt.log" || fail "install does not wait for the lock"
echo "set-up waits for the packages and the apt lock"
