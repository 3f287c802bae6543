/*
 * Exercises the sync progress dialog from outside: it hands over deletion lists or finished runs,
 * then compares the log, title, label, progress bar and what is left in the vault and on the disk.
 * The questions and message boxes block the call that opens them, so each test registers its
 * answers with a ModalDriver before making that call and verifies the driver afterwards. Some
 * tests call the dialog's slots directly, while others connect a real ZELSync, on the test's own
 * thread or on a second one. Every test builds its own dialog, so no state passes between them.
 */
#include "testmain.h"

#include "modaldriver.h"
#include "syncfixture.h"

#include "dialogs/zelsyncprogressdialog.h"

#include <QCheckBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>

#include <future>

using brelwick_test::ModalDriver;
using namespace sync_test;

namespace
{
const QString kQuestion = QStringLiteral("syncDeleteQuestion");

// Builds an action that ticks the remember box and then presses the named button. It returns an
// empty string once it has clicked, or a message when a widget is missing. The name is captured by
// value because the action runs later, when the question is open and the caller's string may be
// gone.
ModalDriver::Action tickAndPress(const QString &button)
{
    return [button](QWidget *w) -> QString {
        auto *check = w->findChild<QCheckBox *>(QStringLiteral("chkRemember"));
        auto *b = w->findChild<QPushButton *>(button);
        if (!check || !b)
            return QStringLiteral("no check box or button");
        // The tick has to come before the click, since the click answers the question and the box
        // must already be set by then.
        check->setChecked(true);
        b->click();
        return QString();
    };
}

// Finds the log by the widget's object name, so the name in the dialog's form and the one here
// must stay equal. Lines come back separated by "\n", which the exact comparisons below rely on.
QString logOf(ZELSyncProgressDialog &d)
{
    return d.findChild<QPlainTextEdit *>(QStringLiteral("plainTextEdit"))->toPlainText();
}

QString labelOf(ZELSyncProgressDialog &d)
{
    return d.findChild<QLabel *>(QStringLiteral("label"))->text();
}
} // namespace

// Each private slot is run as a test by QtTest. Q_OBJECT in a .cpp file is also why the generated
// .moc is included at the very end.
class TestSyncDialog : public QObject
{
    Q_OBJECT

    void wire(ZELSyncProgressDialog &d, SyncFixture &f)
    {
        // Progress lines come from the vault, not from ZELSync, so this connection is needed even
        // in tests that start no run. Without it the log would miss what the vault reports.
        connect(f.vault.get(), &ZELVault::itemSyncProgress, &d, &ZELSyncProgressDialog::addSyncProgress);
    }

private slots:
    // Five items need only three answers: one remembered "delete" covers /a.txt, /b.txt and
    // /c.txt, then the disk list starts afresh and asks about x.txt and y.txt separately.
    void rememberedChoiceCoversOnlyTheRestOfItsList()
    {
        SyncFixture f;
        for (const char *description : {"a.txt=A@10", "b.txt=B@10", "c.txt=C@10"})
            f.vaultItem(QString::fromLatin1(description));
        f.diskItem(QStringLiteral("x.txt=X@10"));
        f.diskItem(QStringLiteral("y.txt=Y@10"));
        ZELSyncProgressDialog d(nullptr, 1);
        wire(d, f);
        QSignalSpy done(f.vault.get(), &ZELVault::syncDone);

        ModalDriver driver;
        // The expectations are listed in the order the questions appear: first the vault's, then
        // one for each disk file.
        driver.expect(QStringLiteral("remember delete"), ModalDriver::named(kQuestion),
                      tickAndPress(QStringLiteral("btnDelete")));
        driver.pressButton(QStringLiteral("btnDontDelete"), kQuestion);
        driver.pressButton(QStringLiteral("btnDelete"), kQuestion);
        d.syncRemoveItem(f.vault.get(), 100, {"/a.txt", "/b.txt", "/c.txt"},
                         {f.disk() + QStringLiteral("/x.txt"), f.disk() + QStringLiteral("/y.txt")});
        BRELWICK_VERIFY_DRIVER(driver);
        // A count of 3 proves both halves of the rule: 5 would mean the tick was ignored, 1 that
        // it leaked from the vault list into the disk list.
        QCOMPARE(driver.seen().size(), 3);
        QVERIFY(driver.seen().at(0).text.contains(QStringLiteral("/a.txt")));
        QCOMPARE(f.vaultListing(), QStringList());
        QCOMPARE(f.diskListing(), QStringList{QStringLiteral("x.txt=X")});
        QCOMPARE(d.findChild<QProgressBar *>(QStringLiteral("progressBar"))->value(), 100);
        // The vault signals the end once for the whole hand-over, not once per item or per list.
        QCOMPARE(done.count(), 1);
        const QString log = logOf(d);
        QVERIFY(log.contains(QStringLiteral("Delete from vault /c.txt")));
        QVERIFY(log.contains(QStringLiteral("Don't delete from disk ") + f.disk() + QStringLiteral("/x.txt")));
        QVERIFY(log.endsWith(QStringLiteral("Done\n")));
    }

