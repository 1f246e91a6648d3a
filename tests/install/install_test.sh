#!/usr/bin/env bash
# The game as a distribution installs it: `cmake --install` into a temporary prefix, the prefix
# moved somewhere else, and the moved program run headless from there. Checks the layout (program,
# assets, menu entry, metadata, icons 16 to 512 pixels, README), that the program takes its assets
# from the moved prefix and plays to the main menu, and validates the menu entry and the
# AppStream metadata (desktop-file-validate, appstreamcli; skipped with a note when missing).
#   tests/install/install_test.sh BUILD_DIR APP_ID
set -euo pipefail
build="$1"
id="$2"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
fail() { echo "install: $*" >&2; exit 1; }

cmake --install "$build" --prefix "$work/prefix" >/dev/null
mv "$work/prefix" "$work/moved"
root="$work/moved"

for f in bin/bugsummer share/bugsummer/assets/fonts/wqy-microhei.ttc share/bugsummer/assets/art/atlas.bin \
         "share/applications/$id.desktop" "share/metainfo/$id.metainfo.xml" share/doc/bugsummer/README.md \
         "share/icons/hicolor/scalable/apps/$id.svg"; do
  [[ -e "$root/$f" ]] || fail "missing $f"
done
ls "$root/share/bugsummer/assets/ConfigV2/"*.txt >/dev/null 2>&1 || fail "no tables in share/bugsummer/assets/ConfigV2"
for size in 16 24 32 48 64 128 256 512; do
  icon="$root/share/icons/hicolor/${size}x${size}/apps/$id.png"
  [[ -e "$icon" ]] || fail "missing the ${size}px icon"
  read -r w h <<<"$(od -An -tu1 -j16 -N8 "$icon" | awk '{print $3*256+$4, $7*256+$8}')"
  [[ "$w $h" == "$size $size" ]] || fail "the ${size}px icon is ${w}x${h}"
done

version="$("$root/bin/bugsummer" --version)"
[[ "$version" == "bugsummer "* ]] || fail "--version printed '$version'"

# The moved program reads its tables from the moved prefix and plays to the main menu.
cat >"$work/run.script" <<SCRIPT
expect-log "Assets: $root/share/bugsummer/assets"
expect-scene Menu - Main
quit
SCRIPT
(cd "$work" && "$root/bin/bugsummer" --headless --seed 1 --data-dir "$work/data" --script "$work/run.script") ||
  fail "the installed program did not reach the main menu from its moved prefix"

if command -v desktop-file-validate >/dev/null 2>&1; then
  desktop-file-validate "$root/share/applications/$id.desktop" || fail "desktop-file-validate"
else
  echo "install: desktop-file-validate not installed (Debian desktop-file-utils), menu entry not validated"
fi
if command -v appstreamcli >/dev/null 2>&1; then
  appstreamcli validate --no-net "$root/share/metainfo/$id.metainfo.xml" || fail "appstreamcli validate"
else
  echo "install: appstreamcli not installed (Debian appstream), metadata not validated"
fi
echo "install: passed ($version from $root)"
