// -D and -lang: the log file beside the program on its drive, and a language that overrides the stored one.

#include "windowfixture.h"

#include <QApplication>
#include <QPushButton>

using namespace window_test;

// Checks the start options at two levels. One test runs a whole start with -D and -lang and reads
// the results from the window, the application and the settings file. The table tests call the
// static helpers directly: hasOption() and languageOption() search an argument list, and
// languageForOption() turns the code found there into a language.
class TestOptions : public QObject
{
    Q_OBJECT

private slots:
    void logFileAndLanguage()
    {
        // The stored language differs from the requested one, so the checks below can tell which
        // of the two won.
        writeConfig(configFile(), {{QStringLiteral("Language"), QStringLiteral("de_DE")}});
        NeighbourCalls calls;
        // A bare language code: the listed Arabic.
        MainWindow *w = makeWindow(&calls, {QStringLiteral("-D"), QStringLiteral("-lang"), QStringLiteral("ar")});
        brelwick_test::ModalDriver driver;
        driver.answerMessageBox(QMessageBox::Ok);
        // False means the start goes on; the box about logging does not end it.
        QVERIFY(!w->init());
        BRELWICK_VERIFY_DRIVER(driver);
        QCOMPARE(w->logFilePath(), drive() + QStringLiteral("Brelwick.log"));
        QVERIFY(driver.seen().first().text.contains(w->logFilePath()));
        // The box speaks the language asked for.
        QVERIFY2(driver.seen().first().text.startsWith(QString::fromUtf8("تم تمكين التسجيل")),
                 qPrintable(driver.seen().first().text));
        QVERIFY(QFileInfo(w->logFilePath()).size() > 0);

        QCOMPARE(MainWindow::curLanguage, QStringLiteral("ar_AR"));
        // Qt posts language change events to top-level windows, so the button may keep its old
        // text until they are handled.
        QCoreApplication::processEvents();
        QCOMPARE(QApplication::layoutDirection(), Qt::RightToLeft);
        QCOMPARE(w->findChild<QPushButton *>(QStringLiteral("btnLogin"))->text(), QString::fromUtf8("تسجيل الدخول"));
        // The settings are read after the window is gone, so a write made during its destruction
        // would show too.
        delete w;
        // The option is for this run; the stored choice stays.
        QCOMPARE(storedValue(configFile(), QStringLiteral("Language")).toString(), QStringLiteral("de_DE"));
    }

    void optionMatching_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("option");
        QTest::addColumn<bool>("present");
        // The option is asked for in lower case and still matches the upper-case argument.
        QTest::newRow("-D") << QStringList{"p", "-D"} << "-d" << true;
        QTest::newRow("-dD") << QStringList{"p", "-dD"} << "-dd" << true;
        QTest::newRow("-R") << QStringList{"p", "-R"} << "-r" << true;
        // Entry 0 is the program's name and is skipped, so this list holds no options.
        QTest::newRow("program name is no option") << QStringList{"-r"} << "-r" << false;
        // The whole argument must match; a prefix is not enough.
        QTest::newRow("-rr") << QStringList{"p", "-rr"} << "-r" << false;
    }
    void optionMatching()
    {
        QFETCH(QStringList, args);
        QFETCH(QString, option);
        QTEST(MainWindow::hasOption(args, option), "present");
    }

    void languageOption_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("code");
        QTest::newRow("-lang de_DE") << QStringList{"p", "-lang", "de_DE"} << "de_DE";
        // Unlike hasOption() above, this lookup is case-sensitive.
        QTest::newRow("-LANG counts not") << QStringList{"p", "-LANG", "de_DE"} << "";
        QTest::newRow("without a value") << QStringList{"p", "-lang"} << "";
        // With entry 0 skipped, de_DE has no -lang before it and the result is empty.
        QTest::newRow("as the program's name") << QStringList{"-lang", "de_DE"} << "";
        QTest::newRow("first one wins") << QStringList{"p", "-lang", "fr_FR", "-lang", "it_IT"} << "fr_FR";
    }
    void languageOption()
    {
        QFETCH(QStringList, args);
        QTEST(MainWindow::languageOption(args), "code");
    }

    // The language a "-lang" code gives: never one without a translation, which would lay English out right
    // to left or be stored.
    void languageForOption_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("language");
        QTest::newRow("listed") << "de_DE"
                                << "de_DE";
        QTest::newRow("bare Arabic") << "ar"
                                     << "ar_AR";
        QTest::newRow("bare German") << "de"
                                     << "de_DE";
        // Arabic of another country becomes ar_AR, whereas fr_CA below does not become fr_FR but
        // falls back to en_US.
        QTest::newRow("Arabic of a country") << "ar_EG"
                                             << "ar_AR";
        QTest::newRow("translated, not listed") << "nl_NL"
                                                << "nl_NL";
        QTest::newRow("unknown") << "xx"
                                 << "en_US";
        QTest::newRow("unknown country") << "fr_CA"
                                         << "en_US";
    }
    void languageForOption()
    {
        QFETCH(QString, code);
        QTEST(MainWindow::languageForOption(code), "language");
    }
};

BRELWICK_TEST_MAIN(TestOptions)
#include "tst_startup_options.moc"
