#pragma once
// Settings window of the GZ05 and GZ03 lidars (types 41 and 42): network, standby, echo,
// threshold, clock and the leaf and ground limits, with the lidar's analog front end and
// supplies as status. Every write carries the advanced marker, as these lidars require.
#include "GzSettingsCodec.h"
#include "SettingsWindowBase.h"

namespace Ui {
class InteractionMuchSet_GZ0;
}

class InteractionMuchSet_GZ0 : public SettingsWindowBase {
    Q_OBJECT
public:
    InteractionMuchSet_GZ0();
    ~InteractionMuchSet_GZ0() override;

public slots:
    void onCleanUCWPControl() override;
    // The lidar's clock text of the driver changes nothing here: the clock row shows what
    // the last refresh read from the device packet.
    void getUTCTime(std::string) override {}

protected:
    void applyFormTexts() override;
    void showStatus() override;
    QStringList hardwareList() const override;
    void refreshFields() override;
    std::optional<cw::dialogs::Packet> buildCommand(const cw::dialogs::NetworkSettings& network) override;

private:
    QList<QLineEdit*> supplyFields() const;    // 12 V, 2.5 V, 1.8 V, 1.2 V, launch left and right
    QList<QLineEdit*> distanceFields() const;  // leaf minimum, maximum, ground minimum, maximum
    // The clock bytes of a write: the ones the lidar reported last unless the user changed
    // the clock row since the refresh; nothing after a refusal box.
    std::optional<cw::dialogs::GzClock> clockToWrite(const cw::dialogs::GzClock& reported);

    Ui::InteractionMuchSet_GZ0* ui;
    QString m_refreshedClock;  // the clock row as the last refresh showed it
    QString m_refreshedWeek;
};
