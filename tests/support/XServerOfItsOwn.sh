# Sourced by the scripts that run a command on X displays of its own: starts X servers that
# choose their display numbers themselves (-displayfd), so runs in parallel, also under
# xvfb-run, never clash, and ends every process started here as the script ends.
work="$(mktemp -d)"
started=""
stop() {
  for pid in $started; do
    kill "$pid" 2>/dev/null || true
  done
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap stop EXIT
trap 'exit 1' INT TERM
# Ends the process with the script, before those started earlier.
endsWithScript() {
  started="$1 $started"
}
# Waits until the file is there and not empty, while the process lives: a minute at most,
# as a loaded machine starts the X server and the window manager late.
await() {
  tries=0
  while [ ! -s "$1" ]; do
    if ! kill -0 "$2" 2>/dev/null || [ "$tries" -ge 600 ]; then
      echo "$(basename "$0"): $3 did not start" >&2
      cat "$work"/*.log >&2 || true
      exit 1
    fi
    sleep 0.1
    tries=$((tries + 1))
  done
}
# Starts an X server with one screen of the size given (WIDTHxHEIGHT); its display (":N")
# is then in $display.
startXServer() {
  answer="$(mktemp "$work/display.XXXXXX")"
  Xvfb -displayfd 3 -screen 0 "${1}x24" -nolisten tcp 3>"$answer" 2>>"$work/xvfb.log" &
  endsWithScript $!
  await "$answer" $! Xvfb
  display=":$(cat "$answer")"
}
