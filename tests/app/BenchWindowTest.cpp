// The main window's point tables fed by the statistics thread, the reflectivity
// collection's road to the bench, PCD playback frames, the bench launchers, the channel
// chooser and the colour-bar chooser. Offscreen, no rendering.
#include "AppTestSupport.h"

#include <AccuracyTest.h>
#include <AccuracyTest_NV.h>
#include <AccuracyTest_TQ.h>
#include <CloudView.h>
#include <QLaserSelectionMuch.h>
#include <ReadColorbarFile.h>
#include <RepAccuracy.h>
#include <manwindow.h>

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QDockWidget>
#include <QFile>
#include <QSet>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableView>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QToolButton>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {

using apptest::Cloud;
using apptest::cloudOf;
using apptest::point;
using apptest::sendFrame;

using apptest::child;
using apptest::madeSince;
using apptest::topLevels;

// `qobject_cast` returns null if the table's model is not a `QStandardItemModel`.
QStandardItemModel* tableModel(const manwindow& window, const char* name)
{
    return qobject_cast<QStandardItemModel*>(child<QTableView>(window, name)->model());
}

// An empty string stands for a cell that has no item.
QString cell(QStandardItemModel* model, int row, int column)
{
    QStandardItem* item = model->item(row, column);
    return item ? item->text() : QString();
}

// Notes the thread of every change to a model.
class ModelThreadProbe {
public:
    // Direct connections run the check on the thread that changed the model, which is what lets it
    // tell a change off the GUI thread from one on it.
    explicit ModelThreadProbe(QStandardItemModel* model)
    {
        const auto note = [this] {
            if (QThread::currentThread() != qApp->thread())
                m_bOffGuiThread = true;
        };
        QObject::connect(model, &QAbstractItemModel::rowsInserted, model, note, Qt::DirectConnection);
        QObject::connect(model, &QAbstractItemModel::rowsRemoved, model, note, Qt::DirectConnection);
        QObject::connect(model, &QAbstractItemModel::dataChanged, model, note, Qt::DirectConnection);
    }
    bool touchedOffGuiThread() const { return m_bOffGuiThread; }

private:
    // Atomic because it can be set from whatever thread emits the model's signals.
    std::atomic<bool> m_bOffGuiThread{false};
};

// A window for 16 channels with the repeatability bench it made.
struct WindowWithBench {
    // Declaration order matters: the 16-channel configuration is written before the window reads
    // it, `before` is taken before the window exists, and the bench is looked up only after the
    // window has made it.
    apptest::ProgramFolder folder{QStringLiteral("[Config]\nLidarTypeLineNumber=16\n")};
    QSet<QWidget*> before = topLevels();
    manwindow window;
    RepAccuracy* bench = madeSince<RepAccuracy>(before);
};

TEST(PointTables, ThreadResultsReachTheModelsOnTheGuiThread)
{
    WindowWithBench w;
    manwindow& window = w.window;
    QStandardItemModel* points = tableModel(window, "tableView");
    QStandardItemModel* stats = tableModel(window, "tableView_R");
    // Nine columns in the point table and eighteen in the statistics table are the layouts the
    // window sets up.
    ASSERT_EQ(points->columnCount(), 9);
    ASSERT_EQ(stats->columnCount(), 18);
    EXPECT_EQ(stats->headerData(5, Qt::Horizontal).toString(), "YaveMzx-YaveMin(cm)");
    ModelThreadProbe pointProbe(points);
    ModelThreadProbe statsProbe(stats);

    // The repeatability launcher switches the crop box on: every frame goes to the thread.
    child<QToolButton>(window, "toolButton_ref")->click();
    EXPECT_TRUE(child<QDockWidget>(window, "LidraDataDock")->isVisibleTo(&window));
    sendFrame(window, cloudOf({point(0, 0, 2.00f, 0, 30), point(1, 0, 2.03f, 0, 10), point(1, 0, 2.03f, 0, 20)}));
    ASSERT_TRUE(apptest::waitFor([&] { return points->rowCount() == 3; }));

    // Listed by horizontal angle, the initial key.
    EXPECT_EQ(cell(points, 0, 2), "10.000");
    EXPECT_EQ(cell(points, 2, 2), "30.000");
    EXPECT_EQ(cell(stats, 1, 0), "1");
    // The 3.00 matches the 2.00 to 2.03 m distance spread expressed in cm, marked NG.
    EXPECT_EQ(cell(stats, 0, 5), "3.00_NG");
    EXPECT_FALSE(pointProbe.touchedOffGuiThread());
    EXPECT_FALSE(statsProbe.touchedOffGuiThread());

    // Frozen display: a sort button re-sorts the rows on show at once.
    child<QToolButton>(window, "tolbtn_SuspendData")->setChecked(true);
    child<QPushButton>(window, "pushButton_ID_Sort")->click();
    EXPECT_EQ(cell(points, 0, 0), "0");
    EXPECT_EQ(cell(points, 2, 0), "1");
}

