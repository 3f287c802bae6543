// Interface language: the system-locale table, stored codes outside the list, and switching in the box.

#include "windowfixture.h"

#include <QApplication>
#include <QComboBox>
#include <QFontMetrics>
#include <QLineEdit>
#include <QPushButton>

// Checks which interface language is chosen and what then changes on screen. The locale cases call
// static functions of MainWindow with plain names, while the window cases set the language
// directly or through the combo box and read back the login button, Qt's own texts and the layout
// direction. The current language and the installed translators belong to the whole process, so a
// window case begins in the language the one before left. The last case loads the translation
// files itself, without the window.
class TestLanguage : public QObject
{
    Q_OBJECT

    MainWindow *w = nullptr;
    // Entry 0 is "[Select Language]", so the code at position i of languageListShort is entry i +
    // 1.
    QComboBox *box() { return w->findChild<QComboBox *>(QStringLiteral("cboLanguage")); }
    // Read anew on each call; the button's text shows which translation is in force.
    QString loginText() { return w->findChild<QPushButton *>(QStringLiteral("btnLogin"))->text(); }

private slots:
    void initTestCase() { w = new MainWindow; }
    void cleanupTestCase() { delete w; }

    void systemLocale_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("language");
        QTest::newRow("pt_BR") << "pt_BR"
                               << "pt_PT";
        // No fallback within a language: fr_CA is mapped to nothing else, is not in the list, and
        // so ends as English rather than fr_FR.
        QTest::newRow("fr_CA not listed") << "fr_CA"
                                          << "en_US";
        QTest::newRow("fr_FR") << "fr_FR"
                               << "fr_FR";
        QTest::newRow("Turkish is listed as tk_TK") << "tr_TR"
                                                    << "en_US";
        QTest::newRow("ar_EG") << "ar_EG"
                               << "ar_AR";
        QTest::newRow("ar alone") << "ar"
                                  << "ar_AR";
        // Mapped to sv_SE first, which the list does not hold, hence English.
        QTest::newRow("se_SE has a file, not a list entry") << "se_SE"
                                                            << "en_US";
        QTest::newRow("zh_SG") << "zh_SG"
                               << "zh_CN";
        // Hong Kong and Macau go to zh_TW, whereas Singapore above goes to zh_CN.
        QTest::newRow("zh_HK") << "zh_HK"
                               << "zh_TW";
        QTest::newRow("zh_MO") << "zh_MO"
                               << "zh_TW";
        QTest::newRow("ko_KO") << "ko_KO"
                               << "ko_KR";
        QTest::newRow("case matters") << "PT_BR"
                                      << "en_US";
        // selectLanguageReturnsToDetection relies on this result.
        QTest::newRow("C") << "C"
                           << "en_US";
    }
    void systemLocale()
    {
        QFETCH(QString, locale);
        // QTEST compares with the current row's "language" column, so that one needs no QFETCH.
        QTEST(MainWindow::languageForLocale(locale), "language");
    }

    // In the table above se_SE and fr_CA both end as en_US. This looks at the first step alone,
    // where one is changed and the other passes through.
    void mappingBeforeTheListCheck()
    {
        QCOMPARE(MainWindow::mapSystemLocale(QStringLiteral("se_SE")), QStringLiteral("sv_SE"));
        QCOMPARE(MainWindow::mapSystemLocale(QStringLiteral("fr_CA")), QStringLiteral("fr_CA"));
    }

    // A stored code that has a file but no list entry is installed while the box shows no language.
    void storedCodeOutsideTheList()
    {
        // Set directly, past the box, as the box has no entry for this code.
        MainWindow::curLanguage = QStringLiteral("nl_NL");
        w->setLanguage();
        QCOMPARE(loginText(), QStringLiteral("Aanmelden"));
        // indexOf() gives -1 for a code outside the list, and 1 + -1 is 0, the entry that names no
        // language.
        QCOMPARE(box()->currentIndex(), 0);
        QCOMPARE(QApplication::layoutDirection(), Qt::LeftToRight);
    }

    // setCurrentIndex() signals only a real change, and the window reacts before it returns. Each
    // choice here differs from the one before, so the checks can follow at once.
    void choosingInTheBox()
    {
        box()->setCurrentIndex(1 + languageListShort.indexOf(QStringLiteral("de_DE")));
        QCOMPARE(MainWindow::curLanguage, QStringLiteral("de_DE"));
        QCOMPARE(loginText(), QStringLiteral("Anmelden"));
        // Qt's own buttons follow.
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Abbrechen"));

        box()->setCurrentIndex(1 + languageListShort.indexOf(QStringLiteral("ar_AR")));
        QCOMPARE(MainWindow::curLanguage, QStringLiteral("ar_AR"));
        QCOMPARE(loginText(), QString::fromUtf8("تسجيل الدخول"));
        QCOMPARE(QApplication::layoutDirection(), Qt::RightToLeft);
        // Qt decides the direction again from the translators once their change is delivered; the
        // Arabic file has to say right-to-left too.
        QCoreApplication::processEvents();
        QCOMPARE(QApplication::layoutDirection(), Qt::RightToLeft);

        // English takes the translation away at once.
        box()->setCurrentIndex(1 + languageListShort.indexOf(QStringLiteral("en_US")));
        QCOMPARE(MainWindow::curLanguage, QStringLiteral("en_US"));
        QCOMPARE(loginText(), QStringLiteral("Login"));
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Cancel"));
    }

    // The search box keeps the room around its placeholder that it has in English where the language's
    // script comes from a taller fallback font.
    void searchBoxFitsThePlaceholder()
    {
        auto *search = w->findChild<QLineEdit *>(QStringLiteral("qSearchLed"));
        QVERIFY(search);
        // Measured anew on each call, since font, placeholder and box height may all change with
        // the language. If a box of 30 pixels holds English text 18 high, the room is 12, and a
        // script 24 high needs a box of at least 36.
        const auto room = [search] {
            return search->height() - QFontMetrics(search->font()).boundingRect(search->placeholderText()).height();
        };
        box()->setCurrentIndex(1 + languageListShort.indexOf(QStringLiteral("en_US")));
        const int english = room();
        for (const char *code : {"ja_JP", "ko_KR", "zh_CN", "zh_TW", "ar_AR"})
        {
            box()->setCurrentIndex(1 + languageListShort.indexOf(QString::fromLatin1(code)));
            // Without this a translation that failed to load would pass, as the English text has
            // the English room.
            QVERIFY2(search->placeholderText() != QLatin1String("Search..."), code);
            QVERIFY2(room() >= english, code);
        }
        box()->setCurrentIndex(1 + languageListShort.indexOf(QStringLiteral("en_US")));
        // Equal, not just enough: the box has to shrink back after the taller scripts.
        QCOMPARE(room(), english);
    }

    // "[Select Language]" goes back to the system's language (C here, so English).
    void selectLanguageReturnsToDetection()
    {
        // Leaves English first, so that the return to it can be seen.
        box()->setCurrentIndex(1 + languageListShort.indexOf(QStringLiteral("fr_FR")));
        QCOMPARE(loginText(), QStringLiteral("Connexion"));
        box()->setCurrentIndex(0);
        QCOMPARE(MainWindow::curLanguage, QStringLiteral("en_US"));
        QCOMPARE(loginText(), QStringLiteral("Login"));
        // The box does not stay on entry 0 but moves on to the language that was detected.
        QCOMPARE(box()->currentIndex(), 1 + languageListShort.indexOf(QStringLiteral("en_US")));
    }

    // Every compiled-in translation installs (an empty one would not).
    void everyTranslationInstalls_data()
    {
        QTest::addColumn<QString>("code");
        // Includes nl_NL and sv_SE, which have a file but no list entry. en_US is absent because
        // English is shown by taking the translation away.
        for (const char *code : {"ar_AR", "de_DE", "es_ES", "fr_FR", "it_IT", "ja_JP", "ko_KR", "nl_NL", "pt_PT",
                                 "sv_SE", "tk_TK", "zh_CN", "zh_TW"})
            QTest::newRow(code) << QString::fromLatin1(code);
    }
    void everyTranslationInstalls()
    {
        QFETCH(QString, code);
        QTranslator translator;
        QVERIFY(translator.load(QStringLiteral(":/res/pell-mark_") + code + QStringLiteral(".qm")));
        QVERIFY(QCoreApplication::installTranslator(&translator));
        // Asks this translator and not the application, so a language installed by the window
        // plays no part.
        QVERIFY(translator.translate("MainWindowClass", "Login") != QLatin1String("Login"));
        // Installing does not hand over ownership; the translator is taken out before this local
        // goes and the next row starts.
        QCoreApplication::removeTranslator(&translator);
    }
};

BRELWICK_TEST_MAIN(TestLanguage)
#include "tst_language.moc"
