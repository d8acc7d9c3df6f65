// Loading acquisition files into picking windows, through the bench with its file dialog
// answered: kinds and levels from the names, columns per kind, bad rows, window sets.
#include "BenchFixture.h"
#include "LanguageChangeSupport.h"

#include <ChannelPicks.h>
#include <PtkCustomPlot.h>

#include <QStackedWidget>

namespace {

class AcquisitionLoadTest : public BenchFixture {
protected:
    void SetUp() override
    {
        BenchFixture::SetUp();
        build();
    }

    // An acquisition file as the driver writes it: header, then rows (channel, actual,
    // measured, difference, pulse width, T); `lineEnd` "\n" or "\r\n".
    QString writeCsv(const QString& folderAndName, const QStringList& rows, const char* lineEnd = "\n")
    {
        const QString path = files.path() + "/" + folderAndName;
        QDir().mkpath(QFileInfo(path).path());
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QByteArray("ID,ActualDistance,LidarDistanc,Diff,PulseWidth,T") + lineEnd);
        for (const QString& row : rows)
            file.write(row.toLatin1() + lineEnd);
        return path;
    }
    static QStringList rowsFor(int channels, int perChannel, double base)
    {
        QStringList rows;
        for (int c = 0; c < channels; ++c)
            for (int i = 0; i < perChannel; ++i)
                rows << QStringLiteral("%1,250,%2,%3,%4,T").arg(c).arg(base + i).arg(-i).arg(base * 2 + i);
        return rows;
    }
    DrawAndChoose* window(int c) const { return bench->chooseWindows().value(c).data(); }
    int page(DrawAndChoose* w) const { return w->findChild<QStackedWidget*>("stackedWidget")->currentIndex(); }

    QTemporaryDir files;
};

TEST_F(AcquisitionLoadTest, RangeFilesOpenOneRangeWindowPerChannel)
{
    QStringList noisy = rowsFor(4, 3, 100);
    noisy.insert(2, "ID,ActualDistance,LidarDistanc,Diff,PulseWidth,T");  // a header written again
    // Blank, short, channel 9, no channel number, pulse width no number, difference infinite.
    noisy << "" << "1,250,100" << "9,250,100,1,2,T" << "x,250,100,1,2,T" << "1,250,100,1,abc,T" << "1,250,100,inf,2,T";
    answers << QStringList{writeCsv("NV_S1_RangeCalibration_A01_10%_2024.csv", noisy, "\r\n"),
                           writeCsv("NV_S1_RangeCalibration_A01_70%_2024.csv", rowsFor(4, 2, 300)),
                           writeCsv("NV_S1_RangeCalibration_A01_70%_b.csv", rowsFor(4, 1, 500)),
                           writeCsv("NV_S1_RangeCalibration_A01_10%_200%_c.csv", rowsFor(4, 4, 700))};
    EXPECT_TRUE(bench->on_pbn_loadData());
    ASSERT_EQ(questions.size(), 1u);
    EXPECT_EQ(questions[0].kind, cw::seam::PathKind::OpenFiles);
    EXPECT_EQ(questions[0].caption, "选择文件");
    EXPECT_EQ(questions[0].filter, "EXCEL(*.csv)");
    EXPECT_EQ(questions[0].proposed, root.dir.path() + "/LidarCalibrationData");

    EXPECT_EQ(bench->calibrationKind(), 0);
    EXPECT_EQ(bench->channelCount(), 4);
    EXPECT_FALSE(ChannelPicks::shared().isNV500W);
    // Range: x is the pulse width (field 4), y the difference (field 3).
    EXPECT_EQ(bench->level(10).x[1], (QVector<double>{200, 201, 202}));
    EXPECT_EQ(bench->level(10).y[1], (QVector<double>{0, -1, -2}));
    EXPECT_EQ(bench->level(70).x[0], (QVector<double>{600, 601, 1000}));  // two files, in the order chosen
    EXPECT_EQ(bench->level(200).x[3].size(), 4);                         // "_10%_" and "_200%_": 200
    EXPECT_TRUE(bench->logLines().last().contains(QStringLiteral("跳过5行"))) << bench->logLines().last().toStdString();

    ASSERT_EQ(bench->chooseWindows().size(), 4);
    for (int c = 0; c < 4; ++c) {
        DrawAndChoose* w = window(c);
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->windowTitle(), QString::number(c));
        EXPECT_EQ(w->currentMode(), 1);
        EXPECT_EQ(page(w), 1);
        EXPECT_TRUE(w->isVisible());
        EXPECT_EQ(w->plotOfPage(1)->graph(4)->dataCount(), 3);
        EXPECT_EQ(w->plotOfPage(1)->xAxis->label(), "脉宽值");
        EXPECT_EQ(w->plotOfPage(1)->yAxis->label(), "差值/mm");
    }
}

