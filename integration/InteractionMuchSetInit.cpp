/*
 * Builds, sends and logs the configuration packets of the settings windows, and checks typed
 * addresses against the drivers' address rules. A write goes through writeConfiguration, which
 * needs refreshDone, and only storeDevicePacket sets that flag. The write copies the stored device
 * packet into commandPacket, frames it, lets the window change its fields and sends it as one or
 * more datagrams. It writes a "Before" and a "Modify" packet log along the way. settleWrite then
 * clears packetReceived and refreshDone, so the next write waits for a new device packet.
 * finishDevicePacket runs after a window decodes a packet: it writes the "New" log once the delay
 * after a sent write has passed, and runs any refresh that onLidarDifoData asked for after a
 * device error.
 */
#include "InteractionMuchSetInit.h"

#include "IntegrationSeams.h"
#include "IntegrationSettings.h"
#include "LidarCommandPacket.h"
#include "dialogs/DeviceFields.h"

#include <CommandPacket.h>
#include <ResultPaths.h>
#include <Sleep.h>

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QTextStream>

#include <chrono>

namespace {

// A part of a typed address as a number; -1 for anything but decimal digits.
int addressPart(const QString& text)
{
    // toInt in base 10 fails on empty text, letters or inner blanks, so "" and "1a" both give -1;
    // "-3" parses and is turned into -1 by the sign test.
    bool ok = false;
    const int value = text.trimmed().toInt(&ok, 10);
    return ok && value >= 0 ? value : -1;
}

}  // namespace

InteractionMuchSetInit::InteractionMuchSetInit(QWidget* parent) : QWidget(parent), codeDialog(nullptr)
{
    // The process-wide switches are read again each time a window is built.
    ReadConfigIni();
}

InteractionMuchSetInit::~InteractionMuchSetInit() = default;

void InteractionMuchSetInit::setLidarType(int type, QString name)
{
    // displayName becomes the packet logs' folder and file name when logTypeName is empty.
    lidarType = type;
    displayName = name;
}

// An empty default that windows override; the base keeps no offline state.
void InteractionMuchSetInit::setOffLineMode(bool) {}

void InteractionMuchSetInit::showSelectAngleRange(int) {}

void InteractionMuchSetInit::retranslate() {}

QString InteractionMuchSetInit::classText(const char* source) const
{
    const QString untranslated = QString::fromUtf8(source);
    // Searches from the runtime class upward and returns the first translation that differs from
    // the source text. Example: a window with no text of its own but whose base has one gets the
    // base's wording.
    for (const QMetaObject* meta = metaObject(); meta; meta = meta->superClass()) {
        const QString translated = QCoreApplication::translate(meta->className(), source);
        if (translated != untranslated)
            return translated;
        // The search ends at this class, so contexts above it, such as QWidget's, are never asked.
        if (meta == &InteractionMuchSetInit::staticMetaObject)
            break;
    }
    return untranslated;
}

bool InteractionMuchSetInit::takeReportedSingleHost(ConfigurationWrite& write,
                                                    const std::function<void(const QString&)>& refuse) const
{
    // Reads the four address bytes of the stored device packet at the dialogs' lidar-address
    // offset.
    const uint8_t* reported = difopPacket.data() + cw::dialogs::kLidarIpOffset;
    const auto destination = cw::dialogs::singleHostDestination(reported);
    // An empty optional means the reported address names no single host; the refusal shows that
    // address in dotted form.
    if (!destination) {
        refuse(classText(QT_TR_NOOP("The device packet names no single lidar (%1); nothing was sent."))
                   .arg(cw::dialogs::dottedAddress(reported)));
        return false;
    }
    write.fixedDestination = *destination;
    return true;
}

void InteractionMuchSetInit::onLidarDifoData(const unsigned char*)
{
    // Only the first device packet after a device error acts here. It clears the mark and asks for
    // refresh kind 2, which finishDevicePacket runs without the "Refresh completed" box that kind
    // 1 shows.
    if (deviceError) {
        deviceError = false;
        refreshRequest = 2;
    }
}

void InteractionMuchSetInit::getUTCTime(std::string) {}

void InteractionMuchSetInit::getLidarParamStatus(std::string) {}

void InteractionMuchSetInit::onSendCode(QString) {}

// ---- sending ----------------------------------------------------------------------------

