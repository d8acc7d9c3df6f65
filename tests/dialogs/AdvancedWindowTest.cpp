// What the advanced-parameter windows of every family do alike: a refused write has logged the
// device packet it was refused against and waits for the next one; the change record keeps
// the day the window got its type, goes to the folder the window shows and tells the user when
// it cannot be written; a write counts as done only once its box is closed.
#include "DialogTestSupport.h"

#include <RK/AdvancedParameteSet_RK128.h>
#include <RK/AdvancedParameteSet_RK16.h>
#include <RK/AdvancedParameteSet_RK64.h>
#include <GZ/AdvancedParameteSet_GZ0.h>
#include <RK128x1/AdvancedParameteSet_RK128x1.h>
#include <TQ/AdvancedParameteSet_TQ_v3_0.h>
#include <TQ/AdvancedParameteSet_TQ_v4_0.h>

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QLineEdit>

#include <memory>

namespace {

using AdvancedWindowTest = DialogFixture;

QString advancedName(const char* model)
{
    return QStringLiteral("GetLidarDataType_%1_AdvancedParameteChange_v2.5.6_20240320").arg(model);
}

template <class Window>
std::unique_ptr<AdvancedWindowBase> typed(int type, const char* model)
{
    auto window = std::make_unique<Window>();
    window->setLidarType(type, advancedName(model));
    return window;
}

TEST_F(AdvancedWindowTest, ARefusedWriteLogsBeforeAndWaitsForTheNextDevicePacket)
{
    struct Family {
        const char* model;
        std::function<std::unique_ptr<AdvancedWindowBase>()> make;
        const char* field;
        const char* typed;
        const char* refusal;  // a part of the refusal box's text
    };
    const Family families[] = {
        {"TQ_v3_0", [] { return typed<AdvancedParameteSet_TQ_v3_0>(38, "TQ_v3_0"); }, "lineEdit_LidarSerial",
         "TQ-SERIAL-000000042", "Please enter a 20 digit serial number"},
        {"TQ_v4_0", [] { return typed<AdvancedParameteSet_TQ_v4_0>(39, "TQ_v4_0"); }, "lineEdit_LidarSerial",
         "TQ-SERIAL-000000042", "Please enter a 20 digit serial number"},
        {"RK128x1", [] { return typed<AdvancedParameteSet_RK128x1>(1, "RK128x1"); }, "lineEdit_LidarSerial",
         "RK-SERIAL-000000042", "请输入20位的序列号"},
        {"GZ05", [] { return typed<AdvancedParameteSet_GZ0>(41, "GZ05"); }, "lineEdit_LidarSerial",
         "GZ-SERIAL-000000042", "请输入20位的序列号"},
        {"RK64", [] { return typed<AdvancedParameteSet_RK64>(35, "RK64"); }, "lineEdit_21", "700", "0 to 655.35"},
    };
    const auto device = devicePacketFixture(192, 168, 1, 200);
    for (const Family& f : families) {
        SCOPED_TRACE(f.model);
        auto window = f.make();
        refreshed(*window, device);
        boxes.boxes.clear();
        sends.sent.clear();
        child<QLineEdit>(window.get(), f.field)->setText(QString::fromUtf8(f.typed));
        window->onOK_Clicked();
        ASSERT_EQ(boxes.boxes.size(), 1u) << boxTexts().join(" / ").toStdString();
        EXPECT_TRUE(boxes.boxes[0].text.contains(QString::fromUtf8(f.refusal))) << boxes.boxes[0].text.toStdString();
        EXPECT_TRUE(sends.sent.empty());
        QStringList logs = writeLogs(*window);
        ASSERT_EQ(logs.size(), 1);
        EXPECT_TRUE(logs[0].endsWith("__Before.ini")) << logs[0].toStdString();
        EXPECT_TRUE(QDir(root.dir.path() + "/AdvancedParameteChange/" + window->displayName)
                        .entryList(QDir::Files)
                        .isEmpty());

        // Pressed again on the same device packet: refused before anything is logged.
        boxes.boxes.clear();
        window->onOK_Clicked();
        EXPECT_EQ(boxTexts(), (QStringList{"warring|雷达未连接,抓不到设备包!", "warring|请先刷新!"}));
        EXPECT_EQ(writeLogs(*window).size(), 1);

        // The next device packet opens the write again.
        clock.advanceMs(1000);
        window->onLidarDifoData(device.data());
        boxes.boxes.clear();
        window->onOK_Clicked();
        ASSERT_EQ(boxes.boxes.size(), 1u);
        EXPECT_TRUE(boxes.boxes[0].text.contains(QString::fromUtf8(f.refusal)));
        EXPECT_EQ(writeLogs(*window).size(), 2);
        EXPECT_TRUE(sends.sent.empty());
    }
}

TEST_F(AdvancedWindowTest, ChangeRecordKeepsTheDayTheWindowGotItsType)
{
    AdvancedParameteSet_RK128 window;
    window.setLidarType(37, advancedName("RK128"));
    clock.advanceMs(24 * 3600 * 1000);  // written the next day
    const auto device = devicePacketFixture(192, 168, 1, 200);
    refreshed(window, device);
    window.onOK_Clicked();
    EXPECT_EQ(boxTexts(), QStringList{"Tips|设置成功!"});
    const QDir folder(root.dir.path() + "/AdvancedParameteChange/" + window.displayName);
    EXPECT_EQ(folder.entryList(QDir::Files), QStringList{"2024-03-20.txt"});
    QFile record(folder.filePath("2024-03-20.txt"));
    ASSERT_TRUE(record.open(QIODevice::ReadOnly));
    EXPECT_TRUE(record.readAll().contains(" 2024-03-21-10-00-00\r\n"));
}

TEST_F(AdvancedWindowTest, ARecordThatCannotBeWrittenIsReportedAndTheWriteGoesOut)
{
    const auto device = devicePacketFixture(192, 168, 1, 200);
    const QString recordFolder = "/AdvancedParameteChange/" + advancedName("RK128");

    // The result root is a file: neither the packet logs nor the record can be written.
    const QString rootFile = root.dir.path() + "/not-a-folder";
    QFile blocker(rootFile);
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    setenv("CLOUDWRIGHT_RESULT_ROOT", rootFile.toUtf8().constData(), 1);
    {
        AdvancedParameteSet_RK128 window;
        window.setLidarType(37, advancedName("RK128"));
        refreshed(window, device);
        window.onOK_Clicked();
    }
    setenv("CLOUDWRIGHT_RESULT_ROOT", root.dir.path().toUtf8().constData(), 1);
    EXPECT_EQ(sends.sent.size(), 2u);
    ASSERT_EQ(boxes.boxes.size(), 3u) << boxTexts().join(" / ").toStdString();
    EXPECT_EQ(boxes.boxes[1].kind, cw::seam::BoxKind::Warning);
    EXPECT_EQ(boxTexts()[1], "warning|The change could not be logged: " + rootFile + recordFolder + " cannot be written.");
    EXPECT_EQ(boxTexts()[2], "Tips|设置成功!");

    // A full disk: the record opens, but its bytes go nowhere; the packet logs are written.
    AdvancedParameteSet_RK128 window;
    window.setLidarType(37, advancedName("RK128"));
    ASSERT_TRUE(QDir().mkpath(root.dir.path() + recordFolder));
    ASSERT_TRUE(QFile::link("/dev/full", root.dir.path() + recordFolder + "/2024-03-20.txt"));
    boxes.boxes.clear();
    clock.advanceMs(1000);
    refreshed(window, device);
    window.onOK_Clicked();
    EXPECT_EQ(sends.sent.size(), 4u);
    EXPECT_EQ(boxTexts(), (QStringList{"warning|The change could not be logged: " + root.dir.path() + recordFolder
                                           + " cannot be written.",
                                       "Tips|设置成功!"}));
}

// The folder a window shows beside "日志路径：" is the folder its record goes to, in every family.
TEST_F(AdvancedWindowTest, TheShownRecordFolderIsWhereTheRecordIsWritten)
{
    struct Family {
        const char* model;
        std::function<std::unique_ptr<AdvancedWindowBase>()> make;
    };
    const Family families[] = {
        {"RK16", [] { return typed<AdvancedParameteSet_RK16>(32, "RK16"); }},
        {"RK64", [] { return typed<AdvancedParameteSet_RK64>(35, "RK64"); }},
        {"RK128", [] { return typed<AdvancedParameteSet_RK128>(37, "RK128"); }},
        {"RK128x1", [] { return typed<AdvancedParameteSet_RK128x1>(1, "RK128x1"); }},
        {"TQ_v3_0", [] { return typed<AdvancedParameteSet_TQ_v3_0>(38, "TQ_v3_0"); }},
        {"TQ_v4_0", [] { return typed<AdvancedParameteSet_TQ_v4_0>(39, "TQ_v4_0"); }},
        {"GZ05", [] { return typed<AdvancedParameteSet_GZ0>(41, "GZ05"); }},
    };
    const auto device = devicePacketFixture(192, 168, 1, 200);
    for (const Family& f : families) {
        SCOPED_TRACE(f.model);
        auto window = f.make();
        const QString shown = child<QLineEdit>(window.get(), "lineEdit")->text();
        EXPECT_EQ(shown, root.dir.path() + "/AdvancedParameteChange/" + advancedName(f.model));
        refreshed(*window, device);
        // The TQ windows take board versions only in their own form.
        for (const char* version : {"lineEdit_MasterControl_2", "lineEdit_MasterControl_3", "lineEdit_EmissionBoard",
                                    "lineEdit_ReceiveBoard", "lineEdit_StructureBoard"})
            if (auto* edit = window->findChild<QLineEdit*>(QLatin1String(version)))
                edit->setText("1.0.1");
        boxes.boxes.clear();
        window->onOK_Clicked();
        EXPECT_EQ(sends.sent.size(), 2u) << boxTexts().join(" / ").toStdString();
        sends.sent.clear();
        EXPECT_EQ(QDir(shown).entryList(QDir::Files), QStringList{"2024-03-20.txt"});
    }
}

TEST_F(AdvancedWindowTest, ADevicePacketWhileTheDoneBoxIsOpenDoesNotCount)
{
    AdvancedParameteSet_RK128 window;
    window.setLidarType(37, advancedName("RK128"));
    const auto device = devicePacketFixture(192, 168, 1, 200);
    refreshed(window, device);
    boxes.boxes.clear();

    // The user reads "设置成功!" for 3 s while the lidar keeps reporting.
    pressWhileBoxIsOpen(QString::fromUtf8("设置成功!"), [&] { window.onOK_Clicked(); }, [&] {
        clock.advanceMs(3000);
        window.onLidarDifoData(device.data());
    });
    ASSERT_EQ(sends.sent.size(), 2u);
    EXPECT_EQ(writeLogs(window).size(), 2);  // Before and Modify, no New from the packet during the box

    boxes.boxes.clear();
    window.onOK_Clicked();
    EXPECT_EQ(boxTexts(), (QStringList{"warring|雷达未连接,抓不到设备包!", "warring|请先刷新!"}));
    EXPECT_EQ(sends.sent.size(), 2u);

    clock.advanceMs(3000);
    window.onLidarDifoData(device.data());
    const QStringList logs = writeLogs(window);
    ASSERT_EQ(logs.size(), 3);
    EXPECT_TRUE(logs[2].endsWith("__New.ini")) << logs[2].toStdString();
    boxes.boxes.clear();
    window.onOK_Clicked();
    EXPECT_EQ(boxTexts(), QStringList{"Tips|设置成功!"});
    EXPECT_EQ(sends.sent.size(), 4u);
}

}  // namespace