TEST(PointTables, ReflectivityValuesReachTheBenchFromTheGuiThread)
{
    WindowWithBench w;
    manwindow& window = w.window;
    RepAccuracy* bench = w.bench;
    ASSERT_NE(bench, nullptr);
    QVector<double> received;
    bool onGuiThread = false;
    QObject::connect(&window, &manwindow::sendGetData, &window, [&](QVector<double>& values) {
        received = values;
        onGuiThread = QThread::currentThread() == qApp->thread();
    });

    // The reflectivity parameters set the range and counts the collection uses; only the point
    // with intensity 42 passes, so exactly that value is delivered, and on the GUI thread.
    emit bench->setRefParam(-5.0f, 5.0f, 1, 1);
    sendFrame(window, cloudOf({point(2, 0, 3, 0, 0, 0, 99), point(5, 0.1f, 3, 0.1f, 1.0f, 0, 42)}));
    ASSERT_TRUE(apptest::waitFor([&] { return !received.isEmpty(); }));
    EXPECT_EQ(received, (QVector<double>{42}));
    EXPECT_TRUE(onGuiThread);
}

TEST(PointTables, ClosingTheBenchEndsACollectionWithoutValues)
{
    WindowWithBench w;
    manwindow& window = w.window;
    RepAccuracy* bench = w.bench;
    ASSERT_NE(bench, nullptr);
    int deliveries = 0;
    QObject::connect(&window, &manwindow::sendGetData, &window, [&](QVector<double>&) { ++deliveries; });
    child<QToolButton>(window, "toolButton_ref")->click();
    // Setting parameters and then finishing at once leaves no collection running before any frame
    // arrives.
    emit bench->setRefParam(-5.0f, 5.0f, 1, 3);
    emit bench->finishACC();

    // With the crop box off and no test running the thread still takes frames, but no
    // collection is left to end, and the tables are emptied.
    QStandardItemModel* points = tableModel(window, "tableView");
    sendFrame(window, cloudOf({point(5, 0, 3, 0, 0, 0, 42)}));
    sendFrame(window, cloudOf({point(5, 0, 3, 0, 0, 0, 42)}));
    // A fixed wait rather than a condition, because the expected outcome is that nothing changes.
    apptest::waitFor([] { return false; }, 100);  // let both passes finish
    EXPECT_EQ(deliveries, 0);
    EXPECT_EQ(points->rowCount(), 0);
}

TEST(PointTables, WindowGoesWhileAResultIsOnItsWay)
{
    apptest::ProgramFolder folder("[Config]\nLidarTypeLineNumber=16\n");
    apptest::BoxRecorder boxes;
    // Each round sleeps 0 to 4 ms before deleting, so the deletion meets the worker's result at a
    // different stage each time.
    for (int round = 0; round < 5; ++round) {
        auto* window = new manwindow;
        child<QToolButton>(*window, "toolButton_ref")->click();
        sendFrame(*window, cloudOf({point(0, 0, 2, 0)}));
        QThread::msleep(static_cast<unsigned long>(round));
        delete window;  // joins the thread; a queued result dies with the window
        // Nothing of the deleted window turns up after it: no box, no window.
        const QSet<QWidget*> after = topLevels();
        apptest::waitFor([] { return false; }, 20);
        EXPECT_TRUE(boxes.boxes().empty()) << round;
        EXPECT_EQ(topLevels(), after) << round;
    }
}

