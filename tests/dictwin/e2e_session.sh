# SPDX-License-Identifier: GPL-3.0-or-later
# Shared by the end-to-end scripts that run the real program under its own X
# display. Sourced twice: by the script itself, for e2e_workspace, and inside
# its X session (`source "$E2E_SESSION"`), for the waiting and typing helpers.

# A temporary home for one run: settings, runtime folder and store, removed
# at exit. Exports what the program and the X session need.
e2e_workspace() {
  work=$(mktemp -d)
  trap 'rm -rf "$work"' EXIT
  mkdir -p "$work/config" "$work/runtime" "$work/store"
  chmod 700 "$work/runtime"
  export XDG_CONFIG_HOME=$work/config XDG_RUNTIME_DIR=$work/runtime NIVRA_STORE_DIR=$work/store
  export WORK=$work PROGRAM=$1 E2E_SESSION=${BASH_SOURCE[0]}
  unset QT_QPA_PLATFORM NIVRA_STORE_PASSWORD
}

# Waits up to 30 s for a condition, or fails naming it.
until_true() {
  local what=$1; shift
  for _ in $(seq 1 150); do
    "$@" >/dev/null 2>&1 && return 0
    sleep 0.2
  done
  echo "timed out waiting for $what"; exit 1
}
active() { [ "$(xdotool getactivewindow getwindowname)" = "$1" ]; }
shown() { xdotool search --onlyvisible --name "^$1\$"; }
gone() { ! xdotool search --onlyvisible --name "^$1\$"; }
keys() { xdotool key --delay 30 "$@"; }

# Starts openbox and waits until it manages the screen; its pid is in $wm.
start_window_manager() {
  openbox >/dev/null 2>&1 & wm=$!
  until_true "the window manager" bash -c 'xprop -root _NET_SUPPORTING_WM_CHECK | grep -q "window id"'
}
