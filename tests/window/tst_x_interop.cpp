// Brelwick and another program on one X display, after a real login: vault files dragged out (copy and
// move) and copied out through the clipboard arrive with their bytes, and files that a file manager
// copied or cut paste into the vault. The other program is interop_peer, a small Qt program of the
// tests; the pointer is moved by xdotool, as a user's hand would.

#include "editfixture.h"

#include "views/zelpromisedmimedata.h"

#include <QAction>
#include <QClipboard>
#include <QCryptographicHash>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QMimeData>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeView>

#include <cstdio>
#include <functional>

using namespace window_test;
using namespace edit_test;

namespace
{
const QString kPassword = QStringLiteral("Inter-op3");
const QString kVault = QStringLiteral("USB Flash Drive");

QStringList reportLines(const QString &path)
{
    QString text = QString::fromUtf8(readWholeFile(path));
    if (text.endsWith(QLatin1Char('\n')))
        text.chop(1);
    return text.split(QLatin1Char('\n'));
}

// A peer started and waited for until it said "ready".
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

// Notes that a widget painted itself while a state held, so that a picture taken afterwards shows it.
class PaintWatch : public QObject
{
public:
    PaintWatch(QWidget *widget, std::function<bool()> state) : m_state(std::move(state))
    {
        widget->installEventFilter(this);
    }
    bool painted() const { return m_painted; }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && m_state())
            m_painted = true;
        return false;
    }

private:
    std::function<bool()> m_state;
    bool m_painted = false;
};
} // namespace

class TestInterop : public QObject
{
    Q_OBJECT

    NeighbourCalls calls;
    MainWindow *w = nullptr;
    ZELVault *vault = nullptr;
    QTemporaryDir work;
    QProcess m_fileManager;

    QTreeView *details() { return w->findChild<QTreeView *>(QStringLiteral("treeView")); }

    ZELItem *item(const QString &name) { return static_cast<ZELItemContainer *>(vault)->getItem(name); }

    // Presses on the row, moves past the drag distance and out to the point, and lets go there; with
    // Shift held from the press on for a move.
    void dragRowTo(const QString &name, const QPoint &target, bool shift, const QStringList &afterDrop = {})
    {
        show(w, vault);
        const QModelIndex index = indexOf(item(name));
        QVERIFY(index.isValid());
        details()->scrollTo(index);
        const QPoint from = details()->viewport()->mapToGlobal(details()->visualRect(index).center());
        dragWithXdotool(from, target, QPoint(10, 10), shift, afterDrop);
    }

    // Two programs ask for the copied file (a file manager's clipboard watcher and a paste): the second one
    // while the first one's request is being staged, or at once. Both get the file with its bytes.
    void twoAsk(const QString &name, const QByteArray &bytes, const QString &first, const QString &second,
                bool whileStaging)
    {
        const QString hash = QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex());
        if (!item(name))
        {
            const QString source = work.path() + QStringLiteral("/sources/") + name;
            QVERIFY(writeWholeFile(source, bytes));
            QStringList sources{source};
            QVERIFY(w->encryptItems(kVault, sources));
        }
        show(w, vault);
        select(w, {item(name)});
        QMetaObject::invokeMethod(w, "zelSelectionChanged");
        w->findChild<QAction *>(QStringLiteral("actionCopyItem"))->trigger();

