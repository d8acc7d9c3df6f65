#!/bin/sh
# Runs a command on an X display of its own, of the size given (WIDTHxHEIGHT), whose windows
# openbox frames, places and lets the user size, as a user's desktop does. The display is
# the X server's own free one (-displayfd), so runs in parallel, also under xvfb-run, never
# clash. Usage: UnderWindowManager.sh 1920x1080 command [argument...]
set -eu
size="$1"
shift
work="$(mktemp -d)"
xvfb=""
wm=""
run=""
stop() {
  [ -z "$run" ] || kill "$run" 2>/dev/null || true
  [ -z "$wm" ] || kill "$wm" 2>/dev/null || true
  [ -z "$xvfb" ] || kill "$xvfb" 2>/dev/null || true
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap stop EXIT
trap 'exit 1' INT TERM
# Waits until the file is there and not empty, while the process lives: a minute at most,
# as a loaded machine starts the X server and the window manager late.
await() {
  tries=0
  while [ ! -s "$1" ]; do
    if ! kill -0 "$2" 2>/dev/null || [ "$tries" -ge 600 ]; then
      echo "UnderWindowManager: $3 did not start" >&2
      cat "$work"/*.log >&2 || true
      exit 1
    fi
    sleep 0.1
    tries=$((tries + 1))
  done
}
Xvfb -displayfd 3 -screen 0 "${size}x24" -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfb=$!
await "$work/display" "$xvfb" Xvfb
DISPLAY=":$(cat "$work/display")"
export DISPLAY
# openbox runs its start-up command once it manages the screen.
openbox --sm-disable --startup "sh -c 'echo managing > $work/managing'" >"$work/openbox.log" 2>&1 &
wm=$!
await "$work/managing" "$wm" openbox
# In the background, so that a time-out's signal ends the command too.
"$@" &
run=$!
wait "$run"
