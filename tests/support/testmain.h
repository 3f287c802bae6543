#pragma once

#include <QApplication>
#include <QString>
#include <QtTest>

// Every test program waits through these.
#include "testwaits.h"

namespace brelwick_test
{
// Gives the process a private HOME, XDG folders (0700), UTC, a C.UTF-8 locale and a simulated drive, before
// any application object or singleton exists. Returns the private root folder.
QString prepareEnvironment(const char *programName);
// The private root folder of this test process (removed at exit).
QString testRoot();
// The folder of the simulated drive (BRELWICK_DRIVE).
QString simulatedDrive();
// The test program's result, made a failure when any of its threads asked for a vault's lock while holding
// that vault's save mutex (the order that can deadlock with a save), even where no test saw it hang.
int withLockOrderChecked(int result);
} // namespace brelwick_test

// Use in place of QTEST_MAIN in every test program.
#define BRELWICK_TEST_MAIN(TestObject)                                                                                 \
    int main(int argc, char **argv)                                                                                    \
    {                                                                                                                  \
        brelwick_test::prepareEnvironment(argv[0]);                                                                    \
        Q_INIT_RESOURCE(dialogs);                                                                                      \
        Q_INIT_RESOURCE(utils);                                                                                        \
        Q_INIT_RESOURCE(views);                                                                                        \
        Q_INIT_RESOURCE(window);                                                                                       \
        Q_INIT_RESOURCE(translations);                                                                                 \
        QApplication app(argc, argv);                                                                                  \
        QApplication::setOrganizationName(QStringLiteral("Korrivan"));                                                 \
        QApplication::setApplicationName(QStringLiteral("Brelwick"));                                                  \
        app.setAttribute(Qt::AA_Use96Dpi, true);                                                                       \
        TestObject tc;                                                                                                 \
        QTEST_SET_MAIN_SOURCE_PATH                                                                                     \
        return brelwick_test::withLockOrderChecked(QTest::qExec(&tc, argc, argv));                                     \
    }
