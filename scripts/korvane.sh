#!/usr/bin/env bash
# Set-up, build and run for a Debian machine.
#   scripts/korvane.sh start   install what is missing, build, start the program
#   scripts/korvane.sh test    install what is missing, build with sanitizers, run every test
#   scripts/korvane.sh bench   install what is missing, build optimised, run the benchmarks
#                              (those of the widget library too with KORVANE_GUI=ON), each with
#                              its defaults; "bench <name> [arguments]" runs one with its own
set -euo pipefail

cd "$(dirname "$0")/.."
QUELLEN=$(pwd)
MODUS=${1:-start}
JOBS=$(nproc 2>/dev/null || echo 2)

PAKETE=(cmake ninja-build g++ ccache pkg-config procps
        qt6-base-dev qt6-webengine-dev qt6-speech-dev qt6-multimedia-dev libqt6sql6-sqlite
        qt6-translations-l10n
        # Speech that speaks German without a network: Qt's plug-in for speech-dispatcher, which
        # speaks through espeak-ng (its module is only a recommendation, so it is named here).
        qt6-speech-speechd-plugin speech-dispatcher speech-dispatcher-espeak-ng)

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

installiere_fehlende

case "$MODUS" in
start)
    baue build/plain -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKORVANE_TESTS=OFF -DKORVANE_BENCH=OFF
    exec build/plain/korvane
    ;;
test)
    baue build/asan -DCMAKE_BUILD_TYPE=Debug -DKORVANE_SANITIZE=ON -DKORVANE_BENCH=OFF
    status=0
    (cd build/asan && ctest --output-on-failure --parallel "$JOBS") || status=1
    # Programs that cannot run under the sanitizers run in the plain build.
    ohne=$(cat build/asan/ohne_sanitizer_tests.txt 2>/dev/null || true)
    if [ -n "$ohne" ]; then
        # The start leaves this folder with the tests off: switch them on again.
        cmake -S "$QUELLEN" -B build/plain -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKORVANE_TESTS=ON -DKORVANE_BENCH=OFF
        IFS=';' read -r -a ziele <<< "$ohne"
        cmake --build build/plain --parallel "$JOBS" --target "${ziele[@]}"
        (cd build/plain && ctest --output-on-failure -L ohne_sanitizer) || status=1
    fi
    exit $status
    ;;
bench)
    # The logic's benchmarks need no widget library, which takes long to build.
    baue build/bench -DCMAKE_BUILD_TYPE=Release -DKORVANE_TESTS=OFF -DKORVANE_GUI="${KORVANE_GUI:-OFF}"
    # Each program takes arguments of its own (the head of its source in bench/ names them), so
    # they go to the one program named: "bench bench_einlesen --fach 4". Without a name every
    # program runs with its defaults.
    if [ $# -gt 1 ]; then
        b=build/bench/bench/bench_${2#bench_}
        if [ ! -f "$b" ] || [ ! -x "$b" ]; then
            echo "Kein Benchmark $2; vorhanden:" $(cd build/bench/bench && ls -d bench_* | grep -v _autogen) >&2
            exit 2
        fi
        exec "$b" "${@:3}"
    fi
    for b in build/bench/bench/bench_*; do
        [ -f "$b" ] && [ -x "$b" ] || continue # the build leaves folders (*_autogen) beside them
        echo "== $(basename "$b")"
        "$b"
    done
    ;;
*)
    echo "Aufruf: $0 start|test|bench" >&2
    exit 2
    ;;
esac