TEST(PcdPlayback, CropBoxFiltersTheTablesAndTheSelection)
{
    WindowWithBench w;
    manwindow& window = w.window;
    QStandardItemModel* points = tableModel(window, "tableView");
    QStandardItemModel* stats = tableModel(window, "tableView_R");
    const auto play = [&window](const Cloud::Ptr& cloud) {
        QMetaObject::invokeMethod(&window, "onGetPointCloutPlay_PCD", Qt::DirectConnection,
                                  Q_ARG(pcl::PointCloud<PointInfo>::Ptr, cloud));
    };
    // A point with zero distance tests that playback leaves such points out of the table even when
    // they lie inside the box.
    PointInfo noDistance = point(3, 0, 2, 0);
    noDistance.Distance = 0;
    const Cloud::Ptr played = cloudOf({point(0, 0.2f, 2, 0.3f), point(1, 0.3f, 2, 0), noDistance});

    play(played);  // no crop box yet: shown, but nothing tabulated
    EXPECT_TRUE(window.cloudView().contains("mPointCloud"));
    EXPECT_TRUE(window.cloudView().contains("clicked_points_select"));
    EXPECT_EQ(points->rowCount(), 0);

    // Bounds are inclusive: the first point sits on the x and z faces and is kept, the second is
    // outside at x 0.3, and the third is dropped for its zero distance.
    child<QToolButton>(window, "toolButton_ref")->click();  // box -0.2..0.2, 0..30, -0.1..0.3
    play(played);
    ASSERT_EQ(points->rowCount(), 1);  // the point on the box's faces only
    EXPECT_EQ(cell(points, 0, 0), "0");
    EXPECT_EQ(cell(stats, 0, 5), "0.00_OK");

    child<QToolButton>(window, "tolbtn_SuspendData")->setChecked(true);
    // While paused a played frame is ignored, so the table keeps its earlier row.
    play(cloudOf({point(2, 0, 2, 0)}));  // paused: dropped
    EXPECT_EQ(cell(points, 0, 0), "0");
}

TEST(Launchers, AccuracyLauncherOpensTheFormOfTheFamily)
{
    apptest::ProgramFolder folder;
    const QSet<QWidget*> before = topLevels();
    manwindow window;
    auto* turntable = madeSince<AccuracyTest>(before);
    auto* board = madeSince<AccuracyTest_NV>(before);
    auto* angleWindow = madeSince<AccuracyTest_TQ>(before);
    auto* channels = madeSince<QLaserSelectionMuch>(before);
    ASSERT_TRUE(turntable && board && angleWindow && channels);
    const auto visible = [&] {
        return QList<bool>{turntable->isVisible(), board->isVisible(), angleWindow->isVisible()};
    };
    const auto hideAll = [&] {
        for (QWidget* form : std::initializer_list<QWidget*>{turntable, board, angleWindow})
            form->hide();
    };
    auto* launcher = child<QToolButton>(window, "toolButton_accuracy");

    // The form opened follows `g_LidarDataType`: the turntable form before any choice, the board
    // form for type 3 and the angle-window form for type 1.
    launcher->click();  // before any model choice
    EXPECT_EQ(visible(), (QList<bool>{true, false, false}));
    hideAll();
    g_LidarTypeName = QStringLiteral("GetLidarDataType_NV_S3");
    g_LidarDataType = 3;
    launcher->click();
    EXPECT_EQ(visible(), (QList<bool>{false, true, false}));
    hideAll();
    g_LidarDataType = 1;
    launcher->click();
    EXPECT_EQ(visible(), (QList<bool>{false, false, true}));
    hideAll();

    // Settings windows do not exist before a model choice: nothing happens.
    child<QToolButton>(window, "toolButton_Setting")->click();
    child<QToolButton>(window, "toolButton_AdvancedParamSet")->click();
    child<QToolButton>(window, "toolButton_Channel")->click();
    EXPECT_TRUE(channels->isVisible());
}

