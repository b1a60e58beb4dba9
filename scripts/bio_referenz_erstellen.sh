#!/usr/bin/env bash
# Makes the prepared bio reference file data/VYK_bio_Daten.txt from the Canonn statistics
# snapshot (default data/canonn/biostats, or canonn/biostats of the folder $KORVANE_SHARED names):
# the program's own statistics import reads the snapshot from a local HTTP server on 127.0.0.1;
# no network is needed.
#
#     bash scripts/bio_referenz_erstellen.sh [snapshot folder]
set -euo pipefail
quelle="$(cd "$(dirname "$0")/.." && pwd)"
if [ -n "${KORVANE_SHARED:-}" ]; then
    vorgabe="$KORVANE_SHARED/canonn/biostats"
else
    vorgabe="$quelle/data/canonn/biostats"
fi
schnappschuss="${1:-$vorgabe}"
# Any build folder will do (KORVANE_BAU); by default the program's own, which
# `scripts/korvane.sh start` makes. Without one it is set up as that command sets it up.
bau="${KORVANE_BAU:-$quelle/build/plain}"
if [ ! -f "$bau/CMakeCache.txt" ]; then
    cmake -S "$quelle" -B "$bau" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKORVANE_TESTS=OFF -DKORVANE_BENCH=OFF >/dev/null
fi
cmake --build "$bau" -j2 --target bio_referenz_bauen
mkdir -p "$quelle/data"
"$bau/bio_referenz_bauen" "$schnappschuss" "$quelle/data/VYK_bio_Daten.txt"
