#pragma once
// The serial-number row and the four board-version rows of the factory forms (RK128x1,
// WD64S1 and GZ lidars): what the lidar reports is shown on every device packet and put
// into the edits on a refill; a write checks and writes only the rows a user changed, so a
// reported text that no edit could produce goes back as the lidar sent it.
#include "AdvancedCodec.h"

#include <QRegExp>

#include <array>

class QLineEdit;
class QObject;

class BoardIdentityRows {
public:
    using SerialRule = std::optional<std::array<uint8_t, cw::dialogs::factoryParams::kSerialLength>> (*)(const QString&);
    struct Row {
        QLineEdit* edit;
        QLineEdit* readBack;
    };

    // Versions in board order: main control, emission, receive, structure. The serial rule
    // turns a typed serial into its bytes (nothing: refused).
    BoardIdentityRows(Row serial, std::array<Row, cw::dialogs::factoryParams::kBoardCount> versions, SerialRule rule);

    // The serial edit takes 20 characters; each version edit a validator of its own on the
    // version pattern, owned by the window.
    void installValidators(QObject* owner) const;
    void showReadBack(const uint8_t* device) const;
    void refill(const uint8_t* device) const;
    // The refusal of the first changed row that cannot be written (the window translates
    // it, under the advanced windows' shared base); nothing when every row can be written.
    const char* refusal(const uint8_t* device) const;
    // The changed rows into the write; only after refusal() found none.
    void write(const uint8_t* device, cw::dialogs::Packet& packet) const;

    static constexpr const char* kSerialRefusal =
        QT_TRANSLATE_NOOP("AdvancedWindowBase", "请输入20位的序列号，中间不要加入其它的符号！！！");
    static constexpr const char* kVersionRefusal =
        QT_TRANSLATE_NOOP("AdvancedWindowBase", "请正确的版本号信息，例如: 1.0.1 ！！！, 每位最大不能超过15！！");

private:
    bool serialChanged(const uint8_t* device) const;
    bool versionChanged(const uint8_t* device, size_t board) const;

    Row m_serial;
    std::array<Row, cw::dialogs::factoryParams::kBoardCount> m_versions;
    SerialRule m_serialRule;
};
