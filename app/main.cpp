#include "ProgramSettings.h"
#include "manwindow.h"

#include <QApplication>
#include <QSurfaceFormat>
#include <QVTKOpenGLNativeWidget.h>

int main(int argc, char* argv[])
{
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
