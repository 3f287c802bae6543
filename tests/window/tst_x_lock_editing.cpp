// A vault file edited in its own program across the idle lock, on a real X display after a real login: the
// user typing in another program's window (and moving the pointer there) while that program saves the working
// copy keeps the window unlocked past the idle time; once the whole desktop is idle the lock comes, with the
// last save in the vault and no file left in the working folder. A save the program makes after the lock is
// sealed and wiped at once, and the next login puts it into the vault and names the file. The other window is
// interop_peer's; the keyboard and pointer are xdotool's, as a user's hands would be.

#include "editfixture.h"

#include "core/zeltimeouts.h"

#include <QCheckBox>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QSignalSpy>

using namespace window_test;
using namespace edit_test;

namespace
{
const QString kPassword = QStringLiteral("Edit-lock4");
const QString kVault = QStringLiteral("USB Flash Drive");

// The user at the other program: focuses its window, then, `count` times, the program saves the copy with one
// more line and the user moves the pointer and types there, pausing `pause` seconds between rounds.
const char kUserAtOtherProgram[] = "copy=$1; window=$2; count=$3; pause=$4\n"
                                   "xdotool windowfocus --sync \"$window\" || exit 3\n"
                                   "i=1\n"
                                   "while [ $i -le $count ]; do\n"
                                   "    printf 'line %s\\n' $i >> \"$copy\" || exit 4\n"
                                   "    xdotool mousemove --sync $((20 + i * 7)) $((280 + i * 3)) || exit 5\n"
                                   "    xdotool type --delay 20 \"typed $i \" || exit 6\n"
                                   "    sleep \"$pause\"\n"
                                   "    i=$((i + 1))\n"
                                   "done\n";

bool startPeer(QProcess &peer, const QStringList &args)
{
    peer.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    peer.start(QStringLiteral(BRELWICK_INTEROP_PEER), args);
    if (!peer.waitForStarted(brelwick_test::scaledMs(5000)))
        return false;
    QByteArray said;
    return brelwick_test::waitUntil(
               [&] {
                   said += peer.readAllStandardOutput();
                   return said.contains("ready") || peer.state() != QProcess::Running;
               },
               15000) &&
           said.contains("ready");
}

QString otherWindow()
{
    QProcess search;
    search.start(QStringLiteral("xdotool"),
                 {QStringLiteral("search"), QStringLiteral("--sync"), QStringLiteral("--onlyvisible"),
                  QStringLiteral("--name"), QStringLiteral("interop drop target")});
    if (!search.waitForFinished(brelwick_test::scaledMs(15000)))
        return QString();
    return QString::fromUtf8(search.readAllStandardOutput()).split(QLatin1Char('\n')).value(0).trimmed();
}
} // namespace

class TestXLockEditing : public QObject
{
    Q_OBJECT

    NeighbourCalls calls;
    MainWindow *w = nullptr;
    QProcess other;
    QString window;
    int minuteMs = 0;
    QString copy;
    ZELKey key;
    QByteArray last;

    static QStringList filesBelow(const QString &folder)
    {
        QStringList files;
        for (const QString &entry : listTree(folder))
            if (!QFileInfo(folder + QLatin1Char('/') + entry).isDir())
                files << entry;
        return files;
    }

    ZELVault *vault() const { return ZELFileSystem::getInstance()->getVaultByName(kVault); }

    // Runs the user's rounds at the other program; false (with the reason logged) when they failed.
    bool typeElsewhere(const QString &copy, int rounds)
    {
        QProcess user;
        user.setProcessChannelMode(QProcess::ForwardedChannels);
        const QString pause = QString::number(minuteMs / 4000.0, 'f', 2);
        user.start(QStringLiteral("sh"), {QStringLiteral("-c"), QString::fromLatin1(kUserAtOtherProgram),
                                          QStringLiteral("sh"), copy, window, QString::number(rounds), pause});
        if (!user.waitForStarted(brelwick_test::scaledMs(5000)))
            return false;
        brelwick_test::waitUntil([&] { return user.state() == QProcess::NotRunning; }, rounds * minuteMs + 60000);
        if (user.state() != QProcess::NotRunning || user.exitCode() != 0)
        {
            qWarning("the user's rounds ended with %d", user.exitCode());
            return false;
        }
        return true;
    }

private slots:
    void initTestCase()
    {
        const QString why = whyNoPointer(QStringLiteral("editing across the idle lock"));
        if (!why.isEmpty())
            QSKIP(qPrintable(why));
        shortenTimers();
        ZELFileWatcher::setSettleMs(100);
        SharedFileWatcher::setPollInterval(100);
        minuteMs = brelwick_test::scaledMs(1500);
        ZELTimeouts::setIdleMinuteMs(minuteMs);
        installFakeTools();
        buildDriveVault(kPassword, true);
        writeConfig(configFile(), {});
        {
            ZELSettings store;
            store.setFileName(configFile());
            store.read();
            store.setValue(QStringLiteral("MinuteOfTimeOut"), 1);
            QCOMPARE(store.write(), 0);
        }
        w = makeWindow(&calls);
        QVERIFY(!w->init());
        w->show();
        brelwick_test::ModalDriver driver;
        driver.expect(QStringLiteral("how-to"), brelwick_test::ModalDriver::named(QStringLiteral("morvane_howto")),
                      [](QWidget *page) -> QString {
                          auto *box = page->findChild<QCheckBox *>(QStringLiteral("checkBox"));
                          auto *next = page->findChild<QPushButton *>(QStringLiteral("btnNext"));
                          if (!box || !next)
                              return QStringLiteral("no box or Next");
                          box->setChecked(true);
                          next->click();
                          return QString();
                      });
        submitPassword(w, kPassword);
        BRELWICK_VERIFY_DRIVER(driver);
        QVERIFY(w->loggedIn());
        // Another program's window, below the main window's corner.
        QVERIFY(startPeer(other, {QStringLiteral("drop"), brelwick_test::testRoot() + QStringLiteral("/drop.report"),
                                  QStringLiteral("0"), QStringLiteral("250")}));
        window = otherWindow();
        QVERIFY2(!window.isEmpty(), "no window of the other program");
    }

