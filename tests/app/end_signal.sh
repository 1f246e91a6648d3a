#!/bin/sh
# SIGTERM and SIGHUP end a headless game with its progress saved (exit 0, "Ended by signal"), and
# a second copy on the same data directory is refused with exit 2 while the first one runs.
# Usage: end_signal.sh BUGSUMMER WORKDIR
set -u
game=$1
work=$2
rm -rf "$work"
mkdir -p "$work"
for signal in TERM HUP; do
    data="$work/$signal"
    "$game" --headless --autoplay --seed 3 --frames 100000000 --data-dir "$data" >"$work/$signal.log" 2>&1 &
    pid=$!
    # Wait for the game's own state (its first save on disk), never for a time.
    while [ ! -f "$data/Release202500701_mainsavedata" ]; do
        kill -0 "$pid" 2>/dev/null || { echo "the game ended early"; cat "$work/$signal.log"; exit 1; }
        sleep 0.05
    done
    "$game" --headless --frames 5 --data-dir "$data" >"$work/second.log" 2>&1
    second=$?
    [ "$second" -eq 2 ] || { echo "a second copy on the same saves exited $second, not 2"; exit 1; }
    grep -q "in use by another copy" "$work/second.log" || { echo "no 'in use' line"; exit 1; }
    kill -"$signal" "$pid"
    wait "$pid"
    code=$?
    [ "$code" -eq 0 ] || { echo "SIG$signal: exit $code, not 0"; tail -5 "$work/$signal.log"; exit 1; }
    grep -q "Ended by signal" "$work/$signal.log" || { echo "SIG$signal: no 'Ended by signal' line"; exit 1; }
done
echo "end signals: saved and ended; second copy refused"
