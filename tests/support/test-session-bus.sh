#!/usr/bin/env bash
# Writes a session bus configuration for tests into DIR and prints its path:
#   test-session-bus.sh DIR
# The bus starts what the machine's session bus would (the accessibility bus, say), except the
# desktop portal: tests stand in for it, a real one would answer for the program under test, and
# its back-ends outlive the bus.
set -euo pipefail
dir=$1
mkdir -p "$dir/services"
IFS=: read -r -a data_dirs <<<"${XDG_DATA_DIRS:-/usr/local/share:/usr/share}"
for data in "${data_dirs[@]}"; do
  for service in "$data"/dbus-1/services/*.service; do
    [ -e "$service" ] || continue
    case "$(basename "$service")" in org.freedesktop.portal.* | org.freedesktop.impl.portal.*) continue ;; esac
    [ -e "$dir/services/$(basename "$service")" ] || ln -s "$service" "$dir/services/"
  done
done
cat >"$dir/session.conf" <<CONF
<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>session</type>
  <keep_umask/>
  <listen>unix:tmpdir=$dir</listen>
  <auth>EXTERNAL</auth>
  <servicedir>$dir/services</servicedir>
  <policy context="default">
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
    <allow own="*"/>
  </policy>
</busconfig>
CONF
echo "$dir/session.conf"
