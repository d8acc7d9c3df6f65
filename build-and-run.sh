#!/bin/sh
# Installs what is missing, builds Cloudwright and starts it.
#   ./build-and-run.sh                the restricted build (as shipped)
#   ./build-and-run.sh --engineering  the engineering build: advanced button, bench
#                                     launchers and the NV advanced form
set -e
cd "$(dirname "$0")"
restricted=ON
case "${1:-}" in
  "") ;;
  --engineering) restricted=OFF ;;
  *) echo "usage: $0 [--engineering]" >&2; exit 2 ;;
esac
./setup.sh
# The switch is passed every time: the build folder keeps the last one otherwise.
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCLOUDWRIGHT_RESTRICTED=$restricted
cmake --build build -j"$(nproc)"
# Started from its own folder, as a desktop start does: the drivers, the dimming tools and
# the calibration bench take their files from the working directory, the program and the
# integration library theirs from the program's folder, so the one config.ini beside the
# program reaches them all.
cd build/bin
exec ./Cloudwright
