#pragma once
// Advanced-parameter window of the TQ_v3_0 lidar (type 38): range, trailing suppression,
// horizontal compensation angles (per speed band where the lidar keeps them so), the
// encoder zero angle, serial number and board versions, with the read-back of each; and on
// its second page the GPS time-jump test.
#include "GpsTimeJumpLog.h"
#include "TqAdvancedWindow.h"

namespace Ui {
class AdvancedParameteSet_TQ_v3_0;
}

class AdvancedParameteSet_TQ_v3_0 : public TqAdvancedWindow {
    Q_OBJECT
public:
    AdvancedParameteSet_TQ_v3_0();
    ~AdvancedParameteSet_TQ_v3_0() override;

    void retranslate() override;

    // GPS time-jump test.
    GpsTimeJumpLog gpsLog;
    bool firstGpsPacket = true;    // the next packet only loads the time
    bool gpsTestRunning = false;
    int gpsErrorCount = 0;
    cw::dialogs::GpsTime previousGpsTime{};
    cw::dialogs::GpsTime currentGpsTime{};

public slots:
    void onLidarDifoData(const unsigned char* data) override;

private slots:
    void GPS_Checkbox_clicked(int state);
    void onStartCheck_Clicked();
    void createTestFile(QString& path);
    void GPSTimeTest(const unsigned char* data);

protected:
    void applyFormTexts() override;
    void showOwnReadBack() override;
    void refillOwn() override;
    bool checkOwn() override;
    void writeOwn(cw::dialogs::Packet& packet) override;
    // A refill fills the form without a box; a write still reports "设置成功!".
    bool reportsRefresh() const override { return false; }

private:
    void stopGpsTest();
    void stopOnLogFailure();

    Ui::AdvancedParameteSet_TQ_v3_0* ui;
    // What checkOwn parsed for writeOwn.
    cw::dialogs::tqv3::Write m_write;
    IdentityBytes m_identity;
};
