// Every window the program opens, opened as a user opens it: the program's main window on a
// desktop (an X display of the row's screen size whose windows openbox frames and places, as
// ctest runs these rows through tests/support/UnderWindowManager.sh), a type chosen through
// Connect and the model chooser, then the main window's button (or, on the road a button
// takes, the window's own), each pressed or picked only where a user sees and can press it.
// Each row asks the X server, not the toolkit, what the user sees: the window is viewable,
// framed by the window manager, its frame inside the screen, its own size at least what its
// content asks or its fields scrolled, and its first frame is its end frame (no size or place
// after it that no user asked for).
#include "DesktopView.h"
#include "WindowFitSupport.h"

#include <FittedWindow.h>
#include <IntegrationSeams.h>
#include <InteractionMuchSetInit.h>
#include <LidarIntegration.h>
#include <ScreenFit.h>
#include <SelectLidar.h>
#include <manwindow.h>

#include <QAbstractButton>
#include <QFile>
#include <QGuiApplication>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QToolButton>
#include <QWindow>

#include <UdpSocket.h>

#include <netinet/in.h>

#include <functional>
#include <random>
#include <string>

namespace {

using namespace fittest;

// The screens a user's desktop has, from a small laptop's to a large monitor's.
const apptest::Screen kDesktops[] = {{"1024x600", QRect(0, 0, 1024, 600)},
                                     {"1280x720", QRect(0, 0, 1280, 720)},
                                     {"1366x768", QRect(0, 0, 1366, 768)},
                                     {"1920x1080", QRect(0, 0, 1920, 1080)},
                                     {"2560x1440", QRect(0, 0, 2560, 1440)}};

// A wait on the X server and the window manager: on a loaded machine they answer late, so
// the bound is generous; the wait ends as soon as the answer is there.
constexpr int kWindowManagerBoundMs = 60000;

// The types the chooser lists, one of each window family (and RK128, VQ6S3, whose windows
// differ within theirs), under the keys of config.ini that the program's starter lists them.
const char* const kTypeLists = "LidarType_RK=GetLidarDataType_WD64S1 GetLidarDataType_RK256\n"
                               "LidarType_oldRK=GetLidarDataType_RK16 GetLidarDataType_RK64 GetLidarDataType_RK128\n"
                               "LidarType_VQ=GetLidarDataType_VQ6S3\n"
                               "LidarType_TQ=GetLidarDataType_TQ_v3_0 GetLidarDataType_TQ_v4_0\n"
                               "LidarType_NV=GetLidarDataType_NV500W GetLidarDataType_NV_S1S2\n"
                               "LidarType_S=GetLidarDataType_HVW GetLidarDataType_GZ03\n";

// A data and a device port free now, below the range the system hands out to sockets that
// bind none (the senders of other tests running meanwhile take theirs from there).
std::pair<uint16_t, uint16_t> freePorts()
{
    std::mt19937 pick(std::random_device{}());
    for (;;) {
        const auto data = static_cast<uint16_t>(std::uniform_int_distribution<int>(20000, 32000)(pick));
        cw::UdpSocket dataProbe, devProbe;
        if (dataProbe.open() && dataProbe.bind(INADDR_ANY, data) && devProbe.open() &&
            devProbe.bind(INADDR_ANY, static_cast<uint16_t>(data + 1)))
            return {data, static_cast<uint16_t>(data + 1)};
    }
}

// The program's folder: its types, this computer as the lidar's destination, and data and
// device ports free now (no other test's), in the row's language.
QString configText(const Language& language)
{
    const auto [data, device] = freePorts();
    return QStringLiteral("[Config]\n%1LidarDestIP=127.0.0.1\nLidarGroupIP=224.1.1.1\n"
                          "LidarDataPort=%2\nLidarDevPort=%3\nLanguageType=%4\n")
        .arg(QString::fromLatin1(kTypeLists))
        .arg(data)
        .arg(device)
        .arg(QString::fromLatin1(language.catalogue));
}

// ---- the user's hand ----------------------------------------------------------------------
// A row presses, clicks and picks only what a user sees and can press: every act goes through
// these, and a widget that is not there, is hidden (itself or a widget around it) or disabled
// fails the row.

::testing::AssertionResult reachable(const QWidget* widget, const QString& name)
{
    if (!widget)
        return ::testing::AssertionFailure() << name.toStdString() << " is not there";
    if (!widget->isVisible())
        return ::testing::AssertionFailure() << name.toStdString() << " is not shown to the user";
    if (!widget->isEnabled())
        return ::testing::AssertionFailure() << name.toStdString() << " is disabled";
    return ::testing::AssertionSuccess();
}

// The user clicks the button of that name in the window, as often as asked.
void press(const QWidget* window, const char* name, int times = 1)
{
    auto* button = window->findChild<QAbstractButton*>(QString::fromLatin1(name));
    for (int i = 0; i < times; ++i) {
        ASSERT_TRUE(reachable(button, QString::fromLatin1(name)));
        button->click();
    }
}

// The user picks the tab of the tab widget that holds the widget of that name.
void pickTabOf(const QWidget* window, const char* tabsName, const char* name)
{
    auto* tabs = window->findChild<QTabWidget*>(QString::fromLatin1(tabsName));
    ASSERT_TRUE(reachable(tabs, QString::fromLatin1(tabsName)));
    const QWidget* widget = window->findChild<QWidget*>(QString::fromLatin1(name));
    ASSERT_NE(widget, nullptr) << name;
    for (int i = 0; i < tabs->count(); ++i)
        if (tabs->widget(i) == widget || tabs->widget(i)->isAncestorOf(widget)) {
            ASSERT_TRUE(tabs->isTabEnabled(i)) << name << "'s tab is disabled";
            tabs->tabBar()->setCurrentIndex(i);
            settle();
            return;
        }
    ADD_FAILURE() << name << " is on no tab of " << tabsName;
}

// The user picks the item of the list by its text.
void pickItem(QListWidget* list, const char* text)
{
    ASSERT_TRUE(reachable(list, list ? list->objectName() : QString()));
    const QList<QListWidgetItem*> found = list->findItems(QString::fromLatin1(text), Qt::MatchExactly);
    ASSERT_EQ(found.size(), 1) << text;
    ASSERT_FALSE(found.first()->isHidden()) << text;
    ASSERT_TRUE(found.first()->flags() & Qt::ItemIsEnabled) << text;
    list->setCurrentItem(found.first());
}

// The user clicks a button of the main window's ribbon: the ribbon's page first.
void clickRibbonButton(manwindow& window, const char* name)
{
    ASSERT_NO_FATAL_FAILURE(pickTabOf(&window, "tabWidget", name));
    ASSERT_NO_FATAL_FAILURE(press(&window, name));
}

// Connect, then the type in the chooser and its OK, as the user picks it.
void chooseType(manwindow& window, const char* type)
{
    ASSERT_NO_FATAL_FAILURE(clickRibbonButton(window, "toolButton_Lidar"));
    SelectLidar* chooser = window.modelChooser();
    ASSERT_TRUE(apptest::waitFor([chooser] { return chooser->isVisible(); }));
    ASSERT_NO_FATAL_FAILURE(pickItem(chooser->list(), type));
    ASSERT_NO_FATAL_FAILURE(press(chooser, "PushButton1"));
    ASSERT_TRUE(apptest::waitFor([&] { return window.isLidarRunning(); })) << type << " did not start";
    settle();
}

// The shown window of that class, or none.
QWidget* shownWindowOf(const char* className)
{
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->isVisible() && window->inherits(className))
            return window;
    return nullptr;
}

