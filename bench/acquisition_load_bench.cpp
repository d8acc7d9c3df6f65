// Loading acquisition files into the calibration bench, offscreen: a generated 1,000,000-row
// CalibrationCsvFile set (four channels, the three reflectivity levels in three files of the
// range kind), timed for the parse into the level arrays alone, and for the bench's whole
// load that opens the four range windows with all their curves drawn: once with every mark
// of every curve stroked (as the windows drew them before) and once as the windows draw
// large curves now, in alternating order over three rounds. Run by hand; figures go into
// the notes.
#include <AcquisitionCsv.h>
#include <CalibrationDig_NV.h>
#include <CurveMarks.h>
#include <DrawAndChoose.h>
#include <IntegrationSeams.h>
#include <PtkCustomPlot.h>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <random>
#include <vector>

namespace {

constexpr int kRows = 1000000;
constexpr int kChannels = 4;

// Rows as the driver writes them: channel, actual distance x 0.25, measured x 250,
// difference, pulse width x 250, T.
QByteArray generate(int rows, int level, std::mt19937& random)
{
    std::normal_distribution<double> noise(0, 2);
    std::uniform_real_distribution<double> width(20, 120);
    QByteArray text("ID,ActualDistance,LidarDistanc,Diff,PulseWidth,T\n");
    text.reserve(rows * 48);
    char line[128];
    for (int i = 0; i < rows; ++i) {
        const int channel = i % kChannels;
        const double pulse = width(random) * 250;
        const double actual = 2500 * 0.25;
        const double measured = actual + 40 - pulse / 1000 + level * 0.01 + noise(random);
        const int length = std::snprintf(line, sizeof line, "%d,%g,%g,%g,%g,T\n", channel, actual, measured,
                                         measured - actual, pulse);
        text.append(line, length);
    }
    return text;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

}  // namespace

int main(int argc, char** argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    QTemporaryDir folder;
    setenv("CLOUDWRIGHT_RESULT_ROOT", folder.path().toUtf8().constData(), 1);

    std::mt19937 random(11);
    QStringList paths;
    qint64 bytes = 0;
    const int levels[3] = {10, 70, 200};
    for (int i = 0; i < 3; ++i) {
        const int rows = kRows / 3 + (i == 0 ? kRows % 3 : 0);
        const QByteArray text = generate(rows, levels[i], random);
        bytes += text.size();
        const QString path = folder.path() + QStringLiteral("/NV_S1_RangeCalibration_A01_%1%_2024-05-01-10-20-30.csv").arg(levels[i]);
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size())
            return 1;
        paths << path;
    }

    // One round: the parse alone (files read, rows into level arrays), then the bench's whole
    // load (dialog answered, files read and parsed, four windows opened and drawn) once with
    // every mark of every curve stroked and once as the windows draw large curves now. The
    // rounds alternate which load goes first, so neither always meets a colder process.
    cw::seam::setPathHook([&](QWidget*, const cw::seam::PathQuestion&) { return paths; });
    CalibrationDig_NV bench;
    const int stampAbove = curvemarks::stampAbove();
    constexpr int kRounds = 3;
    std::vector<double> parseMs, readMs, loadMs[2], drawnMs[2];
    int stored = 0;
    for (int round = 0; round < kRounds; ++round) {
        QElapsedTimer timer;
        timer.start();
        qint64 readNs = 0;
        stored = 0;
        for (const QString& path : paths) {
            QElapsedTimer read;
            read.start();
            QFile file(path);
            file.open(QIODevice::ReadOnly);
            const QByteArray text = file.readAll();
            readNs += read.nsecsElapsed();
            acquisition::Level level;
            level.reset();
            stored += acquisition::parseRows(text, acquisition::Kind::Range, level).rows;
        }
        parseMs.push_back(timer.nsecsElapsed() / 1e6);
        readMs.push_back(readNs / 1e6);

        for (int i = 0; i < 2; ++i) {
            const int run = round % 2 == 0 ? i : 1 - i;  // 0 stroked, 1 stamped
            curvemarks::setStampAbove(run == 0 ? std::numeric_limits<int>::max() : stampAbove);
            timer.start();
            bench.on_pbn_loadData();
            loadMs[run].push_back(timer.nsecsElapsed() / 1e6);
            QApplication::processEvents();
            for (const auto& window : bench.chooseWindows()) {
                window->plotOfPage(1)->replot();
                window->repaint();
            }
            drawnMs[run].push_back(timer.nsecsElapsed() / 1e6);
            for (const auto& window : bench.chooseWindows())
                delete window.data();
        }
    }
    curvemarks::setStampAbove(stampAbove);

    std::printf("acquisition files: %d rows in 3 files, %.1f MB; %d rows stored; %d rounds\n", kRows, bytes / 1e6,
                stored, kRounds);
    for (int round = 0; round < kRounds; ++round)
        std::printf("round %d: parse %7.1f ms | stroked: load %7.1f, drawn %7.1f ms = %5.1fx | stamped: load %7.1f, "
                    "drawn %7.1f ms = %5.1fx\n",
                    round + 1, parseMs[size_t(round)], loadMs[0][size_t(round)], drawnMs[0][size_t(round)],
                    drawnMs[0][size_t(round)] / parseMs[size_t(round)], loadMs[1][size_t(round)],
                    drawnMs[1][size_t(round)], drawnMs[1][size_t(round)] / parseMs[size_t(round)]);
    const double parse = median(parseMs);
    std::printf("median read + parse into level arrays:       %8.1f ms (file reads %.1f ms)\n", parse, median(readMs));
    const char* names[2] = {"before (every mark stroked)", "after (large curves stamped)"};
    for (int run = 0; run < 2; ++run)
        std::printf("median %-29s load %8.1f ms; all four windows drawn %8.1f ms = %.1fx the parse\n", names[run],
                    median(loadMs[run]), median(drawnMs[run]), median(drawnMs[run]) / parse);
    return stored == kRows ? 0 : 1;
}