TEST_F(AcquisitionLoadTest, PickingWindowsFollowALanguageChangeAndKeepTheirChannelAndReadouts)
{
    answers << QStringList{writeCsv("NV_S1_RangeCalibration_A01_10%_2024.csv", rowsFor(4, 3, 100))};
    ASSERT_TRUE(bench->on_pbn_loadData());
    DrawAndChoose* w = window(2);
    ASSERT_NE(w, nullptr);
    const FormEntries typed = typeIntoEveryField(*w);
    {
        MarkingTranslator marking;
        EXPECT_EQ(w->windowTitle(), "2");
        EXPECT_EQ(w->plotOfPage(1)->xAxis->label().toStdString(), MarkingTranslator::marked("脉宽值"));
        EXPECT_EQ(w->plotOfPage(1)->yAxis->label().toStdString(), MarkingTranslator::marked("差值/mm"));
        EXPECT_EQ(formEntries(*w), typed);
    }
    EXPECT_EQ(w->plotOfPage(1)->xAxis->label(), "脉宽值");
    EXPECT_EQ(formEntries(*w), typed);
}

TEST_F(AcquisitionLoadTest, FirstFileSetsChannelsAndPdMode)
{
    answers << QStringList{writeCsv("NV500W_ReflectivityCalibration/x_10%_.csv", rowsFor(8, 2, 100))};
    EXPECT_TRUE(bench->on_pbn_loadData());
    EXPECT_EQ(bench->channelCount(), 8);
    EXPECT_TRUE(ChannelPicks::shared().isNV500W);
    ASSERT_EQ(bench->chooseWindows().size(), 8);
    EXPECT_EQ(window(7)->windowTitle(), "7");
    EXPECT_EQ(window(7)->currentMode(), 3);
    EXPECT_EQ(page(window(7)), 2);
    // Reflectivity: x is the measured distance (field 2), y the pulse width (field 4).
    EXPECT_EQ(bench->level(10).x[7], (QVector<double>{100, 101}));
    EXPECT_EQ(bench->level(10).y[7], (QVector<double>{200, 201}));
    closeWindows();

    answers << QStringList{writeCsv("PD_ReflectivityCalibration/x_70%_.csv", rowsFor(4, 2, 100)),
                           writeCsv("NV_S1_RangeCalibration/late_10%_.csv", rowsFor(4, 1, 900))};
    EXPECT_TRUE(bench->on_pbn_loadData());
    EXPECT_FALSE(ChannelPicks::shared().isNV500W);
    EXPECT_EQ(bench->reflectivityMode(), 0);
    EXPECT_EQ(bench->calibrationKind(), 0);  // the last file that named a kind
    ASSERT_EQ(bench->chooseWindows().size(), 4);
    EXPECT_EQ(window(0)->currentMode(), 1);
    closeWindows();

    answers << QStringList{writeCsv("PD_ReflectivityCalibration/only_200%_.csv", rowsFor(4, 2, 100))};
    EXPECT_TRUE(bench->on_pbn_loadData());
    EXPECT_EQ(window(0)->currentMode(), 0);
    EXPECT_EQ(page(window(0)), 0);
}

// The markers are read below the result root: a root named like a model and a level says
// nothing of the bench's own acquisition files in it.
TEST_F(AcquisitionLoadTest, ARootNamedLikeMarkersChangesNothing)
{
    QTemporaryDir top;
    const QString root = top.path() + "/x/PD_line_NV500W_200%_";
    setenv("CLOUDWRIGHT_RESULT_ROOT", root.toUtf8().constData(), 1);
    const QString path = root + "/LidarCalibrationData/NV_S1_ReflectivityCalibration/2024-05-01/"
                                "NV_S1_ReflectivityCalibration_A01_10%_2024-05-01-10-20-30.csv";
    QDir().mkpath(QFileInfo(path).path());
    ASSERT_TRUE(QFile::rename(writeCsv("acquired.csv", rowsFor(4, 2, 100)), path));
    answers << QStringList{path};
    EXPECT_TRUE(bench->on_pbn_loadData());
    EXPECT_EQ(bench->channelCount(), 4);
    EXPECT_FALSE(ChannelPicks::shared().isNV500W);
    EXPECT_EQ(bench->reflectivityMode(), 3);
    EXPECT_EQ(bench->level(10).x[3].size(), 2);
    EXPECT_TRUE(bench->level(200).x[3].isEmpty());
}

// The names chosen count: a file reached through a link named for its model is that model's,
// though the folder the link leads to names none.
TEST_F(AcquisitionLoadTest, AModelNamedByALinkOnTheWayCounts)
{
    ASSERT_TRUE(QDir().mkpath(files.path() + "/share/batch7"));
    ASSERT_TRUE(QFile::link(files.path() + "/share/batch7", files.path() + "/NV500W_tables"));
    writeCsv("share/batch7/ReflectivityCalibration_A01_10%_x.csv", rowsFor(8, 2, 100));
    answers << QStringList{files.path() + "/NV500W_tables/ReflectivityCalibration_A01_10%_x.csv"};
    EXPECT_TRUE(bench->on_pbn_loadData());
    EXPECT_EQ(bench->channelCount(), 8);
    EXPECT_TRUE(ChannelPicks::shared().isNV500W);
    EXPECT_EQ(bench->chooseWindows().size(), 8);
}