    // A folder goes only once it is empty: a file the user kept keeps its folder, on both sides.
    void keptContentsKeepTheirFolder()
    {
        SyncFixture f;
        f.vaultItem(QStringLiteral("F/kept.txt=K@10"));
        f.vaultItem(QStringLiteral("E/"));
        f.diskItem(QStringLiteral("D/kept.txt=K@10"));
        const QString dir = f.disk() + QStringLiteral("/D");
        ZELSyncProgressDialog d(nullptr, 1);
        wire(d, f);
        ModalDriver driver;
        // The five answers follow the lists: keep F/kept.txt, delete F, delete E, keep D/kept.txt,
        // delete D. F and D are confirmed but stay because they still hold a file; E is empty and
        // goes.
        driver.pressButton(QStringLiteral("btnDontDelete"), kQuestion);
        driver.pressButton(QStringLiteral("btnDelete"), kQuestion);
        driver.pressButton(QStringLiteral("btnDelete"), kQuestion);
        driver.pressButton(QStringLiteral("btnDontDelete"), kQuestion);
        driver.pressButton(QStringLiteral("btnDelete"), kQuestion);
        // The contents stand before their folder in both lists, so whether the folder is empty is
        // settled by the time its turn comes.
        d.syncRemoveItem(f.vault.get(), 0, {"/F/kept.txt", "/F", "/E"}, {dir + QStringLiteral("/kept.txt"), dir});
        BRELWICK_VERIFY_DRIVER(driver);
        QCOMPARE(f.vaultListing(), (QStringList{"F/", "F/kept.txt=K"}));
        QCOMPARE(f.diskListing(), (QStringList{"D/", "D/kept.txt=K"}));
        QVERIFY(logOf(d).contains(QStringLiteral("Don't delete from vault /F (not empty)")));
        QVERIFY(logOf(d).contains(QStringLiteral("Don't delete from disk %1 (not empty)").arg(dir)));
        QCOMPARE(d.findChild<QProgressBar *>(QStringLiteral("progressBar"))->value(), 100);
    }

    // Deletions on the disk follow no link: a folder on the way swapped for one since the run keeps what lies
    // behind it, and a link goes itself, without what it points to.
    void diskDeletionsFollowNoLink()
    {
        SyncFixture f;
        const QString outside = f.root() + QStringLiteral("/outside");
        brelwick_test::makeFile(outside + QStringLiteral("/x.txt"), "X");
        brelwick_test::makeFile(f.root() + QStringLiteral("/target.txt"), "T");
        // D is a link to the outside folder, so D/x.txt names a file that really lies in outside.
        // The l.txt link points to a single file instead, to cover both kinds.
        QVERIFY(QFile::link(outside, f.disk() + QStringLiteral("/D")));
        QVERIFY(QFile::link(f.root() + QStringLiteral("/target.txt"), f.disk() + QStringLiteral("/l.txt")));
        ZELSyncProgressDialog d(nullptr, 1);
        wire(d, f);
        ModalDriver driver;
        // One remembered answer confirms all three disk entries, so whatever survives was held
        // back by the link check and not by a refusal.
        driver.expect(QStringLiteral("delete all"), ModalDriver::named(kQuestion),
                      tickAndPress(QStringLiteral("btnDelete")));
        d.syncRemoveItem(f.vault.get(), 0, {},
                         {f.disk() + QStringLiteral("/D/x.txt"), f.disk() + QStringLiteral("/D"),
                          f.disk() + QStringLiteral("/l.txt")});
        BRELWICK_VERIFY_DRIVER(driver);
        QCOMPARE(brelwick_test::readWholeFile(outside + QStringLiteral("/x.txt")), QByteArray("X"));
        QCOMPARE(brelwick_test::readWholeFile(f.root() + QStringLiteral("/target.txt")), QByteArray("T"));
        // isSymLink() looks at the entry itself, whereas exists() would follow the link and report
        // on its target.
        QVERIFY(!QFileInfo(f.disk() + QStringLiteral("/l.txt")).isSymLink());
        QVERIFY(logOf(d).contains(
            QStringLiteral("Could not delete %1/D/x.txt: the path leads through a link").arg(f.disk())));
    }

