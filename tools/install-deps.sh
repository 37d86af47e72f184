#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs every Debian package that Nivra needs to build, run and test.
# Safe to run again: packages already present are left alone.
set -euo pipefail

packages=(
  cmake ninja-build g++ pkg-config
  clang-14 libclang-rt-14-dev lld-14 llvm-14
  qt6-base-dev qt6-qpa-plugins libxkbcommon-dev libxcb1-dev libfontconfig-dev
  libsqlcipher-dev sqlcipher libssl-dev
  libbenchmark-dev libx11-dev libxdamage-dev libxtst-dev
  xvfb xauth x11-utils x11-xserver-utils imagemagick openbox xdotool
  fonts-noto-core fonts-lohit-deva fonts-dejavu-core
  fonts-liberation2 fonts-comic-neue fonts-urw-base35
  dict-freedict-eng-hin
  python3 python3-fonttools libharfbuzz-bin
  dbus-daemon dbus-bin at-spi2-core python3-pyatspi gir1.2-atspi-2.0
  librsvg2-bin desktop-file-utils appstream groff-base
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then sudo_cmd=(sudo); fi

echo "Installing: ${missing[*]}"
"${sudo_cmd[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
