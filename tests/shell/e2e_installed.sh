#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A first start of an installed copy by a normal user, as a desktop would
# start it: the build installed into a prefix the user cannot write, the
# program started as that user under its own X display. The shipped store
# must be copied into the user's data folder, readable by them alone, and
# the Hindi fonts found in share/nivra, with the Hindi window up.
#
#   e2e_installed.sh <cmake> <build folder>
#
# Exits 77 (skipped) when it cannot make a user of its own (not root).
set -euo pipefail

cmake=$1
build=$2
user=nivra-e2e
if [ "$(id -u)" -ne 0 ] || ! command -v useradd >/dev/null || ! command -v runuser >/dev/null; then
  echo "SKIP: needs root to make a user of its own"; exit 77
fi

work=$(mktemp -d)
chmod 755 "$work"
cleanup() {
  pkill -u "$user" 2>/dev/null || true
  userdel "$user" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
userdel "$user" 2>/dev/null || true
useradd --no-create-home --home-dir "$work/home" --shell /bin/bash "$user"
mkdir -p "$work/home"
chown "$user" "$work/home"

"$cmake" --install "$build" --prefix "$work/prefix" >/dev/null
if [ ! -f "$work/prefix/share/nivra/Divev.mdb" ]; then
  echo "SKIP: the default store was not built"; exit 77
fi

export USER_HOME=$work/home PREFIX=$work/prefix
set +e
runuser -u "$user" -- env -i PATH=/usr/bin:/bin HOME="$USER_HOME" PREFIX="$PREFIX" \
  xvfb-run -a -s "-screen 0 1024x768x24 -noreset" bash -c '
  set -euo pipefail
  hindi="Nivra Hindi to English Dictionary"
  "$PREFIX/bin/nivra" 2>"$HOME/stderr" & pid=$!
  for _ in $(seq 1 150); do
    xdotool search --onlyvisible --name "^$hindi\$" >/dev/null 2>&1 && break
    sleep 0.2
  done
  xdotool search --onlyvisible --name "^$hindi\$" >/dev/null || { echo "FAIL: no Hindi window"; exit 1; }
  store=$HOME/.local/share/Nivra/Divev.mdb
  [ -f "$store" ] || { echo "FAIL: no store in the user data folder"; exit 1; }
  cmp -s "$store" "$PREFIX/share/nivra/Divev.mdb" || { echo "FAIL: the store is not the shipped one"; exit 1; }
  [ "$(stat -c %a "$store")" = 600 ] || { echo "FAIL: the store is $(stat -c %a "$store"), not 600"; exit 1; }
  [ "$(stat -c %a "$HOME/.local/share/Nivra")" = 700 ] || { echo "FAIL: the store folder is not 700"; exit 1; }
  if grep -q "No fonts in" "$HOME/stderr"; then echo "FAIL: the Hindi fonts were not found"; exit 1; fi
  kill $pid
  echo "installed copy: store seeded, fonts found"
'
status=$?
set -e
exit $status