        const QString tag = QLatin1Char('-') + QString::fromLatin1(QTest::currentTestFunction()) + QLatin1Char('-') +
                            QString::fromLatin1(QTest::currentDataTag());
        QProcess asksFirst, asksSecond;
        QVERIFY(startPeer(asksFirst, {QStringLiteral("ask"), work.path() + QStringLiteral("/first") + tag, first}));
        QVERIFY(startPeer(asksSecond, {QStringLiteral("ask"), work.path() + QStringLiteral("/second") + tag, second}));
        const int runs = ZELPromisedMimeData::stagingRuns();
        // While staging, the second asks as soon as the first one's request is being staged (this runs inside
        // the staging's own wait), or once the first has its answer if no staging ever began, so that no
        // asker is left waiting for its turn.
        bool stagingSeen = false;
        bool secondAsked = false;
        QTimer watch;
        connect(&watch, &QTimer::timeout, this, [&] {
            stagingSeen = stagingSeen || ZELPromisedMimeData::isStaging();
            if (whileStaging && !stagingSeen && asksFirst.state() != QProcess::NotRunning)
                return;
            watch.stop();
            secondAsked = true;
            asksSecond.write("go\n");
        });
        watch.start(2);
        asksFirst.write("go\n");
        BRELWICK_TRY_VERIFY_WITH_TIMEOUT(
            asksFirst.state() == QProcess::NotRunning && asksSecond.state() == QProcess::NotRunning, 60000);
        QVERIFY(secondAsked);
        QVERIFY2(stagingSeen || !whileStaging, "the first request staged nothing");
        for (const QString &which : {QStringLiteral("first"), QStringLiteral("second")})
        {
            const QStringList lines = reportLines(work.path() + QLatin1Char('/') + which + tag);
            QVERIFY2(lines.contains(QStringLiteral("file %1 %2 %3").arg(name).arg(bytes.size()).arg(hash)),
                     qPrintable(which + QLatin1Char('\n') + lines.join('\n')));
            if (!lines.filter(QStringLiteral("format x-special/gnome-copied-files")).isEmpty())
                QVERIFY2(lines.contains(QStringLiteral("says copy")), qPrintable(lines.join('\n')));
        }
        // One extraction answered both, or none for a file staged before and unchanged since.
        QCOMPARE(ZELPromisedMimeData::stagingRuns(), runs + (whileStaging ? 1 : 0));
    }

    static QByteArray largeBytes(char seed)
    {
        QByteArray large(64 * 1024 * 1024, '\0');
        for (int i = 0; i < large.size(); i += 4096)
            large[i] = char(seed + i / 4096);
        return large;
    }

