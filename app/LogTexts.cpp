/*
 * Keeps the main window's fixed log texts in untranslated tables marked with QT_TRANSLATE_NOOP, so
 * the translation tools collect them while the lookup happens at run time through
 * QCoreApplication::translate in the "manwindow" context. Status values are decoded bit by bit.
 * Fault and software codes are found by a linear search over code and text pairs, and run-start
 * outcomes by a switch. The lookups give a null string, and statusBitTexts an empty list, when
 * nothing matches, so callers can test the result instead of keeping their own list of codes.
 */
#include "LogTexts.h"

#include <QCoreApplication>

#include <array>
#include <utility>

namespace {
// Must equal the context in every QT_TRANSLATE_NOOP below: translate looks texts up by context and
// source text together, so a different context finds no translation and returns the English
// source.
const char* const kContext = "manwindow";

// The index is the bit number: entry 0 answers to value 1 and entry 7 to value 128. The trailing
// tabs belong to the source texts, so catalogue entries must hold them too.
const std::array<const char*, 8> kStatusBits = {
    QT_TRANSLATE_NOOP("manwindow", "Overvoltage (beyond 36V)"),
    QT_TRANSLATE_NOOP("manwindow", "Undervoltage (below 12V)\t"),
    QT_TRANSLATE_NOOP("manwindow", "High power consumption (more than 25W)"),
    QT_TRANSLATE_NOOP("manwindow", "High FPGA temperature (more than 135℃)"),
    QT_TRANSLATE_NOOP("manwindow", "High temperature of emission plate (greater than 105℃)\t"),
    QT_TRANSLATE_NOOP("manwindow", "High temperature of receiver plate (greater than 105℃)\t"),
    QT_TRANSLATE_NOOP("manwindow", "Large motor speed error (greater than 10 RPM)\t"),
    QT_TRANSLATE_NOOP("manwindow", "APD high voltage (greater than standard 10V)\t"),
};

// Codes not listed, such as 261 or 520 between the groups, find no entry and give a null string.
const std::pair<int, const char*> kFaultCodes[] = {
    {256, QT_TRANSLATE_NOOP("manwindow", "The left APD plate temperature is abnormal\t")},
    {257, QT_TRANSLATE_NOOP("manwindow", "The right APD plate temperature is abnormal\t")},
    {258, QT_TRANSLATE_NOOP("manwindow", "The temperature of the left LD plate is abnormal\t")},
    {259, QT_TRANSLATE_NOOP("manwindow", "The temperature of the right LD plate is abnormal\t")},
    {260, QT_TRANSLATE_NOOP("manwindow", "The temperature of the main control board FPGA is too high\t")},
    {512, QT_TRANSLATE_NOOP("manwindow", "Input voltage is too low\t")},
    {513, QT_TRANSLATE_NOOP("manwindow", "Input voltage is too High\t")},
    {514, QT_TRANSLATE_NOOP("manwindow", "APD high voltage anomaly\t")},
    {515, QT_TRANSLATE_NOOP("manwindow", "Abnormal left transmit voltage\t")},
    {516, QT_TRANSLATE_NOOP("manwindow", "The right transmit voltage is abnormal\t")},
    {517, QT_TRANSLATE_NOOP("manwindow", "The FPGA power supply voltage of 2.5v is abnormal\t")},
    {518, QT_TRANSLATE_NOOP("manwindow", "The 1.8v voltage supplied by the FPGA is abnormal\t")},
    {519, QT_TRANSLATE_NOOP("manwindow", "The FPGA power supply voltage of 1.2v is abnormal\t")},
    {768, QT_TRANSLATE_NOOP("manwindow", "Abnormal motor speed\t")},
    {1024, QT_TRANSLATE_NOOP("manwindow", "Too high bottom noise\t")},
    {1280, QT_TRANSLATE_NOOP("manwindow", "Set UDP port number invalid\t")},
    {1281, QT_TRANSLATE_NOOP("manwindow", "Set UDP network address invalid\t")},
};

// 10007 to 10020 have no entry and give a null string like any other unlisted code.
const std::pair<int, const char*> kSoftwareErrors[] = {
    {10001, QT_TRANSLATE_NOOP("manwindow", "Failed to bind the data port")},
    {10002, QT_TRANSLATE_NOOP("manwindow", "Failed to bind the device port")},
    {10003, QT_TRANSLATE_NOOP("manwindow", "Socket error")},
    {10004, QT_TRANSLATE_NOOP("manwindow", "1s no received packet timeout")},
    {10005, QT_TRANSLATE_NOOP("manwindow", "The packet failed to read data")},
    {10006, QT_TRANSLATE_NOOP("manwindow", "Device packet failed to read data")},
    {10021, QT_TRANSLATE_NOOP("manwindow", "Error in frame synchronization")},
    {10022, QT_TRANSLATE_NOOP("manwindow", "All points have a distance of 0")},
    {10023, QT_TRANSLATE_NOOP("manwindow", "The equipment package is not updated in time")},
    {10024, QT_TRANSLATE_NOOP("manwindow", "This function setting is not supported by this type of radar")},
    {10025, QT_TRANSLATE_NOOP("manwindow", "Set radar IP error")},
    {10026, QT_TRANSLATE_NOOP("manwindow", "Error setting destination IP")},
};

// Taking the array by reference keeps its length N in the type, so the loop walks exactly the
// table's entries. The first matching code wins, and no table lists a code twice.
template <size_t N>
QString lookUp(const std::pair<int, const char*> (&table)[N], int code)
{
    for (const auto& entry : table) {
        if (entry.first == code)
            return QCoreApplication::translate(kContext, entry.second);
    }
    return QString();
}
}  // namespace