// What the file dialogs of a row answer: a capture file to save, or an acquisition file of
// one channel as the driver writes it, in a folder of the row's own that is also the result
// root (nothing a row writes reaches the user's).
class AnsweredFiles {
public:
    AnsweredFiles()
        : m_PreviousRoot(qgetenv("CLOUDWRIGHT_RESULT_ROOT")),
          m_PreviousHook(cw::seam::setPathHook([this](QWidget*, const cw::seam::PathQuestion& question) {
              return question.kind == cw::seam::PathKind::SaveFile ? QStringList{m_Dir.filePath("capture.pcap")}
                                                                   : QStringList{m_Acquisition};
          }))
    {
        qputenv("CLOUDWRIGHT_RESULT_ROOT", m_Dir.path().toUtf8());
        QFile file(m_Acquisition);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("ID,ActualDistance,LidarDistanc,Diff,PulseWidth,T\n");
        for (int i = 0; i < 5; ++i)
            file.write(QStringLiteral("0,250,%1,%2,%3,T\n").arg(100 + i).arg(-i).arg(200 + i).toLatin1());
    }
    ~AnsweredFiles()
    {
        cw::seam::setPathHook(m_PreviousHook);
        qputenv("CLOUDWRIGHT_RESULT_ROOT", m_PreviousRoot);
    }
    AnsweredFiles(const AnsweredFiles&) = delete;
    AnsweredFiles& operator=(const AnsweredFiles&) = delete;

private:
    QTemporaryDir m_Dir;
    const QString m_Acquisition = m_Dir.filePath(QStringLiteral("NV500W_RangeCalibration_A01_10%_2024.csv"));
    QByteArray m_PreviousRoot;
    cw::seam::PathHook m_PreviousHook;
};