TEST(Launchers, FramesOfAllPointsReachTheTurntableBenchWhileItCollects)
{
    apptest::ProgramFolder folder;
    const QSet<QWidget*> before = topLevels();
    manwindow window;
    auto* turntable = madeSince<AccuracyTest>(before);
    ASSERT_NE(turntable, nullptr);
    emit turntable->isStart1(true, 3, 92, 97, 2);  // line 3, two samples
    ASSERT_TRUE(turntable->collecting());
    const auto frame = [&](const Cloud::Ptr& all) { sendFrame(window, Cloud::Ptr(new Cloud), all); };
    frame(cloudOf({point(3, 0, 10, 0, 94)}));
    EXPECT_TRUE(turntable->collecting());
    frame(cloudOf({point(2, 0, 10, 0, 94), point(3, 0, 10, 0, 95)}));
    EXPECT_FALSE(turntable->collecting());
}

// ---- channel chooser ---------------------------------------------------------------------

struct ChannelForm {
    QLaserSelectionMuch form;
    QTableWidget* table = child<QTableWidget>(form, "tableWidget_laserselection");

    // Column 1 of the chooser's table holds the channel boxes and column 0 the group boxes; a row
    // without a group box yields null.
    QCheckBox* channelBox(int row) const { return qobject_cast<QCheckBox*>(table->cellWidget(row, 1)); }
    QCheckBox* groupBox(int row) const { return qobject_cast<QCheckBox*>(table->cellWidget(row, 0)); }
    QList<int> groupRows(int count) const
    {
        QList<int> rows;
        for (int row = 0; row < count; ++row) {
            if (groupBox(row))
                rows << row;
        }
        return rows;
    }
    QList<int> checkedChannels(int count) const
    {
        QList<int> channels;
        for (int c = 0; c < count; ++c) {
            if (channelBox(c)->isChecked())
                channels << c;
        }
        return channels;
    }
};

// The table always holds 256 rows; rows past the channel count are hidden rather than removed.
TEST(ChannelChooser, GroupBoxesFollowTheGroupSize)
{
    apptest::ProgramFolder folder;  // 256 channels at construction
    ChannelForm f;
    ASSERT_EQ(f.table->rowCount(), 256);
    g_LidarTypeLineNumber = 12;
    struct Case {
        int groupSize;
        QList<int> rows;
    };
    // A group box sits on every first row of a group: size 3 over 12 channels gives rows 0, 3, 6
    // and 9, size 4 gives 0, 4 and 8.
    for (const Case& c : {Case{3, {0, 3, 6, 9}}, Case{4, {0, 4, 8}}, Case{1, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}}}) {
        f.form.setGroupSize(c.groupSize);
        f.form.setChannelCount(12);
        EXPECT_EQ(f.groupRows(12), c.rows) << c.groupSize;
        EXPECT_FALSE(f.table->isRowHidden(11));
        EXPECT_TRUE(f.table->isRowHidden(12));
    }
    // 256 channels in groups of one: the form holds 64 group boxes, the rest carry none.
    g_LidarTypeLineNumber = 256;
    f.form.setChannelCount(256);
    EXPECT_EQ(f.groupRows(256).size(), 64);

    EXPECT_FALSE(f.table->isColumnHidden(0));
    // For the WNT4 model the group column is hidden altogether.
    g_LidarTypeName = QStringLiteral("GetLidarDataType_WNT4");
    f.form.setChannelCount(256);
    EXPECT_TRUE(f.table->isColumnHidden(0));
}

