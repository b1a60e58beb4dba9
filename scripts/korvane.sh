#!/usr/bin/env bash
# Set-up, build and run for a Debian machine.
#   scripts/korvane.sh start   install what is missing, build, start the program
#   scripts/korvane.sh test    install what is missing, build with sanitizers and as the player's
#                              program is built, run the tests (those of the long run, label
#                              langer_lauf, left out); KORVANE_TEST_SEKUNDEN bounds its time
#   scripts/korvane.sh bilder  install what is missing, build the help pictures' tool in the test
#                              command's folder and draw the pictures anew into Hilfe/bilder
#   scripts/korvane.sh bench   install what is missing, build optimised, run the benchmarks
#                              (those of the widget library too with KORVANE_GUI=ON), each with
#                              its defaults; "bench <name> [arguments]" runs one with its own.
#                              KORVANE_BENCH_VERGLEICH=<revision> builds bench_einlesen (or the
#                              bench_lesewege named) of that revision as well and runs both over
#                              the same folder in one run
#   scripts/korvane.sh tsan    install what is missing, build the read-in's tests with
#                              ThreadSanitizer and run them; "tsan <regex>" runs the tests it names
set -euo pipefail

cd "$(dirname "$0")/.."
QUELLEN=$(pwd)
MODUS=${1:-start}
JOBS=$(nproc 2>/dev/null || echo 2)

PAKETE=(cmake ninja-build g++ ccache pkg-config procps
        qt6-base-dev qt6-webengine-dev qt6-speech-dev qt6-multimedia-dev libqt6sql6-sqlite libxcb1-dev
        qt6-translations-l10n
        # Speech that speaks German without a network: Qt's plug-in for speech-dispatcher, which
        # speaks through espeak-ng (its module is only a recommendation, so it is named here).
        qt6-speech-speechd-plugin speech-dispatcher speech-dispatcher-espeak-ng)
# A real X server and a small window manager for the window-placement tests (xprop to wait for it),
# and xdotool for their clicks and keys through the X server.
if [ "$MODUS" = test ]; then PAKETE+=(xvfb openbox x11-utils xdotool); fi
# The fonts the help pictures are drawn with, whatever fonts the machine prefers: the pictures'
# tool takes these files alone (tools/hilfe_bilder.cpp), and the test compares its pictures.
if [ "$MODUS" = test ] || [ "$MODUS" = bilder ] || [ "$MODUS" = tsan ]; then PAKETE+=(fonts-dejavu-core); fi
# The read-in's benchmark measures a plain pass with simdjson over the same bytes beside its own.
if [ "$MODUS" = bench ]; then PAKETE+=(libsimdjson-dev git); fi
# The desktop families some window tests draw in besides (Plasma's and the Steam Deck's Noto Sans,
# GNOME's Cantarell, Nimbus Sans): rows and captions that fit DejaVu's metrics only fail there.
if [ "$MODUS" = test ]; then PAKETE+=(fonts-noto-core fonts-cantarell fonts-urw-base35); fi

