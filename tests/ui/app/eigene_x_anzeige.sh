#!/usr/bin/env bash
# Runs a window test program on an X server of its own: one screen of the size asked for, with
# openbox on it, as a player's desktop frames and places the windows. Each run has its own server,
# so runs of several screens go on side by side without moving each other's windows, and need no
# display from outside.
#   eigene_x_anzeige.sh BREITExHOEHE PROGRAMM [ARGUMENTE...]
# The program runs with DISPLAY on that server, QT_QPA_PLATFORM=xcb and KORVANE_TEST_SCHIRM set to
# the size. With KORVANE_SPAETER_FENSTERMANAGER=1 it runs through spaeter_fenstermanager.sh: the
# window manager then answers late, as on a busy machine. With KORVANE_OPENBOX_TITELSCHRIFT naming a
# size in points, openbox draws the windows' titles at that size (its own configuration, the
# machine's with only that changed, in the script's folder): its title bars are then as high as a
# desktop's at a larger font (24 to 40 pixels) instead of its usual 20. However the run ends, the
# server and the window manager end with it, and the script's folder is removed.
set -u

schirm=$1
shift
programm=$1
shift

if ! [[ "$schirm" =~ ^[0-9]+x[0-9]+$ ]]; then
    echo "Bildschirm \"$schirm\" ist keine Größe wie 1366x768" >&2
    exit 2
fi
for werkzeug in Xvfb:xvfb openbox:openbox xprop:x11-utils xdotool:xdotool; do
    if ! command -v "${werkzeug%%:*}" >/dev/null 2>&1; then
        echo "${werkzeug%%:*} fehlt: die Fenstertests auf eigenem X-Server brauchen das Debian-Paket ${werkzeug#*:} (sudo apt-get install ${werkzeug#*:}; \"bash scripts/korvane.sh test\" installiert es)" >&2
        exit 1
    fi
done

ordner=$(mktemp -d "${TMPDIR:-/tmp}/korvane_x.XXXXXX")
openbox_optionen=(--sm-disable)
if [ -n "${KORVANE_OPENBOX_TITELSCHRIFT:-}" ]; then
    if ! [[ "$KORVANE_OPENBOX_TITELSCHRIFT" =~ ^[0-9]+$ ]]; then
        echo "KORVANE_OPENBOX_TITELSCHRIFT \"$KORVANE_OPENBOX_TITELSCHRIFT\" ist keine Schriftgröße in Punkten" >&2
        rm -rf "$ordner"
        exit 2
    fi
    # The machine's openbox configuration (its key and mouse bindings: the tests drag windows by
    # their title bars), with the size of the windows' title font alone changed.
    vorlage=
    IFS=: read -ra konfig_ordner <<<"${XDG_CONFIG_DIRS:-/etc/xdg}:/etc/xdg"
    for d in "${konfig_ordner[@]}"; do
        [ -f "$d/openbox/rc.xml" ] && { vorlage="$d/openbox/rc.xml"; break; }
    done
    if [ -z "$vorlage" ] || ! grep -q '<font place="ActiveWindow">' "$vorlage"; then
        echo "Keine openbox-Konfiguration mit Titelschrift (openbox/rc.xml in /etc/xdg) für KORVANE_OPENBOX_TITELSCHRIFT: das Debian-Paket openbox legt sie an" >&2
        rm -rf "$ordner"
        exit 1
    fi
    sed '/<font place="\(Active\|Inactive\)Window">/,/<\/font>/ s|<size>[0-9]*</size>|<size>'"$KORVANE_OPENBOX_TITELSCHRIFT"'</size>|' \
        "$vorlage" >"$ordner/rc.xml"
    openbox_optionen+=(--config-file "$ordner/rc.xml")
fi
pids=()
aufraeumen() {
    # A window manager stopped by the late variant would take the end only later.
    for p in "${pids[@]}"; do kill -CONT "$p" 2>/dev/null; kill -TERM "$p" 2>/dev/null; done
    for p in "${pids[@]}"; do wait "$p" 2>/dev/null; done
    rm -rf "$ordner"
}
trap aufraeumen EXIT
trap 'exit 130' INT
trap 'exit 143' TERM
trap 'exit 129' HUP

