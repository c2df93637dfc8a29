#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it: in a window when there is a display,
# otherwise headless with the autoplay bot for three minutes of game time, leaving screenshots.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/install-deps.sh
build=${GT_BUILD_DIR:-build/release}
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DGT_BUILD_TESTS=OFF -DGT_BUILD_BENCHMARKS=OFF >/dev/null
cmake --build "$build" -j "$(nproc)" --target gravetally
if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  exec "$build/host/gravetally" "$@"
fi
shots="$build/autoplay-screenshots"
mkdir -p "$shots"
"$build/host/gravetally" --headless --autoplay --seconds 180 --screenshots "$shots" "$@"
echo "no display: the bot played three minutes headless; screenshots are in $shots"
