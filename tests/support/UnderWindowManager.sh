#!/bin/sh
# Runs a command on an X display of its own, of the size given (WIDTHxHEIGHT), whose windows
# openbox frames, places and lets the user size, as a user's desktop does.
# Usage: UnderWindowManager.sh 1920x1080 command [argument...]
set -eu
. "$(dirname "$0")/XServerOfItsOwn.sh"
startXServer "$1"
shift
DISPLAY="$display"
export DISPLAY
# openbox runs its start-up command once it manages the screen.
openbox --sm-disable --startup "sh -c 'echo managing > $work/managing'" >"$work/openbox.log" 2>&1 &
endsWithScript $!
await "$work/managing" $! openbox
# In the background, so that a time-out's signal ends the command too.
"$@" &
endsWithScript $!
wait $!
