// parvane-screenshots: pictures of the main window and every dialog, for the documentation and
// for looking at a layout. A tool, not a test: it asserts nothing about the pictures and is not
// run by CTest. Run it on a real or virtual display with the folder to write to, for example
//
//     PARVANE_SCREENSHOT_DIR=docs/screenshots QT_QPA_PLATFORM=xcb
//         xvfb-run -a -s "-screen 0 1366x768x24" build/default/tools/parvane-screenshots
//
// (one command line). --gtest_filter='PayeeScreenshots.*' takes a part of them.
#include <QApplication>
#include <cstdio>
#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("PARVANE_SCREENSHOT_DIR")) {
        std::fputs("Set PARVANE_SCREENSHOT_DIR to the folder the pictures go to.\n", stderr);
        return 2;
    }
    ::testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
