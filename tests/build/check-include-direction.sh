#!/usr/bin/env bash
# A module includes only modules below it, in one pass over the tree. Order, lowest first:
set -euo pipefail
cd "$1"
order="platform foundation memory controls styles alerts windows analytics promo diskaccess preferences diskusage app"
dirs=()
for m in $order launcher; do [ -d "$m" ] && dirs+=("$m"); done
grep -rHE '^[[:space:]]*#include[[:space:]]*"[a-z]+/' "${dirs[@]}" 2>/dev/null |
  awk -v order="$order" '
    BEGIN { n = split(order, o, " "); for (i = 1; i <= n; i++) rank[o[i]] = i }
    {
      file = $0; sub(/:.*/, "", file)
      mod = file; sub(/\/.*/, "", mod)
      inc = $0; sub(/^[^"]*"/, "", inc); sub(/\/.*/, "", inc)
      if (mod == "launcher") {
        # The launcher links the platform layer only.
        if (inc != "platform" && inc in rank) { print file " includes " inc ": the launcher uses the platform layer only"; bad = 1 }
      } else if ((inc in rank) && rank[inc] > rank[mod]) {
        print file " includes the higher module " inc; bad = 1
      }
    }
    END { exit bad }'