bool InteractionMuchSetInit::SendPacketToLidar(const unsigned char* packet, const char* ip, int length, int port)
{
    // Bad input is refused before the narrowing to uint16_t, so a port of 70000 cannot wrap to
    // 4464.
    if (!packet || !ip || length <= 0 || port <= 0 || port > 65535)
        return false;
    return cw::seam::sendDatagram(ip, static_cast<uint16_t>(port), packet, static_cast<size_t>(length));
}

// ---- address checks ---------------------------------------------------------------------

namespace {

using DriverAddressRule = bool (*)(const std::array<int, 4>&, std::vector<cw::cmd::Message>&);

// The refusals' source texts: the windows show them translated.
const char* const kLidarFirstPart =
    QT_TRANSLATE_NOOP("InteractionMuchSetInit", "The Lidar IP cannot be set to %1.x.x.x!!!");
const char* const kDestFirstPart =
    QT_TRANSLATE_NOOP("InteractionMuchSetInit", "The Dest IP cannot be set to %1.x.x.x!!!");
const char* const kNtpFirstPart =
    QT_TRANSLATE_NOOP("InteractionMuchSetInit", "The NTP IP cannot be set to %1.x.x.x!!!");
// driverRefusal compares the driver's message with this exact text, so it is translated only when
// the wording matches character for character.
const char* const kBroadcast =
    QT_TRANSLATE_NOOP("InteractionMuchSetInit", "The Lidar IP cannot be set to broadcast(x.x.x.255)!!!");

// The refusal of the drivers' own address rule (the same ranges and texts) in the window's
// language, or empty.
QString driverRefusal(DriverAddressRule rule, const char* firstPartRefusal, int first, int fourth)
{
    // The first call uses the real parts. If that is refused, the rule is asked again with a zero
    // fourth part to tell a refused first part from a refused fourth part. Example: 127 and 5
    // refused both times gives this file's first-part text with 127. A first part accepted with 0
    // gives the driver's first message.
    std::vector<cw::cmd::Message> messages;
    if (rule({first, 0, 0, fourth}, messages))
        return QString();
    if (!rule({first, 0, 0, 0}, messages))
        return InteractionMuchSetInit::tr(firstPartRefusal).arg(first);
    // front() is the first message gathered, which comes from the call with the real fourth part.
    const std::string& text = messages.front().text;
    return text == kBroadcast ? InteractionMuchSetInit::tr(kBroadcast) : QString::fromStdString(text);
}

}  // namespace

bool InteractionMuchSetInit::checkAddress(const QString& first, const QString& fourth, const char* firstPartRefusal,
                                          const std::function<QString(int, int)>& refusal)
{
    const int firstValue = addressPart(first);
    const int fourthValue = addressPart(fourth);
    // A first or fourth part that is not a number is always reported with the first-part text and
    // the raw first part, even when only the fourth part is bad.
    const QString text = firstValue < 0 || fourthValue < 0 ? tr(firstPartRefusal).arg(first)
                                                           : refusal(firstValue, fourthValue);
    if (text.isEmpty())
        return true;
    cw::seam::showMessageBox(cw::seam::BoxKind::Information, tr("warning"), text);
    return false;
}

bool InteractionMuchSetInit::CheckLidarIP(const QString& a, const QString&, const QString&, const QString& d)
{
    // Only the first and fourth parts are checked; the middle two are ignored.
    return checkAddress(a, d, kLidarFirstPart, [](int first, int fourth) {
        return driverRefusal(&cw::cmd::CheckLidarIP, kLidarFirstPart, first, fourth);
    });
}

bool InteractionMuchSetInit::CheckDestIP(const QString& a, const QString&, const QString&, const QString&)
{
    // The fourth part is fixed to "0", so only the first part decides.
    return checkAddress(a, QStringLiteral("0"), kDestFirstPart, [](int first, int) {
        return driverRefusal(&cw::cmd::CheckDestIP, kDestFirstPart, first, 0);
    });
}

bool InteractionMuchSetInit::CheckNtpIP(const QString& a, const QString&, const QString&, const QString&)
{
    return checkAddress(a, QStringLiteral("0"), kNtpFirstPart, [](int first, int) {
        // This is a local rule, not a driver rule: 127 and 240-255 are refused. For example 239
        // passes and 240 does not.
        const bool refused = first == 127 || (first >= 240 && first <= 255);
        return refused ? tr(kNtpFirstPart).arg(first) : QString();
    });
}

