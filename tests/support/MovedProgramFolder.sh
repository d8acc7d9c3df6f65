#!/bin/sh
# Copies the program's folder elsewhere and starts the copy with the build folder out of
# reach, as a user who copies the folder to another place or machine would: the program and
# its libraries must find each other relative to their own folder.
# Usage: MovedProgramFolder.sh PROGRAM_FOLDER BUILD_FOLDER PROGRAM
#   PROGRAM is the program's file name in PROGRAM_FOLDER; the copy is started on $DISPLAY.
set -eu
fail() {
  echo "MovedProgramFolder: $*" >&2
  exit 1
}

# The copy's loader listing, then a start of the copy. The start counts when the program
# still runs after a few seconds: a library it cannot find ends it at once (exit 127).
check_copy() {
  copy="$1"
  program="$2"
  scratch="$3"
  listing="$(cd "$copy" && LD_TRACE_LOADED_OBJECTS=1 "./$program")" || fail "the loader refused the copy"
  # Every library found, and each one the folder holds taken from the copy.
  strays="$(echo "$listing" | awk -v copy="$copy" -v held="$(ls "$copy")" '
    BEGIN { n = split(held, names, "\n"); for (i = 1; i <= n; i++) inFolder[names[i]] = 1 }
    / not found/ { print; next }
    $2 == "=>" && ($1 in inFolder) && $3 != copy "/" $1 { print $1 " => " $3 }')"
  [ -z "$strays" ] || fail "libraries not found or not taken from the copy:
$strays"
  status=0
  (cd "$copy" && HOME="$scratch/home" CLOUDWRIGHT_RESULT_ROOT="$scratch/results" timeout 5 "./$program" \
    >"$scratch/start.log" 2>&1) || status=$?
  if [ "$status" -ne 124 ]; then
    cat "$scratch/start.log" >&2
    fail "the copy did not start (exit $status)"
  fi
}

# Run again inside a mount namespace in which the build folder is an empty file system.
if [ "$1" = "--hidden" ]; then
  [ -z "$(ls -A "$3")" ] || fail "the build folder is still in reach"
  check_copy "$2" "$4" "$5"
  exit 0
fi

folder="$(cd "$1" && pwd)"
build="$(cd "$2" && pwd)"
program="$3"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
copy="$work/moved/$(basename "$folder")"
mkdir -p "$work/moved" "$work/home" "$work/results"
cp -a "$folder" "$copy"
[ -x "$copy/$program" ] || fail "$program is not in $folder"

# Every run path of the program and its libraries names a folder relative to the object's own
# (one readelf for all: the files that are no objects it passes over).
paths="$(readelf -d "$copy"/* 2>/dev/null | awk '
  /^File: / { file = $2; objects++ }
  /\((RUN)?PATH\)/ {
    value = $0; sub(/.*\[/, "", value); sub(/\].*/, "", value)
    n = split(value, entries, ":")
    for (i = 1; i <= n; i++) if (entries[i] != "$ORIGIN" && index(entries[i], "$ORIGIN/") != 1) print file ": " entries[i]
  }
  END { if (objects < 2) print "no program and libraries" }')"
[ -z "$paths" ] || fail "run paths outside the folder:
$paths"

# The build folder goes out of reach in a mount namespace of this run alone (as root, or as
# a user mapped to root where the system allows it). Where neither is allowed, the loader's
# search must not even look into the build folder.
script="$(cd "$(dirname "$0")" && pwd)/$(basename "$0")"
for user in "" "--map-root-user"; do
  # shellcheck disable=SC2086
  if unshare --mount $user true 2>/dev/null; then
    # shellcheck disable=SC2086
    unshare --mount $user sh -c 'mount -t tmpfs none "$2" && exec sh "$1" --hidden "$3" "$2" "$4" "$5"' \
      sh "$script" "$build" "$copy" "$program" "$work"
    exit 0
  fi
done
searched="$(cd "$copy" && LD_DEBUG=libs LD_TRACE_LOADED_OBJECTS=1 "./$program" 2>&1)" || true
if echo "$searched" | grep -q "$build/"; then
  fail "the loader searches the build folder:
$(echo "$searched" | grep "$build/")"
fi
check_copy "$copy" "$program" "$work"
