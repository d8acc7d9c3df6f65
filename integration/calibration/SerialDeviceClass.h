#pragma once
// Whether a character device is a serial line, told from its device number and the kernel's
// device class alone: a typed path is judged before anything opens it, since opening some
// character devices has effects of its own (/dev/ptmx makes a new pseudo-terminal pair, a
// console or virtual terminal is taken over) and the program may run as root.
#include <string>

namespace cw {

// A serial line: a pseudo-terminal's slave (/dev/pts/N, which has no class entry), or a
// device whose class is tty other than the terminal aliases (/dev/tty, /dev/console,
// /dev/ptmx), the virtual consoles and legacy pseudo-terminal masters. sysDevChar is the
// kernel's folder of character devices by number.
bool isSerialLineDevice(unsigned major, unsigned minor, const std::string& sysDevChar = "/sys/dev/char");

}  // namespace cw
