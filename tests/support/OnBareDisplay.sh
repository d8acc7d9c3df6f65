#!/bin/sh
# Runs a command on an X display of its own, of the size given (WIDTHxHEIGHT), where no window
# manager runs (a test runs its own there), named to it with the toolkit's option -display,
# while $DISPLAY names another X display of its own: what the command asks of an X server, it
# must ask of the one it was given.
# Usage: OnBareDisplay.sh 1024x600 command [argument...]
set -eu
. "$(dirname "$0")/XServerOfItsOwn.sh"
startXServer "$1"
given="$display"
startXServer "$1"
shift
DISPLAY="$display"
export DISPLAY
# In the background, so that a time-out's signal ends the command too.
"$@" -display "$given" &
endsWithScript $!
wait $!
