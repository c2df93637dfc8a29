#!/usr/bin/env bash
# The fuzz targets (fuzz/): `fuzz.sh build DIR` configures and builds them with clang's libFuzzer
# and the address and undefined-behaviour sanitizers into DIR; `fuzz.sh run DIR TARGET` runs one
# for GT_FUZZ_SECONDS seconds (default 20) from its committed seed corpus (fuzz/corpus/TARGET,
# never written to) and says how many inputs it tried. A crash, a sanitizer report, a leak or an
# input that runs over 10 s fails the run, and the input that did it is kept in DIR/artifacts.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
mode=${1:-}
dir=${2:-}
if [ -z "$mode" ] || [ -z "$dir" ]; then
  echo "usage: fuzz.sh build DIR | fuzz.sh run DIR TARGET" >&2
  exit 2
fi
case "$mode" in
  build)
    if ! command -v clang++ >/dev/null; then
      echo "fuzz: clang++ is not installed (scripts/install-deps.sh installs it)" >&2
      exit 1
    fi
    cmake -S "$root/fuzz" -B "$dir" -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
    cmake --build "$dir" -j "${GT_JOBS:-2}"
    ;;
  run)
    target=${3:?a fuzz target: frame_list, script, replay or host_config}
    seconds=${GT_FUZZ_SECONDS:-20}
    fresh=$(mktemp -d)
    trap 'rm -rf "$fresh"' EXIT
    mkdir -p "$dir/artifacts"
    log="$fresh/log"
    status=0
    "$dir/fuzz_$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -max_len=65536 \
      -artifact_prefix="$dir/artifacts/$target-" "$fresh" "$root/fuzz/corpus/$target" >"$log" 2>&1 || status=$?
    if [ "$status" -ne 0 ]; then
      cat "$log" >&2
      echo "fuzz $target: failed (exit $status); the input is in $dir/artifacts" >&2
      exit 1
    fi
    runs=$(sed -n 's/^Done \([0-9]*\) runs in \([0-9]*\) second.*/\1 inputs in \2 s/p' "$log")
    echo "fuzz $target: ${runs:-no count}, no fault"
    ;;
  *)
    echo "usage: fuzz.sh build DIR | fuzz.sh run DIR TARGET" >&2
    exit 2
    ;;
esac
