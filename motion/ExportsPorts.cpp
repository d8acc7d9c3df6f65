// Exports of the serial ports and the raw I/O on the current port.
#include "MotionLibrary.h"
#include "Torvik_QMC_Lib.h"

using motion::library;

extern "C" {

// A null path is registered as an empty string.
int RegisterComPortPath(int com, const char* devicePath)
{
    library().registry.registerPath(com, devicePath ? devicePath : "");
    return 0;
}

int OpenSericalPort(int com)
{
    return library().ports.openCurrent(com);
}

void CloseSericalPort(void)
{
    library().ports.closeCurrent();
}

int OpenSericalPortWithNo(int key, int com)
{
    return library().ports.openNumbered(key, com);
}

int SetSericalConNo(int key)
{
    return library().ports.selectNumbered(key);
}

int CloseSericalPortWithNo(int key)
{
    return library().ports.closeNumbered(key);
}

void SendModbusData(const unsigned char* data, int length)
{
    // Null data, a length of zero or less, or no open port sends nothing.
    if (!data || length <= 0)
        return;
    auto& ports = library().ports;
    if (ports.hasOpenPort())
        ports.writeComData(data, static_cast<size_t>(length));
}

int ReadModbusData(unsigned char* buffer, unsigned int* length)
{
    if (!buffer || !length)
        return 0;
    auto& ports = library().ports;
    // Only a full read returns 1 and is logged; a short one zeroes *length and returns the count,
    // e.g. 3 of 8 bytes gives 3. A *length of 0 also returns 1.
    const size_t received = ports.read(buffer, *length);
    if (received == *length) {
        ports.logReceived(buffer, received);
        return 1;
    }
    *length = 0;
    return static_cast<int>(received);
}

}  // extern "C"
