#!/bin/sh
# Installs the Debian 12 packages that Cloudwright builds and tests with (run as root).
set -e
# fonts-wqy-microhei: Chinese and Korean glyphs for the translated windows in one 1.6 MB
# package (Debian's default fonts have neither). openbox: the small window manager that the
# tests of what a user does to a window run under, as on a user's desktop; libxtst-dev: those
# tests' pointer input, which reaches openbox as a user's hand would. libx11-dev and
# libqt5x11extras5-dev: the windows ask the window manager for the frame it will give them
# before they map. qtbase5-private-dev: the window fit's tests report geometries as a busy
# window system does.
PACKAGES="build-essential cmake qtbase5-dev libx11-dev libqt5x11extras5-dev libqt5serialport5-dev qttools5-dev-tools qttools5-dev \
 libpcl-dev libvtk9-qt-dev libqcustomplot-dev libpcap-dev libeigen3-dev libboost-dev libgtest-dev \
 xvfb xauth fonts-wqy-microhei qttranslations5-l10n openbox libxtst-dev qtbase5-private-dev"
missing=""
for p in $PACKAGES; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing="$missing $p"
done
if [ -n "$missing" ]; then
  apt-get update
  DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends $missing
fi
