#pragma once

#include <QApplication>
#include <QTemporaryDir>
#include <QTest>

namespace TestSupport {

// Gives the test process its own empty HOME and XDG_CONFIG_HOME, so that the
// native settings store (Tovrane/Norvak) and the default database location
// are private to the test. Must run before the application object exists.
void isolateEnvironment(QTemporaryDir& home);

} // namespace TestSupport

// The entry of every Qt Test executable of this project: an isolated home,
// the offscreen platform and a widget application.
#define NORVAK_TEST_MAIN(TestClass)                                                                \
    int main(int argc, char* argv[])                                                               \
    {                                                                                              \
        QTemporaryDir home;                                                                        \
        TestSupport::isolateEnvironment(home);                                                     \
        QApplication app(argc, argv);                                                              \
        app.setAttribute(Qt::AA_Use96Dpi, true);                                                   \
        TestClass test;                                                                            \
        QTEST_SET_MAIN_SOURCE_PATH                                                                 \
        return QTest::qExec(&test, argc, argv);                                                    \
    }