TEST(ChannelChooser, TogglesKeepGroupBoxesInStep)
{
    apptest::ProgramFolder folder;
    ChannelForm f;
    g_LidarTypeLineNumber = 16;
    f.form.setGroupSize(4);
    f.form.setChannelCount(16);

    // A group box is checked only while every channel of its group is; unchecking channel 5 clears
    // group 1's box on row 4 and leaves group 0's.
    f.channelBox(5)->click();  // clear one channel of group 1
    EXPECT_FALSE(f.groupBox(4)->isChecked());
    EXPECT_TRUE(f.groupBox(0)->isChecked());
    f.channelBox(5)->click();
    EXPECT_TRUE(f.groupBox(4)->isChecked());

    f.groupBox(8)->click();  // clear group 2 through its box
    EXPECT_EQ(f.checkedChannels(16), (QList<int>{0, 1, 2, 3, 4, 5, 6, 7, 12, 13, 14, 15}));

    auto* all = child<QCheckBox>(f.form, "checkBox");
    all->click();
    EXPECT_TRUE(f.checkedChannels(16).isEmpty());
    EXPECT_FALSE(f.groupBox(0)->isChecked());
    all->click();
    EXPECT_EQ(f.checkedChannels(16).size(), 16);
    EXPECT_TRUE(f.groupBox(12)->isChecked());

    // The first click keeps the even groups (channels 0 to 3 and 8 to 11), the second switches to
    // the odd ones.
    auto* parity = child<QPushButton>(f.form, "pushButton_toggleselection");
    parity->click();
    EXPECT_EQ(f.checkedChannels(16), (QList<int>{0, 1, 2, 3, 8, 9, 10, 11}));
    EXPECT_TRUE(f.groupBox(0)->isChecked());
    EXPECT_FALSE(f.groupBox(4)->isChecked());
    parity->click();
    EXPECT_EQ(f.checkedChannels(16), (QList<int>{4, 5, 6, 7, 12, 13, 14, 15}));

    // A new model choice checks everything again at the next layout.
    f.form.setResetPending();
    f.form.setChannelCount(16);
    EXPECT_EQ(f.checkedChannels(16).size(), 16);
    EXPECT_TRUE(f.groupBox(4)->isChecked());
}

TEST(ChannelChooser, OkSendsEveryValueAndCancelNothing)
{
    apptest::ProgramFolder folder;
    ChannelForm f;
    g_LidarTypeLineNumber = 16;
    f.form.setChannelCount(16);
    std::vector<int> sent;
    QObject::connect(&f.form, &QLaserSelectionMuch::sendChannelSelectValue,
                     [&sent](const int* values) { sent.assign(values, values + 256); });

    // Cancel sends nothing but leaves channel 3 unchecked for the next showing.
    f.channelBox(3)->click();
    f.channelBox(20)->click();  // beyond the channels in use: not read at OK
    child<QPushButton>(f.form, "pushButton_Cancel")->click();
    EXPECT_TRUE(sent.empty());
    EXPECT_FALSE(f.channelBox(3)->isChecked());  // kept for the next showing

    // OK sends all 256 values: channel 3 as 0 and the rest as 1, including channel 20, which lies
    // past the 16 in use and is not read from its box.
    child<QPushButton>(f.form, "pushButton_OK")->click();
    ASSERT_EQ(sent.size(), 256u);
    EXPECT_EQ(sent[3], 0);
    EXPECT_EQ(std::count(sent.begin(), sent.end(), 1), 255);
}

// ---- colour-bar chooser ------------------------------------------------------------------

TEST(ColorbarChooser, OneItemPerWholeTable)
{
    // The colour-bar file is found relative to the working directory, so the test switches into a
    // temporary directory and switches back at the end.
    QTemporaryDir dir;
    const QString previous = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(dir.path()));
    EXPECT_EQ(ReadColorbarFile().count(), 0);  // no file

    ASSERT_TRUE(QDir().mkpath(QStringLiteral("colorbar")));
    struct Case {
        int bytes;
        int items;
    };
    // One item per whole 1024 bytes: 1023 bytes give none, 2500 give two and 4096 give four.
    for (const Case& c : {Case{0, 0}, Case{1023, 0}, Case{1024, 1}, Case{2500, 2}, Case{4096, 4}}) {
        QFile file(ReadColorbarFile::colorbarPath());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(QByteArray(c.bytes, '\x11'));
        file.close();
        ReadColorbarFile chooser;
        EXPECT_EQ(chooser.count(), c.items) << c.bytes;
        if (c.items >= 2)
            EXPECT_EQ(chooser.itemText(1), "Colorbar 1");
    }
    QDir::setCurrent(previous);
}

}  // namespace
