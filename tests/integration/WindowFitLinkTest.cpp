// A program that uses one part of the integration library (here its settings) and shows
// its own windows gets them fitted all the same: its application has the window fit from
// the start, also where the library is a static one and a linker takes only the object
// files something refers to.
#include <IntegrationSettings.h>

#include <gtest/gtest.h>

#include <QApplication>

TEST(WindowFitInstallation, AProgramUsingAnyPartOfTheLibraryHasIt)
{
    readIntegrationSettings();
    int fits = 0;
    for (const QObject* child : QCoreApplication::instance()->children())
        fits += child->inherits("WindowFit") ? 1 : 0;  // by name: the type is not referred to
    EXPECT_EQ(fits, 1);
}
