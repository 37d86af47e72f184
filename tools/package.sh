#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package of Nivra and prints its path and size:
#   tools/package.sh [build folder, default build-package]
# Installs what is missing first: the build's own packages, dpkg-dev and
# file (the package's library dependencies are read off the programs) and
# lintian, which then checks the package; an error from lintian fails the run.
set -euo pipefail
cd "$(dirname "$0")/.."
./tools/install-deps.sh

packages=(dpkg-dev file lintian)
missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done
if [ ${#missing[@]} -ne 0 ]; then
  sudo_cmd=()
  if [ "$(id -u)" -ne 0 ]; then sudo_cmd=(sudo); fi
  echo "Installing: ${missing[*]}"
  "${sudo_cmd[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

folder="${1:-build-package}"
# Debian's hardening: fortified libc calls, stack protection, read-only
# relocations bound at start.
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
cxxflags="$(dpkg-buildflags --get CPPFLAGS) $(dpkg-buildflags --get CXXFLAGS)"
ldflags="$(dpkg-buildflags --get LDFLAGS)"
cmake -S . -B "$folder" -G Ninja -DCMAKE_BUILD_TYPE="${NIVRA_BUILD_TYPE:-RelWithDebInfo}" \
  -DCMAKE_CXX_FLAGS="$cxxflags" -DCMAKE_EXE_LINKER_FLAGS="$ldflags" \
  -DCMAKE_INSTALL_PREFIX=/usr -DNIVRA_BUILD_TESTS=OFF -DNIVRA_BUILD_BENCH=OFF >/dev/null
cmake --build "$folder" --parallel "$(nproc)"
rm -f "$folder"/nivra_*.deb
(cd "$folder" && cpack -G DEB >/dev/null)

deb=$(ls "$folder"/nivra_*.deb)
echo "Checking $deb with lintian"
lintian --fail-on error --info "$deb"
echo "$(realpath "$deb") $(du -h "$deb" | cut -f1)"
