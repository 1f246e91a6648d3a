#!/usr/bin/env bash
# The Debian packages of the game and of its cloud service: `cpack -G DEB` from the build, checked
# with dpkg-deb (name, version, section and library dependencies, the files each carries), the
# game's unpacked into an empty root
# as a fresh machine would get it, and the unpacked program run headless to the main menu from
# there. lintian looks at it too when it is installed.
#   tests/install/deb_test.sh BUILD_DIR APP_ID
set -euo pipefail
build="$1"
id="$2"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
fail() { echo "deb: $*" >&2; exit 1; }
command -v dpkg-deb >/dev/null 2>&1 || { echo "deb: dpkg-deb not installed, skipped"; exit 0; }
# cpack reads the libraries' packages with dpkg-shlibdeps (Debian dpkg-dev).
command -v dpkg-shlibdeps >/dev/null 2>&1 || { echo "deb: dpkg-shlibdeps not installed (Debian dpkg-dev), skipped"; exit 0; }

cpack --config "$build/CPackConfig.cmake" -G DEB -B "$work/out" >"$work/cpack.log" 2>&1 ||
  { cat "$work/cpack.log" >&2; fail "cpack -G DEB failed"; }
deb="$(ls "$work/out/"bugsummer_*.deb)"
cloud="$(ls "$work/out/"bugsummer-cloud_*.deb)"
info="$(dpkg-deb --info "$deb")"
for field in "Package: bugsummer" "Section: games" "Architecture: "; do
  grep -q "$field" <<<"$info" || fail "no '$field' in the control file"
done
grep -q "^ Version: $(sed -n 's/^bugsummer //p' <<<"$("$build/bugsummer" --version)")" <<<"$info" ||
  fail "the package's version is not the program's"
depends="$(sed -n 's/^ Depends: //p' <<<"$info")"
for lib in libsdl2 libssl libcurl; do
  grep -q "$lib" <<<"$depends" || fail "the dependencies ($depends) do not name $lib"
done
files="$(dpkg-deb --contents "$deb")"
for f in ./usr/bin/bugsummer ./usr/share/bugsummer/assets/art/atlas.bin "./usr/share/applications/$id.desktop" \
         "./usr/share/metainfo/$id.metainfo.xml" "./usr/share/icons/hicolor/512x512/apps/$id.png"; do
  grep -q " $f\$" <<<"$files" || fail "the package lacks $f"
done

# The cloud service's own package: the program and its sandboxed unit, none of the game.
cloud_files="$(dpkg-deb --contents "$cloud")"
for f in ./usr/bin/bugsummer-cloud ./usr/lib/systemd/system/bugsummer-cloud.service; do
  grep -q " $f\$" <<<"$cloud_files" || fail "the cloud package lacks $f"
done
grep -q "bugsummer/assets" <<<"$cloud_files" && fail "the cloud package carries the game's assets"
grep -q "libsqlite3" <<<"$(dpkg-deb --field "$cloud" Depends)" || fail "the cloud package does not depend on libsqlite3"
dpkg-deb --extract "$cloud" "$work/cloud"
unit="$work/cloud/usr/lib/systemd/system/bugsummer-cloud.service"
for line in "ExecStart=/usr/bin/bugsummer-cloud " "DynamicUser=yes" "StateDirectory=bugsummer-cloud" \
            "--db /var/lib/bugsummer-cloud/" "ProtectSystem=strict" "LoadCredential=salt:"; do
  grep -q -- "$line" "$unit" || fail "the unit lacks '$line'"
done
if command -v systemd-analyze >/dev/null 2>&1; then
  # Checked against the unpacked tree, where its program is.
  sed "s|/usr/bin/bugsummer-cloud|$work/cloud/usr/bin/bugsummer-cloud|" "$unit" >"$work/bugsummer-cloud.service"
  systemd-analyze verify "$work/bugsummer-cloud.service" || fail "systemd-analyze verify"
fi

dpkg-deb --extract "$deb" "$work/root"
printf 'expect-log "Assets: %s/usr/share/bugsummer/assets"\nexpect-scene Menu - Main\nquit\n' "$work/root" >"$work/run.script"
(cd "$work" && "$work/root/usr/bin/bugsummer" --headless --seed 1 --data-dir "$work/data" --script "$work/run.script") \
  >/dev/null 2>&1 || fail "the unpacked program did not reach the main menu"

if command -v lintian >/dev/null 2>&1; then
  lintian --tag-display-limit 0 "$deb" "$cloud" || fail "lintian"
else
  echo "deb: lintian not installed, not run"
fi
echo "deb: passed ($(basename "$deb"); Depends: $depends)"
