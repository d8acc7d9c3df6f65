// Point-picking window with three curves of 250,000 points each, offscreen: the time a full
// replot takes, and the time from a mouse event to the repainted plot for a pointer move
// (cursor and rubber band) and for a pick click. Run by hand; figures go into the notes.
#include <DrawAndChoose.h>
#include <PtkCustomPlot.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QMouseEvent>
#include <QStackedWidget>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <vector>

namespace {

// Points per curve; with three curves the plot holds 750,000.
constexpr int kPoints = 250000;

// Times in milliseconds for one kind of event; print sorts them in place, so it belongs after the
// last figure is added.
struct Figures {
    std::vector<double> ms;
    void print(const char* what)
    {
        std::sort(ms.begin(), ms.end());
        // Median, 90th percentile and maximum are read by index from the sorted times: with the 12
        // click figures that is index 6, index 10 and the last.
        std::printf("%-34s n=%3zu  median %7.2f ms  90%% %7.2f ms  max %7.2f ms\n", what, ms.size(), ms[ms.size() / 2],
                    ms[ms.size() * 9 / 10], ms.back());
    }
};

// sendEvent delivers synchronously, so the widget's whole handling of the event falls inside the
// caller's timer.
void send(QWidget* widget, QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons held)
{
    QMouseEvent event(type, at, widget->mapToGlobal(at), button, held, Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

}  // namespace

int main(int argc, char** argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);

    DrawAndChoose window;
    window.setWindowTitle(QStringLiteral("0"));
    std::mt19937 random(7);
    std::normal_distribution<double> noise(0, 600);
    for (int graph : {0, 5, 6}) {
        std::vector<double> x(kPoints), y(kPoints);
        for (int i = 0; i < kPoints; ++i) {
            x[i] = 100 + 60000.0 * i / kPoints;  // measured distance
            // A decay from about 2985 at the first x to about 149 at the last, lifted 100 per
            // graph number, with noise of standard deviation 600.
            y[i] = 3000 * std::exp(-x[i] / 20000) + graph * 100 + noise(random);  // pulse width
        }
        window.setCurveData(x, y, 0, graph);
    }
    window.resize(1187, 879);
    window.show();
    window.findChild<QStackedWidget*>(QStringLiteral("stackedWidget"))->setCurrentIndex(0);
    QApplication::processEvents();
    PtkCustomPlot* plot = window.activePlot();

    Figures full;
    for (int i = 0; i < 5; ++i) {
        QElapsedTimer timer;
        timer.start();
        // A replot and then an immediate repaint, both inside the figure.
        plot->replot();
        plot->repaint();
        full.ms.push_back(timer.nsecsElapsed() / 1e6);
    }

    const QRect area = plot->axisRect()->rect();
    auto pointAt = [&](double fx, double fy) {
        return QPoint(area.left() + int(fx * area.width()), area.top() + int(fy * area.height()));
    };

    Figures moves, clicks;
    QElapsedTimer timer;
    for (int pick = 0; pick < 12; ++pick) {
        // Targets walk right across the axis rectangle from 5% to 82% of its width, at 30%, 33%,
        // 36% or 39% of its height in turn.
        const QPoint target = pointAt(0.05 + 0.07 * pick, 0.3 + 0.03 * (pick % 4));
        // A few pointer moves towards the next pick: cursor and rubber band follow.
        for (int step = 0; step < 8; ++step) {
            // The pointer starts 64 px right of and 40 px above the target and closes in by 8 and
            // 5 px a step, ending 8 px right and 5 px up.
            const QPoint at = target + QPoint(8 * (8 - step), -5 * (8 - step));
            timer.start();
            send(plot, QEvent::MouseMove, at, Qt::NoButton, Qt::NoButton);
            plot->repaint();
            moves.ms.push_back(timer.nsecsElapsed() / 1e6);
        }
        timer.start();
        send(plot, QEvent::MouseButtonPress, target, Qt::LeftButton, Qt::LeftButton);
        send(plot, QEvent::MouseButtonRelease, target, Qt::LeftButton, Qt::NoButton);
        plot->repaint();
        clicks.ms.push_back(timer.nsecsElapsed() / 1e6);
    }
    // Any pick count but 18 after the 12 clicks ends the run with status 1 before any figures are
    // printed.
    if (window.picks().count() != 18) {
        std::fprintf(stderr, "expected 18 points, got %d\n", window.picks().count());
        return 1;
    }

    std::printf("DrawAndChoose, mode 0, three curves of %d points, %dx%d plot\n", kPoints, plot->width(), plot->height());
    full.print("full replot and repaint");
    moves.print("mouse move (cursor, rubber band)");
    clicks.print("pick click");
    return 0;
}