// One window and the road to it.
struct Road {
    const char* name;
    const char* window;  // the class of the window it opens
    bool engineering;  // the engineering build's buttons (the shipped build hides them)
    // The user's acts up to the click that opens the window.
    std::function<void(manwindow&)> walk;
};

// A window the main window opens with a button, after the type was chosen (where one is
// named): "Setting" opens the model's settings window, "AdvancedSet" of the engineering
// build its advanced window.
Road button(const char* name, const char* window, const char* type, const char* button, bool engineering = false)
{
    return {name, window, engineering, [type, button](manwindow& w) {
                if (type)
                    ASSERT_NO_FATAL_FAILURE(chooseType(w, type));
                ASSERT_NO_FATAL_FAILURE(clickRibbonButton(w, button));
            }};
}

// A window that the model's settings window (or, in the engineering build, its advanced
// window) opens: that window opened, then the user's act on it.
Road fromModelWindow(const char* name, const char* window, const char* type, bool advanced,
                     void (*act)(QWidget* opener))
{
    return {name, window, advanced, [=](manwindow& w) {
                const char* opens = advanced ? "toolButton_AdvancedParamSet" : "toolButton_Setting";
                ASSERT_NO_FATAL_FAILURE(button("", "", type, opens, advanced).walk(w));
                QWidget* opener = advanced ? static_cast<QWidget*>(w.integration()->m_AdvancedWindow)
                                           : w.integration()->m_SettingsWindow;
                ASSERT_TRUE(apptest::waitFor([opener] { return opener->isVisible(); }));
                settle();
                ASSERT_NO_FATAL_FAILURE(act(opener));
            }};
}

const char* const kRK16 = "GetLidarDataType_RK16";
const char* const kRK64 = "GetLidarDataType_RK64";
const char* const kTQ_v4_0 = "GetLidarDataType_TQ_v4_0";
const char* const kRK128x1 = "GetLidarDataType_RK256";
const char* const kVQ6S3 = "GetLidarDataType_VQ6S3";  // its settings window shows the address changer
const char* const kNV = "GetLidarDataType_NV500W";

