// Test main for the program's window tests: a QApplication for the widgets, on the
// offscreen platform unless the test needs a display and one is there.
#include "AppTestSupport.h"

#include <QApplication>
#include <QSurfaceFormat>
#include <QVTKOpenGLNativeWidget.h>

#include <gtest/gtest.h>

#include <cstdlib>

int main(int argc, char* argv[])
{
    ::testing::InitGoogleTest(&argc, argv);
    const char* display = std::getenv("DISPLAY");
    const bool haveDisplay = display && *display;
#ifdef CW_TEST_RENDERS
    if (!haveDisplay)
        qputenv("QT_QPA_PLATFORM", "offscreen");
    apptest::setDisplayAvailable(haveDisplay);
#else
    (void)haveDisplay;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
#endif
    QSurfaceFormat::setDefaultFormat(QVTKOpenGLNativeWidget::defaultFormat());
    QApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
