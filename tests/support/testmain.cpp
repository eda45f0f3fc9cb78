#include <QtGlobal>
#include <gtest/gtest.h>

#if __has_include(<QApplication>) && defined(PARVANE_GUI_TESTS)
#include <QApplication>
using TestApplication = QApplication;
#else
#include <QCoreApplication>
using TestApplication = QCoreApplication;
#endif

// Every test program gets an application object, as the program's own code expects one.
int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
#if defined(PARVANE_GUI_TESTS)
    // Windows are drawn offscreen unless a display is asked for by name: the build lists the
    // tests by running this program, where there may be no display at all.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
#endif
    TestApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
