#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# What a screen reader gets from the real program: under its own X display,
# session bus and accessibility bus, the program runs on a store of a few
# words, is driven by the keyboard, and its accessible tree is read through
# AT-SPI by atspi_dump.py. Hindi must be heard as Unicode Devanagari in
# every name and text, never as the Kruti Dev codes the windows draw.
set -euo pipefail
source "$(dirname "$0")/e2e_session.sh"
e2e_workspace "$1"
export READER="/usr/bin/python3 $(cd "$(dirname "$0")" && pwd)/atspi_dump.py"
unset QT_ACCESSIBILITY QT_LINUX_ACCESSIBILITY_ALWAYS_ON AT_SPI_BUS_ADDRESS

# The session bus is the test's own, so is the accessibility bus found on it.
# The X server is never reset: by default it resets when its last client
# leaves, and a client connecting just then (the window manager, as a check
# before it ends) is refused.
xvfb-run -a -s "-screen 0 1024x768x24 -noreset" dbus-run-session -- bash -c '
  set -euo pipefail
  source "$E2E_SESSION"
  store=$NIVRA_STORE_DIR/Divev.mdb
  hindi="Nivra Hindi to English Dictionary"
  english="Nivra English to Hindi Dictionary"

  sql() { sqlcipher -cmd "PRAGMA key='\''keep all words close'\''" "$store" "$@"; }
  running() { kill -0 "$1"; }
  # xdotool decodes the text by the locale, so it runs in a UTF-8 one.
  type() { LC_ALL=C.UTF-8 xdotool type --delay 50 "$1"; }
  # Waits until the program exposes what a check asks for; on failure the
  # check prints what it got and the accessible tree.
  reads() { $READER "$1" "$pid" "${@:2}"; }

  start_window_manager
  /usr/libexec/at-spi-bus-launcher --launch-immediately >/dev/null 2>&1 & bus=$!
  trap "kill $wm $bus 2>/dev/null || true" EXIT
  until_true "the accessibility bus" dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress

  # A keyboard that has क, म and ल, on spare keys for the whole run. Left to
  # xdotool, a letter missing from the keyboard is bound to a spare key only
  # while it is pressed, and a program that looks the key up after the
  # binding is undone loses the letter.
  spare=($(xmodmap -pke | awk "NF == 3 {print \$2}" | tail -n 3))
  [ ${#spare[@]} = 3 ] || { echo "no spare keys for Devanagari"; exit 1; }
  xmodmap -e "keycode ${spare[0]} = U0915" -e "keycode ${spare[1]} = U092E" -e "keycode ${spare[2]} = U0932"

  # A first start makes the store; the words go in while the program is away.
  "$PROGRAM" & pid=$!
  trap "kill $pid $wm $bus 2>/dev/null || true" EXIT
  # (sqlcipher would make an empty file of its own if asked first.)
  until_true "the store file" test -s "$store"
  until_true "the store to be made" sql "select count(*) from dict;"
  kill $pid
  wait $pid || true
  $READER words | sql
  [ "$(sql "select count(*) from dict;")" -gt 0 ] || { echo "no words reached the store"; exit 1; }

  # Accessibility on without asking the desktop settings whether a screen
  # reader runs.
  QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_ACCESSIBILITY=1 "$PROGRAM" & pid=$!
  trap "kill $pid $wm $bus 2>/dev/null || true" EXIT
  until_true "the Hindi window to be active" active "$hindi"
  reads hindi-start

  # Devanagari typed on a keyboard that has it: कमल is the second word.
  type "कमल"
  reads hindi-typed "कमल" "Lotus"
  # Enter takes the focus to the list and selects the word at its top.
  keys Return
  reads hindi-list "कमल"

  keys ctrl+e
  until_true "the English window to be active" active "$english"
  reads english "iron" "लोहा"
  keys ctrl+a; type lotus
  reads english "lotus" "कमल"

  reads no-kruti-dev
  running $pid || { echo "the program ended on its own"; exit 1; }
'
echo "1 passed, 0 failed"
