#!/usr/bin/env bash
# Installs a built tree into a temporary prefix as `cmake --install` would for a player, checks the
# desktop entry and the AppStream metadata, then runs the installed program headless with the
# build tree out of the way: it must find its resources beside itself and show the main menu.
#   scripts/check-install.sh [BUILD_DIR]   (default build/release, built with scripts/play.sh)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build/release}
for p in desktop-file-utils appstream; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" && continue
  sudo_cmd=()
  if [ "$(id -u)" -ne 0 ]; then sudo_cmd=(sudo); fi
  "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends desktop-file-utils appstream >/dev/null
  break
done
work=$(mktemp -d)
away="$build.install-check"
restore() {
  if [ -d "$away" ]; then mv "$away" "$build"; fi
  rm -rf "$work"
}
trap restore EXIT
prefix="$work/prefix"
cmake --build "$build" --target gt_shotcheck >/dev/null
cp "$build/tools/shotcheck/gt_shotcheck" "$work/"
cmake --install "$build" --prefix "$prefix" >/dev/null
desktop-file-validate "$prefix/share/applications/io.gravetally.Gravetally.desktop"
appstreamcli validate --no-net "$prefix/share/metainfo/io.gravetally.Gravetally.metainfo.xml" >/dev/null
for size in 16 32 48 64 128 256 512; do
  test -s "$prefix/share/icons/hicolor/${size}x${size}/apps/gravetally.png"
done
test -s "$prefix/share/man/man6/gravetally.6"

mv "$build" "$away"
printf 'wait-seconds 6\nscreenshot %s/menu.png\n' "$work" > "$work/look.txt"
env -u GT_RESOURCES "$prefix/bin/gravetally" --headless --data-dir "$work/data" --script "$work/look.txt" 2>/dev/null
"$work/gt_shotcheck" "$work/menu.png"
echo "install: the installed program shows the game from $prefix"