QString InteractionMuchSetInit::ByteToHex(int value)
{
    // Masks to the low byte and pads to two digits: 10 gives "0a", 256 gives "00", -1 gives "ff".
    return QStringLiteral("%1").arg(value & 0xFF, 2, 16, QLatin1Char('0'));
}

// ---- packet logs ------------------------------------------------------------------------

bool InteractionMuchSetInit::OpenPacketLog(QString root, QString typeName, QString tag)
{
    // Any earlier log is closed first, so a failed open cannot leave the previous file in use.
    if (packetLog.isOpen())
        packetLog.close();
    const QDateTime now = cw::seam::currentDateTime();
    const QString mappedRoot = cw::resultPath(root);
    // typeName is appended straight to the mapped root, so the root must end in a separator.
    const QString folder = mappedRoot + typeName + QLatin1Char('/') + now.toString(QStringLiteral("yyyy-MM-dd"));
    // The result of mkpath is not checked; a folder that could not be made shows as a failed open
    // below.
    QDir().mkpath(folder);
    // The time carries milliseconds, so the "Before" and "Modify" logs of one write get different
    // names.
    const QString name = typeName + QStringLiteral("__") + now.toString(QStringLiteral("yyyy-MM-dd-hh-mm-ss-zzz"))
        + QStringLiteral("__") + tag + QStringLiteral(".ini");
    packetLog.setFileName(folder + QLatin1Char('/') + name);
    return packetLog.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Text);
}

bool InteractionMuchSetInit::WritePacketLog(const unsigned char* packet)
{
    bool written = false;
    // With no open log or a null packet nothing is written and the result is false, but the file
    // is still closed.
    if (packetLog.isOpen() && packet) {
        QTextStream stream(&packetLog);
        stream << cw::config::packetLogText(packet, kPacketSize);
        stream.flush();
        // A full disk shows only when the file's buffer goes to the system.
        written = stream.status() == QTextStream::Ok && packetLog.flush();
    }
    // Closing also flushes, so the error is read after close to catch a failure in that last
    // flush.
    packetLog.close();
    return written && packetLog.error() == QFileDevice::NoError;
}

bool InteractionMuchSetInit::logPacket(const QString& tag, const unsigned char* packet)
{
    // The write runs even when the open failed: WritePacketLog then returns false and closes. Both
    // steps must succeed for true.
    const bool opened = OpenPacketLog(logRoot, packetLogName(), tag);
    return WritePacketLog(packet) && opened;
}

void InteractionMuchSetInit::warnUnlogged()
{
    // Uses the file name set by the last OpenPacketLog, even when that open failed.
    const QString folder = QFileInfo(packetLog.fileName()).absolutePath();
    cw::seam::showMessageBox(cw::seam::BoxKind::Warning, tr("warning"),
                             tr("The change could not be logged: %1 cannot be written.")
                                 .arg(QDir::toNativeSeparators(folder)),
                             this);
}

void InteractionMuchSetInit::ReadConfigIni()
{
    readIntegrationSettings();
}

// ---- configuration write and device packets ---------------------------------------------

QString InteractionMuchSetInit::packetLogName() const
{
    return logTypeName.isEmpty() ? displayName : logTypeName;
}

