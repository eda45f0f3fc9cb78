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
    // Windows are drawn off screen unless the caller asks for a display (the test list is
    // also read at build time, where there is none).
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    TestApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