# The server, and a window manager on it. The server takes a free display itself (-displayfd), so
# no number is guessed beside the servers of other jobs. Each is tried again after a pause where it
# does not come up (a machine too busy to answer in time, a server that ended as it started); each
# try's reason and output are kept for the message.
xvfb_pid=
openbox_pid=
grund=
# KORVANE_X_VERSUCHE sets how many tries (4 by default): the test of the tries themselves gives
# its stand-in's failed starts room for a real one that the busy machine fails as well.
versuche=${KORVANE_X_VERSUCHE:-4}
[[ "$versuche" =~ ^[1-9][0-9]*$ ]] || versuche=4
frist=20
server_starten() {
    : >"$ordner/anzeige"
    Xvfb -displayfd 3 -nolisten tcp -screen 0 "${schirm}x24" 3>"$ordner/anzeige" >"$ordner/xvfb.log" 2>&1 &
    xvfb_pid=$!
    pids+=("$xvfb_pid")
    local ende=$((SECONDS + frist))
    until [ -s "$ordner/anzeige" ]; do
        kill -0 "$xvfb_pid" 2>/dev/null || { grund="Xvfb endete beim Start"; return 1; }
        [ $SECONDS -lt $ende ] || { grund="Xvfb nannte in $frist s keine Anzeige"; return 1; }
        sleep 0.05
    done
    nummer=$(tr -dc '0-9' <"$ordner/anzeige" 2>/dev/null)
    [ -n "$nummer" ] || { grund="Xvfb nannte keine Anzeigenummer"; return 1; }
    anzeige=":$nummer"
    # It answers.
    until DISPLAY=$anzeige xprop -root >/dev/null 2>&1; do
        kill -0 "$xvfb_pid" 2>/dev/null || { grund="Xvfb auf $anzeige endete"; return 1; }
        [ $SECONDS -lt $ende ] || { grund="Xvfb auf $anzeige antwortet nicht in $frist s"; return 1; }
        sleep 0.05
    done
}
fenstermanager_starten() {
    DISPLAY=$anzeige openbox "${openbox_optionen[@]}" >"$ordner/openbox.log" 2>&1 &
    openbox_pid=$!
    pids+=("$openbox_pid")
    local ende=$((SECONDS + frist))
    until DISPLAY=$anzeige xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id"; do
        kill -0 "$openbox_pid" 2>/dev/null || { grund="openbox auf $anzeige endete beim Start"; return 1; }
        [ $SECONDS -lt $ende ] || { grund="openbox nimmt $anzeige nicht in $frist s"; return 1; }
        sleep 0.05
    done
}
# The processes of a try that failed, ended before the next.
beenden() {
    for p in "$@"; do
        [ -n "$p" ] || continue
        kill -TERM "$p" 2>/dev/null
        wait "$p" 2>/dev/null
    done
}
bereit=0
: >"$ordner/versuche.log"
for versuch in $(seq "$versuche"); do
    : >"$ordner/openbox.log"
    openbox_pid=
    if server_starten && fenstermanager_starten; then
        bereit=1
        break
    fi
    # Without the lines of every display number the server passed by on its way to a free one.
    {
        echo "Versuch $versuch: $grund"
        grep -hv 'SocketCreateListener() failed\|server already running' "$ordner/xvfb.log" "$ordner/openbox.log" 2>/dev/null
    } >>"$ordner/versuche.log"
    beenden "$openbox_pid" "$xvfb_pid"
    [ "$versuch" -lt "$versuche" ] || break
    # In the background, so that a signal ends the script at once.
    sleep "$versuch" &
    wait $!
done
if [ $bereit -eq 0 ]; then
    echo "Kein X-Server mit Fenstermanager für $schirm (nach $versuche Versuchen):" >&2
    cat "$ordner/versuche.log" >&2
    exit 1
fi

export DISPLAY=$anzeige QT_QPA_PLATFORM=xcb KORVANE_TEST_SCHIRM=$schirm
if [ "${KORVANE_SPAETER_FENSTERMANAGER:-}" = 1 ]; then
    export KORVANE_X11_SCHIRME="$schirm=$anzeige.0"
    bash "$(dirname "$0")/spaeter_fenstermanager.sh" "$programm" "$@" &
else
    "$programm" "$@" &
fi
kind=$!
pids=("$kind" "${pids[@]}")
wait "$kind"