TEST_F(AcquisitionLoadTest, CancelAndTheModeOfPicks)
{
    answers << QStringList{writeCsv("NV_S1_RangeCalibration_10%_.csv", rowsFor(4, 2, 100))};
    bench->on_pbn_loadData();
    closeWindows();
    EXPECT_FALSE(bench->on_pbn_loadData());  // cancelled: the arrays are emptied all the same
    EXPECT_TRUE(bench->level(10).x[0].isEmpty());
    EXPECT_TRUE(bench->chooseWindows().isEmpty());

    QVector<QVector<double>> x(8), y(8);
    x[1] = {1, 2};
    bench->on_GetXY(x, y, 3);
    EXPECT_EQ(bench->calibrationKind(), 1);
    bench->on_GetXY(x, y, 11);  // a read-back table: the kind stays
    EXPECT_EQ(bench->calibrationKind(), 1);
    EXPECT_EQ(bench->pickedMode(), 11);
    EXPECT_EQ(bench->pickedX()[1], (QVector<double>{1, 2}));
}

// A file the load cannot use is named in a box with what it lacks, and no window opens:
// nor for the usable files chosen with it.
TEST_F(AcquisitionLoadTest, FilesItCannotUseOpenNoWindow)
{
    const QString good = writeCsv("NV_S1_RangeCalibration_A01_10%_good.csv", rowsFor(4, 2, 100));
    const QString levelMarkers = QStringLiteral("：文件名中没有反射率标记“_10%_”、“_70%_”或“_200%_”，未加载！");
    const QString noRows = QStringLiteral("：文件中没有可用的数据行，未加载！");
    struct Case {
        const char* name;
        QStringList files;
        QString box;  // the file's path goes first
    };
    const QString noLevel = writeCsv("NV_S1_RangeCalibration_A01_2024-05-01-10-20-30.csv", rowsFor(4, 2, 100));
    const QString noKind = writeCsv("NV_S1_A01_10%_2024.csv", rowsFor(4, 2, 100));
    const QString headerOnly = writeCsv("NV_S1_RangeCalibration_A01_70%_header.csv", {});
    const QString unusable =
        writeCsv("NV_S1_ReflectivityCalibration_A01_200%_bad.csv", {"1,250,100", "9,250,100,1,2,T", "1,250,nan,1,2,T"});
    // A link named for one model that leads to the folder of another.
    EXPECT_TRUE(QDir().mkpath(files.path() + "/share/PD_batch"));
    EXPECT_TRUE(QFile::link(files.path() + "/share/PD_batch", files.path() + "/NV500W_line"));
    const QString realFile = writeCsv("share/PD_batch/ReflectivityCalibration_A01_10%_x.csv", rowsFor(4, 2, 100));
    const QString linked = files.path() + "/NV500W_line/ReflectivityCalibration_A01_10%_x.csv";
    // A file that is itself a link named for one model, to a file named for another.
    const QString linkedTo = writeCsv("share/PD_ReflectivityCalibration_A01_10%_y.csv", rowsFor(4, 2, 100));
    const QString fileLink = files.path() + "/NV500W_ReflectivityCalibration_A01_10%_y.csv";
    EXPECT_TRUE(QFile::link(linkedTo, fileLink));
    const Case cases[] = {
        {"no level marker", {noLevel}, noLevel + levelMarkers},
        {"models that disagree", {good, linked},
         linked + QStringLiteral("：所选路径标明“NV500W_”、“ReflectivityCalibration”，而文件实际所在的路径") +
             QFileInfo(realFile).canonicalFilePath() +
             QStringLiteral("标明“PD_”、“ReflectivityCalibration”，无法确定校准数据的型号和类型，未加载！")},
        {"no level marker after a good file", {good, noLevel}, noLevel + levelMarkers},
        {"no kind marker", {noKind},
         noKind + QStringLiteral("：文件名中没有“RangeCalibration”或“ReflectivityCalibration”，无法判断校准类型，未加载！")},
        {"header only", {headerOnly}, headerOnly + noRows},
        {"no usable row", {good, unusable}, unusable + noRows},
        {"cannot be opened", {files.path() + "/gone_RangeCalibration_10%_.csv"}, "Error: opening file fail!!!"},
        {"a file link whose real name names another model", {good, fileLink},
         fileLink + QStringLiteral("：所选路径标明“NV500W_”、“ReflectivityCalibration”，而文件实际所在的路径") +
             QFileInfo(linkedTo).canonicalFilePath() +
             QStringLiteral("标明“PD_”、“ReflectivityCalibration”，无法确定校准数据的型号和类型，未加载！")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        boxes.boxes.clear();
        answers << c.files;
        EXPECT_FALSE(bench->on_pbn_loadData());
        EXPECT_EQ(boxTexts(), QStringList{QStringLiteral("警告 ") + c.box});
        EXPECT_TRUE(bench->chooseWindows().isEmpty());
        for (QWidget* widget : QApplication::topLevelWidgets())
            EXPECT_EQ(qobject_cast<DrawAndChoose*>(widget), nullptr);
        EXPECT_TRUE(bench->level(10).x[0].isEmpty());  // nothing kept of the good file either
    }
}

}  // namespace
