#!/usr/bin/env bash
# The long run of the evenings drawn from seeds (tst_zufallsabende): many evenings over all 43
# cells, several cells side by side, each on an X server of its own with its window manager
# (ctest starts each cell's run through eigene_x_anzeige.sh), and then the figures: evenings,
# steps, failed evenings, findings by kind, time, each cell's seconds per evening, and every
# failed evening with the command that plays it again.
#   zufallsabende.sh [ABENDE [NEBENEINANDER [BAUORDNER]]]
# ABENDE: how many evenings in all, spread evenly over the cells (default 1000); NEBENEINANDER:
# how many cells run at once (default 6); BAUORDNER: the build folder, configured with the tests
# (default build/plain: the player's build, as "bash scripts/korvane.sh start" makes it, with
# -DKORVANE_TESTS=ON). KORVANE_ABEND_BASIS sets the first run's number (default: the time): the
# seeds of a run are drawn from its number and the cell, so a long run with the same number plays
# the same evenings. With KORVANE_SPAETER_FENSTERMANAGER=1 the window managers answer late. The
# results go to BAUORDNER/zufallsabende/<Beginn>/.
set -u

abende=${1:-1000}
nebeneinander=${2:-6}
quelle=$(cd "$(dirname "$0")/../../.." && pwd)
bau=${3:-$quelle/build/plain}
[[ "$bau" = /* ]] || bau=$(pwd)/$bau

if ! [[ "$abende" =~ ^[0-9]+$ ]] || [ "$abende" -lt 1 ] || ! [[ "$nebeneinander" =~ ^[0-9]+$ ]] || [ "$nebeneinander" -lt 1 ]; then
    echo "Aufruf: $0 [ABENDE [NEBENEINANDER [BAUORDNER]]] (ganze Zahlen ab 1)" >&2
    exit 2
fi
zellen=$(ctest --test-dir "$bau" -N -L zufallsabend 2>/dev/null | grep -c 'Test *#')
if [ "$zellen" -eq 0 ]; then
    echo "Keine Zellen von tst_zufallsabende in $bau: der Bauordner braucht die Tests (cmake -DKORVANE_TESTS=ON) und ihr Bau (cmake --build $bau --target tst_zufallsabende)" >&2
    exit 1
fi
if [ ! -x "$bau/tests/tst_zufallsabende" ]; then
    echo "$bau/tests/tst_zufallsabende fehlt: cmake --build $bau --target tst_zufallsabende" >&2
    exit 1
fi

# A cell's run plays at most this many evenings: it stays within the limit ctest gives it (under a
# late window manager a step takes seconds).
je_lauf=3
[ "${KORVANE_SPAETER_FENSTERMANAGER:-}" = 1 ] && je_lauf=1
je_zelle=$(((abende + zellen - 1) / zellen))
laeufe=$(((je_zelle + je_lauf - 1) / je_lauf))
basis=${KORVANE_ABEND_BASIS:-$(date +%s)}
ordner="$bau/zufallsabende/$(date +%Y%m%d-%H%M%S)"
mkdir -p "$ordner"
bilanz="$ordner/bilanz.tsv"
: >"$bilanz"
echo "$((je_zelle * zellen)) Abende: $zellen Zellen je $je_zelle, in $laeufe Läufen, $nebeneinander Zellen nebeneinander; Ergebnisse in $ordner"

beginn=$SECONDS
rest=$je_zelle
for ((lauf = 0; lauf < laeufe; lauf++)); do
    diesmal=$((rest < je_lauf ? rest : je_lauf))
    rest=$((rest - diesmal))
    nummer=$((basis + lauf))
    echo "Lauf $((lauf + 1)) von $laeufe (KORVANE_ABEND_LAUF=$nummer, $diesmal Abende je Zelle)"
    KORVANE_ABEND_LAUF=$nummer KORVANE_ABENDE=$diesmal KORVANE_ABEND_BILANZ="$bilanz" \
        ctest --test-dir "$bau" -L zufallsabend -j "$nebeneinander" --output-on-failure >"$ordner/lauf_$((lauf + 1)).log" 2>&1
    grep -E "tests passed|tests failed" "$ordner/lauf_$((lauf + 1)).log" | tail -1
done
dauer=$((SECONDS - beginn))

# The failed evenings with the commands that play them again, from the runs' logs.
grep -h "Nochmals spielen:" "$ordner"/lauf_*.log | sed 's/.*Nochmals spielen: //' | sort -u >"$ordner/faelle.txt"
# The same, each after the evenings its program played before it (what an evening fails on may
# come from one of those).
grep -h "Nochmals spielen nach den Abenden davor:" "$ordner"/lauf_*.log | sed 's/.*Nochmals spielen nach den Abenden davor: //' | sort -u >"$ordner/faelle_nach_den_abenden_davor.txt"
grep -h "QWARN.*Schritt „" "$ordner"/lauf_*.log | sed 's/^QWARN *: [^)]*) //' >"$ordner/befunde.txt"

awk -F'\t' -v dauer="$dauer" -v ordner="$ordner" '
    {
        abende++; schritte += $3; sekunden += $4; fenster += $6
        zelle_zeit[$1] += $4; zelle_zahl[$1]++
        if ($5 != "") {
            gescheitert++
            n = split($5, arten, ";")
            for (i = 1; i <= n; i++) { split(arten[i], p, "="); befunde[p[1]] += p[2] }
        }
    }
    END {
        printf "Abende: %d, Schritte: %d, gescheiterte Abende: %d, Zeit: %d s (%.1f s je Abend in seiner Zelle), offene Fenster je Schritt: %.1f\n", abende, schritte, gescheitert, dauer, abende ? sekunden / abende : 0, abende ? fenster / abende : 0
        print "Befunde nach Art:"
        for (a in befunde) printf "  %s: %d\n", a, befunde[a]
        print "Sekunden je Abend nach Zelle:"
        for (z in zelle_zeit) printf "  %s: %.1f\n", z, zelle_zeit[z] / zelle_zahl[z]
        if (gescheitert) printf "Die gescheiterten Abende, jeder mit seinem Befehl: %s/faelle.txt (nach den Abenden davor im selben Programm: %s/faelle_nach_den_abenden_davor.txt), ihre Befunde: %s/befunde.txt\n", ordner, ordner, ordner
    }' "$bilanz" | tee "$ordner/zahlen.txt"
[ ! -s "$ordner/faelle.txt" ]
