#!/usr/bin/env bash
# Installs the polkit action of the root loop and its launcher from a built bundle, so that the
# administrator prompt names Virelle:
#   install-polkit-action.sh BUNDLE BUNDLE_ID
# Needs root: runs as root directly, or through sudo when it needs no password. Otherwise, or
# when anything fails, it says so and leaves the system as it was; the application then uses
# pkexec's generic prompt. Never fails the caller.
set -uo pipefail

bundle=$1
id=$2
if [[ ! $id =~ ^[A-Za-z0-9][A-Za-z0-9.-]*$ ]]; then
    echo "install-polkit-action: unusable bundle identifier: $id" >&2
    exit 0
fi
vendor=${id,,}
policy="$bundle/Contents/Resources/$vendor.policy"
launcher="$bundle/Contents/Resources/Scripts/root-loop.sh"
policy_target="/usr/share/polkit-1/actions/$vendor.policy"
launcher_target="/usr/local/libexec/$vendor/root-loop"

if [[ ! -f $policy || ! -f $launcher ]]; then
    echo "install-polkit-action: $bundle has no polkit action to install" >&2
    exit 0
fi
if cmp -s "$policy" "$policy_target" && cmp -s "$launcher" "$launcher_target"; then
    exit 0
fi
if [[ ! -d /usr/share/polkit-1/actions ]]; then
    echo "install-polkit-action: polkit is not installed; the administrator prompt stays generic" >&2
    exit 0
fi

if (($(id -u) == 0)); then
    run=()
elif command -v sudo >/dev/null 2>&1 && sudo -n true 2>/dev/null; then
    run=(sudo -n)
else
    echo "install-polkit-action: needs root (or sudo without a password prompt); to name Virelle in the" \
        "administrator prompt, run: sudo $0 '$bundle' '$id'" >&2
    exit 0
fi

if "${run[@]}" install -d -o root -g root -m 0755 "${launcher_target%/*}" \
    && "${run[@]}" install -o root -g root -m 0755 "$launcher" "$launcher_target" \
    && "${run[@]}" install -D -o root -g root -m 0644 "$policy" "$policy_target"; then
    echo "Installed the polkit action $vendor.root-loop"
else
    echo "install-polkit-action: could not install the polkit action; the administrator prompt stays generic" >&2
fi
exit 0
