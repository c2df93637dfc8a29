#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it: in a window when there is a display,
# otherwise headless with the autoplay bot (ten minutes of game time, a few seconds to run, unless
# GT_PLAY_SECONDS says otherwise), in a data directory of its own under the build tree, leaving
# screenshots.
#   GT_BUILD_DIR     the build tree (default build/release)
#   GT_PLAY_SECONDS  the headless bot's game time in seconds (default 600)
#   GT_WERROR=ON     treat compiler warnings as errors (CI)
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/install-deps.sh
build=${GT_BUILD_DIR:-build/release}
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DGT_BUILD_TESTS=OFF -DGT_BUILD_BENCHMARKS=OFF \
  -DGT_WERROR="${GT_WERROR:-OFF}" >/dev/null
cmake --build "$build" -j "$(nproc)" --target gravetally
if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  exec "$build/host/gravetally" "$@"
fi
# Headless: a new player every time, never the player's own save.
shots="$build/autoplay-screenshots"
data="$build/autoplay-data"
rm -rf "$shots" "$data"
mkdir -p "$shots"
"$build/host/gravetally" --headless --autoplay --seconds "${GT_PLAY_SECONDS:-600}" \
  --data-dir "$data" --screenshots "$shots" "$@"
echo "no display: the bot played headless; screenshots are in $shots"
