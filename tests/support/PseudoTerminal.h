#pragma once
// A pseudo-terminal whose controlling side the holder keeps open: its device (/dev/pts/N)
// stands for a serial port, a node whose mere open acts on the device (a serial port
// raises its modem lines).
#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include <string>

class PseudoTerminal {
public:
    PseudoTerminal() : m_controller(::posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC))
    {
        char name[128] = {};
        if (m_controller >= 0 && ::grantpt(m_controller) == 0 && ::unlockpt(m_controller) == 0 &&
            ::ptsname_r(m_controller, name, sizeof name) == 0)
            m_device = name;
    }
    ~PseudoTerminal()
    {
        if (m_controller >= 0)
            ::close(m_controller);
    }
    PseudoTerminal(const PseudoTerminal&) = delete;
    PseudoTerminal& operator=(const PseudoTerminal&) = delete;

    // The device's path; empty when no pseudo-terminal could be made.
    const std::string& device() const { return m_device; }

private:
    int m_controller;
    std::string m_device;
};
