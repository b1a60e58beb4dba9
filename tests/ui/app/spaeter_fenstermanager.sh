#!/usr/bin/env bash
# Runs a test program while the window managers of the test command's X screens answer late: each
# openbox is stopped for 0.7 s of every second (SIGSTOP, then SIGCONT for 0.3 s), as a busy
# machine lets it run, so that its framing and placing of a window come long after the program
# asked, and in several pieces.
#   spaeter_fenstermanager.sh PROGRAM [ARGUMENTS...]
# The screens are those named in KORVANE_X11_SCHIRME ("1920x1200=:5.0 …") and DISPLAY. However
# the run ends (the program fails, hangs past its limit, this script is ended, or it is killed
# with its whole process group), every window manager is let run again: the tests after it need
# them.
set -u

programm=$1
shift

if [ -z "${KORVANE_X11_SCHIRME:-}" ]; then
    echo "KORVANE_X11_SCHIRME fehlt: die Fenstertests brauchen je einen X-Bildschirm mit 1920x1200, 1366x768 und 1280x720 (\"1920x1200=:5.0 1366x768=:5.1 1280x720=:5.2\"), wie \"scripts/korvane.sh test\" sie einrichtet (README)" >&2
    exit 1
fi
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

begrenzung=${KORVANE_SPAET_SEKUNDEN:-560}
grenze=$((begrenzung - 20))
beginn=$SECONDS

# The program within the stopper's time, so that the window managers always run again before the
# limit of the test that runs this. timeout makes the program and what it starts a process group
# of their own, and ends that whole group at the limit. In the background, so that a signal to
# this script is handled at once, not once the program has ended.
timeout --kill-after=10 "$grenze" "$programm" "$@" &
kind=$!

# The stopper in a session of its own: a kill of this script's process group (a test's limit, a
# cancelled job) does not reach it. It ends by itself once this script is gone or its time is up,
# and then lets the window managers run and ends the program's group if that still runs.
setsid bash -c '
    eltern=$1 kind=$2 begrenzung=$3
    shift 3
    weiter() { kill -CONT "$@" 2>/dev/null; }
    trap "weiter $*; exit 0" TERM INT HUP
    ende=$((SECONDS + begrenzung))
    while [ $SECONDS -lt $ende ] && kill -0 "$eltern" 2>/dev/null; do
        kill -STOP "$@" 2>/dev/null
        sleep 0.7
        weiter "$@"
        sleep 0.3
    done
    weiter "$@"
    if ! kill -0 "$eltern" 2>/dev/null && kill -0 "$kind" 2>/dev/null; then
        kill -TERM -- "-$kind" 2>/dev/null
    fi
' stopper $$ "$kind" "$begrenzung" "${pids[@]}" </dev/null >/dev/null 2>&1 &
stopper=$!

aufraeumen() {
    kill -TERM "$stopper" 2>/dev/null
    kill -CONT "${pids[@]}" 2>/dev/null
}
trap aufraeumen EXIT
# Ended from outside: the program is ended with it (timeout passes the signal on to its group),
# without waiting for its end.
beendet() {
    echo "Der Lauf unter dem späten Fenstermanager wird mit Signal $1 beendet" >&2
    kill -TERM "$kind" 2>/dev/null
    exit $((128 + $1))
}
trap 'beendet 2' INT
trap 'beendet 15' TERM
trap 'beendet 1' HUP

wait "$kind"
status=$?
dauer=$((SECONDS - beginn))
if [ $status -eq 124 ] || { [ $status -eq 137 ] && [ $dauer -ge $grenze ]; }; then
    echo "Der Lauf unter dem späten Fenstermanager endet nicht in $grenze s" >&2
elif [ $status -gt 128 ]; then
    signal=$((status - 128))
    echo "Das Testprogramm wird nach $dauer s durch Signal $signal ($(kill -l $signal 2>/dev/null)) beendet" >&2
fi
exit $status
