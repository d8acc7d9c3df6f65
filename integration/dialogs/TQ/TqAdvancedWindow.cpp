/*
 * Shared base of the TQ advanced-parameter windows for the lidar's identity: the serial number and
 * five board versions. setupIdentity stores the controls and must come first, since every other
 * method goes through them. showIdentity fills the read-back labels, refillIdentity copies them
 * into the editable fields, readIdentity parses those fields into bytes, and putIdentity places
 * the bytes into a packet at the offsets the caller passes for its generation.
 */
#include "TqAdvancedWindow.h"

#include <AdvancedCodec.h>
#include <IntegrationSeams.h>

#include <QLineEdit>
#include <QRegExpValidator>

using namespace cw::dialogs;

TqAdvancedWindow::TqAdvancedWindow(size_t echoOffset)
    : m_echoOffset(echoOffset), m_versionPattern(QString::fromLatin1(factoryParams::kVersionPattern))
{
    refusalTitle = QT_TR_NOOP("warning");
    emptyRangeText = QT_TR_NOOP("Please enter the range !");
    recordTimeLabel = "时间：";
}

void TqAdvancedWindow::setupIdentity(const IdentityControls& controls)
{
    m_identity = controls;
    // Twenty characters matches the exact length that tqSerialBytes demands.
    controls.serial->setMaxLength(20);
    for (QLineEdit* edit : controls.versions)
        edit->setValidator(new QRegExpValidator(m_versionPattern, this));
}

void TqAdvancedWindow::showIdentity(const uint8_t* serial, const QStringList& versions)
{
    // The serial read-back is always 20 bytes from the given pointer, shown as Latin-1 text.
    m_identity.serialReadBack->setText(latin1Text(serial, 20));
    for (int i = 0; i < m_identity.versionReadBacks.size(); ++i)
        m_identity.versionReadBacks[i]->setText(versions.value(i));
}

void TqAdvancedWindow::refillIdentity()
{
    // No MAC is written from these forms: the record shows none.
    common().writeMac->clear();
    m_identity.serial->setText(m_identity.serialReadBack->text());
    // The versions as the form takes them, so that a refill writes back unchanged.
    for (int i = 0; i < m_identity.versions.size(); ++i) {
        QString version = m_identity.versionReadBacks[i]->text();
        // Only a lowercase prefix is stripped here, though tqVersionBytes also accepts an
        // uppercase one.
        if (version.startsWith(QLatin1Char('v')))
            version.remove(0, 1);
        m_identity.versions[i]->setText(version);
    }
}

std::optional<TqAdvancedWindow::IdentityBytes> TqAdvancedWindow::readIdentity()
{
    IdentityBytes identity;
    const auto serial = tqSerialBytes(m_identity.serial->text());
    // The serial is checked before the versions, and the first refused field stops the read with
    // its own message box.
    if (!serial) {
        cw::seam::showMessageBox(cw::seam::BoxKind::Information, text("warning"),
                                 text("Please enter a 20 digit serial number without adding other symbols!!!"), this);
        return std::nullopt;
    }
    identity.serial = *serial;
    for (int i = 0; i < m_identity.versions.size(); ++i) {
        const auto version = tqVersionBytes(m_identity.versions[i]->text());
        if (!version) {
            cw::seam::showMessageBox(
                cw::seam::BoxKind::Information, text("warning"),
                text("Please enter the correct version number, for example: 1.0.1!!! Each person cannot exceed 15 at most!!"),
                this);
            return std::nullopt;
        }
        identity.versions[static_cast<size_t>(i)] = *version;
    }
    return identity;
}

void TqAdvancedWindow::putIdentity(const IdentityBytes& identity, Packet& p, size_t serialOffset, size_t versionsOffset)
{
    std::copy(identity.serial.begin(), identity.serial.end(), p.begin() + static_cast<long>(serialOffset));
    // Board versions sit in consecutive two-byte pairs, so board 2 starts at versionsOffset + 4.
    for (size_t board = 0; board < identity.versions.size(); ++board)
        std::copy(identity.versions[board].begin(), identity.versions[board].end(),
                  p.begin() + static_cast<long>(versionsOffset + 2 * board));
}
