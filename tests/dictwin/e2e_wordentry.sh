#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The real program under its own X display with a window manager, driven by
# the keyboard alone as a user would: words added in both windows, a message
# answered, and a save the store refuses kept and retried. Checks what
# reaches the store, read back with the sqlcipher tool.
set -euo pipefail
source "$(dirname "$0")/e2e_session.sh"
e2e_workspace "$1"

xvfb-run -a -s "-screen 0 1024x768x24 -noreset" bash -c '
  set -euo pipefail
  source "$E2E_SESSION"
  store=$NIVRA_STORE_DIR/Divev.mdb
  hindi="Nivra Hindi to English Dictionary"
  english="Nivra English to Hindi Dictionary"

  rows() { [ "$(sqlcipher -cmd "PRAGMA key='\''keep all words close'\''" "$store" "select count(*) from $1;")" = "$2" ]; }
  # Keys go into the X queue in order: a command that a key runs has
  # finished before the next key is read, so only what the window manager
  # does in between (activating a window) is waited for.
  type() { xdotool type --delay 30 "$1"; }

  start_window_manager
  trap "kill $wm 2>/dev/null || true" EXIT
  "$PROGRAM" & pid=$!
  trap "kill $pid $wm 2>/dev/null || true" EXIT
  # No store yet: the program makes an empty one and says so once.
  until_true "the new store notice" shown Information
  keys Return
  until_true "the notice to close" gone Information
  until_true "the Hindi window to be active" active "$hindi"
  until_true "the store to open" test -s "$store"

  # Hindi to English: the Hindi headword box has the focus as the panel opens.
  keys ctrl+n; type kitab; keys Tab Tab; type Book; keys Return
  until_true "the first word" rows dict 1
  # The hint of Modify a Word, closed with Enter; the window answers again.
  keys ctrl+m
  until_true "the hint" shown Information
  keys Return
  until_true "the hint to close" gone Information
  until_true "the Hindi window to be active again" active "$hindi"
  keys ctrl+n; type ghar; keys Tab Tab; type House; keys Return
  until_true "the second word" rows dict 2

  # A save the store cannot take (another program holds its write lock)
  # keeps the panel and the text; once the lock is gone, Enter saves it.
  fifo=$NIVRA_STORE_DIR.lock
  mkfifo "$fifo"
  sqlcipher "$store" < "$fifo" >/dev/null & locker=$!
  exec 3>"$fifo"
  echo "PRAGMA key='\''keep all words close'\''; BEGIN IMMEDIATE; SELECT count(*) FROM dict;" >&3
  until_true "the other program to lock the store" \
    bash -c "! sqlcipher -cmd \"PRAGMA key='\''keep all words close'\''\" \"$store\" \"BEGIN IMMEDIATE; ROLLBACK;\""
  keys ctrl+n; type pani; keys Tab Tab; type Water; keys Return
  until_true "the error message" shown Error
  keys Return
  until_true "the error message to close" gone Error
  until_true "the Hindi window to be active again" active "$hindi"
  exec 3>&-
  wait $locker || true
  keys Return
  until_true "the third word" rows dict 3

  # English to Hindi: the English headword box has the focus, capitals are
  # stored lower-cased.
  keys ctrl+e
  until_true "the English window to be active" active "$english"
  keys ctrl+n; type Boat; keys Tab; type nav; keys Return
  until_true "the English word" rows Dicteng 1
'

query() {
  sqlcipher -cmd "PRAGMA key='keep all words close'" "$work/store/Divev.mdb" "$1"
}
dict=$(query "select Sno, english_word from dict order by Sno;" | tr '\n' ' ')
dicteng=$(query "select Sno, english_word from Dicteng order by Sno;" | tr '\n' ' ')
echo "dict: $dict"
echo "Dicteng: $dicteng"
[ "$dict" = "1|Book 2|House 3|Water " ] || { echo "the Hindi to English words are not as typed"; exit 1; }
[ "$dicteng" = "1|boat " ] || { echo "the English to Hindi word is not as typed"; exit 1; }
[ "$(query "select count(*) from dict where Hindi_word = '';")" = 0 ] || { echo "a Hindi word is empty"; exit 1; }
echo "1 passed, 0 failed"
