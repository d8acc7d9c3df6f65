#pragma once
// The repeatability and reflectivity bench: two pages beside one log. The reflectivity
// page asks the main window for the first-echo intensities of channel 0, then channel 1,
// over a number of frames, and judges whether each channel's k-sigma interval stays inside
// the chosen board's intensity band. The repeat page checks and announces the parameters
// of a repeatability run. All of it runs in the GUI thread.
#include <DimmingMessageLog.h>

#include <QString>
#include <QVector>
#include <QWidget>

#include <memory>

namespace Ui {
class RepAccuracy;
}

class RepAccuracy : public QWidget {
    Q_OBJECT
public:
    explicit RepAccuracy(QWidget* parent = nullptr);
    ~RepAccuracy() override;
    void setCurrentPage(int page);

    // Seen by tests.
    const QStringList& logLines() const { return m_Log->lines(); }

signals:
    void setParam(float dis, float minHangle, float maxHangle, int count, QString strID, QString pth);
    void setRefParam(float minHangle, float maxHangle, int id, int count);
    void finishACC();

public slots:
    void on_pushButton_OK_clicked();
    void on_pushButton_OK_2_clicked();
    void receiveTips(QString isPass);
    void on_pushButton_clear_clicked();
    void on_pushButton_clear_2_clicked();
    void disposeRef(QVector<double>& values);

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void refuse(const QString& text);

    std::unique_ptr<Ui::RepAccuracy> ui;
    std::unique_ptr<DimmingMessageLog> m_Log;
    int m_RefMax = 0;
    int m_RefMin = 0;
};
