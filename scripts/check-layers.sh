#!/usr/bin/env bash
# Fails when a source file includes a header of a layer above its own. The layers, bottom up:
# engine, framework, game, app, host; each may include only those below it (tests, benchmarks
# and tools may include anything). Prints every offending line as file:line: text.
set -euo pipefail
root=${1:-"$(dirname "$0")/.."}
cd "$root"
layers=(engine framework game app host)
found=0
for ((i = 0; i < ${#layers[@]} - 1; i++)); do
  above=$(IFS='|'; echo "${layers[*]:i+1}")
  if grep -rnE "^[[:space:]]*#[[:space:]]*include[[:space:]]*[\"<]($above)/" "${layers[i]}" \
      --include='*.h' --include='*.cpp'; then
    found=1
  fi
done
if ((found)); then
  echo "check-layers: the lines above include a layer above their own (engine <- framework <- game <- app <- host)" >&2
  exit 1
fi
