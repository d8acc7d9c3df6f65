/*
 * Implements the window-test helpers. Frames go straight into the window's CalculateMuch slot
 * through invokeMethod with a direct connection, and the draw the window posts is then delivered
 * alone with sendPostedEvents. BoxRecorder and ProgramFolder swap process-wide hooks, build
 * switches and the config path in their constructors and put back the saved values in their
 * destructors. dragRubberBand and waitFor drive the event loop themselves.
 */
#include "AppTestSupport.h"

#include <CloudView.h>
#include <manwindow.h>

#include <QVTKOpenGLNativeWidget.h>
#include <vtkCommand.h>
#include <vtkRenderWindowInteractor.h>

#include <QFile>
#include <QTextStream>

#include <cmath>

namespace apptest {

namespace {
// Set by the test main before the tests run; it reports whether a real display was found.
bool g_DisplayAvailable = false;
}

void setDisplayAvailable(bool available)
{
    g_DisplayAvailable = available;
}

bool displayAvailable()
{
    return g_DisplayAvailable;
}

void dragRubberBand(manwindow& window, double x0, double y0, double x1, double y1)
{
    auto* screen = window.findChild<QVTKOpenGLNativeWidget*>(QStringLiteral("screen"));
    // Rendering and processing events first make the interactor report the size of the view as
    // shown.
    window.cloudView().render();
    QCoreApplication::processEvents();
    vtkRenderWindowInteractor* interactor = screen->interactor();
    const int* size = interactor->GetSize();
    const auto at = [&](double fx, double fy) {
        // Fractions map to pixels over size minus one, so 0 is the first pixel and 1 the last; for
        // example, a width of 640 at 0.5 gives 319.
        interactor->SetEventInformation(static_cast<int>(fx * (size[0] - 1)), static_cast<int>(fy * (size[1] - 1)), 0,
                                        0);
    };
    at(x0, y0);
    // A press at the start, one move to the end and a release there make a single-step drag.
    interactor->InvokeEvent(vtkCommand::LeftButtonPressEvent, nullptr);
    at(x1, y1);
    interactor->InvokeEvent(vtkCommand::MouseMoveEvent, nullptr);
    interactor->InvokeEvent(vtkCommand::LeftButtonReleaseEvent, nullptr);
    QCoreApplication::processEvents();
}

QSet<QWidget*> topLevels()
{
    const QWidgetList list = QApplication::topLevelWidgets();
    return QSet<QWidget*>(list.begin(), list.end());
}

PointInfo point(int channel, float x, float y, float z, float hAngle, float vAngle, int intensity)
{
    PointInfo p{};
    p.Channel = static_cast<uint8_t>(channel);
    p.x = x;
    p.y = y;
    p.z = z;
    // The distance follows from the coordinates; for example, (3, 4, 0) gives 5.
    p.Distance = std::sqrt(x * x + y * y + z * z);
    p.H_angle = hAngle;
    p.V_angle = vAngle;
    p.Intensity = static_cast<uint8_t>(intensity);
    return p;
}

Cloud::Ptr cloudOf(const std::vector<PointInfo>& points)
{
    Cloud::Ptr cloud(new Cloud);
    for (const PointInfo& p : points)
        cloud->push_back(p);
    return cloud;
}

void sendFrame(manwindow& window, const Cloud::Ptr& selection, const Cloud::Ptr& all, const QString& text,
               int stackCount)
{
    // The frame is taken first and its queued draw delivered after, the order the event loop would
    // use.
    frameArrives(window, selection, all, text, stackCount);
    drawPendingFrame(window);
}

void frameArrives(manwindow& window, const Cloud::Ptr& selection, const Cloud::Ptr& all, const QString& text,
                  int stackCount)
{
    // The slot takes all points first, then the selection, the stack count and the text. The
    // direct connection runs it now, on this thread.
    QMetaObject::invokeMethod(&window, "CalculateMuch", Qt::DirectConnection, Q_ARG(pcl::PointCloud<PointInfo>::Ptr, all),
                              Q_ARG(pcl::PointCloud<PointInfo>::Ptr, selection), Q_ARG(int, stackCount),
                              Q_ARG(QString, text));
}

void hvwFrameArrives(manwindow& window, const Cloud::Ptr& all, const Cloud::Ptr& model, const Cloud::Ptr& selection,
                     int stackCount)
{
    // The three-cloud form of the slot takes all points, the model and the selection, with an
    // empty text.
    QMetaObject::invokeMethod(&window, "CalculateMuch", Qt::DirectConnection, Q_ARG(pcl::PointCloud<PointInfo>::Ptr, all),
                              Q_ARG(pcl::PointCloud<PointInfo>::Ptr, model),
                              Q_ARG(pcl::PointCloud<PointInfo>::Ptr, selection), Q_ARG(int, stackCount),
                              Q_ARG(QString, QString()));
}

void drawPendingFrame(manwindow& window)
{
    // Only the meta-call events posted to the window are delivered, so other queued events stay
    // pending.
    QCoreApplication::sendPostedEvents(&window, QEvent::MetaCall);
}

bool waitFor(const std::function<bool()>& condition, int limitMs)
{
    QElapsedTimer timer;
    timer.start();
    while (!condition()) {
        // The condition is checked before the time, so a condition that already holds returns true
        // even with a limit of 0.
        if (timer.elapsed() > limitMs)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::msleep(2);
    }
    return true;
}

BoxRecorder::BoxRecorder()
{
    // Both hooks record only the title and text, ignoring the kind and parent. The hooks they
    // replace are kept to be reinstalled by the destructor.
    m_PreviousUi = cw::ui::setBoxHook([this](cw::ui::BoxKind, QWidget*, const QString& title, const QString& text) {
        m_Boxes.push_back({title, text});
    });
    m_PreviousIntegration = cw::seam::setMessageBoxHook(
        [this](cw::seam::BoxKind, const QString& title, const QString& text) { m_Boxes.push_back({title, text}); });
}

BoxRecorder::~BoxRecorder()
{
    cw::ui::setBoxHook(std::move(m_PreviousUi));
    cw::seam::setMessageBoxHook(std::move(m_PreviousIntegration));
}

bool BoxRecorder::saw(const QString& title, const QString& text) const
{
    for (const Box& box : m_Boxes) {
        if (box.title == title && box.text == text)
            return true;
    }
    return false;
}

ProgramFolder::ProgramFolder(const QString& configText) : m_SavedSwitches(buildSwitches())
{
    // The switches were saved in the initializer list before being replaced here.
    buildSwitches() = shippedBuildSwitches();
    setProgramConfigPath(configPath());
    writeConfig(configText);
}

ProgramFolder::~ProgramFolder()
{
    buildSwitches() = m_SavedSwitches;
    // An empty path clears the config path set by the constructor.
    setProgramConfigPath(QString());
    g_LidarTypeName.clear();
}

QString ProgramFolder::configPath() const
{
    return m_Dir.filePath(QStringLiteral("config.ini"));
}

void ProgramFolder::writeConfig(const QString& configText)
{
    // The old file is removed first, so a null text leaves no config.ini and the read below sees a
    // missing file; an empty non-null text writes an empty file.
    QFile::remove(configPath());
    if (!configText.isNull()) {
        QFile file(configPath());
        if (file.open(QIODevice::WriteOnly | QIODevice::Text))
        {
            QTextStream stream(&file);
            stream.setCodec("UTF-8");
            stream << configText;
        }
    }
    // The file is read even if the write failed, so the settings always match whatever is on disk.
    readProgramSettings(configPath());
}

}  // namespace apptest
