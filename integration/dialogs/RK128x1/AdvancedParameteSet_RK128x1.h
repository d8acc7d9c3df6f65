#pragma once
// Advanced-parameter window of the RK128x1 and WD64S1 groups (types 0-21): factory angles,
// ranges and high voltages, serial number and board versions, motor control, error limits
// and the ADC calibration of the VQ128S2 and the RK256. It reports the lidar's status word
// to the main window with every device packet (VQ128S2 and RK256).
#include "AdvancedWindowBase.h"
#include "BoardIdentityRows.h"

#include <QRegExp>
#include <QVector>

#include <optional>

class QLabel;
class QSpinBox;

namespace Ui {
class AdvancedParameteSet_RK128x1;
}

class AdvancedParameteSet_RK128x1 : public AdvancedWindowBase {
    Q_OBJECT
public:
    explicit AdvancedParameteSet_RK128x1(QWidget* parent = nullptr);  // always a top-level window
    ~AdvancedParameteSet_RK128x1() override;

    // Speed items and pages follow the type.
    void setLidarType(int lidarType, QString displayName) override;

    // The board-version pattern of the four version fields' validators and of the write's check.
    QRegExp versionPattern;
    // ADC state cells, bit 0 first: the four blocks of the VQ128S2 page, the eight of the RK256's.
    QVector<QLabel*> bitStateList_S20, bitStateList_S21, bitStateList_S22, bitStateList_S23;
    QVector<QLabel*> bitStateList_0, bitStateList_1, bitStateList_2, bitStateList_3, bitStateList_4, bitStateList_5,
        bitStateList_6, bitStateList_7;

public slots:
    void onLidarDifoData(const unsigned char* data) override;
    // The RK256 page's read-backs and state cells.
    void onLidarDifoData_RK256(const unsigned char* data);

protected:
    void applyFormTexts() override;
    size_t echoDeviceOffset() const override;
    size_t echoConfigOffset() const override;
    size_t markerOffset() const override;
    int commandRpm() const override;
    void refillSpeed(int rpm) override;
    void showOwnReadBack() override;
    void refillOwn() override;
    bool checkOwn() override;
    void writeOwn(cw::dialogs::Packet& packet) override;

private:
    QList<QSpinBox*> s2Delays() const;
    QList<QSpinBox*> rk256Delays() const;
    void colourCells(const QVector<QVector<QLabel*>*>& lists, const bool* alarms);
    void refuse(const char* message);

    Ui::AdvancedParameteSet_RK128x1* ui;
    std::optional<BoardIdentityRows> m_identity;  // built with the form
    size_t m_firstRk256Row = 0;  // the RK256's own rows follow all others
};