    void escapeAndCloseDoNothing()
    {
        SyncFixture f;
        f.vaultItem(QStringLiteral("a.txt=A@10"));
        ZELSyncProgressDialog d(nullptr, 1);
        wire(d, f);
        ModalDriver driver;
        // Tries both ways of dismissing the question and checks after each that it is still
        // visible. Only the button press at the end lets syncRemoveItem return.
        driver.expect(QStringLiteral("escape, close, then keep"), ModalDriver::named(kQuestion),
                      [](QWidget *w) -> QString {
                          QTest::keyClick(w, Qt::Key_Escape);
                          if (!w->isVisible())
                              return QStringLiteral("Escape closed the question");
                          w->close();
                          if (!w->isVisible())
                              return QStringLiteral("the close button closed the question");
                          w->findChild<QPushButton *>(QStringLiteral("btnDontDelete"))->click();
                          return QString();
                      });
        d.syncRemoveItem(f.vault.get(), 1, {"/a.txt"}, {});
        BRELWICK_VERIFY_DRIVER(driver);
        QCOMPARE(f.vaultListing(), QStringList{QStringLiteral("a.txt=A")});
        QVERIFY(logOf(d).contains(QStringLiteral("Don't delete from vault /a.txt")));
    }

    void emptyHandOverAndEmptyLine()
    {
        SyncFixture f;
        ZELSyncProgressDialog d(nullptr, 1);
        wire(d, f);
        d.addSyncProgress(QString());
        ModalDriver driver; // nothing may be asked
        d.syncRemoveItem(f.vault.get(), 0, {}, {});
        BRELWICK_VERIFY_DRIVER(driver);
        // Compares the whole log, so an extra or missing blank line fails too.
        QCOMPARE(logOf(d), QStringLiteral("No items is synced\n\nDone\n"));
        QCOMPARE(d.findChild<QProgressBar *>(QStringLiteral("progressBar"))->value(), 100);
    }

    // QtTest pairs this with titleCountsFinishedRuns by the _data suffix and runs that test once
    // per row.
    void titleCountsFinishedRuns_data()
    {
        QTest::addColumn<bool>("allOk");
        QTest::addColumn<QString>("finalText");
        QTest::newRow("all ok") << true << QStringLiteral("Synchronization completed successfully.");
        QTest::newRow("one failed") << false
                                    << QStringLiteral("Synchronization finished with errors. See the log for details.");
    }
    void titleCountsFinishedRuns()
    {
        QFETCH(bool, allOk);
        QFETCH(QString, finalText);
        // With a total of 1 the title carries no "n of m" count.
        ZELSyncProgressDialog one(nullptr, 1);
        QCOMPARE(one.windowTitle(), QStringLiteral("Brelwick\u2122 - Synchronization"));
        QCOMPARE(labelOf(one), QStringLiteral("Synchronization progress:"));

        ZELSyncProgressDialog d(nullptr, 3);
        QCOMPARE(d.windowTitle(), QStringLiteral("Synchronizing vault 1 of 3"));
        d.runFinished(nullptr, true);
        QCOMPARE(d.windowTitle(), QStringLiteral("Synchronizing vault 2 of 3"));
        // The failure is put in the middle run and the last one succeeds, so the warning can
        // appear only if the dialog remembers an earlier failure. With allOk false the results are
        // true, false, true.
        d.runFinished(nullptr, allOk);
        QCOMPARE(labelOf(d), QStringLiteral("Synchronizing vault 3 of 3"));
        ModalDriver driver;
        driver.answerMessageBox(QMessageBox::Ok, QStringLiteral("syncCompleteBox"));
        // The third of three runs opens the closing box inside this call, which is why its answer
        // is registered first.
        d.runFinished(nullptr, true);
        BRELWICK_VERIFY_DRIVER(driver);
        QCOMPARE(driver.seen().at(0).text, finalText);
        QCOMPARE(driver.seen().at(0).icon, int(allOk ? QMessageBox::Information : QMessageBox::Warning));
    }