private slots:
    void initTestCase()
    {
        const QString why = whyNoPointer(QStringLiteral("the X11 interop scenario"));
        if (!why.isEmpty())
            QSKIP(qPrintable(why));
        QVERIFY(work.isValid());
        shortenTimers();
        ZELTimeouts::setMoveOutWatchMs(10000);
        buildDriveVault(kPassword, true);
        writeConfig(configFile(), {});
        w = makeWindow(&calls);
        QVERIFY(!w->init());
        w->setGeometry(20, 40, 640, 560);
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w));
        logInPastHowTo(w, kPassword);
        QVERIFY(w->loggedIn());
        vault = ZELFileSystem::getInstance()->getVaultByName(kVault);
        QVERIFY(vault);
        QStringList sources;
        for (const char *name : {"copied.txt", "moved.txt", "clip.txt", "read-as-gtk4.txt"})
        {
            sources << work.path() + QStringLiteral("/sources/") + QLatin1String(name);
            QVERIFY(writeWholeFile(sources.last(), QByteArray("bytes of ") + name));
        }
        QVERIFY(w->encryptItems(kVault, sources));
        show(w, vault);
        QVERIFY(item(QStringLiteral("moved.txt")));
    }

    void cleanupTestCase()
    {
        if (m_fileManager.state() != QProcess::NotRunning)
        {
            m_fileManager.terminate();
            m_fileManager.waitForFinished(brelwick_test::scaledMs(5000));
        }
        delete w;
    }

    // The other program reads the data as Qt does, or as GTK 4 does (GNOME Files): with no time, from a window
    // of its own.
    void dragOut_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("shift");
        QTest::addColumn<QString>("reader");
        QTest::newRow("copy") << "copied.txt" << false << "";
        QTest::newRow("move") << "moved.txt" << true << "";
        QTest::newRow("copy, read as GTK 4 does") << "read-as-gtk4.txt" << false << "gtk4";
    }
    void dragOut()
    {
        QFETCH(QString, name);
        QFETCH(bool, shift);
        QFETCH(QString, reader);
        const QString report = work.path() + QStringLiteral("/drop-") + name;
        QProcess peer;
        const QPoint target(w->geometry().right() + 60, 120);
        QStringList args{QStringLiteral("drop"), report, QString::number(target.x()), QString::number(target.y())};
        if (!reader.isEmpty())
            args << reader;
        QVERIFY(startPeer(peer, args));
        dragRowTo(name, target + QPoint(120, 120), shift);
        BRELWICK_TRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(report), 15000);
        const QStringList lines = reportLines(report);
        // The drag proposes a move either way (Shift decides what leaves the vault), as Qt's default.
        QCOMPARE(lines.first(), QStringLiteral("action move"));
        QVERIFY2(lines.contains(QStringLiteral("file %1 taken bytes of %1").arg(name)), qPrintable(lines.join('\n')));
        // Every format that the drag offers delivers bytes.
        for (const QString &line : lines.filter(QStringLiteral("format ")))
            QVERIFY2(!line.endsWith(QLatin1String(" 0")), qPrintable(line));
        QVERIFY(!lines.filter(QStringLiteral("format text/uri-list")).isEmpty());
        QVERIFY(peer.waitForFinished(brelwick_test::scaledMs(5000)));
        // A move takes the item out of its vault once the other program has taken the file.
        if (shift)
            BRELWICK_TRY_VERIFY_WITH_TIMEOUT(!item(name), 10000);
        else
            QVERIFY(item(name));
    }

    // A move that the other program accepts and then does not carry out (its question about a file of that name
    // answered Cancel), then a plain drag of the same file while the first one's move watch runs, which the other
    // program takes out of the staging folder (as a file manager moves a staged file on its own file system): the
    // first drag's move never happened, so the item stays in the vault, whole.
    void secondDragWhileTheFirstOnesWatchRuns()
    {
        const QString name = QStringLiteral("dragged-twice.txt");
        const QString source = work.path() + QStringLiteral("/sources/") + name;
        QVERIFY(writeWholeFile(source, "bytes of " + name.toUtf8()));
        QStringList sources{source};
        QVERIFY(w->encryptItems(kVault, sources));
        const QPoint target(w->geometry().right() + 60, 120);
        const QStringList expected{QStringLiteral("file %1 left").arg(name),
                                   QStringLiteral("file %1 taken bytes of %1").arg(name)};
        for (int drag = 0; drag < 2; ++drag)
        {
            const QString report = work.path() + QStringLiteral("/twice-%1").arg(drag);
            QStringList args{QStringLiteral("drop"), report, QString::number(target.x()), QString::number(target.y())};
            if (drag == 0)
                args << QStringLiteral("leave");
            QProcess peer;
            QVERIFY(startPeer(peer, args));
            dragRowTo(name, target + QPoint(120, 120), drag == 0);
            BRELWICK_TRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(report), 15000);
            const QStringList lines = reportLines(report);
            QVERIFY2(lines.contains(expected.at(drag)), qPrintable(lines.join('\n')));
            QVERIFY(peer.waitForFinished(brelwick_test::scaledMs(5000)));
        }
        // The watch looks every 200 ms: a spell of its looks in which the item must stay.
        brelwick_test::settle(1500);
        QVERIFY(item(name));
        QCOMPARE(freshRead(vaultFolder(), vault->vaultKey(), name), "bytes of " + name.toUtf8());
    }

    void clipboardCopyOut()
    {
        show(w, vault);
        select(w, {item(QStringLiteral("clip.txt"))});
        QMetaObject::invokeMethod(w, "zelSelectionChanged");
        QAction *copy = w->findChild<QAction *>(QStringLiteral("actionCopyItem"));
        QVERIFY(copy->isEnabled());
        copy->trigger();
        const QString report = work.path() + QStringLiteral("/clipboard");
        QProcess reader;
        reader.setProcessChannelMode(QProcess::ForwardedChannels);
        reader.start(QStringLiteral(BRELWICK_INTEROP_PEER), {QStringLiteral("read"), report});
        QVERIFY(reader.waitForStarted(brelwick_test::scaledMs(5000)));
        BRELWICK_TRY_VERIFY_WITH_TIMEOUT(reader.state() == QProcess::NotRunning, 15000);
        const QStringList lines = reportLines(report);
        QVERIFY2(lines.contains(QStringLiteral("file clip.txt taken bytes of clip.txt")), qPrintable(lines.join('\n')));
        QVERIFY(!lines.filter(QStringLiteral("format x-special/gnome-copied-files")).isEmpty());
        QVERIFY(item(QStringLiteral("clip.txt")));
    }

    // Another program asks for the copied files again while the first request still extracts them: the
    // second joins that extraction. Each row has a file of its own, so that each one stages.
    void secondRequestWhileStaging_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        QTest::newRow("paste, then the watcher") << "large-1.bin"
                                                 << "text/uri-list"
                                                 << "x-special/gnome-copied-files";
        QTest::newRow("the watcher, then paste") << "large-2.bin"
                                                 << "x-special/gnome-copied-files"
                                                 << "text/uri-list";
    }
    void secondRequestWhileStaging()
    {
        QFETCH(QString, name);
        QFETCH(QString, first);
        QFETCH(QString, second);
        twoAsk(name, largeBytes(name.at(6).toLatin1()), first, second, true);
    }

    // The same unchanged file copied again: both requests get the copy staged for the earlier Copy at once,
    // in either order, and nothing is extracted again.
    void requestsForAnUnchangedCopy_data()
    {
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        QTest::newRow("paste, then the watcher") << "text/uri-list"
                                                 << "x-special/gnome-copied-files";
        QTest::newRow("the watcher, then paste") << "x-special/gnome-copied-files"
                                                 << "text/uri-list";
    }
    void requestsForAnUnchangedCopy()
    {
        QFETCH(QString, first);
        QFETCH(QString, second);
        // The file of the last staging before.
        const QString name = QStringLiteral("large-2.bin");
        QVERIFY2(item(name), "staged by secondRequestWhileStaging");
        twoAsk(name, largeBytes('2'), first, second, false);
    }

    // A file manager's Copy and Cut paste into the vault with Ctrl+V; a Copy leaves the file where it was, a
    // Cut moves it into the vault, as the file manager would. Paste comes on when the file manager takes
    // the clipboard, with the vault's selection as it was.
    void pasteFromFileManager_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("copy") << "copy";
        QTest::newRow("cut") << "cut";
    }
    void pasteFromFileManager()
    {
        QFETCH(QString, how);
        const QString name = QStringLiteral("from-fm-") + how + QStringLiteral(".txt");
        const QString source = work.path() + QStringLiteral("/fm/") + name;
        QVERIFY(writeWholeFile(source, "file manager bytes"));
        show(w, vault);
        select(w, {});
        QGuiApplication::clipboard()->clear();
        QMetaObject::invokeMethod(w, "zelSelectionChanged");
        QAction *paste = w->findChild<QAction *>(QStringLiteral("actionPasteItem"));
        QVERIFY(!paste->isEnabled());
        QProcess owner;
        QVERIFY(startPeer(owner, {QStringLiteral("offer"), how, source}));
        BRELWICK_TRY_VERIFY(paste->isEnabled());
        w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w));
        details()->setFocus();
        QTest::keyClick(details(), Qt::Key_V, Qt::ControlModifier);
        BRELWICK_TRY_VERIFY(item(name));
        QCOMPARE(freshRead(vaultFolder(), vault->vaultKey(), name), QByteArray("file manager bytes"));
        BRELWICK_TRY_COMPARE(QFileInfo::exists(source), how == QLatin1String("copy"));
        owner.closeWriteChannel();
        QVERIFY(owner.waitForFinished(brelwick_test::scaledMs(5000)));
    }

    // scripts/fm-interop.sh: the same roads against a real file manager (BRELWICK_INTEROP_FM names it: pcmanfm-qt,
    // thunar, nautilus or dolphin), each step printing what arrived and failing on a file missing or wrong, a move
    // that left the item in the vault, a copy that took it out, or a Cut that left its source. Not part of the test
    // suite.
    void fileManager()
    {
        const QString program = qEnvironmentVariable("BRELWICK_INTEROP_FM");
        if (program.isEmpty())
            QSKIP("set by scripts/fm-interop.sh only");
        const QString kind = QFileInfo(program).fileName();
        // What each file manager does after a drop that may be a copy or a move: pcmanfm-qt and Dolphin ask with
        // a menu, Thunar and GNOME Files decide themselves.
        QStringList copyDrop, moveDrop;
        const QStringList pause{QStringLiteral("sleep"), QStringLiteral("1")};
        if (kind == QLatin1String("pcmanfm-qt"))
        {
            copyDrop = pause + QStringList{QStringLiteral("key"), QStringLiteral("Down"), QStringLiteral("Return")};
            moveDrop = pause + QStringList{QStringLiteral("key"), QStringLiteral("Down"), QStringLiteral("Down"),
                                           QStringLiteral("Return")};
        }
        else if (kind == QLatin1String("dolphin"))
        {
            copyDrop = pause + QStringList{QStringLiteral("key"), QStringLiteral("c")};
            moveDrop = pause + QStringList{QStringLiteral("key"), QStringLiteral("m")};
        }
        const QString folder = work.path() + QStringLiteral("/fm-window");
        QVERIFY(QDir().mkpath(folder));
        m_fileManager.setProcessChannelMode(QProcess::ForwardedChannels);
        QStringList args{folder};
        if (kind == QLatin1String("nautilus"))
            args.prepend(QStringLiteral("--new-window"));
        m_fileManager.start(program, args);
        QVERIFY(m_fileManager.waitForStarted(brelwick_test::scaledMs(10000)));
        const QString window =
            xdotoolOutput({QStringLiteral("search"), QStringLiteral("--sync"), QStringLiteral("--onlyvisible"),
                           QStringLiteral("--name"), QStringLiteral("fm-window")});
        QVERIFY2(!window.isEmpty(), "no window of the file manager");
        xdotoolOutput({QStringLiteral("windowmove"), QStringLiteral("--sync"), window, QStringLiteral("700"),
                       QStringLiteral("40")});
        xdotoolOutput({QStringLiteral("windowsize"), QStringLiteral("--sync"), window, QStringLiteral("560"),
                       QStringLiteral("600")});
        // Whatever the file manager asks is answered or closed, and told.
        brelwick_test::ModalDriver driver;
        const QString shots = qEnvironmentVariable("BRELWICK_INTEROP_SHOTS");
        auto shoot = [&shots](const QString &name) {
            if (!shots.isEmpty())
                QProcess::execute(QStringLiteral("import"), {QStringLiteral("-window"), QStringLiteral("root"),
                                                             shots + QLatin1Char('/') + name + QStringLiteral(".png")});
        };
        shoot(QStringLiteral("start"));
        const QPoint filesArea(700 + 380, 40 + 350);

        const QStringList names{QStringLiteral("fm-copy.txt"), QStringLiteral("fm-move.txt"),
                                QStringLiteral("fm-clip.txt"), QStringLiteral("fm-cut.txt"),
                                QStringLiteral("fm-twice.txt")};
        QStringList sources;
        for (const QString &name : names)
        {
            sources << work.path() + QStringLiteral("/sources/") + name;
            QVERIFY(writeWholeFile(sources.last(), "bytes of " + name.toUtf8()));
        }
        QVERIFY(w->encryptItems(kVault, sources));
        auto arrived = [&](const QString &name) {
            brelwick_test::waitUntil([&] { return QFileInfo::exists(folder + QLatin1Char('/') + name); }, 10000);
            return readWholeFile(folder + QLatin1Char('/') + name);
        };
        auto say = [](const QString &line) { std::printf("fm-interop: %s\n", qPrintable(line)), std::fflush(stdout); };
        QStringList failures;
        auto check = [&](bool held, const QString &what) {
            say(QStringLiteral("%1: %2").arg(held ? QStringLiteral("held") : QStringLiteral("FAILED"), what));
            if (!held)
                failures << what;
        };
        auto inVault = [&](const QString &name) { return item(name) != nullptr; };

        // Drags out: the copy leaves the item in the vault, the move takes it out once the file manager has it.
        dragRowTo(names.at(0), filesArea, false, copyDrop);
        shoot(QStringLiteral("after-drag"));
        check(arrived(names.at(0)) == "bytes of " + names.at(0).toUtf8() && inVault(names.at(0)),
              QStringLiteral("drag copy out: the file arrives whole and the item stays"));
        // A file manager may carry a move out as a copy (GNOME Files copies what comes from another program): the
        // item leaves the vault exactly when the file manager took the staged copy away.
        auto stagedCopyLeft = [](const QString &name) {
            QDirIterator it(ZELPromisedMimeData::stagingRoot(), {name}, QDir::Files, QDirIterator::Subdirectories);
            return it.hasNext();
        };
        dragRowTo(names.at(1), filesArea, true, moveDrop);
        shoot(QStringLiteral("after-move"));
        const QByteArray moved = arrived(names.at(1));
        brelwick_test::waitUntil([&] { return !inVault(names.at(1)) || stagedCopyLeft(names.at(1)); }, 15000);
        brelwick_test::settle(1000);
        const bool carriedOut = !stagedCopyLeft(names.at(1));
        check(moved == "bytes of " + names.at(1).toUtf8() && inVault(names.at(1)) != carriedOut,
              QStringLiteral("drag move out: the file arrives whole, the file manager %1, and the item %2")
                  .arg(carriedOut ? QStringLiteral("moved it") : QStringLiteral("copied it"),
                       inVault(names.at(1)) ? QStringLiteral("stays") : QStringLiteral("leaves the vault")));

        // A second drag of a file while the first one's move watch runs: the first was a move the file manager
        // did not carry out (its question about the file of that name answered Cancel), the second a plain drag.
        const QString clash = folder + QLatin1Char('/') + names.at(4);
        QVERIFY(writeWholeFile(clash, "the file manager's own"));
        // GNOME Files' question takes no keys from a window it was not given: it is given the keys and its Cancel
        // is clicked.
        const QStringList cancel = kind == QLatin1String("nautilus")
                                       ? QStringList{QStringLiteral("sleep"),       QStringLiteral("2"),
                                                     QStringLiteral("search"),      QStringLiteral("--onlyvisible"),
                                                     QStringLiteral("--name"),      QStringLiteral("conflict"),
                                                     QStringLiteral("windowfocus"), QStringLiteral("--sync"),
                                                     QStringLiteral("%1"),          QStringLiteral("mousemove"),
                                                     QStringLiteral("--window"),    QStringLiteral("%1"),
                                                     QStringLiteral("57"),          QStringLiteral("27"),
                                                     QStringLiteral("click"),       QStringLiteral("1"),
                                                     QStringLiteral("sleep"),       QStringLiteral("0.5"),
                                                     QStringLiteral("key"),         QStringLiteral("Escape")}
                                       : pause + QStringList{QStringLiteral("key"), QStringLiteral("Escape")};
        dragRowTo(names.at(4), filesArea, true, moveDrop + cancel);
        brelwick_test::settle(2000);
        if (readWholeFile(clash) == "the file manager's own" && inVault(names.at(4)))
        {
            QFile::remove(clash);
            brelwick_test::settle(1000);
            dragRowTo(names.at(4), filesArea, false, copyDrop);
            const QByteArray twice = arrived(names.at(4));
            brelwick_test::settle(1500);
            shoot(QStringLiteral("after-second-drag"));
            check(twice == "bytes of " + names.at(4).toUtf8() && inVault(names.at(4)),
                  QStringLiteral("second drag while the first one's watch runs: the file arrives (\"%1\") and the "
                                 "item stays (%2)")
                      .arg(QString::fromUtf8(twice),
                           inVault(names.at(4)) ? QStringLiteral("yes") : QStringLiteral("no")));
        }
        else
        {
            say(QStringLiteral("second drag: left out, the file manager did not cancel its question about %1")
                    .arg(names.at(4)));
        }

        // The program's Copy and Cut pasted in the file manager: both only copy.
        for (int i : {2, 3})
        {
            show(w, vault);
            select(w, {item(names.at(i))});
            QMetaObject::invokeMethod(w, "zelSelectionChanged");
            w->findChild<QAction *>(i == 2 ? QStringLiteral("actionCopyItem") : QStringLiteral("actionCutItem"))
                ->trigger();
            xdotoolOutput({QStringLiteral("windowfocus"), QStringLiteral("--sync"), window, QStringLiteral("key"),
                           QStringLiteral("Escape"), QStringLiteral("ctrl+v")});
            shoot(QStringLiteral("after-paste-in-fm-%1").arg(i));
            check(arrived(names.at(i)) == "bytes of " + names.at(i).toUtf8() && inVault(names.at(i)),
                  QStringLiteral("clipboard %1 out, pasted in the file manager: the file arrives whole and the item "
                                 "stays")
                      .arg(i == 2 ? QStringLiteral("copy") : QStringLiteral("cut")));
        }

        // The file manager's Copy and Cut of a file of its own, pasted into the vault: each in a folder of its own,
        // shown in a new window of the file manager, all selected.
        for (const QString &how : {QStringLiteral("copy"), QStringLiteral("cut")})
        {
            const QString name = QStringLiteral("from-fm-window-") + how + QStringLiteral(".txt");
            const QString own = work.path() + QStringLiteral("/fm-own-") + how;
            const QString source = own + QLatin1Char('/') + name;
            QVERIFY(writeWholeFile(source, "file manager bytes"));
            const QUrl url = QUrl::fromLocalFile(source);
            // In the URL list, or only in the GNOME format (as GNOME Files may offer it).
            auto clipboardHolds = [&url] {
                QClipboard *clipboard = QGuiApplication::clipboard();
                const QMimeData *data = clipboard->ownsClipboard() ? nullptr : clipboard->mimeData();
                return data && (data->urls().contains(url) ||
                                data->data(QStringLiteral("x-special/gnome-copied-files")).contains(url.toEncoded()));
            };
            QStringList newWindow{own};
            if (kind != QLatin1String("thunar"))
                newWindow.prepend(QStringLiteral("--new-window"));
            QVERIFY(QProcess::startDetached(program, newWindow));
            const QString ownWindow =
                xdotoolOutput({QStringLiteral("search"), QStringLiteral("--sync"), QStringLiteral("--onlyvisible"),
                               QStringLiteral("--name"), QStringLiteral("fm-own-") + how});
            QVERIFY2(!ownWindow.isEmpty(), "no second window of the file manager");
            xdotoolOutput({QStringLiteral("windowmove"), QStringLiteral("--sync"), ownWindow, QStringLiteral("700"),
                           QStringLiteral("40")});
            // The file manager lists the file when its folder has been read: until its Copy or Cut hands the
            // clipboard this file, the selection and the Copy or Cut are tried again.
            QElapsedTimer trying;
            trying.start();
            while (!clipboardHolds() && trying.elapsed() < brelwick_test::scaledMs(15000))
            {
                // A click gives the list the keys (GTK 4 takes no focus from the window's alone): on the free part of
                // it, or in GNOME Files on the file itself, which its Select All does not always reach.
                const bool onFile = kind == QLatin1String("nautilus");
                xdotoolOutput({QStringLiteral("windowfocus"), QStringLiteral("--sync"), ownWindow,
                               QStringLiteral("mousemove"), onFile ? QStringLiteral("1035") : QStringLiteral("1180"),
                               onFile ? QStringLiteral("178") : QStringLiteral("500"), QStringLiteral("click"),
                               QStringLiteral("1"), QStringLiteral("key"),
                               onFile ? QStringLiteral("Right") : QStringLiteral("ctrl+a"),
                               how == QLatin1String("copy") ? QStringLiteral("ctrl+c") : QStringLiteral("ctrl+x")});
                brelwick_test::waitUntil(clipboardHolds, 1000);
            }
            shoot(QStringLiteral("fm-own-") + how);
            show(w, vault);
            select(w, {});
            w->activateWindow();
            const bool offered = clipboardHolds() && w->isPasteAvailable(false);
            if (offered)
            {
                w->findChild<QAction *>(QStringLiteral("actionPasteItem"))->trigger();
                brelwick_test::waitUntil(
                    [&] { return item(name) && (how == QLatin1String("copy") || !QFileInfo::exists(source)); }, 10000);
            }
            const QByteArray inside = item(name) ? freshRead(vaultFolder(), vault->vaultKey(), name) : QByteArray();
            const bool sourceStays = QFileInfo::exists(source);
            check(offered && inside == "file manager bytes" && sourceStays == (how == QLatin1String("copy")),
                  QStringLiteral("file manager %1, pasted in the vault: %2; the file manager's file %3")
                      .arg(how,
                           !offered     ? QStringLiteral("the clipboard offers no files")
                           : item(name) ? QStringLiteral("arrived, \"%1\"").arg(QString::fromUtf8(inside))
                                        : QStringLiteral("not added"),
                           sourceStays ? QStringLiteral("stays") : QStringLiteral("is gone")));
            // A Cut that was pasted leaves nothing on the clipboard to paste again.
            if (how == QLatin1String("cut") && offered)
                check(!clipboardHolds(), QStringLiteral("file manager cut: the clipboard is empty after the paste"));
        }
        for (const auto &seen : driver.seen())
            say(QStringLiteral("box shown: %1 \"%2\"").arg(seen.title, seen.text));
        driver.reset();
        QVERIFY2(failures.isEmpty(), qPrintable(failures.join(QStringLiteral("; "))));
    }

    // Pictures of the window as the user sees it, for a look by eye (BRELWICK_INTEROP_SHOTS names the
    // folder): the computer pane's shortcuts hovered and pressed, each taken once the shortcut has drawn
    // itself so. The suite never runs it.
    void pictures()
    {
        const QString shots = qEnvironmentVariable("BRELWICK_INTEROP_SHOTS");
        if (shots.isEmpty())
            QSKIP("only with BRELWICK_INTEROP_SHOTS");
        auto *documents = w->findChild<QWidget *>(
            qEnvironmentVariable("BRELWICK_INTEROP_HOVER", QStringLiteral("btnBrowseMyDocuments")));
        QVERIFY(documents);
        const QPoint at = documents->mapToGlobal(documents->rect().center());
        PaintWatch hovered(documents, [documents] { return documents->underMouse(); });
        xdotoolOutput(
            {QStringLiteral("mousemove"), QStringLiteral("--sync"), QString::number(at.x()), QString::number(at.y())});
        QVERIFY2(brelwick_test::waitUntil([&] { return hovered.painted(); }), "the hover was never drawn");
        QProcess::execute(QStringLiteral("import"), {QStringLiteral("-window"), QStringLiteral("root"),
                                                     shots + QStringLiteral("/documents-hovered.png")});
        PaintWatch pressed(documents, [] { return QGuiApplication::mouseButtons().testFlag(Qt::LeftButton); });
        xdotoolOutput({QStringLiteral("mousedown"), QStringLiteral("1")});
        QVERIFY2(brelwick_test::waitUntil([&] { return pressed.painted(); }), "the press was never drawn");
        QProcess::execute(QStringLiteral("import"), {QStringLiteral("-window"), QStringLiteral("root"),
                                                     shots + QStringLiteral("/documents-pressed.png")});
        xdotoolOutput({QStringLiteral("mouseup"), QStringLiteral("1")});
    }

private:
    static QString xdotoolOutput(const QStringList &args)
    {
        QProcess xdotool;
        xdotool.start(QStringLiteral("xdotool"), args);
        if (!xdotool.waitForStarted(brelwick_test::scaledMs(5000)))
            return QString();
        brelwick_test::waitUntil([&] { return xdotool.state() == QProcess::NotRunning; }, 20000);
        return QString::fromUtf8(xdotool.readAllStandardOutput()).trimmed().section(QLatin1Char('\n'), 0, 0);
    }
};

BRELWICK_TEST_MAIN(TestInterop)
#include "tst_x_interop.moc"
