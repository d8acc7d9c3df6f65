#pragma once
// Advanced-parameter window of the GZ05 and GZ03 lidars (types 41 and 42): echo type, high
// voltages, measuring span, serial number, board versions and the error-code limits, with
// the lidar's FPGA program version and MAC address as read-back. A change record keeps the
// old and new high voltages and span of every write.
#include "AdvancedWindowBase.h"
#include "BoardIdentityRows.h"

#include <optional>

namespace Ui {
class AdvancedParameteSet_GZ0;
}

class AdvancedParameteSet_GZ0 : public AdvancedWindowBase {
    Q_OBJECT
public:
    explicit AdvancedParameteSet_GZ0(QWidget* parent = nullptr);  // always a top-level window
    ~AdvancedParameteSet_GZ0() override;

protected:
    void applyFormTexts() override;
    size_t echoDeviceOffset() const override;
    size_t echoConfigOffset() const override;
    size_t markerOffset() const override;
    void showOwnReadBack() override;
    void refillOwn() override;
    bool checkOwn() override;
    void writeOwn(cw::dialogs::Packet& packet) override;

private:
    Ui::AdvancedParameteSet_GZ0* ui;
    std::optional<BoardIdentityRows> m_identity;  // built with the form
};
