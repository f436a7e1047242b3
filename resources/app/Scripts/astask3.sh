#!/bin/bash
# Virelle's task script. Installed into the user's Application Scripts folder and run as
#   /bin/bash astask3.sh <handler> ...
# Handler "astask3": SCRIPT ADM PROMPT OUTPUT [ARGUMENTS...]
#   SCRIPT  a script file, or "-" for script text on standard input ending in a NUL byte
#   ADM     "adm" to run it as root through pkexec, else ""
#   PROMPT  the application's prompt text (polkit shows its own dialog)
#   OUTPUT  file for the script's output, or "-" to keep standard output
# The script replaces this process (exec), so the caller's child is the script itself.
set -u

handler=${1-}
shift || true

case $handler in
astask3)
    if (($# < 4)); then
        echo "astask3: SCRIPT ADM PROMPT OUTPUT expected" >&2
        exit 2
    fi
    script=$1 adm=$2 output=$4
    shift 4
    if [[ $output != - ]]; then
        exec >"$output" 2>&1 || exit 126
    fi
    if [[ $script == - ]]; then
        IFS= read -r -d '' text || { echo "astask3: no script text" >&2; exit 126; }
    elif [[ $adm == adm ]]; then
        text=$(cat -- "$script" && printf x) || exit 126
        text=${text%x}
    fi
    if [[ $adm == adm ]]; then
        # Root gets the text on its command line, never a path it would read later.
        exec /usr/bin/pkexec /bin/bash -c "$text" virelle-task "$@"
    fi
    if [[ $script == - ]]; then
        exec /bin/bash -c "$text" virelle-task "$@"
    fi
    exec /bin/bash -- "$script" "$@"
    ;;
*)
    echo "unknown handler: $handler" >&2
    exit 2
    ;;
esac
