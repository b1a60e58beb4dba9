#!/usr/bin/env bash
# Runs a test program while the window managers of the test command's X screens answer late: each
# openbox is stopped for 0.7 s of every second (SIGSTOP, then SIGCONT for 0.3 s), as a busy
# machine lets it run, so that its framing and placing of a window come long after the program
# asked, and in several pieces.
#   spaeter_fenstermanager.sh PROGRAM [ARGUMENTS...]
# The screens are those named in KORVANE_X11_SCHIRME ("1920x1200=:5.0 …") and DISPLAY. However
# the run ends (the program fails, hangs past its limit, or this script is ended), every window
# manager is let run again before the script ends: the tests after it need them.
set -u

programm=$1
shift

anzeigen=("${DISPLAY:-}")
for paar in ${KORVANE_X11_SCHIRME:-}; do anzeigen+=("${paar#*=}"); done
pids=()
for a in "${anzeigen[@]}"; do
    [ -n "$a" ] || continue
    pid=$(DISPLAY=$a xprop -root _OPENBOX_PID 2>/dev/null | sed -n 's/^_OPENBOX_PID(CARDINAL) = \([0-9]*\)$/\1/p')
    if [ -z "$pid" ]; then
        echo "Kein openbox auf der Anzeige $a: der späte Fenstermanager lässt sich nicht nachbilden" >&2
        exit 1
    fi
    case " ${pids[*]} " in *" $pid "*) ;; *) pids+=("$pid") ;; esac
done
if [ ${#pids[@]} -eq 0 ]; then
    echo "Keine X-Anzeige in DISPLAY oder KORVANE_X11_SCHIRME" >&2
    exit 1
fi

# The stopper ends by itself once this script is gone or its time is up, and lets the window
# managers run as it ends: also when this script is killed without a chance to clean up.
begrenzung=${KORVANE_SPAET_SEKUNDEN:-560}
eltern=$$
(
    weiter() { kill -CONT "${pids[@]}" 2>/dev/null; }
    trap 'weiter; exit 0' TERM INT HUP
    ende=$((SECONDS + begrenzung))
    while [ $SECONDS -lt $ende ] && kill -0 "$eltern" 2>/dev/null; do
        kill -STOP "${pids[@]}" 2>/dev/null
        sleep 0.7
        weiter
        sleep 0.3
    done
    weiter
) &
stopper=$!

aufraeumen() {
    kill -TERM "$stopper" 2>/dev/null
    wait "$stopper" 2>/dev/null
    kill -CONT "${pids[@]}" 2>/dev/null
}
trap aufraeumen EXIT
trap 'exit 130' INT TERM HUP

# Within the stopper's time, so that the window managers always run again before the limit of
# the test that runs this.
timeout --kill-after=10 $((begrenzung - 20)) "$programm" "$@"
status=$?
if [ $status -eq 124 ] || [ $status -eq 137 ]; then
    echo "Der Lauf unter dem späten Fenstermanager endet nicht in $((begrenzung - 20)) s" >&2
fi
exit $status