    // Real runs: a vault with two peers on this computer and one with none finish the dialog once, after
    // both; deletions are applied only when confirmed.
    void realRunsCompleteOnceAndDeleteOnlyWhenConfirmed()
    {
        SyncFixture a;
        SyncFixture b;
        a.addPeer();
        // A second folder on the same host is paired with the same vault, so one run carries a
        // change from disk to vault and on to disk2.
        const QString second = a.root() + QStringLiteral("/disk2");
        QDir().mkpath(second);
        QCOMPARE(ZELSync::addSyncPeer(a.vault.get(), Utils::getHostName(), second, QStringLiteral("/")), 0);
        a.diskItem(QStringLiteral("f.txt=F@10"));

        ZELSync sync;
        ZELSyncProgressDialog d(nullptr, 2);
        wire(d, a);
        wire(d, b);
        connect(&sync, &ZELSync::syncItemRemove, &d, &ZELSyncProgressDialog::syncRemoveItem);
        connect(&sync, &ZELSync::syncFinished, &d, &ZELSyncProgressDialog::runFinished);
        connect(&d, &ZELSyncProgressDialog::on_Cancel, &sync, &ZELSync::Cancel);
        {
            ModalDriver driver;
            // Called on the test's thread, so the signals reach the dialog directly and any
            // question is answered before syncFolders returns.
            sync.syncFolders(a.vault.get());
            // The count moves by one although this vault has two peers: runs are counted per
            // vault, not per peer.
            QCOMPARE(d.windowTitle(), QStringLiteral("Synchronizing vault 2 of 2"));
            driver.answerMessageBox(QMessageBox::Ok, QStringLiteral("syncCompleteBox"));
            sync.syncFolders(b.vault.get());
            BRELWICK_VERIFY_DRIVER(driver);
            QCOMPARE(driver.seen().size(), 1);
        }
        QVERIFY(QFileInfo::exists(second + QStringLiteral("/f.txt")));

        // Deleted from the first disk folder: the vault asks, and keeps it when told so.
        QVERIFY(QFile::remove(a.disk() + QStringLiteral("/f.txt")));
        ZELSyncProgressDialog again(nullptr, 1);
        wire(again, a);
        ZELSync fresh;
        // Only syncItemRemove is connected here. With runFinished left out, no closing box opens
        // and the drivers below need to answer questions alone.
        connect(&fresh, &ZELSync::syncItemRemove, &again, &ZELSyncProgressDialog::syncRemoveItem);
        {
            ModalDriver driver;
            driver.pressButton(QStringLiteral("btnDontDelete"), kQuestion);
            fresh.syncFolders(a.vault.get());
            BRELWICK_VERIFY_DRIVER(driver);
        }
        QCOMPARE(a.vaultListing(), QStringList{QStringLiteral("f.txt=F")});
        {
            // The refused deletion is undone: the next run copies the file back.
            ModalDriver driver;
            fresh.syncFolders(a.vault.get());
            BRELWICK_VERIFY_DRIVER(driver);
        }
        // Also proves the copy back, because remove() returns false when the file does not exist.
        QVERIFY(QFile::remove(a.disk() + QStringLiteral("/f.txt")));
        {
            ModalDriver driver;
            driver.pressButton(QStringLiteral("btnDelete"), kQuestion);
            driver.pressButton(QStringLiteral("btnDelete"), kQuestion); // the second peer then sees it gone
            fresh.syncFolders(a.vault.get());
            BRELWICK_VERIFY_DRIVER(driver);
        }
        QCOMPARE(a.vaultListing(), QStringList());
    }

