#!/usr/bin/env bash
# Installs the Debian packages the game builds against (and clang for the fuzz targets), only when
# some are missing.
set -euo pipefail
packages=(
  cmake g++ make pkg-config
  clang libclang-rt-dev
  libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev
  libchipmunk-dev libsqlite3-dev libcurl4-openssl-dev libpugixml-dev libpng-dev
  libcairo2-dev libmp3lame-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  fonts-comic-neue fonts-kaushanscript fonts-liberation2
)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi
echo "installing: ${missing[*]}"
sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then sudo_cmd=(sudo); fi
"${sudo_cmd[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
