#!/usr/bin/env bash
# Installs every Debian package the build, the game and the tests need.
# Quick when everything is already there: apt is only asked for what is missing.
set -euo pipefail

PACKAGES=(
  build-essential cmake ninja-build pkg-config git
  libgtest-dev libgmock-dev libbenchmark-dev
  libpng-dev zlib1g-dev libpugixml-dev libcairo2-dev
  libsdl2-dev libsdl2-mixer-dev libsdl2-ttf-dev
  espeak-ng sox lame
  fonts-comic-neue fonts-dejavu-core
  xvfb xdotool imagemagick x11-utils libgl1-mesa-dri
  default-jdk-headless
)

missing=()
for p in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

echo "installing: ${missing[*]}" >&2
SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -q
$SUDO apt-get install -y -q --no-install-recommends "${missing[@]}"
