#!/bin/bash
# Starts Virelle's root loop. Installed root-owned as the program of Virelle's polkit action, so
# pkexec's prompt names Virelle:
#   pkexec <this> FOLDER
# Standard input carries the loop's text ending in a NUL byte; the rest of the input is the
# loop's own (its key and command lines).
set -u
IFS= read -r -d '' text || { echo "root-loop: no loop text" >&2; exit 126; }
exec /bin/bash -c "$text" virelle-root-loop "$@"
