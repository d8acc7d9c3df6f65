#pragma once
// The capture adapter window: lists the adapters libpcap can capture on and, once the
// user confirms one, runs the live capture of the lidar's traffic into the chosen pcap
// file. The capture itself runs on its own thread in cw::LiveCapture; its late errors
// reach this window by a queued call, so nothing here is touched off the GUI thread.
#include <CaptureAdapters.h>

#include <QByteArray>
#include <QPoint>
#include <QString>
#include <QWidget>

#include <memory>
#include <vector>

class QAction;
class QCloseEvent;
class QMenu;
class QTableWidgetItem;

namespace Ui {
class NetWorkAdapterView;
}
namespace cw {
class LiveCapture;
}

class NetWorkAdapterView : public QWidget {
    Q_OBJECT
public:
    // The row's capture device name rides on its column-0 cell under this role.
    static constexpr int DeviceNameRole = Qt::UserRole;
    static constexpr int TypeColumn = 3;

    explicit NetWorkAdapterView(QWidget* parent = nullptr);
    ~NetWorkAdapterView() override;

    void retranslate();

    // Empties the table and fills it with this computer's capture adapters.
    void refreshAdapterTable();
    // Empties the table and shows the given adapters, the first one current.
    void showAdapters(const std::vector<cw::AdapterRow>& adapters);

    // The save strategy of the packet-type chooser: 0 "All the data", 1 "Current display only".
    void setFilterChoice(int choice) { m_FilterChoice = choice; }
    int filterChoice() const { return m_FilterChoice; }
    // A capture file was chosen: remembers where to write and which ports the main window
    // receives on, and forgets any adapter confirmed before, ready to show the window.
    void prepareCapture(const QString& savePath, int dataPort, int devPort);

    // Starts the capture on the confirmed adapter. A failure (no capture rights, no such
    // adapter, a filter or file that cannot be set up) is shown to the user and ends the
    // recording road as a cancel does, so it is never followed by "Finished recording".
    void startCapture();
    // Asks the running capture to stop; it closes its file at once, traffic or not.
    void stopCapture();
    bool isCapturing() const;

    // Popup of the table's context menu, at the mouse cursor (pos is not used).
    void on_customContextMenuRequested(QPoint pos);
    // The context menu's "Refresh".
    void on_triggered();

public slots:
    void OnBtnEnSureClicked();
    void OnBtnCancelClicked();
    void OnItemDoubleClicked(QTableWidgetItem* item);

signals:
    // The user left the window without a capture (cancel, close, or a capture that failed).
    void Sig_CancelRecord();
    // A capture runs and writes its file; it runs until stopCapture().
    void captureStarted();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void setUpTable();
    // Header labels, the menu's action and the rows' type texts and tooltips in the current
    // language.
    void applyTableTexts();
    void confirmRow(int row);
    void captureFailed(const QString& reason);

    std::unique_ptr<Ui::NetWorkAdapterView> ui;
    std::vector<cw::AdapterInfo> m_ShownAdapters;  // one per table row, texts untranslated
    QMenu* m_ContextMenu = nullptr;
    QAction* m_RefreshAction = nullptr;

    QByteArray m_SavePath;            // capture file, as the file system names it
    bool m_bAdapterChosen = false;    // an adapter was confirmed during this showing
    int m_FilterChoice = 0;
    int m_DataPort = 0;
    int m_DevPort = 0;
    QByteArray m_DeviceName;          // capture device of the confirmed row
    // One object per capture: its stop token can never be revived by a later capture.
    std::unique_ptr<cw::LiveCapture> m_Capture;
    int m_CaptureGeneration = 0; // late errors of a replaced capture are dropped
};