InteractionMuchSetInit::WriteResult InteractionMuchSetInit::writeConfiguration(const ConfigurationWrite& write)
{
    // refreshDone is set only by storeDevicePacket. It is cleared by settleWrite and by an address
    // refusal.
    if (!refreshDone)
        return WriteResult::NotRefreshed;
    // packetAge shows its own box when it refuses.
    if (packetAge.refusesWrite(this))
        return WriteResult::AwaitingReport;
    if (write.addressesOk && !write.addressesOk()) {
        // An address refusal forces a fresh device packet; a field refusal below keeps
        // refreshDone.
        refreshDone = false;
        return WriteResult::AddressRefused;
    }
    // The lidar is configured even when the logs cannot be written: the user asked for it.
    bool logged = logPacket(QStringLiteral("Before"), difopPacket.data());
    // The field checks come after the "Before" log, so a refused write still leaves that log.
    if (write.fieldsOk && !write.fieldsOk())
        return WriteResult::FieldRefused;

    // The whole device packet is copied, so every field the window does not write goes back
    // unchanged.
    commandPacket = difopPacket;
    // Framed first: a packet of its own kind (another header) may replace the frame.
    cw::config::frameCommandPacket(commandPacket.data());
    if (write.writeFields)
        write.writeFields(commandPacket.data());
    // The fallback address is used for the send only; the stored device packet stays as
    // the lidar sent it.
    const std::string destination = write.fixedDestination.isEmpty()
        ? cw::config::commandDestination(difopPacket.data())
        : write.fixedDestination.toStdString();

    // logPacket is on the left of &&, so the "Modify" log is written even when the "Before" log
    // failed.
    logged = logPacket(QStringLiteral("Modify"), commandPacket.data()) && logged;

    // With the defaults (sendCount 2, pauseMs 200) this makes two datagrams, each followed by 200
    // ms, about 400 ms in all.
    const cw::config::SendPlan plan =
        write.sendPlan.empty() ? cw::config::repeatedSends(write.sendCount, write.pauseMs) : write.sendPlan;
    bool allSent = true;
    bool anySent = false;
    for (const cw::config::PlannedSend& send : plan) {
        if (send.pauseBeforeMs > 0)
            cw::sleepFor(std::chrono::milliseconds(send.pauseBeforeMs));
        // commandPacket is not rebuilt between sends, so a send without its own standby value
        // keeps the byte the previous send wrote.
        if (send.standby)
            commandPacket[cw::config::kStandbyOffset] = *send.standby;
        const bool sent =
            SendPacketToLidar(commandPacket.data(), destination.c_str(), kPacketSize, cw::config::kLidarCommandPort);
        allSent = sent && allSent;
        // anySent counts the write once at least one datagram left; the result still needs every
        // send to succeed.
        anySent = sent || anySent;
        // The pause also follows the last send.
        cw::sleepFor(std::chrono::milliseconds(send.pauseAfterMs));
    }
    if (anySent)
        cw::countWrite();
    // Records that the user was warned for this write, so finishDevicePacket does not warn again
    // about the "New" log.
    unloggedWriteTold = !logged;
    if (!logged)
        warnUnlogged();
    const WriteResult result = allSent ? WriteResult::Sent : WriteResult::SendFailed;
    if (!write.settledByWindow)
        settleWrite(result);
    return result;
}

void InteractionMuchSetInit::settleWrite(WriteResult result)
{
    // Only results whose packet was sent, or whose sends failed, change state.
    if (result != WriteResult::Sent && result != WriteResult::SendFailed)
        return;
    packetReceived = false;
    refreshDone = false;
    if (result == WriteResult::Sent) {
        // Only a sent write waits for a "New" log; a failed send does not.
        writePending = true;
        lastWriteTime = cw::seam::currentDateTime();
    }
}

void InteractionMuchSetInit::storeDevicePacket(const unsigned char* data, bool followDeviceError)
{
    // The qualified call runs the base step and never dispatches to a window's override of the
    // slot.
    if (followDeviceError)
        InteractionMuchSetInit::onLidarDifoData(data);
    // A null packet still ran the error step but stores nothing and leaves the flags as they were.
    if (!data)
        return;
    // Copies exactly kPacketSize (1206) bytes, so the caller must supply a whole packet.
    std::copy(data, data + kPacketSize, difopPacket.begin());
    packetAge.reported(data);
    packetReceived = true;
    refreshDone = true;
}

void InteractionMuchSetInit::finishDevicePacket(const std::function<void()>& refreshForm, int newDelaySeconds,
                                               const std::function<void()>& afterNewLog)
{
    // Whole seconds, as the write's time was kept: 2.9 s after it still counts as 2.
    if (writePending && lastWriteTime.secsTo(cw::seam::currentDateTime()) > newDelaySeconds) {
        // A failed "New" log warns only if the write's earlier logs had not already done so.
        if (!logPacket(QStringLiteral("New"), difopPacket.data()) && !unloggedWriteTold)
            warnUnlogged();
        writePending = false;
        if (afterNewLog)
            afterNewLog();
    }
    // Kind 1 ends in the "Refresh completed" box; kind 2, set after a device error, refreshes
    // without a box.
    if (refreshRequest > 0) {
        if (refreshForm)
            refreshForm();
        if (refreshRequest == 1)
            cw::seam::showMessageBox(cw::seam::BoxKind::Information, QStringLiteral("Tips"),
                                     tr("Refresh completed"), this);
        refreshRequest = 0;
        packetReceived = false;
    }
}
