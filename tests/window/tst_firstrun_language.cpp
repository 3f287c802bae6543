// A first run in Japanese keeps Japanese as a login does: the next start, without the option, shows the
// login page in Japanese.

#include "windowfixture.h"

#include <QPushButton>
#include <QStackedWidget>
#include <QTranslator>

using namespace window_test;

// Starts the program twice on the same test drive. The first window takes the language as an
// option and goes through welcome, agreement and password creation under a scripted driver; its
// scope ends before the second window is made without the option. The stored setting and then the
// second window's login button are compared with Japanese.
class TestFirstRunLanguage : public QObject
{
    Q_OBJECT

    NeighbourCalls calls;

private slots:
    void keptForTheNextStart()
    {
        shortenTimers();
        QVERIFY(QDir().mkpath(drive()));
        {
            std::unique_ptr<MainWindow> first(makeWindow(&calls, {QStringLiteral("-lang"), QStringLiteral("ja_JP")}));
            brelwick_test::ModalDriver driver;
            passWelcomeAndAgreement(driver);
            driver.expect(QStringLiteral("create password"),
                          brelwick_test::ModalDriver::named(QStringLiteral("DravoCreatePasswordDialog")),
                          createPassword(QStringLiteral("Abcdef1!x"), QStringLiteral("the cat")));
            driver.closeWindow(QStringLiteral("morvane_howto"));
            // init() runs the dialogs itself, so every answer has to be queued with the driver
            // before this call.
            QVERIFY(!first->init());
            BRELWICK_VERIFY_DRIVER(driver);
            QVERIFY(first->loggedIn());
        }
        QCOMPARE(storedValue(configFile(), QStringLiteral("Language")).toString(), QStringLiteral("ja_JP"));

        std::unique_ptr<MainWindow> next(makeWindow(&calls));
        QVERIFY(!next->init());
        QCOMPARE(next->findChild<QStackedWidget *>(QStringLiteral("centralStackedWidget"))->currentIndex(), 0);
        QTranslator japanese;
        QVERIFY(japanese.load(QStringLiteral(":/res/pell-mark_ja_JP.qm")));
        const QString login = japanese.translate("MainWindowClass", "Login");
        // QTranslator gives an empty string for a missing entry, and an entry equal to the English
        // would let the comparison below pass on an untranslated button.
        QVERIFY(!login.isEmpty() && login != QLatin1String("Login"));
        QCOMPARE(next->findChild<QPushButton *>(QStringLiteral("btnLogin"))->text(), login);
    }
};

BRELWICK_TEST_MAIN(TestFirstRunLanguage)
#include "tst_firstrun_language.moc"