    // As the window runs it: the run on another thread, its signals queued to the dialog, which runs
    // modally. std::async, whose waits the thread sanitizer follows (QFuture's it cannot).
    void poolRunHandsOverThroughQueuedSignals()
    {
        SyncFixture f;
        f.addPeer();
        f.diskItem(QStringLiteral("a.txt=A@10"));
        f.diskItem(QStringLiteral("b.txt=B@10"));
        ZELSync sync;
        ZELVault *vault = f.vault.get();
        // The first run, with no dialog connected, brings both files into the vault. Only after
        // that does a missing a.txt count as a deletion to ask about.
        QVERIFY(!std::async(std::launch::async, [&] { return sync.syncFolders(vault); }).get());
        QVERIFY(QFile::remove(f.disk() + QStringLiteral("/a.txt")));

        ZELSyncProgressDialog d(nullptr, 1);
        wire(d, f);
        connect(&sync, &ZELSync::syncItemRemove, &d, &ZELSyncProgressDialog::syncRemoveItem);
        connect(&sync, &ZELSync::syncFinished, &d, &ZELSyncProgressDialog::runFinished);
        connect(&sync, &ZELSync::syncProgress, &d, &ZELSyncProgressDialog::updateProgress);
        // Both objects belong to the test's thread, so Cancel would run there directly and not in
        // the thread doing the sync.
        connect(&d, &ZELSyncProgressDialog::on_Cancel, &sync, &ZELSync::Cancel);
        ModalDriver driver;
        // The dialog itself is modal between the question and the last box: it is the test's, not a stray window.
        driver.ignore([&d](QWidget *widget) { return widget == &d; });
        driver.pressButton(QStringLiteral("btnDelete"), kQuestion);
        driver.answerMessageBox(QMessageBox::Ok, QStringLiteral("syncCompleteBox"));
        // Declared last on purpose of lifetime: a future from std::async waits in its destructor,
        // so even when a check below returns early, the thread ends before the dialog, sync and
        // fixture it uses are destroyed.
        std::future<bool> run = std::async(std::launch::async, [&] { return sync.syncFolders(vault); });
        // exec() supplies the event loop that delivers the queued signals; without it neither the
        // question nor the closing box would open. It returns 0 once the run is over and the box
        // is answered.
        QCOMPARE(d.exec(), 0);
        // The vault is read below, so the other thread must have finished with it first.
        run.wait();
        BRELWICK_VERIFY_DRIVER(driver);
        // Entry 0 is the deletion question and entry 1 the closing box; the ignored dialog takes
        // no place in the list.
        QCOMPARE(driver.seen().at(1).text, QStringLiteral("Synchronization completed successfully."));
        QCOMPARE(f.vaultListing(), QStringList{QStringLiteral("b.txt=B")});
        QVERIFY(logOf(d).contains(QStringLiteral("Delete from vault /a.txt\nDone\n")));
    }

    void repairModeAndCancel()
    {
        ZELSyncProgressDialog d(nullptr, 1);
        // Setting a progress name switches the dialog to repair mode, which changes the texts,
        // hides the bar and redirects the cancel button.
        d.setProgressName(QStringLiteral("Repair Progress"));
        QCOMPARE(d.windowTitle(), QStringLiteral("Repair Progress"));
        QCOMPARE(labelOf(d), QStringLiteral("Repair Progress:"));
        // isHidden() is used because the dialog is not shown here: isVisible() would be false for
        // the bar in either mode.
        QVERIFY(d.findChild<QProgressBar *>(QStringLiteral("progressBar"))->isHidden());
        QSignalSpy repair(&d, &ZELSyncProgressDialog::cancelRepair);
        QSignalSpy cancel(&d, &ZELSyncProgressDialog::on_Cancel);
        d.findChild<QPushButton *>(QStringLiteral("btnCancel"))->click();
        QCOMPARE(repair.count(), 1);
        QCOMPARE(cancel.count(), 0);
        ModalDriver driver;
        driver.answerMessageBox(QMessageBox::Ok, QStringLiteral("syncCompleteBox"));
        d.progressComplete();
        BRELWICK_VERIFY_DRIVER(driver);
        QCOMPARE(driver.seen().at(0).text, QStringLiteral("Repair completed successfully."));
    }

    // The counter lives outside the inner blocks, since the signal is emitted while the dialog is
    // being destroyed at the closing brace. It goes from 0 to 1 for the sync dialog and stays at 1
    // after the repair one.
    void destructorCancelsOnlyInSyncMode()
    {
        int cancels = 0;
        {
            ZELSyncProgressDialog d(nullptr, 1);
            connect(&d, &ZELSyncProgressDialog::on_Cancel, [&cancels]() { ++cancels; });
        }
        QCOMPARE(cancels, 1);
        {
            ZELSyncProgressDialog d(nullptr, 1);
            d.setProgressName(QStringLiteral("Repair Progress"));
            connect(&d, &ZELSyncProgressDialog::on_Cancel, [&cancels]() { ++cancels; });
        }
        QCOMPARE(cancels, 1);
    }
};

BRELWICK_TEST_MAIN(TestSyncDialog)
#include "tst_syncdialog.moc"
