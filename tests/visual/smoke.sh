#!/usr/bin/env bash
# Window tests: draw through the real window under a virtual X display of their own and check
# pixels.
#   tests/visual/smoke.sh BUILD_DIR tests [GTEST_FILTER]
#       the window test binary (bugsummer_visual_tests), or the tests the filter names
#   tests/visual/smoke.sh BUILD_DIR program
#       the program itself for a few frames with a screenshot (the window, the design canvas, the
#       gallery): checks each picture's size, and that SDL's offscreen driver falls back to headless
# Skips (exit 0) when no Xvfb is installed.
set -euo pipefail
build="${1:-build}"
what="${2:-tests}"
tests="$build/tests/bugsummer_visual_tests"
program="$build/bugsummer"
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"

if ! command -v Xvfb >/dev/null 2>&1; then
  echo "smoke: Xvfb not installed, skipped"
  exit 0
fi
run_x() { "$here/with_display.sh" "$@"; }
export SDL_AUDIODRIVER="${SDL_AUDIODRIVER:-dummy}"  # no sound card on a build machine

if [[ "$what" == tests ]]; then
  if [[ ! -x "$tests" ]]; then
    echo "smoke: $tests not built" >&2
    exit 1
  fi
  run_x "$tests" ${3:+"--gtest_filter=$3"}
  exit 0
fi
if [[ "$what" != program ]]; then
  echo "usage: smoke.sh BUILD_DIR tests [GTEST_FILTER] | smoke.sh BUILD_DIR program" >&2
  exit 2
fi

if [[ -x "$program" ]]; then
  out="$(mktemp -d)"
  trap 'rm -rf "$out"' EXIT
  # The PNG header holds the size. --screenshot writes the window as shown (at least the
  # 960x540 minimum, never the design canvas unless the window is that big); --screenshot-canvas
  # writes the 1920x1080 design canvas whatever the window's size.
  png_size() { od -An -tu1 -j16 -N8 "$1" | awk '{print $3*256+$4, $7*256+$8}'; }
  check_canvas() {
    if [[ "$(png_size "$1")" != "1920 1080" ]]; then
      echo "smoke: $1 is not 1920x1080 ($(png_size "$1"))" >&2
      exit 1
    fi
  }
  check_window() {
    local w h
    read -r w h <<<"$(png_size "$1")"
    if (( w < 960 || h < 540 || w > 1280 || h > 720 )); then
      echo "smoke: $1 is not the window's size on a 1280x720 screen (${w}x${h})" >&2
      exit 1
    fi
  }
  run_x "$program" --data-dir "$out/data" --seed 1 --frames 30 --screenshot "$out/shot.png"
  check_window "$out/shot.png"
  echo "smoke: program screenshot ok (window $(png_size "$out/shot.png"))"
  run_x "$program" --data-dir "$out/data" --seed 1 --frames 30 --screenshot "$out/canvas.png" --screenshot-canvas
  check_canvas "$out/canvas.png"
  echo "smoke: design canvas screenshot ok"
  run_x "$program" --gallery --data-dir "$out/data" --seed 1 --frames 10 --screenshot "$out/gallery.png" --screenshot-canvas
  check_canvas "$out/gallery.png"
  echo "smoke: gallery screenshot ok"
  # An invisible video driver is no display: the game says so and runs headless instead.
  note="$(SDL_VIDEODRIVER=offscreen "$program" --data-dir "$out/data" --seed 1 2>&1 >/dev/null)"
  if [[ "$note" != *"running headless"* ]]; then
    echo "smoke: the offscreen driver did not fall back to headless: $note" >&2
    exit 1
  fi
  echo "smoke: offscreen driver falls back to headless"
fi
echo "smoke: passed"