installiere_fehlende() {
    local fehlend=()
    for p in "${PAKETE[@]}"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || fehlend+=("$p")
    done
    [ ${#fehlend[@]} -eq 0 ] && return 0
    echo "Installiere: ${fehlend[*]}"
    local als_root=()
    [ "$(id -u)" -ne 0 ] && als_root=(sudo)
    "${als_root[@]}" apt-get update -q
    DEBIAN_FRONTEND=noninteractive "${als_root[@]}" apt-get install -y -q --no-install-recommends "${fehlend[@]}"
}

baue() { # folder, cmake options...
    local ordner=$1; shift
    cmake -S "$QUELLEN" -B "$ordner" -G Ninja "$@"
    cmake --build "$ordner" --parallel "$JOBS"
}

# What the tests skipped, and why. QtTest writes a skipped test function (or row) as
# "SKIP   : class::function(row) reason", and ctest counts its program as passed all the same; so
# the log of each ctest run (all of its programs' output) is read after the run, and the test
# command's summary names each skip.
uebersprungen=()
uebersprungene_merken() { # build folder, label of the run
    local log="$1/Testing/Temporary/LastTest.log" zeile
    [ -f "$log" ] || return 0
    while IFS= read -r zeile; do
        uebersprungen+=("$2: $zeile")
    done < <(sed -n 's/^SKIP   : //p' "$log" | awk '!gesehen[$0]++')
}
uebersprungene_nennen() {
    if [ ${#uebersprungen[@]} -eq 0 ]; then
        echo "Übersprungen: keine Testfunktion."
        return 0
    fi
    echo "Übersprungen (von ctest als bestanden gezählt): ${#uebersprungen[@]}"
    printf '  %s\n' "${uebersprungen[@]}"
}

# The script's own test runs the test mode over stand-in programs, with nothing to install.
if [ "$MODUS" != test ] || [ -z "${KORVANE_TEST_ERSATZBAU:-}" ]; then
    installiere_fehlende
fi

case "$MODUS" in
start)
    baue build/plain -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKORVANE_TESTS=OFF -DKORVANE_BENCH=OFF
    exec build/plain/korvane
    ;;
test)
    # The whole command ends within KORVANE_TEST_SEKUNDEN seconds of its start (85 minutes, below
    # the 90 of a CI job), however slow the machine and whatever hangs: the builds and each pass of
    # the tests get what is left of that time; a step that runs out of it is ended with all it
    # started, and what it did not finish is named. So is a cancel (Ctrl-C, a cancelled job's
    # SIGTERM), which ends with 128 + the signal's number.
    grenze=${KORVANE_TEST_SEKUNDEN:-5100}
    # The test build (sanitizers) and the player's build (build/plain, as `start` builds it, with
    # the programs of the tests that run there). KORVANE_TEST_ERSATZBAU, for the script's own
    # test only (tests/core/tst_testbefehl.cpp), names a folder of stand-in tests (its
    # CTestTestfile.cmake) that every pass runs instead: nothing is installed, configured or
    # built, and only that folder's tmp is emptied.
    asan=build/asan
    plain=build/plain
    ersatz=${KORVANE_TEST_ERSATZBAU:-}
    if [ -n "$ersatz" ]; then
        asan=$ersatz
        plain=$ersatz
    fi
    # The passes: their ctest arguments, each the tests that carry its label. The window tests
    # under X11 run once more in the x11 pass; those in the player's build ("spielerbau") and the
    # programs that cannot run under the sanitizers there; tests of the long run ("langer_lauf")
    # in none.
    lauf_offscreen=(-LE 'x11|spielerbau|langer_lauf')
    lauf_x11=(-L x11 -LE langer_lauf)
    lauf_spieler=(-L 'spielerbau|ohne_sanitizer' -LE langer_lauf)
    # What of a step still runs when it has ended, was ended or was cancelled gets SIGTERM, and
    # SIGKILL this many seconds later: a CI service kills a cancelled job some seconds after its
    # first signal, and the clean-up and the naming of what did not run must be done by then.
    nachfrist=3

    laeuft=""     # the running step's timeout
    mitschrift="" # the copy of its output into its log (tee), and the pipe it reads
    rohr=""
    schritt=""    # the running step's mark, in the environment of every process it starts
    schritt_zahl=0
    # The processes of the running step that still run, however far they went from it (a process
    # group or a session of their own, their parent gone): each carries the step's mark, which
    # nothing else on the machine has.
    schritt_reste() {
        [ -n "$schritt" ] || return 0
        grep -lzxF "KORVANE_TESTBEFEHL_SCHRITT=$schritt" /proc/[0-9]*/environ 2>/dev/null \
            | sed -n 's|^/proc/\([0-9]*\)/environ$|\1|p' || true
    }
    # Ends what the running step left: SIGTERM (and SIGCONT, for a window manager the late one's
    # test keeps stopped), SIGKILL to what still runs `nachfrist` seconds later, naming it; then
    # waits for the step's timeout and the copy of its output.
    schritt_beenden() {
        local reste p ende
        reste=$(schritt_reste)
        if [ -n "$reste" ]; then
            # shellcheck disable=SC2086
            kill -TERM $reste 2>/dev/null || true
            # shellcheck disable=SC2086
            kill -CONT $reste 2>/dev/null || true
            ende=$((SECONDS + nachfrist))
            while [ -n "$reste" ] && [ $SECONDS -lt $ende ]; do
                sleep 0.2
                reste=$(schritt_reste)
            done
            if [ -n "$reste" ]; then
                for p in $reste; do
                    echo "  nach $nachfrist s noch laufend, mit SIGKILL beendet: $(tr '\0' ' ' <"/proc/$p/cmdline" 2>/dev/null | sed 's/ $//')" >&2
                done
                # shellcheck disable=SC2086
                kill -KILL $reste 2>/dev/null || true
                for _ in $(seq 50); do
                    [ -n "$(schritt_reste)" ] || break
                    sleep 0.1
                done
            fi
        fi
        if [ -n "$laeuft" ]; then
            wait "$laeuft" 2>/dev/null || true
            laeuft=""
        fi
        if [ -n "$mitschrift" ]; then
            # It ends once every writer of the pipe has.
            for _ in $(seq 50); do
                kill -0 "$mitschrift" 2>/dev/null || break
                sleep 0.1
            done
            kill "$mitschrift" 2>/dev/null || true
            wait "$mitschrift" 2>/dev/null || true
            mitschrift=""
            rm -f "$rohr"
        fi
        schritt=""
    }
    # Runs "$@" within `sekunden` as a process group of its own (timeout): at the limit the whole
    # group gets SIGTERM, and SIGKILL 30 s later should the command not end. Whatever of it runs on
    # once it has ended is ended as above. Its output goes to this script's and, where `log` is
    # given, to that file as well.
    begrenzt() { # seconds, log (or ""), command...
        local sekunden=$1 log=$2 rc=0
        shift 2
        if [ "$sekunden" -le 0 ]; then
            echo "Keine Zeit mehr für: $*" >&2
            return 124
        fi
        schritt_zahl=$((schritt_zahl + 1))
        schritt="$$.$schritt_zahl.$RANDOM$RANDOM"
        if [ -n "$log" ]; then
            rohr="$log.rohr"
            rm -f "$rohr"
            mkfifo "$rohr"
            tee "$log" <"$rohr" &
            mitschrift=$!
            KORVANE_TESTBEFEHL_SCHRITT=$schritt timeout --kill-after=30 "$sekunden" "$@" </dev/null >"$rohr" 2>&1 &
        else
            KORVANE_TESTBEFEHL_SCHRITT=$schritt timeout --kill-after=30 "$sekunden" "$@" </dev/null &
        fi
        laeuft=$!
        wait "$laeuft" || rc=$?
        schritt_beenden
        return "$rc"
    }
    bis_zum_ende() { echo $((grenze - SECONDS)); }
    zeit_aus() { # what ran out of time
        echo "Zeitgrenze des Testbefehls erreicht ($grenze s, KORVANE_TEST_SEKUNDEN): $1 nicht zu Ende" >&2
    }

    # The running pass of ctest: its name, build folder, log and ctest arguments.
    lauf_name=""
    lauf_ordner=""
    lauf_log=""
    lauf_argumente=()
    # The tests of a pass (one a line), from its build folder's list.
    tests_von() { # build folder, ctest arguments...
        local ordner=$1
        shift
        [ -f "$ordner/CTestTestfile.cmake" ] || return 0
        ctest --test-dir "$ordner" -N "$@" 2>/dev/null | sed -n 's/^ *Test *#[0-9]*: \(.*\)$/\1/p' || true
    }
    # What of the running pass did not finish: the programs still running at its end and those it
    # never began, from this pass's own log (ctest, ended, says nothing of them).
    unbeendete_nennen() {
        local alle begonnen="" fertig="" t zu_ende=0 offen=() nie=()
        alle=$(tests_von "$lauf_ordner" "${lauf_argumente[@]}")
        if [ -f "$lauf_log" ]; then
            begonnen=$(sed -n 's/^ *Start *[0-9]*: \(.*\)$/\1/p' "$lauf_log")
            fertig=$(sed -n 's/^ *[0-9]*\/[0-9]* Test *#[0-9]*: \([^ ]*\) .*$/\1/p' "$lauf_log")
        fi
        for t in $alle; do
            if grep -qxF "$t" <<<"$fertig"; then
                zu_ende=$((zu_ende + 1))
            elif grep -qxF "$t" <<<"$begonnen"; then
                offen+=("$t")
            else
                nie+=("$t")
            fi
        done
        echo "  Tests ($lauf_name): $zu_ende von $(wc -w <<<"$alle") zu Ende" >&2
        [ ${#offen[@]} -eq 0 ] || echo "  beim Ende noch laufend: ${offen[*]}" >&2
        [ ${#nie[@]} -eq 0 ] || echo "  nicht mehr begonnen: ${nie[*]}" >&2
    }
    # The passes not begun yet, at a cancel: every program of theirs.
    laeufe_danach=() # "name|build folder" of each, in their order; their arguments by name below
    argumente_von() {
        case $1 in
        offscreen) printf '%s\n' "${lauf_offscreen[@]}" ;;
        x11) printf '%s\n' "${lauf_x11[@]}" ;;
        *) printf '%s\n' "${lauf_spieler[@]}" ;;
        esac
    }
    lauf_vorbei() { # name of the pass
        local eintrag bleiben=()
        for eintrag in "${laeufe_danach[@]}"; do
            [ "${eintrag%%|*}" = "$1" ] || bleiben+=("$eintrag")
        done
        laeufe_danach=("${bleiben[@]}")
    }
    spaetere_nennen() {
        local eintrag name ordner argumente alle
        for eintrag in "${laeufe_danach[@]}"; do
            name=${eintrag%%|*}
            ordner=${eintrag#*|}
            [ "$name" != "$lauf_name" ] || continue
            mapfile -t argumente < <(argumente_von "$name")
            if [ ! -f "$ordner/CTestTestfile.cmake" ]; then
                # Not configured yet: its programs are not known.
                echo "  nicht begonnen: die Tests ($name) in $ordner" >&2
                continue
            fi
            alle=$(tests_von "$ordner" "${argumente[@]}")
            [ -z "$alle" ] || echo "  nicht begonnen ($name): $(tr '\n' ' ' <<<"$alle" | sed 's/ $//')" >&2
        done
    }
    # A pass of ctest over the build folder `ordner` within the time up to `bis` (this script's
    # seconds). Where it runs out of it, what it did not finish is named.
    ctest_lauf() { # build folder, name of the pass, end, ctest arguments...
        local ordner=$1 name=$2 bis=$3 rc=0
        shift 3
        lauf_name=$name
        lauf_ordner=$ordner
        lauf_log="$ordner/Testing/Temporary/testbefehl_${name// /_}.log"
        lauf_argumente=("$@")
        mkdir -p "$(dirname "$lauf_log")"
        # The naming and the skips read this pass's logs, never an earlier run's.
        rm -f "$lauf_log" "$ordner/Testing/Temporary/LastTest.log"
        begrenzt $((bis - SECONDS)) "$lauf_log" ctest --test-dir "$ordner" --output-on-failure "$@" || rc=$?
        if [ $rc -eq 124 ] || [ $rc -eq 137 ]; then
            zeit_aus "die Tests ($name)"
            unbeendete_nennen
        fi
        lauf_name=""
        lauf_vorbei "$name"
        return $rc
    }
    # The tests' temporary files, in a folder of each build (TMPDIR of the tests, tests/CMakeLists.txt):
    # emptied before the run and however it ends, so that nothing of it stays, also of a
    # program ended at its limit.
    tmp_leeren() { # build folder
        [ -d "$1" ] || return 0
        if ! rm -rf "$1/tmp" 2>/dev/null; then
            sleep 1
            rm -rf "$1/tmp" || { echo "Der Ordner $1/tmp lässt sich nicht leeren" >&2; return 1; }
        fi
        mkdir -p "$1/tmp"
    }

    # The window-placement tests once more under a real X server with a window manager, where a
    # window gets its frame only after it appears, as on a desktop: one server on a free display
    # with a screen of each size the tests ask for, a window manager on each screen. Both are
    # ended when the script ends, however it ends, and their folder goes with them.
    x11_pids=()
    x11_ordner=""
    x11_ende() {
        # A window manager left stopped by the test of a late one would take the end only later.
        for p in "${x11_pids[@]}"; do kill -CONT "$p" 2>/dev/null || true; kill "$p" 2>/dev/null || true; done
        for p in "${x11_pids[@]}"; do wait "$p" 2>/dev/null || true; done
        x11_pids=()
        [ -z "$x11_ordner" ] || rm -rf "$x11_ordner"
        x11_ordner=""
    }
    aufraeumen() {
        local rc=$?
        set +e
        trap '' INT TERM HUP
        # Ended by a fault of this script in the middle of a step.
        [ -z "$laeuft" ] || schritt_beenden
        x11_ende
        tmp_leeren "$asan" || { [ "$rc" -ne 0 ] || rc=1; }
        if [ "$plain" != "$asan" ]; then
            tmp_leeren "$plain" || { [ "$rc" -ne 0 ] || rc=1; }
        fi
        exit "$rc"
    }
    # Ended from outside (Ctrl-C, a cancelled CI job): the step that runs is ended with all it
    # started, what it and the passes after it did not run is named, then the end above. A
    # second signal does not break off the clean-up.
    abbruch() {
        trap '' INT TERM HUP
        echo "Der Testbefehl wird mit Signal $1 beendet" >&2
        [ -z "$laeuft" ] || schritt_beenden
        [ -z "$lauf_name" ] || unbeendete_nennen
        spaetere_nennen
        exit $((128 + $1))
    }
    trap aufraeumen EXIT
    trap 'abbruch 2' INT
    trap 'abbruch 15' TERM
    trap 'abbruch 1' HUP

    laeufe_danach=("offscreen|$asan" "Spielerbau|$plain" "x11|$asan")
    if [ -z "$ersatz" ]; then
        if ! begrenzt "$(bis_zum_ende)" "" cmake -S "$QUELLEN" -B "$asan" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DKORVANE_SANITIZE=ON -DKORVANE_BENCH=OFF \
            || ! begrenzt "$(bis_zum_ende)" "" cmake --build "$asan" --parallel "$JOBS"; then
            [ $SECONDS -lt "$grenze" ] || zeit_aus "der Bau ($asan)"
            spaetere_nennen
            exit 1
        fi
    fi
    status=0
    # The player's build: the program's own libraries as `start` builds them (static), with the
    # programs of the tests that run there. `start` switches the tests off again and rebuilds
    # nothing for it.
    spieler_gebaut=1
    if [ -z "$ersatz" ]; then
        spieler_gebaut=0
        if begrenzt "$(bis_zum_ende)" "" cmake -S "$QUELLEN" -B "$plain" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKORVANE_TESTS=ON \
            -DKORVANE_BENCH=OFF -DKORVANE_STATISCH=ON; then
            IFS=';' read -r -a ziele <<<"$(cat "$plain/testbefehl_spielerbau_ziele.txt" 2>/dev/null || true)"
            if [ ${#ziele[@]} -eq 0 ] || begrenzt "$(bis_zum_ende)" "" cmake --build "$plain" --parallel "$JOBS" --target "${ziele[@]}"; then
                spieler_gebaut=1
            fi
        fi
        if [ $spieler_gebaut -eq 0 ]; then
            [ $SECONDS -lt "$grenze" ] || zeit_aus "der Bau ($plain)"
            echo "Der Bau in $plain scheitert: seine Tests laufen nicht" >&2
            status=1
        fi
    fi
    tmp_leeren "$asan"
    [ "$plain" = "$asan" ] || tmp_leeren "$plain"
    # Programs at once: one a core, but only as many as the memory available now holds: a
    # program under the sanitizers takes 0.4 GB (the logic's) to 1 GB (a window test at its
    # peak), 0.8 GB is reckoned for each, and 1.5 GB stay for the rest of the machine (a build
    # beside it, the desktop).
    test_jobs=$JOBS
    verfuegbar_mb=$(awk '/^MemAvailable:/ { print int($2 / 1024) }' /proc/meminfo 2>/dev/null || true)
    if [ -n "$verfuegbar_mb" ] && [ $(((verfuegbar_mb - 1536) / 800)) -lt "$test_jobs" ]; then
        test_jobs=$(((verfuegbar_mb - 1536) / 800))
    fi
    [ "$test_jobs" -ge 1 ] || test_jobs=1
    # The evenings in the player's build wait for the window manager most of their time (a tenth
    # of it on a core) and take 0.3 GB each: four a core, as many as the memory holds.
    spieler_jobs=$((JOBS * 4))
    if [ -n "$verfuegbar_mb" ] && [ $(((verfuegbar_mb - 1536) / 400)) -lt "$spieler_jobs" ]; then
        spieler_jobs=$(((verfuegbar_mb - 1536) / 400))
    fi
    [ "$spieler_jobs" -ge 1 ] || spieler_jobs=1
    # Each pass's time: what its programs take at their limits (the x11 pass runs one at a time,
    # and a minute more for its servers; the others as many at once as above). Where what is
    # left holds all three, each keeps all its time while those before it run; where it does
    # not, each keeps its share of what is left by what it needs. A pass ended at its time takes
    # a few seconds more to end what it started and name what it did not run, which are kept
    # for it too. A pass that ends early leaves its time to those after it.
    bedarf() { # build folder, programs at once, seconds for the pass itself, ctest arguments...
        local ordner=$1 zugleich=$2 dazu=$3
        shift 3
        [ -f "$ordner/CTestTestfile.cmake" ] || { echo 0; return 0; }
        ctest --test-dir "$ordner" -N "$@" --show-only=json-v1 2>/dev/null \
            | { grep -A1 '"TIMEOUT"' || true; } | sed -n 's/.*"value" *: *\([0-9]*\).*/\1/p' \
            | awk -v z="$zugleich" -v d="$dazu" '{ s += $1; n++ } END { print n ? int(s / z + d) : 0 }'
    }
    bedarf_offscreen=$(bedarf "$asan" "$test_jobs" 0 "${lauf_offscreen[@]}")
    bedarf_x11=$(bedarf "$asan" 1 60 "${lauf_x11[@]}")
    bedarf_spieler=0
    [ $spieler_gebaut -eq 0 ] || bedarf_spieler=$(bedarf "$plain" "$spieler_jobs" 0 "${lauf_spieler[@]}")
    rest=$(bis_zum_ende)
    summe=$((bedarf_offscreen + bedarf_x11 + bedarf_spieler))
    vorbehalt_x11=$bedarf_x11
    vorbehalt_spieler=$bedarf_spieler
    nachlauf=$((nachfrist + 3))
    summe=$((summe + (bedarf_x11 > 0 ? nachlauf : 0) + (bedarf_spieler > 0 ? nachlauf : 0)))
    if [ "$summe" -gt "$rest" ] && [ "$rest" -gt 0 ]; then
        vorbehalt_x11=$((bedarf_x11 * rest / summe))
        vorbehalt_spieler=$((bedarf_spieler * rest / summe))
    fi
    [ "$bedarf_x11" -eq 0 ] || vorbehalt_x11=$((vorbehalt_x11 + nachlauf))
    [ "$bedarf_spieler" -eq 0 ] || vorbehalt_spieler=$((vorbehalt_spieler + nachlauf))
    echo "Tests: $test_jobs Programme zugleich, im Spielerbau $spieler_jobs ($JOBS Kerne, ${verfuegbar_mb:-?} MB verfügbar); Zeitgrenze in $(bis_zum_ende) s"
    ctest_lauf "$asan" offscreen $((grenze - vorbehalt_x11 - vorbehalt_spieler)) --parallel "$test_jobs" "${lauf_offscreen[@]}" || status=1
    uebersprungene_merken "$asan" offscreen
    # The window tests in the player's build: what fits only the sanitizers' timing and memory
    # fails there; and the programs that cannot run under the sanitizers (none now: one that keeps
    # its cores busy would want fewer at once than the evenings).
    if [ $spieler_gebaut -eq 1 ] && [ -n "$(tests_von "$plain" "${lauf_spieler[@]}")" ]; then
        ctest_lauf "$plain" Spielerbau $((grenze - vorbehalt_x11)) --parallel "$spieler_jobs" "${lauf_spieler[@]}" || status=1
        uebersprungene_merken "$plain" Spielerbau
    else
        lauf_vorbei Spielerbau
    fi
    anzeige=""
    x11_bis=$grenze
    if [ -z "$(tests_von "$asan" "${lauf_x11[@]}")" ]; then
        lauf_vorbei x11
    elif [ "$x11_bis" -le "$SECONDS" ]; then
        # No time left for it: no server is started, and its programs are named.
        ctest_lauf "$asan" x11 "$x11_bis" "${lauf_x11[@]}" || status=1
    else
        x11_ordner=$(mktemp -d "$asan/tmp/x11.XXXXXX")
        x11_schirme=(1920x1200 1366x768 1280x720)
        xvfb_schirme=()
        for i in "${!x11_schirme[@]}"; do xvfb_schirme+=(-screen "$i" "${x11_schirme[$i]}x24"); done
        Xvfb -displayfd 3 -nolisten tcp "${xvfb_schirme[@]}" 3>"$x11_ordner/anzeige" >"$x11_ordner/xvfb.log" 2>&1 &
        x11_pids+=($!)
        for _ in $(seq 100); do [ -s "$x11_ordner/anzeige" ] && break; sleep 0.1; done
        anzeige=$(cat "$x11_ordner/anzeige" 2>/dev/null || true)
        if [ -z "$anzeige" ]; then
            echo "Xvfb startet nicht:" >&2
            cat "$x11_ordner/xvfb.log" >&2
            status=1
        else
            zuordnung=()
            fenstermanager_da=1
            for schirm in "${!x11_schirme[@]}"; do
                zuordnung+=("${x11_schirme[$schirm]}=:$anzeige.$schirm")
                # The server answers on the screen before its window manager connects: on a busy
                # machine it writes its number a moment before.
                for _ in $(seq 100); do
                    DISPLAY=":$anzeige.$schirm" xprop -root >/dev/null 2>&1 && break
                    sleep 0.1
                done
                # A window manager that ends before it took its screen is started once more.
                da=0
                for versuch in 1 2; do
                    DISPLAY=":$anzeige.$schirm" openbox >"$x11_ordner/openbox$schirm.$versuch.log" 2>&1 &
                    wm=$!
                    x11_pids+=("$wm")
                    for _ in $(seq 100); do
                        if DISPLAY=":$anzeige.$schirm" xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id"; then
                            da=1
                            break
                        fi
                        kill -0 "$wm" 2>/dev/null || break
                        sleep 0.1
                    done
                    [ $da -eq 0 ] || break
                done
                if [ $da -eq 0 ]; then
                    echo "openbox startet nicht auf :$anzeige.$schirm (nach zwei Versuchen kein Fenstermanager):" >&2
                    cat "$x11_ordner/openbox$schirm".*.log "$x11_ordner/xvfb.log" >&2
                    fenstermanager_da=0
                fi
            done
            if [ $fenstermanager_da -eq 0 ]; then
                echo "Die Fenstertests unter X11 laufen nicht: ihnen fehlt ein Fenstermanager" >&2
                status=1
            else
                # One at a time: the windows of two tests on one screen would move each other.
                DISPLAY=":$anzeige.0" KORVANE_X11_SCHIRME="${zuordnung[*]}" \
                    ctest_lauf "$asan" x11 "$x11_bis" "${lauf_x11[@]}" || status=1
            fi
        fi
        x11_ende
        [ -z "$anzeige" ] || uebersprungene_merken "$asan" x11
    fi
    laeufe_danach=()
    uebersprungene_nennen
    echo "Testbefehl nach $SECONDS s zu Ende"
    exit $status
    ;;
bilder)
    # The pictures are drawn in the test command's build, whose test compares them: what this
    # draws is what that test expects. Only the tool and what it links are built; build/plain,
    # the program's folder, is left alone.
    cmake -S "$QUELLEN" -B build/asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DKORVANE_SANITIZE=ON -DKORVANE_BENCH=OFF
    cmake --build build/asan --parallel "$JOBS" --target hilfe_bilder
    ASAN_OPTIONS=detect_leaks=0:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
        build/asan/hilfe_bilder "$QUELLEN/Hilfe/bilder"
    ;;
bench)
    # The logic's benchmarks need no widget library, which takes long to build; the ways of
    # reading in the window (bench_lesewege) do.
    gui_vorgabe=OFF
    if [ "${2:-}" = bench_lesewege ] || [ "${2:-}" = lesewege ]; then gui_vorgabe=ON; fi
    baue build/bench -DCMAKE_BUILD_TYPE=Release -DKORVANE_TESTS=OFF -DKORVANE_GUI="${KORVANE_GUI:-$gui_vorgabe}"
    # The read-in of another revision beside this one's: its sources checked out (a worktree of
    # their own below build/, so this checkout stays as it is), its bench_einlesen built alike.
    # The ways of reading in the window (bench_lesewege) are compared the same way, but that
    # benchmark is newer than most revisions: its source (and the header it needs beyond the
    # older benchmarks') is put into the other tree's bench/ui and built there against that
    # revision's program, with the widget library.
    vergleich=()
    if [ -n "${KORVANE_BENCH_VERGLEICH:-}" ]; then
        rev=$(git rev-parse --verify "${KORVANE_BENCH_VERGLEICH}^{commit}")
        quelle="$QUELLEN/build/vergleich/quellen-${rev:0:12}"
        if [ ! -d "$quelle" ]; then
            git worktree prune
            git worktree add --detach "$quelle" "$rev" >/dev/null
        fi
        ziel=bench_einlesen
        gui=OFF
        if [ "${2:-}" = bench_lesewege ] || [ "${2:-}" = lesewege ]; then
            ziel=bench_lesewege
            gui=ON
            cp bench/ui/bench_lesewege.cpp bench/bench_vielfach.h "$quelle/bench/ui/"
        fi
        cmake -S "$quelle" -B "$QUELLEN/build/vergleich/bau-${rev:0:12}" -G Ninja -DCMAKE_BUILD_TYPE=Release \
            -DKORVANE_TESTS=OFF -DKORVANE_GUI=$gui
        cmake --build "$QUELLEN/build/vergleich/bau-${rev:0:12}" --parallel "$JOBS" --target $ziel
        vergleich=(--vergleich "$QUELLEN/build/vergleich/bau-${rev:0:12}/bench/$ziel")
    fi
    # Each program takes arguments of its own (the head of its source in bench/ names them), so
    # they go to the one program named: "bench bench_einlesen --fach 4". Without a name every
    # program runs with its defaults.
    if [ $# -gt 1 ]; then
        b=build/bench/bench/bench_${2#bench_}
        if [ ! -f "$b" ] || [ ! -x "$b" ]; then
            echo "Kein Benchmark $2; vorhanden:" $(cd build/bench/bench && ls -d bench_* | grep -v _autogen) >&2
            exit 2
        fi
        if [ "$(basename "$b")" = bench_einlesen ] || [ "$(basename "$b")" = bench_lesewege ]; then
            exec "$b" "${vergleich[@]}" "${@:3}"
        fi
        exec "$b" "${@:3}"
    fi
    for b in build/bench/bench/bench_*; do
        [ -f "$b" ] && [ -x "$b" ] || continue # the build leaves folders (*_autogen) beside them
        echo "== $(basename "$b")"
        "$b"
    done
    ;;
tsan)
    # The read-in's threads under ThreadSanitizer: the logic and the tests of every way of
    # reading journals, built in a folder of their own (without the widget library, which no
    # read-in needs). A report fails the test that caused it, but those the file of suppressions
    # beside this script names with their reasons (none is in the program's code).
    ziele=(tst_journal_vorbereitung tst_einlesen_faeden tst_journal_zeilen tst_journal_dateien tst_live_leser
           tst_zwei_cmdrs tst_journal_neuaufbau tst_erster_start tst_ticks_neuberechnung tst_einlesewege_einmal)
    cmake -S "$QUELLEN" -B build/tsan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DKORVANE_SANITIZE=thread \
        -DKORVANE_BENCH=OFF -DKORVANE_GUI=OFF
    muster="^($(IFS='|'; echo "${ziele[*]}"))\$"
    if [ $# -gt 1 ]; then
        # Only the programs of the tests the expression names are built: without the widget
        # library each test of this folder is the program of its name.
        muster=$2
        mapfile -t ziele < <(ctest --test-dir build/tsan -N -R "$muster" | sed -n 's/^ *Test *#[0-9]*: *//p')
        if [ ${#ziele[@]} -eq 0 ]; then
            echo "Kein Test der Logik passt zu $muster" >&2
            exit 2
        fi
    fi
    cmake --build build/tsan --parallel "$JOBS" --target "${ziele[@]}"
    (cd build/tsan && TSAN_OPTIONS="halt_on_error=1 second_deadlock_stack=1 history_size=4 suppressions='$QUELLEN/scripts/tsan_unterdrueckungen.txt'" \
        ctest --output-on-failure --parallel "$((JOBS > 4 ? 4 : JOBS))" -R "$muster")
    ;;
*)
    echo "Aufruf: $0 start|test|bilder|bench|tsan" >&2
    exit 2
    ;;
esac
