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
      path = $0; sub(/^[^"]*"/, "", path); sub(/".*/, "", path)
      inc = path; sub(/\/.*/, "", inc)
      # The disk engine (Qt Core and D-Bus) includes nothing of its screens or of any UI layer.
      if (file ~ /^diskusage\/(walk|search|apps|handoff|access|model)\// &&
          path !~ /^(foundation|platform\/(core|kernel|desktop)|diskusage\/(walk|search|apps|handoff|access|model))\//) {
        print file " includes " path ": the disk engine uses the platform core, desktop and foundation only"; bad = 1
      }
      if (mod == "launcher") {
        # The launcher links the platform layer only.
        if (inc != "platform" && inc in rank) { print file " includes " inc ": the launcher uses the platform layer only"; bad = 1 }
      } else if ((inc in rank) && rank[inc] > rank[mod]) {
        print file " includes the higher module " inc; bad = 1
      }
    }
    END { exit bad }'