QStringList statusBitTexts(int value)
{
    QStringList lines;
    // Only bits 0-7 are tested, so higher bits are ignored: 261 (binary 1 0000 0101) yields the
    // overvoltage and high-power lines and nothing for bit 8.
    for (size_t bit = 0; bit < kStatusBits.size(); ++bit) {
        if (value & (1 << bit))
            lines.append(QCoreApplication::translate(kContext, kStatusBits[bit]));
    }
    return lines;
}

QString skippedFramesText(uint64_t frames)
{
    // Singular and plural are chosen by picking one of two source texts rather than Qt's %n form.
    // 1 gives "skipped 1 frame", while 0 and 3 both take the plural text.
    const char* text =
        frames == 1 ? QT_TRANSLATE_NOOP("manwindow", "The 3D view skipped %1 frame to show the newest: frames "
                                                     "arrived faster than it could draw them. Recordings keep "
                                                     "every frame.")
                    : QT_TRANSLATE_NOOP("manwindow", "The 3D view skipped %1 frames to show the newest: frames "
                                                     "arrived faster than it could draw them. Recordings keep "
                                                     "every frame.");
    return QCoreApplication::translate(kContext, text).arg(frames);
}

QString faultCodeText(int code)
{
    return lookUp(kFaultCodes, code);
}

QString softwareErrorText(int code)
{
    return lookUp(kSoftwareErrors, code);
}

QString runStartFailureText(LidarIntegration::RunStart start, const QString& computerIP, unsigned dataPort,
                            unsigned devPort)
{
    using Start = LidarIntegration::RunStart;
    // Started and NoDriver share the null result that callers read as "nothing to report".
    switch (start) {
    case Start::Started:
    case Start::NoDriver:
        return QString();
    case Start::AddressNotLocal:
        return QCoreApplication::translate(
                   "manwindow", "Connect failed: the Dest IP %1 is not an address of this computer.")
            .arg(computerIP);
    case Start::DataPortInUse:
        return QCoreApplication::translate("manwindow", "Connect failed: the data port %1 is in use by another program.")
            .arg(dataPort);
    case Start::DevicePortInUse:
        return QCoreApplication::translate("manwindow",
                                           "Connect failed: the device port %1 is in use by another program.")
            .arg(devPort);
    // Leaves the switch so the fallback text after it serves this case and any value not listed.
    case Start::SocketFailed:
        break;
    }
    // The generic text for a socket failure, where the receiver named neither port.
    return QCoreApplication::translate("manwindow", "Connect failed: the data and device ports could not be opened.");
}
