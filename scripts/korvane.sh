#!/usr/bin/env bash
# Set-up, build and run for a Debian machine.
#   scripts/korvane.sh start   install what is missing, build, start the program
#   scripts/korvane.sh test    install what is missing, build with sanitizers, run every test
#   scripts/korvane.sh bilder  install what is missing, build the help pictures' tool in the test
#                              command's folder and draw the pictures anew into Hilfe/bilder
#   scripts/korvane.sh bench   install what is missing, build optimised, run the benchmarks
#                              (those of the widget library too with KORVANE_GUI=ON), each with
#                              its defaults; "bench <name> [arguments]" runs one with its own.
#                              KORVANE_BENCH_VERGLEICH=<revision> builds bench_einlesen of that
#                              revision as well and runs both over the same folder in one run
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

installiere_fehlende

case "$MODUS" in
start)
    baue build/plain -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKORVANE_TESTS=OFF -DKORVANE_BENCH=OFF
    exec build/plain/korvane
    ;;
test)
    # The whole command ends within KORVANE_TEST_SEKUNDEN seconds of its start (85 minutes, below
    # the 90 of a CI job), however slow the machine and whatever hangs: the build and each pass of
    # the tests get what is left of that time; a step that runs out of it is ended with all it
    # started, and what it did not finish is named.
    grenze=${KORVANE_TEST_SEKUNDEN:-5100}
    laeuft="" # the step running now (its timeout's process)
    # Runs "$@" within `sekunden` as a process group of its own (timeout): at the limit the whole
    # group, every program a step started included, gets SIGTERM, and SIGKILL 30 s later. Its
    # output goes to this script's and, where `log` is given, to that file as well.
    begrenzt() { # seconds, log (or ""), command...
        local sekunden=$1 log=$2 rc=0 rohr="" mitschrift=""
        shift 2
        if [ "$sekunden" -le 0 ]; then
            echo "Keine Zeit mehr für: $*" >&2
            return 124
        fi
        if [ -n "$log" ]; then
            rohr="$log.rohr"
            rm -f "$rohr"
            mkfifo "$rohr"
            tee "$log" <"$rohr" &
            mitschrift=$!
            timeout --kill-after=30 "$sekunden" "$@" </dev/null >"$rohr" 2>&1 &
        else
            timeout --kill-after=30 "$sekunden" "$@" </dev/null &
        fi
        laeuft=$!
        wait "$laeuft" || rc=$?
        laeuft=""
        if [ -n "$mitschrift" ]; then
            wait "$mitschrift" || true
            rm -f "$rohr"
        fi
        return "$rc"
    }
    bis_zum_ende() { echo $((grenze - SECONDS)); }
    zeit_aus() { # what ran out of time
        echo "Zeitgrenze des Testbefehls erreicht ($grenze s, KORVANE_TEST_SEKUNDEN): $1 nicht zu Ende" >&2
    }
    # A pass of ctest over the build folder `ordner` within the time up to `bis` (this script's
    # seconds). Where it runs out of it, the programs it was running and those it never started
    # are named: ctest, ended, says nothing of them.
    ctest_lauf() { # build folder, name of the pass, end, ctest arguments...
        local ordner=$1 name=$2 bis=$3 rc=0
        shift 3
        local log="$ordner/Testing/Temporary/testbefehl_${name// /_}.log"
        mkdir -p "$(dirname "$log")"
        # The skips are read from ctest's log of this pass, never from an earlier one's.
        rm -f "$ordner/Testing/Temporary/LastTest.log"
        begrenzt $((bis - SECONDS)) "$log" ctest --test-dir "$ordner" --output-on-failure "$@" || rc=$?
        if [ $rc -eq 124 ] || [ $rc -eq 137 ]; then
            zeit_aus "die Tests ($name)"
            local alle begonnen fertig t
            alle=$(ctest --test-dir "$ordner" -N "$@" 2>/dev/null | sed -n 's/^ *Test *#[0-9]*: \(.*\)$/\1/p')
            begonnen=$(sed -n 's/^ *Start *[0-9]*: \(.*\)$/\1/p' "$log")
            fertig=$(sed -n 's/^ *[0-9]*\/[0-9]* Test *#[0-9]*: \([^ ]*\) .*$/\1/p' "$log")
            local offen=() nie=()
            for t in $alle; do
                if grep -qxF "$t" <<<"$fertig"; then
                    continue
                elif grep -qxF "$t" <<<"$begonnen"; then
                    offen+=("$t")
                else
                    nie+=("$t")
                fi
            done
            [ ${#offen[@]} -eq 0 ] || echo "  beim Ende noch laufend: ${offen[*]}" >&2
            [ ${#nie[@]} -eq 0 ] || echo "  nicht mehr begonnen: ${nie[*]}" >&2
        fi
        return $rc
    }
    # The tests' temporary files, in a folder of each build (TMPDIR of the tests, tests/CMakeLists.txt):
    # emptied before the run and however it ends, so that nothing of it stays, also of a
    # program ended at its limit.
    tmp_leeren() { # build folder
        [ -d "$1" ] || return 0
        rm -rf "$1/tmp"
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
        x11_ende
        tmp_leeren build/asan
        tmp_leeren build/plain
    }
    # Ended from outside (Ctrl-C, a cancelled CI job): the step that runs is ended with what it
    # started, then the end above.
    abbruch() {
        echo "Der Testbefehl wird mit Signal $1 beendet" >&2
        if [ -n "$laeuft" ]; then
            kill -TERM "$laeuft" 2>/dev/null || true
            wait "$laeuft" 2>/dev/null || true
        fi
        exit $((128 + $1))
    }
    trap aufraeumen EXIT
    trap 'abbruch 2' INT
    trap 'abbruch 15' TERM
    trap 'abbruch 1' HUP

    if ! begrenzt "$(bis_zum_ende)" "" cmake -S "$QUELLEN" -B build/asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DKORVANE_SANITIZE=ON -DKORVANE_BENCH=OFF \
        || ! begrenzt "$(bis_zum_ende)" "" cmake --build build/asan --parallel "$JOBS"; then
        [ $SECONDS -lt "$grenze" ] || zeit_aus "der Bau (build/asan)"
        exit 1
    fi
    status=0
    tmp_leeren build/asan
    # The x11 pass's time is kept for it: the sum of its programs' limits and a minute for the
    # servers. The offscreen pass has the rest up to then.
    x11_bedarf=$(ctest --test-dir build/asan -N -L x11 --show-only=json-v1 2>/dev/null \
        | grep -A1 '"TIMEOUT"' | sed -n 's/.*"value" *: *\([0-9]*\).*/\1/p' | awk '{ s += $1 } END { print s + 60 }')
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
    echo "Tests: $test_jobs Programme zugleich ($JOBS Kerne, ${verfuegbar_mb:-?} MB verfügbar); Zeitgrenze in $(bis_zum_ende) s"
    ctest_lauf build/asan offscreen $((grenze - x11_bedarf)) --parallel "$test_jobs" -LE x11 || status=1
    uebersprungene_merken build/asan offscreen
    x11_ordner=$(mktemp -d "$QUELLEN/build/asan/tmp/x11.XXXXXX")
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
        for schirm in "${!x11_schirme[@]}"; do
            DISPLAY=":$anzeige.$schirm" openbox >"$x11_ordner/openbox$schirm.log" 2>&1 &
            x11_pids+=($!)
            zuordnung+=("${x11_schirme[$schirm]}=:$anzeige.$schirm")
        done
        fenstermanager_da=1
        for schirm in "${!x11_schirme[@]}"; do
            da=0
            for _ in $(seq 100); do
                if DISPLAY=":$anzeige.$schirm" xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id"; then
                    da=1
                    break
                fi
                sleep 0.1
            done
            if [ $da -eq 0 ]; then
                echo "openbox startet nicht auf :$anzeige.$schirm (nach 10 s kein Fenstermanager):" >&2
                cat "$x11_ordner/openbox$schirm.log" >&2
                fenstermanager_da=0
            fi
        done
        if [ $fenstermanager_da -eq 0 ]; then
            echo "Die Fenstertests unter X11 laufen nicht: ihnen fehlt ein Fenstermanager" >&2
            status=1
        else
            # One at a time: the windows of two tests on one screen would move each other.
            DISPLAY=":$anzeige.0" KORVANE_X11_SCHIRME="${zuordnung[*]}" ctest_lauf build/asan x11 "$grenze" -L x11 || status=1
        fi
    fi
    x11_ende
    [ -n "$anzeige" ] && uebersprungene_merken build/asan x11
    # Programs that cannot run under the sanitizers run in the plain build.
    ohne=$(cat build/asan/ohne_sanitizer_tests.txt 2>/dev/null || true)
    if [ -n "$ohne" ]; then
        # The start leaves this folder with the tests off: switch them on again.
        IFS=';' read -r -a ziele <<< "$ohne"
        if begrenzt "$(bis_zum_ende)" "" cmake -S "$QUELLEN" -B build/plain -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKORVANE_TESTS=ON -DKORVANE_BENCH=OFF \
            && begrenzt "$(bis_zum_ende)" "" cmake --build build/plain --parallel "$JOBS" --target "${ziele[@]}"; then
            tmp_leeren build/plain
            ctest_lauf build/plain "ohne Sanitizer" "$grenze" -L ohne_sanitizer || status=1
            uebersprungene_merken build/plain "ohne Sanitizer"
        else
            [ $SECONDS -lt "$grenze" ] || zeit_aus "der Bau (build/plain)"
            status=1
        fi
    fi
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
    # The logic's benchmarks need no widget library, which takes long to build.
    baue build/bench -DCMAKE_BUILD_TYPE=Release -DKORVANE_TESTS=OFF -DKORVANE_GUI="${KORVANE_GUI:-OFF}"
    # The read-in of another revision beside this one's: its sources checked out (a worktree of
    # their own below build/, so this checkout stays as it is), its bench_einlesen built alike.
    vergleich=()
    if [ -n "${KORVANE_BENCH_VERGLEICH:-}" ]; then
        rev=$(git rev-parse --verify "${KORVANE_BENCH_VERGLEICH}^{commit}")
        quelle="$QUELLEN/build/vergleich/quellen-${rev:0:12}"
        if [ ! -d "$quelle" ]; then
            git worktree prune
            git worktree add --detach "$quelle" "$rev" >/dev/null
        fi
        cmake -S "$quelle" -B "$QUELLEN/build/vergleich/bau-${rev:0:12}" -G Ninja -DCMAKE_BUILD_TYPE=Release \
            -DKORVANE_TESTS=OFF -DKORVANE_GUI=OFF
        cmake --build "$QUELLEN/build/vergleich/bau-${rev:0:12}" --parallel "$JOBS" --target bench_einlesen
        vergleich=(--vergleich "$QUELLEN/build/vergleich/bau-${rev:0:12}/bench/bench_einlesen")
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
        if [ "$(basename "$b")" = bench_einlesen ]; then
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