const Road kRoads[] = {
    {"Chooser", "SelectLidar", false, [](manwindow& w) { ASSERT_NO_FATAL_FAILURE(clickRibbonButton(w, "toolButton_Lidar")); }},
    button("RK16_Settings", "InteractionMuchSet_RK16", kRK16, "toolButton_Setting"),
    button("RK64_Settings", "InteractionMuchSet_RK64", kRK64, "toolButton_Setting"),
    button("WD64S1_Settings", "InteractionMuchSet_WD64S1", "GetLidarDataType_WD64S1", "toolButton_Setting"),
    button("TQ_v3_0_Settings", "InteractionMuchSet_TQ_v3_0", "GetLidarDataType_TQ_v3_0", "toolButton_Setting"),
    button("TQ_v4_0_Settings", "InteractionMuchSet_TQ_v4_0", kTQ_v4_0, "toolButton_Setting"),
    button("RK128x1_Settings", "InteractionMuchSet_RK128x1", kRK128x1, "toolButton_Setting"),
    button("GZ03_Settings", "InteractionMuchSet_GZ0", "GetLidarDataType_GZ03", "toolButton_Setting"),
    button("HVW_Settings", "InteractionMuchSet_HVW", "GetLidarDataType_HVW", "toolButton_Setting"),
    button("NV500W_Settings", "InteractionMuchSet_NV", kNV, "toolButton_Setting"),
    button("RK16_Advanced", "AdvancedParameteSet_RK16", kRK16, "toolButton_AdvancedParamSet", true),
    button("RK64_Advanced", "AdvancedParameteSet_RK64", kRK64, "toolButton_AdvancedParamSet", true),
    button("RK128_Advanced", "AdvancedParameteSet_RK128", "GetLidarDataType_RK128", "toolButton_AdvancedParamSet", true),
    button("TQ_v3_0_Advanced", "AdvancedParameteSet_TQ_v3_0", "GetLidarDataType_TQ_v3_0", "toolButton_AdvancedParamSet", true),
    button("TQ_v4_0_Advanced", "AdvancedParameteSet_TQ_v4_0", kTQ_v4_0, "toolButton_AdvancedParamSet", true),
    button("RK128x1_Advanced", "AdvancedParameteSet_RK128x1", kRK128x1, "toolButton_AdvancedParamSet", true),
    button("WD64S1_Advanced", "AdvancedParameteSet_RK128x1", "GetLidarDataType_WD64S1", "toolButton_AdvancedParamSet", true),
    button("GZ03_Advanced", "AdvancedParameteSet_GZ0", "GetLidarDataType_GZ03", "toolButton_AdvancedParamSet", true),
    button("NV500W_Advanced", "ACWPSettingUI", kNV, "toolButton_AdvancedParamSet", true),
    button("RK16_About", "About", kRK16, "toolButton_About"),
    button("RK128x1_About", "About", kRK128x1, "toolButton_About"),
    button("TQ_v4_0_About", "About_TQ_v4_0", kTQ_v4_0, "toolButton_About"),
    button("Channels", "QLaserSelectionMuch", kRK16, "toolButton_Channel"),
    button("SaveData", "SaveData", kRK16, "toolButton_SaveData"),
    button("RecordChoice", "selectSaveDataPacket", kRK16, "toolButton_SavePacketData"),
    button("MeasurementGrid", "SetMeasurementGrid", nullptr, "toolButton_MeaGrid"),
    button("PointRange", "SelectPointRange", nullptr, "toolButton_select_Range"),
    button("PlaybackChoice", "selectSaveDataPacket", nullptr, "toolButton_OpenPacket"),
    button("RepAccuracy", "RepAccuracy", nullptr, "toolButton_ref", true),
    button("AccuracyTest", "AccuracyTest", nullptr, "toolButton_accuracy", true),
    button("AccuracyTest_TQ", "AccuracyTest_TQ", kRK16, "toolButton_accuracy", true),
    button("AccuracyTest_NV", "AccuracyTest_NV", kNV, "toolButton_accuracy", true),
    button("PointDetectioRate", "PointDetectioRate", "GetLidarDataType_NV_S1S2", "toolButton_PointDetectioRate", true),
    fromModelWindow("ChangeIP", "ChangeIP", kVQ6S3, false,
                    [](QWidget* settings) { press(settings, "pushButton_openChangeIP"); }),
    // Five clicks on the settings window's button drawn without a face open the access-code
    // prompt.
    fromModelWindow("CodeDialog", "CodeDialog", kRK16, false,
                    [](QWidget* settings) { press(settings, "Btn_ResetShow", 5); }),
    // The calibration bench's page of the NV advanced form: its range acquisition file loaded
    // (the file dialog answered), a window of picks for its channel.
    fromModelWindow("RangePicks", "DrawAndChoose", kNV, true,
                    [](QWidget* form) {
                        ASSERT_NO_FATAL_FAILURE(pickTabOf(form, "tabWidget", "tab_6"));
                        press(form, "pushButton_loadRangeData");
                    }),
    // The record button's choice confirmed for a capture (its file named in the save dialog):
    // the network adapters to capture from.
    {"CaptureAdapters", "NetWorkAdapterView", false,
     [](manwindow& w) {
         ASSERT_NO_FATAL_FAILURE(button("", "", kRK16, "toolButton_SavePacketData").walk(w));
         QWidget* choice = shownWindowOf("selectSaveDataPacket");
         ASSERT_NE(choice, nullptr);
         press(choice, "pushButton_OK");
     }},
};

// The program's shows of windows while alive, the latest last: what the user sees come up.
class ShownWindows : public QObject {
public:
    ShownWindows() { qApp->installEventFilter(this); }
    ~ShownWindows() override { qApp->removeEventFilter(this); }
    // The window shown last that is still shown.
    QWidget* last() const
    {
        for (auto window = m_Shown.rbegin(); window != m_Shown.rend(); ++window)
            if (*window && (*window)->isVisible())
                return *window;
        return nullptr;
    }
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show && !event->spontaneous() && watched->isWidgetType()) {
            auto* widget = static_cast<QWidget*>(watched);
            if (widget->isWindow() && (widget->windowType() == Qt::Window || widget->windowType() == Qt::Dialog))
                m_Shown.push_back(widget);
        }
        return false;
    }

private:
    std::vector<QPointer<QWidget>> m_Shown;
};

