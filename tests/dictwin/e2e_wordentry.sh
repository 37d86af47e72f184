#!/usr/bin/env bash
# The real program under its own X display with a window manager, driven by
# the keyboard alone as a user would: words added in both windows, a message
# answered, and a save the store refuses kept and retried. Checks what
# reaches the store, read back with the sqlcipher tool.
set -euo pipefail
program=$1

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/config" "$work/runtime" "$work/store"
chmod 700 "$work/runtime"
export XDG_CONFIG_HOME=$work/config XDG_RUNTIME_DIR=$work/runtime NIVRA_STORE_DIR=$work/store WORK=$work PROGRAM=$program
unset QT_QPA_PLATFORM NIVRA_STORE_PASSWORD

xvfb-run -a -s "-screen 0 1024x768x24" bash -c '
  set -euo pipefail
  openbox >/dev/null 2>&1 & wm=$!
  "$PROGRAM" & pid=$!
  trap "kill $pid $wm 2>/dev/null || true" EXIT
  for _ in $(seq 1 100); do
    xdotool search --name "Nivra Hindi to English Dictionary" >/dev/null && break
    sleep 0.2
  done
  sleep 1.5   # the first activation opens the store and fills the list
  keys() { xdotool key --delay 60 "$@"; sleep 0.4; }
  type() { xdotool type --delay 40 "$1"; sleep 0.2; }

  # Hindi to English: the Hindi headword box has the focus as the panel opens.
  keys ctrl+n; type kitab; keys Tab Tab; type Book; keys Return
  # The hint of Modify a Word, closed with Enter; the window answers again.
  keys ctrl+m; keys Return
  keys ctrl+n; type ghar; keys Tab Tab; type House; keys Return

  # A save the store cannot take keeps the panel and the text; once the
  # cause is gone, Enter saves it.
  keys ctrl+n
  mkdir "$NIVRA_STORE_DIR/Divev.mdb-journal"
  type pani; keys Tab Tab; type Water; keys Return
  sleep 0.5; keys Return   # closes the message
  rmdir "$NIVRA_STORE_DIR/Divev.mdb-journal"
  keys Return

  # English to Hindi: the English headword box has the focus, capitals are stored lower-cased.
  keys ctrl+e
  for _ in $(seq 1 50); do
    xdotool search --onlyvisible --name "Nivra English to Hindi Dictionary" >/dev/null && break
    sleep 0.2
  done
  sleep 1
  keys ctrl+n; type Boat; keys Tab; type nav; keys Return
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
