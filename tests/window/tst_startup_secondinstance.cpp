// A second start while another instance holds the lock, even one that has run for a long time; a lock
// left by another computer, which the user may take over; a lock that can never be taken.

#include "windowfixture.h"

#include <QAbstractButton>
#include <QLockFile>
#include <QScopeGuard>

#include <utime.h>

using namespace window_test;

namespace
{
// Puts an obstacle at the lock's path in three ways: a QLockFile held by the test, a lock file
// written by hand with a foreign host name, and a folder. Each test prepares it before
// makeWindow(), queues one answer in the ModalDriver, and keeps the result of init() in
// startAborted before deleting the window. pressButtonText() builds the answer for a box whose
// buttons are told apart by their text, returning an empty string on success and a reason
// otherwise.
brelwick_test::ModalDriver::Action pressButtonText(const QString &text)
{
    // The text is captured by value because the action runs later, inside init(), when the
    // caller's string may be gone.
    return [text](QWidget *w) -> QString {
        auto *box = qobject_cast<QMessageBox *>(w);
        // A widget that is not a message box yields an empty list and so ends in the "no button"
        // reason.
        for (QAbstractButton *b : box ? box->buttons() : QList<QAbstractButton *>())
            if (b->text() == text)
            {
                b->click();
                return QString();
            }
        return QStringLiteral("no button ") + text;
    };
}

QString lockPath()
{
    return settingsFolder() + QStringLiteral("/lock");
}
} // namespace

class TestSecondInstance : public QObject
{
    Q_OBJECT

private slots:
    void refused()
    {
        // With a settings file present the first-run dialog stays away, and en_US fixes the texts
        // compared below.
        writeConfig(configFile(), {{QStringLiteral("Language"), QStringLiteral("en_US")}});
        const QByteArray before = brelwick_test::readWholeFile(configFile());
        QLockFile other(settingsFolder() + QStringLiteral("/lock"));
        QVERIFY(other.tryLock(0));
        // The first instance started an hour ago: its lock is old but its process is alive.
        const QByteArray lockName = QFile::encodeName(settingsFolder() + QStringLiteral("/lock"));
        // An hour is far beyond QLockFile's default stale time of 30 seconds, so by age alone the
        // lock could be taken. The time is set after tryLock(), which creates the file with a
        // fresh one.
        struct utimbuf old = {::time(nullptr) - 3600, ::time(nullptr) - 3600};
        QCOMPARE(::utime(lockName.constData(), &old), 0);

        NeighbourCalls calls;
        MainWindow *w = makeWindow(&calls);
        brelwick_test::ModalDriver driver;
        driver.expect(QStringLiteral("already running"), brelwick_test::ModalDriver::messageBox(), pressFirstButton());
        w->startAborted = w->init();
        QVERIFY(w->startAborted);
        BRELWICK_VERIFY_DRIVER(driver);
        QVERIFY(driver.seen().first().text.contains(QStringLiteral("Brelwick is already running.")));
        QCOMPARE(driver.seen().first().icon, int(QMessageBox::Warning));
        // The refusal comes before any update check is made.
        QCOMPARE(calls.updateChecks, 0);
        delete w;

        QVERIFY(other.isLocked());
        QVERIFY(QFileInfo::exists(settingsFolder() + QStringLiteral("/lock")));
        QCOMPARE(brelwick_test::readWholeFile(configFile()), before);
    }

    // A crash on another computer left its lock: the start asks, naming the computer and the lock's time,
    // and takes the lock over only when told to.
    void lockOfAnotherHost_data()
    {
        QTest::addColumn<bool>("takeOver");
        QTest::newRow("taken over") << true;
        QTest::newRow("declined") << false;
    }
    void lockOfAnotherHost()
    {
        QFETCH(bool, takeOver);
        // Runs even when a failed check returns early, so the next row does not find this row's
        // lock.
        const auto cleanUp = qScopeGuard([] { QFile::remove(lockPath()); });
        writeConfig(configFile(), {{QStringLiteral("Language"), QStringLiteral("en_US")}});
        // QLockFile's own layout, one value per line: process id, application name, host name.
        const QByteArray foreign = "4242\nbrelwick\nthe-laptop-upstairs\n";
        QVERIFY(brelwick_test::writeWholeFile(lockPath(), foreign));
        const QByteArray lockName = QFile::encodeName(lockPath());
        struct utimbuf old = {::time(nullptr) - 86400, ::time(nullptr) - 86400};
        QCOMPARE(::utime(lockName.constData(), &old), 0);
        // Read back after utime() and formatted as the message must show it, a day (86400 seconds)
        // in the past.
        const QString placed = QLocale().toString(QFileInfo(lockPath()).lastModified(), QLocale::ShortFormat);

        NeighbourCalls calls;
        MainWindow *w = makeWindow(&calls);
        brelwick_test::ModalDriver driver;
        driver.expect(QStringLiteral("take over?"), brelwick_test::ModalDriver::messageBox(),
                      pressButtonText(takeOver ? QStringLiteral("Take over") : QStringLiteral("Cancel")));
        w->startAborted = w->init();
        BRELWICK_VERIFY_DRIVER(driver);
        const QString asked = driver.seen().first().text;
        QVERIFY2(asked.contains(QStringLiteral("\"the-laptop-upstairs\"")), qPrintable(asked));
        QVERIFY2(asked.contains(placed), qPrintable(asked));
        QVERIFY(!asked.contains(QStringLiteral("already running")));
        // Declining ends the start, taking over lets it continue.
        QCOMPARE(w->startAborted, !takeOver);
        // A lock taken over starts with this process's id instead of 4242. It is read while the
        // window still exists, since a released lock file would be gone.
        if (takeOver)
            QCOMPARE(brelwick_test::readWholeFile(lockPath()).split('\n').first(),
                     QByteArray::number(QCoreApplication::applicationPid()));
        else
            QCOMPARE(brelwick_test::readWholeFile(lockPath()), foreign);
        delete w;
    }

    // A folder in the lock's place never passes for a running instance, and nothing is taken.
    void unusableLock()
    {
        // The obstacle is a folder, so it needs rmdir(), which succeeds only while the folder is
        // empty.
        const auto cleanUp = qScopeGuard([] { QDir().rmdir(lockPath()); });
        writeConfig(configFile(), {{QStringLiteral("Language"), QStringLiteral("en_US")}});
        QVERIFY(QDir().mkpath(lockPath()));
        NeighbourCalls calls;
        MainWindow *w = makeWindow(&calls);
        brelwick_test::ModalDriver driver;
        driver.expect(QStringLiteral("lock unusable"), brelwick_test::ModalDriver::messageBox(), pressFirstButton());
        w->startAborted = w->init();
        QVERIFY(w->startAborted);
        BRELWICK_VERIFY_DRIVER(driver);
        const QString text = driver.seen().first().text;
        QVERIFY2(text.contains(QStringLiteral("is not a readable file")), qPrintable(text));
        QVERIFY2(text.contains(lockPath()), qPrintable(text));
        QVERIFY(!text.contains(QStringLiteral("already running")));
        QCOMPARE(driver.seen().first().icon, int(QMessageBox::Critical));
        delete w;
        // The folder must survive the failed start and the window's destruction.
        QVERIFY(QFileInfo(lockPath()).isDir());
    }
};

BRELWICK_TEST_MAIN(TestSecondInstance)
#include "tst_startup_secondinstance.moc"