struct Row {
    const Road* road;
    const apptest::Screen* screen;
    const Language* language;
    std::string name;
};

std::vector<Row> rows()
{
    std::vector<Row> all;
    for (size_t s = 0; s < std::size(kDesktops); ++s)
        for (size_t r = 0; r < std::size(kRoads); ++r) {
            // Each window in every language over the screens.
            const Language& language = kLanguages[(r + s) % std::size(kLanguages)];
            all.push_back({&kRoads[r], &kDesktops[s], &language,
                           std::string(kRoads[r].name) + "_" + language.name + "_" + kDesktops[s].name});
        }
    return all;
}

void PrintTo(const Row& row, std::ostream* out)
{
    *out << row.name;
}

std::string describe(const DesktopView::Shown& shown)
{
    return std::to_string(shown.width) + "x" + std::to_string(shown.height) + " at (" + std::to_string(shown.x) +
           ", " + std::to_string(shown.y) + ")" + (shown.viewable ? "" : ", not viewable") +
           (shown.framed ? "" : ", not framed");
}

class UserRoadTest : public ::testing::TestWithParam<Row> {};

TEST_P(UserRoadTest, TheWindowShowsFramedInsideTheScreenAndStays)
{
    const Row& row = GetParam();
    const QRect area = row.screen->area;
    ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb"))
        << "ctest runs these rows on an X display with a window manager (tests/support/UnderWindowManager.sh)";
    ASSERT_EQ(QGuiApplication::primaryScreen()->availableGeometry(), area) << "a display of the row's size";
    DesktopView desktop;
    ASSERT_TRUE(desktop.connected());

    apptest::ProgramFolder folder(configText(*row.language));
    AnsweredFiles files;
    buildSwitches().restricted = !row.road->engineering;
    apptest::BoxRecorder boxes;
    apptest::NoLongWaits noWaits;
    manwindow main;
    main.show();
    ASSERT_TRUE(apptest::waitFor(
        [&] { return desktop.shown(main.winId()).viewable; }, kWindowManagerBoundMs));
    settle();

    ShownWindows shown;
    ASSERT_NO_FATAL_FAILURE(row.road->walk(main));
    QWidget* window = shown.last();
    ASSERT_NE(window, nullptr) << "no window opened";
    ASSERT_TRUE(window->inherits(row.road->window)) << window->metaObject()->className() << " opened";
    const std::string what = FittedWindow::nameOf(window).toStdString();
    // The user sees it once the window manager has framed and mapped it.
    DesktopView::Shown first;
    const bool seen = apptest::waitFor(
        [&] {
            first = desktop.shown(window->winId());
            return first.viewable && first.framed;
        },
        kWindowManagerBoundMs);
    ASSERT_TRUE(seen) << what << " never shows: " << describe(first);
    // What follows without an act of the user.
    DesktopView::Shown last = first;
    QElapsedTimer still;
    still.start();
    QElapsedTimer watched;
    watched.start();
    while (watched.elapsed() < 1000 || still.elapsed() < 500) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(10);
        const DesktopView::Shown now = desktop.shown(window->winId());
        if (!now.sameFrameAs(last)) {
            ADD_FAILURE() << what << " moves or resizes by itself " << watched.elapsed() << " ms after it showed: "
                          << describe(last) << " -> " << describe(now);
            last = now;
            still.restart();
        }
        if (watched.elapsed() > kWindowManagerBoundMs)
            break;
    }
    EXPECT_TRUE(last.viewable && last.framed) << what << ": " << describe(last);
    EXPECT_TRUE(area.contains(QRect(last.x, last.y, last.width, last.height)))
        << what << ": frame " << describe(last) << " outside " << row.screen->name;
    const QSize need = ScreenFit::unscrolledNeed(window);
    const QScrollArea* scroll = ScreenFit::contentScrollArea(window);
    if (!scroll)
        EXPECT_TRUE(last.ownWidth >= need.width() && last.ownHeight >= need.height())
            << what << " is " << last.ownWidth << "x" << last.ownHeight << ", its content asks "
            << need.width() << "x" << need.height();
    else
        EXPECT_TRUE(scroll->isVisible() && scroll->viewport()->height() > 0) << what << ": its fields scroll out of sight";
    window->close();
    settle();
}

INSTANTIATE_TEST_SUITE_P(EveryWindow, UserRoadTest, ::testing::ValuesIn(rows()),
                         [](const ::testing::TestParamInfo<Row>& info) { return info.param.name; });

}  // namespace
