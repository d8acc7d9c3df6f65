#include "AppTestSupport.h"

#include <QFile>
#include <QTextStream>

namespace apptest {

namespace {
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

bool waitFor(const std::function<bool()>& condition, int limitMs)
{
    QElapsedTimer timer;
    timer.start();
    while (!condition()) {
        if (timer.elapsed() > limitMs)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::msleep(2);
    }
    return true;
}

BoxRecorder::BoxRecorder()
{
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
    buildSwitches() = shippedBuildSwitches();
    setProgramConfigPath(configPath());
    writeConfig(configText);
}

ProgramFolder::~ProgramFolder()
{
    buildSwitches() = m_SavedSwitches;
    setProgramConfigPath(QString());
    g_LidarTypeName.clear();
}

QString ProgramFolder::configPath() const
{
    return m_Dir.filePath(QStringLiteral("config.ini"));
}

void ProgramFolder::writeConfig(const QString& configText)
{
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
    readProgramSettings(configPath());
}

}  // namespace apptest