    // Three idle times of typing in the other program, which saves the copy in every round: no lock; then the
    // desktop is idle and the lock comes, the last save in the vault, the working folder empty.
    void typingElsewhereHoldsTheLock()
    {
        ZELVault *home = vault();
        QVERIFY(home && home->isLoaded());
        ZELFile *notes = addFile(home, QStringLiteral("notes.txt"), "first words\n");
        QCOMPARE(home->save(), 0);
        key = home->vaultKey();
        show(w, home);
        w->on_treeView_doubleClicked(indexOf(notes));
        copy = generateTempFilePath(MainWindow::tempPath, notes);
        QVERIFY(w->workingCopies()->isBeingWatched(copy));

        QSignalSpy locked(w, &MainWindow::appLocked);
        const int rounds = 12;
        QVERIFY(typeElsewhere(copy, rounds));
        QCOMPARE(locked.count(), 0);
        QVERIFY(!w->isLocked());
        last = readWholeFile(copy);
        QVERIFY2(last.endsWith("line 12\n"), last.constData());

        // Idle now: the lock comes within about one idle time.
        BRELWICK_TRY_VERIFY_WITH_TIMEOUT(w->isLocked(), 3 * 1500 + 2000);
        QCOMPARE(freshRead(home->getFullPhysicalVaultPath(), key, QStringLiteral("notes.txt")), last);
        QCOMPARE(filesBelow(MainWindow::tempPath), QStringList());
        // Only the folders that lead to the copy stay, so that its program can still save.
        for (const QString &folder : listTree(MainWindow::tempPath))
            QVERIFY2(copy.startsWith(MainWindow::tempPath + QLatin1Char('/') + folder + QLatin1Char('/')),
                     qPrintable(folder));
        // The login page says that files were open, and names none.
        auto *notice = w->findChild<QLabel *>(QStringLiteral("lblLeftOpenNotice"));
        QVERIFY(notice && notice->isVisible());
        QVERIFY(!notice->text().contains(QStringLiteral("notes")));
    }

    // The program saves again while locked, with an editor's side file beside: both go as they settle, nothing
    // of the text stays in the working folder, the vault is unchanged until the login, which takes the save and
    // names the file.
    void saveWhileLockedTakenAtLogin()
    {
        QVERIFY(w->isLocked());
        const QString side = QFileInfo(copy).absolutePath() + QStringLiteral("/.notes.txt.swp");
        QVERIFY(writeWholeFile(side, "the editor's swap file"));
        QVERIFY(writeWholeFile(copy, last + "saved after the lock\n"));
        BRELWICK_TRY_VERIFY(filesBelow(MainWindow::tempPath).isEmpty());
        const QString vaultFolder = ZELFileSystem::getInstance()->getVaultByName(kVault)->getFullPhysicalVaultPath();
        QCOMPARE(freshRead(vaultFolder, key, QStringLiteral("notes.txt")), last);
        // Saved once more: the last save is the one taken.
        QVERIFY(writeWholeFile(copy, last + "saved again after the lock\n"));
        BRELWICK_TRY_VERIFY(filesBelow(MainWindow::tempPath).isEmpty());

        brelwick_test::ModalDriver driver;
        driver.answerMessageBox(QMessageBox::Ok);
        submitPassword(w, kPassword);
        BRELWICK_VERIFY_DRIVER(driver);
        QVERIFY(w->loggedIn());
        QCOMPARE(driver.seen().size(), 1);
        QCOMPARE(driver.seen().at(0).text.count(QStringLiteral("USB Flash Drive/notes.txt")), 2);
        QVERIFY(!w->findChild<QLabel *>(QStringLiteral("lblLeftOpenNotice"))->isVisible());
        BRELWICK_TRY_COMPARE(freshRead(vaultFolder, key, QStringLiteral("notes.txt")),
                             last + "saved again after the lock\n");
        // The copy is an opened file again: its next save goes in too.
        QVERIFY(w->workingCopies()->isBeingWatched(copy));
        QVERIFY(writeWholeFile(copy, QByteArray("saved after the login\n")));
        BRELWICK_TRY_COMPARE(freshRead(vaultFolder, key, QStringLiteral("notes.txt")),
                             QByteArray("saved after the login\n"));
    }

    void cleanupTestCase()
    {
        if (other.state() != QProcess::NotRunning)
        {
            other.kill();
            other.waitForFinished(brelwick_test::scaledMs(5000));
        }
        delete w;
    }
};

BRELWICK_TEST_MAIN(TestXLockEditing)
#include "tst_x_lock_editing.moc"
