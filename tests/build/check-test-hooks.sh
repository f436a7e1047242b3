#!/usr/bin/env bash
# The program reads a VIRELLE_TEST_* variable only where VIRELLE_TEST_HOOKS is defined, so a
# Release build (hooks off) names none of them. Checks every program source (tests and benchmarks
# are not the program), and, when given, that a built program without hooks names none.
#   check-test-hooks.sh SOURCE_DIR [PROGRAM HOOKS_ON]
set -euo pipefail
cd "$1"
dirs=()
for d in */; do
    case ${d%/} in tests | bench | build* | docs | resources | scripts | cmake) ;; *) dirs+=("${d%/}") ;; esac
done
bad=0
while IFS= read -r file; do
    awk -v file="$file" '
        # Depth of #if blocks, and the depths at which a block is the hooks one.
        /^[[:space:]]*#[[:space:]]*if/ {
            depth++
            if ($0 ~ /^[[:space:]]*#[[:space:]]*(ifdef[[:space:]]+VIRELLE_TEST_HOOKS|if[[:space:]]+defined\(VIRELLE_TEST_HOOKS\))/)
                hooks[depth] = 1
            next
        }
        /^[[:space:]]*#[[:space:]]*(else|elif)/ { if (depth in hooks) hooks[depth] = 0; next }
        /^[[:space:]]*#[[:space:]]*endif/ { delete hooks[depth]; depth--; next }
        /VIRELLE_TEST_/ {
            line = $0
            gsub(/VIRELLE_TEST_HOOKS/, "", line)
            if (line !~ /VIRELLE_TEST_/) next
            inside = 0
            for (d in hooks) if (hooks[d]) inside = 1
            if (!inside) { print file ":" FNR ": a VIRELLE_TEST_ variable outside #ifdef VIRELLE_TEST_HOOKS"; bad = 1 }
        }
        END { exit bad }' "$file" || bad=1
done < <(grep -rlE 'VIRELLE_TEST_' --include='*.cpp' --include='*.h' "${dirs[@]}" 2>/dev/null || true)
if [[ $# -ge 3 && $3 != ON && $3 != 1 ]]; then
    if grep -qa 'VIRELLE_TEST_' "$2"; then
        echo "$2 names a VIRELLE_TEST_ variable though it is built without test hooks"
        bad=1
    fi
fi
exit $bad
