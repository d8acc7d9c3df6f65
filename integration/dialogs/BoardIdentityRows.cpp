/*
 * Shows, refills, checks and writes the serial row and the board-version rows against a device
 * packet. Each row compares its edit text with the text decoded from the device bytes, and only
 * changed rows are checked or written. refusal() must run before write(), because write uses the
 * parsed serial and version codes without testing them. Each board's version is a 2-byte pair
 * after kVersionsOffset.
 */
#include "BoardIdentityRows.h"

#include <QLineEdit>
#include <QRegExpValidator>

using namespace cw::dialogs;
namespace fp = cw::dialogs::factoryParams;

namespace {

const uint8_t* versionPair(const uint8_t* device, size_t board)
{
    // Board 2's pair, for example, starts at kVersionsOffset + 4.
    return device + fp::kVersionsOffset + 2 * board;
}

}  // namespace

BoardIdentityRows::BoardIdentityRows(Row serial, std::array<Row, fp::kBoardCount> versions, SerialRule rule)
    : m_serial(serial), m_versions(versions), m_serialRule(rule)
{
}

void BoardIdentityRows::installValidators(QObject* owner) const
{
    m_serial.edit->setMaxLength(static_cast<int>(fp::kSerialLength));
    const QRegExp pattern{QLatin1String(fp::kVersionPattern)};
    for (const Row& v : m_versions)
        v.edit->setValidator(new QRegExpValidator(pattern, owner));
}

void BoardIdentityRows::showReadBack(const uint8_t* device) const
{
    m_serial.readBack->setText(fp::serialText(device));
    for (size_t board = 0; board < m_versions.size(); ++board)
        m_versions[board].readBack->setText(fp::versionText(versionPair(device, board)));
}

void BoardIdentityRows::refill(const uint8_t* device) const
{
    m_serial.edit->setText(fp::serialText(device));
    for (size_t board = 0; board < m_versions.size(); ++board)
        m_versions[board].edit->setText(fp::versionText(versionPair(device, board)));
}

bool BoardIdentityRows::serialChanged(const uint8_t* device) const
{
    return m_serial.edit->text() != fp::serialText(device);
}

bool BoardIdentityRows::versionChanged(const uint8_t* device, size_t board) const
{
    return m_versions[board].edit->text() != fp::versionText(versionPair(device, board));
}

const char* BoardIdentityRows::refusal(const uint8_t* device) const
{
    // The serial is checked first, then the boards in order; the first failure's text is returned.
    if (serialChanged(device) && !m_serialRule(m_serial.edit->text()))
        return kSerialRefusal;
    for (size_t board = 0; board < m_versions.size(); ++board)
        if (versionChanged(device, board) && !fp::versionCode(m_versions[board].edit->text()))
            return kVersionRefusal;
    return nullptr;
}

void BoardIdentityRows::write(const uint8_t* device, Packet& p) const
{
    if (serialChanged(device)) {
        const auto serial = m_serialRule(m_serial.edit->text());
        // The rule runs again on the same text that refusal() accepted, so it yields bytes here.
        std::copy(serial->begin(), serial->end(), p.begin() + fp::kSerialOffset);
    }
    for (size_t board = 0; board < m_versions.size(); ++board) {
        if (!versionChanged(device, board))
            continue;
        const auto code = fp::versionCode(m_versions[board].edit->text());
        // Same offset as versionPair, so a changed version replaces exactly the pair it was
        // compared with.
        std::copy(code->begin(), code->end(), p.begin() + fp::kVersionsOffset + 2 * board);
    }
}
