#!/usr/bin/env bash
# Runs a command under a virtual X display of its own (Xvfb, 1280x720, 24 bits, or the screen
# $BUGSUMMER_XVFB_SCREEN names, e.g. 1920x1200x24):
#   tests/visual/with_display.sh COMMAND [ARGS...]
# Xvfb chooses a free display number itself (-displayfd), so several window tests can run side
# by side without racing for one. The display goes when the command ends; its exit code is the
# command's.
set -euo pipefail
dir="$(mktemp -d)"
Xvfb -displayfd 3 -screen 0 "${BUGSUMMER_XVFB_SCREEN:-1280x720x24}" -nolisten tcp 3>"$dir/display" 2>"$dir/log" &
server=$!
trap 'kill "$server" 2>/dev/null; wait "$server" 2>/dev/null; rm -rf "$dir"' EXIT
# A busy machine may take a while to start the server: up to a minute.
for _ in $(seq 1200); do
  [ -s "$dir/display" ] && break
  if ! kill -0 "$server" 2>/dev/null; then
    echo "with_display: Xvfb did not start:" >&2
    cat "$dir/log" >&2
    exit 1
  fi
  sleep 0.05
done
if [ ! -s "$dir/display" ]; then
  echo "with_display: Xvfb gave no display within a minute" >&2
  exit 1
fi
export DISPLAY=":$(head -n 1 "$dir/display")"
"$@"
