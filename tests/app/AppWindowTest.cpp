// The main window without rendering: build switches and title, start-up fields, the
// Connect road's refusals, the two logs, the zero-distance box, language switching and a
// driver whose data port is taken.
#include "AppTestSupport.h"

#include <SelectLidar.h>
#include <SelectPointRange.h>
#include <WindowTexts.h>
#include <manwindow.h>

#include <LidarIntegration.h>
#include <UdpSocket.h>

#include <QComboBox>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QSettings>
#include <QStringListModel>
#include <QToolButton>
#include <QTranslator>

#include <gtest/gtest.h>

namespace {

using apptest::child;

QStringList viewLines(const manwindow& window, const char* listName)
{
    auto* view = child<QListView>(window, listName);
    return static_cast<QStringListModel*>(view->model())->stringList();
}

void logSoftwareError(manwindow& window, int code)
{
    QMetaObject::invokeMethod(&window, "setMessageEventLog_SoftwareErrorCode", Qt::DirectConnection,
                              Q_ARG(QString, QString()), Q_ARG(int, code), Q_ARG(int, 10000));
}

TEST(MainWindow, ShippedSwitchesHideTheEngineeringLaunchers)
{
    apptest::ProgramFolder folder;
    manwindow window;
    EXPECT_TRUE(window.windowTitle().endsWith("_v2.5.6_202405")) << window.windowTitle().toStdString();
    EXPECT_EQ(window.windowTitle(), "Lidar Viewer_v2.5.6_202405");
    for (const char* name : {"toolButton_AdvancedParamSet", "toolButton_accuracy", "toolButton_ref",
                             "toolButton_PointDetectioRate"})
        EXPECT_TRUE(child<QToolButton>(window, name)->isHidden()) << name;
    EXPECT_FALSE(child<QToolButton>(window, "toolButton_Lidar_Discon")->isEnabled());
    EXPECT_TRUE(window.integration()->m_bRestrictedMode);
}

TEST(MainWindow, SwitchesFlippedAtRunTime)
{
    apptest::ProgramFolder folder;
    buildSwitches() = BuildSwitches{true, false, true};
    manwindow window;
    // Unbranded: the version carries its one-letter suffix.
    EXPECT_TRUE(window.windowTitle().endsWith("_" + versionText(true))) << window.windowTitle().toStdString();
    EXPECT_NE(versionText(true), versionText(false));
    for (const char* name : {"toolButton_AdvancedParamSet", "toolButton_accuracy", "toolButton_ref"})
        EXPECT_FALSE(child<QToolButton>(window, name)->isHidden()) << name;
    EXPECT_TRUE(child<QToolButton>(window, "toolButton_PointDetectioRate")->isHidden());
    EXPECT_FALSE(window.integration()->m_bRestrictedMode);
    // Alias: no language choice, the Korean catalogue stored.
    EXPECT_TRUE(child<QComboBox>(window, "comboBox_Language")->isHidden());
    EXPECT_EQ(g_LanguageType, "language_ko.qm");
    EXPECT_EQ(QSettings(folder.configPath(), QSettings::IniFormat).value("Config/LanguageType").toString(),
              "language_ko.qm");
}

TEST(MainWindow, FieldsStartFromTheSettings)
{
    {
        apptest::ProgramFolder folder;
        manwindow window;
        EXPECT_EQ(child<QLineEdit>(window, "lineEdit_ComputerIP")->text(), "192.168.1.102");
        EXPECT_EQ(child<QLineEdit>(window, "lineEdit_GroupIP")->text(), "224.1.1.1");
        EXPECT_EQ(child<QLineEdit>(window, "lineEdit_DataPort")->text(), "2368");
        EXPECT_EQ(child<QLineEdit>(window, "lineEdit_DevPort")->text(), "2369");
        EXPECT_EQ(window.modelChooser()->list()->count(), 0);
    }
    apptest::ProgramFolder folder("[Config]\nLidarDestIP=127.0.0.1\nLidarDataPort=3368\n"
                                  "LidarType_RK=GetLidarDataType_RK16 GetLidarDataType_RK64\n");
    manwindow window;
    EXPECT_EQ(child<QLineEdit>(window, "lineEdit_ComputerIP")->text(), "127.0.0.1");
    EXPECT_EQ(child<QLineEdit>(window, "lineEdit_DataPort")->text(), "3368");
    EXPECT_EQ(window.modelChooser()->list()->count(), 2);
}

TEST(MainWindow, AddressValidatorsRefuseBadInput)
{
    apptest::ProgramFolder folder;
    manwindow window;
    auto check = [](QLineEdit* edit, QString text) {
        int position = 0;
        return edit->validator()->validate(text, position);
    };
    auto* address = child<QLineEdit>(window, "lineEdit_ComputerIP");
    auto* port = child<QLineEdit>(window, "lineEdit_DataPort");
    EXPECT_EQ(check(address, "192.168.1.102"), QValidator::Acceptable);
    EXPECT_NE(check(address, "192.168.1.256"), QValidator::Acceptable);
    EXPECT_EQ(check(port, "2368"), QValidator::Acceptable);
    EXPECT_NE(check(port, "1023"), QValidator::Acceptable);
    EXPECT_NE(check(port, "70000"), QValidator::Acceptable);
}

TEST(Connect, RefusesEmptyOrIncompleteAddresses)
{
    apptest::ProgramFolder folder("[Config]\nLidarType_RK=GetLidarDataType_RK16\n");
    manwindow window;
    apptest::BoxRecorder boxes;
    child<QLineEdit>(window, "lineEdit_GroupIP")->clear();
    window.onConnect();
    EXPECT_TRUE(boxes.saw("Tips", "Dest IP or Multi IP is empty"));

    child<QLineEdit>(window, "lineEdit_GroupIP")->setText("224.1.1.1");
    child<QLineEdit>(window, "lineEdit_ComputerIP")->setText("192.168.1.");
    boxes.clear();
    window.onConnect();
    EXPECT_TRUE(boxes.saw("warning", "Please enter the full Lidar IP address"));
    EXPECT_FALSE(window.isLidarRunning());
    EXPECT_TRUE(child<QToolButton>(window, "toolButton_Lidar")->isEnabled());
}

TEST(Connect, UnknownTypeIsReportedAndNothingRuns)
{
    apptest::ProgramFolder folder("[Config]\nLidarType_RK=GetLidarDataType_NoSuchModel\nLidarDestIP=127.0.0.1\n");
    manwindow window;
    apptest::BoxRecorder boxes;
    window.onConnect();
    EXPECT_TRUE(boxes.saw("Tips", "Do not Find"));
    EXPECT_TRUE(boxes.saw("Tips",
                          "Failed to open this LidarType model! Please determine if this type of lidar is available"));
    EXPECT_FALSE(window.isLidarRunning());
    EXPECT_TRUE(child<QToolButton>(window, "toolButton_Lidar")->isEnabled());
    EXPECT_FALSE(window.modelChooser()->isVisible()) << "one entry is opened without the chooser";
}

TEST(Connect, WithoutEntriesTheChooserAsksForOne)
{
    apptest::ProgramFolder folder;
    manwindow window;
    apptest::BoxRecorder boxes;
    window.onConnect();
    EXPECT_TRUE(window.modelChooser()->isVisible());
    window.modelChooser()->ReturnCurrentItem();
    EXPECT_TRUE(boxes.saw("warring", "Please select sensor."));
    EXPECT_TRUE(window.modelChooser()->isVisible());
    window.modelChooser()->CloseWindow();
}

TEST(Connect, TakenDataPortShowsItsErrorText)
{
    cw::UdpSocket taken;
    ASSERT_TRUE(taken.open());
    ASSERT_TRUE(taken.bind(INADDR_ANY, 0));
    const uint16_t dataPort = taken.localPort();
    cw::UdpSocket probe;
    ASSERT_TRUE(probe.open());
    ASSERT_TRUE(probe.bind(INADDR_ANY, 0));
    const uint16_t devPort = probe.localPort();
    probe.close();

    apptest::ProgramFolder folder(QStringLiteral("[Config]\nLidarType_RK=GetLidarDataType_RK16\n"
                                                 "LidarDestIP=127.0.0.1\nLidarDataPort=%1\nLidarDevPort=%2\n")
                                      .arg(dataPort)
                                      .arg(devPort));
    manwindow window;
    apptest::BoxRecorder boxes;
    apptest::NoLongWaits noWaits;
    window.onConnect();
    ASSERT_TRUE(window.isLidarRunning());
    EXPECT_TRUE(apptest::waitFor([&] {
        return viewLines(window, "listView_tips_Error").contains("1: Failed to bind the data port");
    })) << viewLines(window, "listView_tips_Error").join(" | ").toStdString();
    window.onDisconnect();
    EXPECT_FALSE(window.isLidarRunning());
    EXPECT_TRUE(child<QToolButton>(window, "toolButton_Lidar")->isEnabled());
    EXPECT_EQ(window.windowTitle(), "Lidar Viewer_v2.5.6_202405");
}

TEST(Logs, LostDatagramsAreReportedInTheMessageLog)
{
    auto freePort = [] {
        cw::UdpSocket probe;
        probe.open();
        probe.bind(INADDR_ANY, 0);
        return probe.localPort();
    };
    const uint16_t dataPort = freePort(), devPort = freePort();
    apptest::ProgramFolder folder(QStringLiteral("[Config]\nLidarType_RK=GetLidarDataType_RK16\n"
                                                 "LidarDestIP=127.0.0.1\nLidarDataPort=%1\nLidarDevPort=%2\n")
                                      .arg(dataPort)
                                      .arg(devPort));
    manwindow window;
    apptest::NoLongWaits noWaits;
    window.onConnect();
    ASSERT_TRUE(window.isLidarRunning());
    cw::UdpSocket sender;
    ASSERT_TRUE(sender.open());
    const std::vector<uint8_t> cut(600, 0x11);  // half a datagram: nothing to decode
    sender.sendTo(*cw::parseIPv4("127.0.0.1"), dataPort, cut.data(), cut.size());
    EXPECT_TRUE(apptest::waitFor([&] {
        return viewLines(window, "listView_tips")
            .contains("1: Lost 1 datagram: 1 was shorter than this lidar's datagrams.");
    })) << viewLines(window, "listView_tips").join(" | ").toStdString();
    EXPECT_TRUE(viewLines(window, "listView_tips_Error").filter("Lost").isEmpty());
    window.onDisconnect();
}

TEST(Logs, ErrorLogSkipsTenThousandAndRestartsAfterHundredOne)
{
    apptest::ProgramFolder folder;
    manwindow window;
    logSoftwareError(window, 10000);
    EXPECT_TRUE(viewLines(window, "listView_tips_Error").isEmpty());
    logSoftwareError(window, 10022);
    logSoftwareError(window, 10011);
    EXPECT_EQ(viewLines(window, "listView_tips_Error"), (QStringList{"1: All points have a distance of 0", "2: "}));
    for (int i = 0; i < 99; ++i)
        logSoftwareError(window, 10004);
    ASSERT_EQ(viewLines(window, "listView_tips_Error").size(), 101);
    logSoftwareError(window, 10001);
    EXPECT_EQ(viewLines(window, "listView_tips_Error"), QStringList{"1: Failed to bind the data port"});
}

TEST(Logs, MessageLogShowsStatusBitsAndFaultCodes)
{
    apptest::ProgramFolder folder;
    manwindow window;
    auto tips = [&](int value, int kind) {
        QMetaObject::invokeMethod(&window, "showErrorTips", Qt::DirectConnection, Q_ARG(int, value),
                                  Q_ARG(int, kind));
    };
    tips(0x181, 1);
    tips(261, 0);
    tips(768, 0);
    tips(768, 2);
    EXPECT_EQ(viewLines(window, "listView_tips"),
              (QStringList{"1: Overvoltage (beyond 36V)", "2: APD high voltage (greater than standard 10V)\t",
                           "3: Abnormal motor speed\t"}));
    window.clear();
    EXPECT_TRUE(viewLines(window, "listView_tips").isEmpty());
}

TEST(Logs, PlayerMessageOpensABoxOnlyForCodeZero)
{
    apptest::ProgramFolder folder;
    manwindow window;
    apptest::BoxRecorder boxes;
    QMetaObject::invokeMethod(&window, "showErrorMessage", Qt::DirectConnection,
                              Q_ARG(std::string, std::string("note")), Q_ARG(int, 1));
    EXPECT_TRUE(boxes.boxes().empty());
    QMetaObject::invokeMethod(&window, "showErrorMessage", Qt::DirectConnection,
                              Q_ARG(std::string, std::string("note")), Q_ARG(int, 0));
    EXPECT_TRUE(boxes.saw("Tips", "note"));
}

TEST(MainWindow, ZeroDistanceFilterWithoutDriverFails)
{
    apptest::ProgramFolder folder;
    manwindow window;
    apptest::BoxRecorder boxes;
    auto* box = child<QCheckBox>(window, "checkBo_FilerDisZero");
    box->setChecked(false);
    EXPECT_TRUE(boxes.saw("Tips", "Setup failed"));
    EXPECT_TRUE(box->isCheckable()) << "a box just unchecked stays as it is";
    boxes.clear();
    box->setChecked(true);
    EXPECT_TRUE(boxes.saw("Tips", "Setup failed"));
    EXPECT_FALSE(box->isCheckable());
    EXPECT_FALSE(box->isChecked());
}

TEST(Language, SwitchWritesTheFileNameAndRetranslates)
{
    apptest::ProgramFolder folder;
    manwindow window;
    auto* language = child<QComboBox>(window, "comboBox_Language");
    auto* connect = child<QToolButton>(window, "toolButton_Lidar");
    EXPECT_EQ(connect->text(), "Connect");
    EXPECT_EQ(language->currentText(), "English");

    language->setCurrentText(QStringLiteral("中文"));
    EXPECT_EQ(connect->text(), QStringLiteral("连接"));
    EXPECT_EQ(language->currentText(), QStringLiteral("中文"));
    EXPECT_EQ(window.windowTitle(), QStringLiteral("雷达视图_v2.5.6_202405"));
    EXPECT_EQ(QSettings(folder.configPath(), QSettings::IniFormat).value("Config/LanguageType").toString(),
              "language_zh.qm");

    // The range form follows the language too; its labels' source texts are Chinese.
    QLabel* rangeLabel = window.selectPointRangeForm()->findChild<QLabel*>(QStringLiteral("label_X"));
    ASSERT_NE(rangeLabel, nullptr);
    EXPECT_EQ(rangeLabel->text(), QStringLiteral("选取 X 的范围（单位m)："));
    EXPECT_EQ(window.selectPointRangeForm()->windowTitle(), QStringLiteral("框选范围"));

    language->setCurrentText(QStringLiteral("English"));
    EXPECT_EQ(connect->text(), "Connect");
    EXPECT_EQ(language->currentText(), "English");
    EXPECT_EQ(rangeLabel->text(), "Select the range of X (unit m) :");
    EXPECT_EQ(window.selectPointRangeForm()->windowTitle(), "SelectPointRange");
    EXPECT_EQ(QSettings(folder.configPath(), QSettings::IniFormat).value("Config/LanguageType").toString(),
              "language_en.qm");
    EXPECT_EQ(g_LanguageType, "language_en.qm");
}

TEST(Language, CataloguesTranslateTableHeadersAndFormCaptions)
{
    struct Case {
        const char* catalogue;
        const char* context;
        const char* source;
        const char* translation;  // empty: the source text stays
    };
    const Case cases[] = {
        {"language_zh.qm", "manwindow", "Points_m_XYZ", "点_m_XYZ"},
        {"language_ko.qm", "manwindow", "Points_m_XYZ", "시 _m_xyz"},
        {"language_zh.qm", "manwindow", "Speed", "速度"},
        {"language_ko.qm", "manwindow", "YaveMzx-YaveMin(cm)", "y 최대 평균-y 최소 평균 (cm)"},
        {"language_zh.qm", "manwindow", "Channel", "通道"},
        {"language_ko.qm", "manwindow", "Channel", "채널"},
        {"language_ko.qm", "manwindowClass", "Channel", "통로"},  // the form's button, not the header
        {"language_zh.qm", "QLaserSelectionMuch", "QLaserSelectionMuch", "线号筛选"},
        {"language_ko.qm", "QLaserSelectionMuch", "Switch selection", "교차 선택"},
        {"language_zh.qm", "PointAnalysisDlg", "H-Angle:", "水平角度："},
        {"language_ko.qm", "PointAnalysisDlg", "Angle between point:", "점 사이의 각도:"},
        {"language_en.qm", "manwindow", "Channel", ""},
        {"language_en.qm", "QLaserSelectionMuch", "All/All no choice", ""},
    };
    for (const Case& c : cases) {
        QTranslator catalogue;
        ASSERT_TRUE(catalogue.load(QStringLiteral(":/Language/Resources/Language/") + c.catalogue)) << c.catalogue;
        EXPECT_EQ(catalogue.translate(c.context, c.source), QString::fromUtf8(c.translation))
            << c.catalogue << " " << c.context << " " << c.source;
    }
}

TEST(Language, ConfiguredCatalogueLoadsAtStartUp)
{
    apptest::ProgramFolder folder("[Config]\nLanguageType=language_zh.qm\n");
    {
        manwindow window;
        EXPECT_EQ(child<QComboBox>(window, "comboBox_Language")->currentText(), QStringLiteral("中文"));
        EXPECT_EQ(child<QToolButton>(window, "toolButton_Lidar")->text(), QStringLiteral("连接"));
        // The test launchers' source texts are Chinese and stay so.
        EXPECT_EQ(child<QToolButton>(window, "toolButton_ref")->text(), QStringLiteral("反射率测试"));
    }
    folder.writeConfig("[Config]\nLanguageType=no_such.qm\n");
    manwindow window;
    EXPECT_EQ(child<QComboBox>(window, "comboBox_Language")->currentText(), "English");
    EXPECT_EQ(child<QToolButton>(window, "toolButton_Lidar")->text(), "Connect");
}

}  // namespace
