#pragma once
// Shared pieces of the window tests: a temporary program folder with its config.ini,
// recorders for the message boxes of the window and of the integration library, and a
// bounded wait that keeps the event loop running.
#include <gtest/gtest.h>
#include <BuildSwitches.h>
#include <ProgramSettings.h>
#include <UiSeams.h>

#include <IntegrationSeams.h>
#include <PointInfo.h>
#include <Sleep.h>

#include <QApplication>
#include <QCoreApplication>
#include <QRect>
#include <QSet>
#include <QWidget>
#include <QElapsedTimer>
#include <QString>
#include <QTemporaryDir>
#include <QThread>

#include <functional>
#include <ostream>
#include <utility>
#include <vector>

class manwindow;

namespace apptest {

void setDisplayAvailable(bool available);
bool displayAvailable();

// The named child of a window or form; a missing one fails the test.
template <typename T>
T* child(const QObject& parent, const char* name)
{
    T* found = parent.findChild<T*>(QString::fromLatin1(name));
    EXPECT_NE(found, nullptr) << name;
    return found;
}

QSet<QWidget*> topLevels();

// The parentless window of type T made since the snapshot of topLevels() (windows of
// earlier tests may still be around); with visibleOnly, a shown one.
template <typename T>
T* madeSince(const QSet<QWidget*>& before, bool visibleOnly = false)
{
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        auto* typed = qobject_cast<T*>(widget);
        if (typed && !before.contains(widget) && (!visibleOnly || typed->isVisible()))
            return typed;
    }
    return nullptr;
}

using Cloud = pcl::PointCloud<PointInfo>;

// One point of a frame; its distance follows from x, y and z.
PointInfo point(int channel, float x, float y, float z, float hAngle = 0, float vAngle = 0, int intensity = 0);
Cloud::Ptr cloudOf(const std::vector<PointInfo>& points);
// A frame at the window's frame slot as the integration library delivers it: the selected
// points, all points (none unless given) and the display text; then the window draws it,
// as its event loop would before the next frame.
void sendFrame(manwindow& window, const Cloud::Ptr& selection, const Cloud::Ptr& all = Cloud::Ptr(new Cloud),
               const QString& text = {}, int stackCount = 1);
// The same frame without the draw: a burst of these is what a lidar that sends faster than
// the view draws leaves in the window's queue.
void frameArrives(manwindow& window, const Cloud::Ptr& selection, const Cloud::Ptr& all, const QString& text = {},
                  int stackCount = 1);
// The three-cloud (HVW) form's frame, without the draw.
void hvwFrameArrives(manwindow& window, const Cloud::Ptr& all, const Cloud::Ptr& model, const Cloud::Ptr& selection,
                     int stackCount);
// The draw the window has queued for the newest frame it took, and nothing else of the
// event loop.
void drawPendingFrame(manwindow& window);

// Runs the event loop until the condition holds or the time is up.
bool waitFor(const std::function<bool()>& condition, int limitMs = 5000);

// Drags a rubber band from one corner to the other in the window's 3D view, in fractions
// of the view's size (0,0 bottom left), as the user's mouse would, through our own VTK
// interactor.
void dragRubberBand(manwindow& window, double x0, double y0, double x1, double y1);

// While alive, the long waits of the drivers (stop grace, send pauses) return at once.
class NoLongWaits {
public:
    NoLongWaits() : m_Previous(cw::setSleepHook([](std::chrono::milliseconds) {})) {}
    ~NoLongWaits() { cw::setSleepHook(m_Previous); }

private:
    cw::SleepHook m_Previous;
};

struct Box {
    QString title;
    QString text;
};

// Catches every box while alive: the window's own and the integration library's.
class BoxRecorder {
public:
    BoxRecorder();
    ~BoxRecorder();
    const std::vector<Box>& boxes() const { return m_Boxes; }
    bool saw(const QString& title, const QString& text) const;
    void clear() { m_Boxes.clear(); }

private:
    std::vector<Box> m_Boxes;
    cw::ui::BoxHook m_PreviousUi;
    cw::seam::MessageBoxHook m_PreviousIntegration;
};

// The screens the windows are tried on, largest first.
struct Screen {
    const char* name;
    QRect area;
};
inline const Screen kScreens[] = {{"1920x1080", QRect(0, 0, 1920, 1080)},
                                  {"1280x720", QRect(0, 0, 1280, 720)},
                                  {"1024x600", QRect(0, 0, 1024, 600)}};
// Names in failure reports instead of bytes.
inline void PrintTo(const Screen& screen, std::ostream* out)
{
    *out << screen.name;
}

// The screen area the windows fit to (the seam of the window fit), while alive.
class ScreenArea {
public:
    explicit ScreenArea(QRect area)
        : m_Previous(cw::seam::setAvailableAreaHook([area](const QWidget*) { return area; }))
    {
    }
    ~ScreenArea() { cw::seam::setAvailableAreaHook(m_Previous); }
    ScreenArea(const ScreenArea&) = delete;
    ScreenArea& operator=(const ScreenArea&) = delete;

private:
    cw::seam::AvailableAreaHook m_Previous;
};

// A temporary config.ini read into the process-wide settings, with the build switches
// reset to the shipped values; both restored at the end.
class ProgramFolder {
public:
    explicit ProgramFolder(const QString& configText = QString());
    ~ProgramFolder();
    QString configPath() const;
    // Rewrites config.ini and reads it again.
    void writeConfig(const QString& configText);

private:
    QTemporaryDir m_Dir;
    BuildSwitches m_SavedSwitches;
};

}  // namespace apptest
