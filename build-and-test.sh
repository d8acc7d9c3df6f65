#!/bin/sh
# Installs what is missing, builds both trees (normal and sanitizer) and runs every test.
set -e
cd "$(dirname "$0")"
./setup.sh
jobs="$(nproc)"
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j"$jobs"
cmake -S . -B build-sanitize -DCMAKE_BUILD_TYPE=Debug -DCLOUDWRIGHT_SANITIZE=ON
cmake --build build-sanitize -j"$jobs"
# One display for every test that renders: parallel xvfb-run calls can clash.
xvfb-run -a -s "-screen 0 1280x800x24" sh -c "
  ctest --test-dir build --output-on-failure -j$jobs &&
  ctest --test-dir build-sanitize --output-on-failure -j$jobs"
