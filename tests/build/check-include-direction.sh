#!/usr/bin/env bash
# A module includes only modules below it. Order, lowest first:
set -euo pipefail
cd "$1"
order=(platform foundation memory controls styles alerts preferences diskusage diskaccess windows promo analytics app launcher)
rank() { local i; for i in "${!order[@]}"; do [ "${order[$i]}" = "$1" ] && { echo "$i"; return; }; done; echo -1; }
status=0
for m in "${order[@]}"; do
  [ -d "$m" ] || continue
  mine=$(rank "$m")
  while IFS= read -r line; do
    file=${line%%:*}
    inc=$(sed -E 's/.*#include[[:space:]]*"([a-z]+)\/.*/\1/' <<<"$line")
    r=$(rank "$inc")
    if [ "$r" -gt "$mine" ]; then
      echo "$file includes the higher module $inc"; status=1
    fi
  done < <(grep -rHE '^[[:space:]]*#include[[:space:]]*"[a-z]+/' "$m" || true)
done
# The launcher links the platform layer only.
if grep -rqE '#include[[:space:]]*"(foundation|memory|controls|styles|alerts|preferences|diskusage|diskaccess|windows|promo|analytics|app)/' launcher 2>/dev/null; then
  echo "launcher includes more than the platform layer"; status=1
fi
exit $status
