#include "ProgramSettings.h"
#include "manwindow.h"

#include <QApplication>
#include <QSurfaceFormat>
#include <QVTKOpenGLNativeWidget.h>

#include <csignal>

int main(int argc, char* argv[])
{
    // A write beyond a file-size limit then fails like one on a full disk, and the recorders
    // and result files report it and keep what they hold, instead of the program ending.
    std::signal(SIGXFSZ, SIG_IGN);
    // The 3D view needs its OpenGL format before the application creates any context.
    QSurfaceFormat::setDefaultFormat(QVTKOpenGLNativeWidget::defaultFormat());
    QApplication app(argc, argv);
    readProgramSettings(programConfigPath());
    int exitCode = 0;
    {
        manwindow window;
        window.show();
        exitCode = app.exec();
    }
    return exitCode;
}
