#!/bin/sh
# Installs what is missing, builds both trees (normal and sanitizer) and runs every test.
set -e
cd "$(dirname "$0")"
./setup.sh
jobs="$(nproc)"
# The tests are those of the shipped (restricted) build; the switch is passed every time,
# as ./build-and-run.sh --engineering leaves it off in the build folder.
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCLOUDWRIGHT_RESTRICTED=ON
cmake --build build -j"$jobs"
cmake -S . -B build-sanitize -DCMAKE_BUILD_TYPE=Debug -DCLOUDWRIGHT_SANITIZE=ON
cmake --build build-sanitize -j"$jobs"
# One display for every test that renders: parallel xvfb-run calls can clash.
xvfb-run -a -s "-screen 0 1280x800x24" sh -c "
  ctest --test-dir build --output-on-failure -j$jobs &&
  ctest --test-dir build-sanitize --output-on-failure -j$jobs"
