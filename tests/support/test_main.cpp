/*
 * Runs every Google Test under a Qt application, one that supports widgets when SSQ_TEST_WIDGETS
 * is defined.
 */
#ifdef SSQ_TEST_WIDGETS
#include <QApplication>
using Application = QApplication;
#else
#include <QCoreApplication>
using Application = QCoreApplication;
#endif
#include <gtest/gtest.h>

int main(int argc, char** argv) {
    // Defaults to offscreen so widgets need no display.
    if (qgetenv("QT_QPA_PLATFORM").isEmpty())
        qputenv("QT_QPA_PLATFORM", "offscreen");
    Application app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
