#!/usr/bin/env bash
# Visual smoke test: draws through the real window under a virtual X display and checks pixels.
#   tests/visual/smoke.sh [BUILD_DIR]
# Runs the window test binary (bugsummer_visual_tests: a test scene and the gallery, checked by
# pixels), then the program itself for a few frames with a screenshot, once booting to the loading
# screen and once with --gallery, and checks each picture's size. Skips (exit 0) when no Xvfb is
# installed.
set -euo pipefail
build="${1:-build}"
tests="$build/tests/bugsummer_visual_tests"
program="$build/bugsummer"

if ! command -v xvfb-run >/dev/null 2>&1; then
  echo "smoke: xvfb-run not installed, skipped"
  exit 0
fi
run_x() { xvfb-run -a -s "-screen 0 1280x720x24" "$@"; }
export SDL_AUDIODRIVER="${SDL_AUDIODRIVER:-dummy}"  # no sound card on a build machine

if [[ -x "$tests" ]]; then
  run_x "$tests"
else
  echo "smoke: $tests not built" >&2
  exit 1
fi

if [[ -x "$program" ]]; then
  out="$(mktemp -d)"
  trap 'rm -rf "$out"' EXIT
  # The PNG header holds the size: 1920x1080 whatever the window's size.
  check_shot() {
    local size
    size="$(od -An -tx1 -j16 -N8 "$1" | tr -d ' \n')"
    if [[ "$size" != "0000078000000438" ]]; then
      echo "smoke: $1 is not 1920x1080 (header $size)" >&2
      exit 1
    fi
  }
  run_x "$program" --data-dir "$out/data" --seed 1 --frames 30 --screenshot "$out/shot.png"
  check_shot "$out/shot.png"
  echo "smoke: program screenshot ok"
  run_x "$program" --gallery --data-dir "$out/data" --seed 1 --frames 10 --screenshot "$out/gallery.png"
  check_shot "$out/gallery.png"
  echo "smoke: gallery screenshot ok"
fi
echo "smoke: passed"
