#!/bin/sh
# Runs the fuzz entry points of a fuzz build, two at a time, each for a given time, from the
# seeds the seed maker writes into the build folder (never into the sources).
#   fuzz/laufen.sh <build folder> [seconds per entry point, default 180] [entry points...]
# With 0 seconds only the summary of the last runs is printed. With KORVANE_FUZZ_WEITER=1 an
# entry point goes on after a finding (-fork=1 -ignore_crashes=1 instead of -jobs=1), for entry
# points whose known findings would otherwise end the run at once.
# Per entry point: <build>/fuzz/lauf/<name>/fuzz-0.log (the fuzzer's log), the grown corpus in
# <build>/fuzz/korpus/<name>, inputs that failed as <build>/fuzz/funde/<name>-crash-*.
# At the end one line per entry point: executions, coverage (cov, ft) and what it found.
set -eu
bau=$(cd "$1" && pwd)
sekunden=${2:-180}
shift 2 2>/dev/null || shift $#
ziele=${*:-$(cd "$bau/fuzz" && find . -maxdepth 1 -type f -perm -u+x -name 'fuzz_*' | sed 's|^\./||' | sort)}
aus="$bau/fuzz"
art=-jobs=1
[ "${KORVANE_FUZZ_WEITER:-}" = 1 ] && art="-fork=1 -ignore_crashes=1"
[ -d "$aus/saaten" ] || "$aus/korvane_fuzz_saaten" "$aus/saaten"
mkdir -p "$aus/funde"
[ "$sekunden" = 0 ] || for z in $ziele; do echo "$z"; done | xargs -P 2 -I{} sh -c '
    z={}; aus='"$aus"'
    rm -rf "$aus/lauf/$z"
    mkdir -p "$aus/lauf/$z" "$aus/korpus/$z" "$aus/saaten/$z"
    cd "$aus/lauf/$z"
    ASAN_OPTIONS=detect_leaks=0:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
        "$aus/$z" '"$art"' -max_total_time='"$sekunden"' -rss_limit_mb=2048 -timeout=20 \
        -artifact_prefix="$aus/funde/$z-" "$aus/korpus/$z" "$aus/saaten/$z" >ausgabe.log 2>&1 || true'
printf "%-26s %12s %8s %8s  %s\n" Ziel Ausfuehrungen cov ft Funde
for z in $ziele; do
    log="$aus/lauf/$z/fuzz-0.log"
    [ -f "$log" ] || log="$aus/lauf/$z/ausgabe.log"
    zeile=$(grep -E '^#[0-9]+' "$log" | tail -n 1)
    runs=$(echo "$zeile" | sed -n 's/^#\([0-9]*\).*/\1/p')
    cov=$(echo "$zeile" | sed -n 's/.*cov: \([0-9]*\).*/\1/p')
    ft=$(echo "$zeile" | sed -n 's/.*ft: \([0-9]*\).*/\1/p')
    funde=$(ls "$aus/funde" | grep -c "^$z-" || true)
    printf "%-26s %12s %8s %8s  %s\n" "$z" "$runs" "$cov" "$ft" "$funde"
done
