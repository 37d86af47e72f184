#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts the real program on a temporary store under its own Xvfb display,
# takes a screenshot of the dictionary window, checks its size and the colour
# of its panel, and stops it.
set -euo pipefail
source "$(dirname "$0")/e2e_session.sh"
e2e_workspace "$1"

xvfb-run -a -s "-screen 0 1024x768x24 -noreset" bash -c '
  set -euo pipefail
  "$PROGRAM" & pid=$!
  trap "kill $pid 2>/dev/null || true" EXIT
  id=
  for _ in $(seq 1 100); do
    id=$(xwininfo -root -tree | awk "/\"Nivra Hindi to English Dictionary\"/ {print \$1; exit}")
    [ -n "$id" ] && break
    sleep 0.2
  done
  [ -n "$id" ] || { echo "no dictionary window appeared"; exit 1; }
  sleep 1.5   # the first activation fills the list and paints
  info=$(xwininfo -id "$id")
  width=$(awk "/Width:/ {print \$2}" <<<"$info")
  height=$(awk "/Height:/ {print \$2}" <<<"$info")
  /usr/bin/import -window "$id" "$WORK/shot.png"
  pixel=$(/usr/bin/convert "$WORK/shot.png" -format "%[pixel:p{$((width - 12)),$((height - 12))}]" info:)
  echo "window $id ${width}x${height}, panel pixel $pixel"
  # 7170 x 8340 twips at 96 DPI, no window manager frame.
  [ "$width" = 478 ] && [ "$height" = 556 ] || { echo "unexpected window size"; exit 1; }
  case "$pixel" in
    *"192,255,192"*) ;;
    *) echo "the panel is not the light green of the Hindi window"; exit 1 ;;
  esac
  [ -s "$WORK/store/Divev.mdb" ] || { echo "the store was not opened"; exit 1; }
'
echo "1 passed, 0 failed"
