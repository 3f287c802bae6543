// Folders from outside that hold links, added by a drop, a paste from the file manager or the Add menu: no link
// to a folder is followed (one to "/" least of all), a link to a file comes in as that file, and the status line
// counts the links left out. The walk of the chosen folders runs away from the window, which keeps answering;
// Cancel and TERM end it at any moment, also while it hangs in a mount whose server stopped answering.

#include "filesfixture.h"

#include "dialogs/zelprogressdialog.h"
#include "loopwatch.h"
#include "stuckmount.h"
#include "views/zeltreeview.h"
#include "window/appmain.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QMimeData>
#include <QPushButton>
#include <QStatusBar>
#include <QUrl>

#include <csignal>
#include <cstdio>

using namespace files_test;
using brelwick_test::LoopWatch;
using brelwick_test::ModalDriver;

namespace
{
void dropOn(QAbstractItemView *view, QMimeData *data)
{
    const QPoint spot(view->viewport()->width() / 2, view->viewport()->height() - 5);
    const Qt::DropActions actions = Qt::CopyAction | Qt::MoveAction;
    QDragEnterEvent enter(spot, actions, data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(view->viewport(), &enter);
    QDragMoveEvent move(spot, actions, data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(view->viewport(), &move);
    QDropEvent drop(spot, actions, data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(view->viewport(), &drop);
}

// The file manager's Copy of the folder, pasted into the shown vault folder.
void pasteFromFileManager(MainWindow *window, const QString &folder)
{
    auto *data = new QMimeData;
    data->setData(QStringLiteral("text/uri-list"), QUrl::fromLocalFile(folder).toEncoded() + "\r\n");
    QGuiApplication::clipboard()->setMimeData(data);
    QMetaObject::invokeMethod(window, "on_actionPasteItem_triggered");
}
} // namespace

class TestFilesAddLinks : public QObject
{
    Q_OBJECT

    Fixture f;

    QAbstractItemView *details() const { return f.window->findChild<QAbstractItemView *>(QStringLiteral("treeView")); }
    QStatusBar *statusBar() const { return f.window->findChild<QStatusBar *>(QStringLiteral("statusBar")); }

    // Adds the folder by the road, into the shown vault V.
    void add(const QString &road, const QString &folder)
    {
        f.window->updateView(f.vault);
        if (road == QLatin1String("drop"))
        {
            QMimeData data;
            data.setUrls({QUrl::fromLocalFile(folder)});
            dropOn(details(), &data);
        }
        else
        {
            pasteFromFileManager(f.window, folder);
        }
    }

    ZELItem *item(const QString &path) const { return ZELFileSystem::getInstance()->findItemByPath(path); }

private slots:
    void initTestCase()
    {
        f.open();
        auto *tree = qobject_cast<ZELTreeView *>(details());
        tree->mainWindow = f.window;
        if (!tree->model())
            tree->setModel(ZELFileSystemModel::getInstance());
        f.window->findChild<QStackedWidget *>(QStringLiteral("zelViewStackedWidget"))->setCurrentIndex(0);
    }

    void cleanup() { QGuiApplication::clipboard()->clear(); }

    // A project folder with links to "/", back up to itself, to a process's working folder and to a file
    // outside it.
    void linksInAnAddedFolder_data()
    {
        QTest::addColumn<QString>("road");
        QTest::newRow("drop") << "drop";
        QTest::newRow("paste from the file manager") << "paste";
    }
    void linksInAnAddedFolder()
    {
        QFETCH(QString, road);
        const QString name = QStringLiteral("Project-%1").arg(road);
        const QString project = f.dir.path() + QStringLiteral("/src/") + name;
        brelwick_test::makeFile(project + QStringLiteral("/a.txt"), "alpha");
        brelwick_test::makeFile(project + QStringLiteral("/sub/b.txt"), "beta");
        const QString outside = f.plain(QStringLiteral("outside.txt"), "from outside");
        QVERIFY(QFile::link(QStringLiteral("/"), project + QStringLiteral("/root")));
        QVERIFY(QFile::link(project, project + QStringLiteral("/sub/up")));
        QVERIFY(QFile::link(QStringLiteral("/proc/self/cwd"), project + QStringLiteral("/cwd")));
        QVERIFY(QFile::link(outside, project + QStringLiteral("/notes.txt")));
        statusBar()->clearMessage();

        LoopWatch loop;
        brelwick_test::PeakMemory memory;
        memory.start();
        loop.start();
        add(road, project);
        loop.stop();
        qInfo("added a folder with links to /, /proc/self/cwd and back up: longest loop gap %lld ms, peak RSS %.1f MiB "
              "above the start",
              static_cast<long long>(loop.longestGapMs()), double(memory.peakGrowth()) / (1024.0 * 1024.0));

        const QString in = QStringLiteral("V/") + name;
        QCOMPARE(f.plainOf(in + QStringLiteral("/a.txt")), QByteArray("alpha"));
        QCOMPARE(f.plainOf(in + QStringLiteral("/sub/b.txt")), QByteArray("beta"));
        QCOMPARE(f.plainOf(in + QStringLiteral("/notes.txt")), QByteArray("from outside"));
        for (const QString &left : {QStringLiteral("/root"), QStringLiteral("/sub/up"), QStringLiteral("/cwd")})
            QVERIFY2(!item(in + left), qPrintable(left));
        QCOMPARE(item_cast<ZELItemContainer *>(item(in))->getItemCount(), 3);
        QCOMPARE(statusBar()->currentMessage(), QStringLiteral("Links to folders were not followed: 3."));
        QVERIFY2(loop.longestGapMs() < brelwick_test::scaledMs(1000), qPrintable(QString::number(loop.longestGapMs())));
    }

    // The file dialog of the Add menu offers files only: a link to one is added as that file, under the link's
    // name; hidden entries and links left out are told in one line.
    void addMenuTakesALinkToAFile()
    {
        const QString target = f.plain(QStringLiteral("target.txt"), "the target's bytes");
        const QString folder = QFileInfo(target).absolutePath();
        QVERIFY(QFile::link(target, folder + QStringLiteral("/shortcut.txt")));
        f.window->updateView(f.vault);
        ModalDriver driver;
        driver.expect(QStringLiteral("the file dialog"), fileDialog(),
                      choose({folder + QStringLiteral("/shortcut.txt")}));
        f.window->findChild<QAction *>(QStringLiteral("actionAdd_Files"))->trigger();
        BRELWICK_VERIFY_DRIVER(driver);
        QCOMPARE(f.plainOf(QStringLiteral("V/shortcut.txt")), QByteArray("the target's bytes"));

        const QString both = f.dir.path() + QStringLiteral("/src/Both");
        brelwick_test::makeFile(both + QStringLiteral("/.hidden"), "h");
        brelwick_test::makeFile(both + QStringLiteral("/shown.txt"), "s");
        QVERIFY(QFile::link(QStringLiteral("/"), both + QStringLiteral("/root")));
        statusBar()->clearMessage();
        QStringList paths{both};
        QVERIFY(f.window->encryptItems(QStringLiteral("V"), paths));
        QCOMPARE(statusBar()->currentMessage(), QStringLiteral("Hidden items in the chosen folders were not added: 1. "
                                                               "Links to folders were not followed: 1."));
    }

    // The chosen folder holds a mount whose server stopped answering, so the walk hangs: Cancel ends the batch at
    // once with nothing added, and TERM (HUP, INT) during a second such walk ends the program. Run in a mount namespace
    // of its own, so that nothing else on the machine meets the stuck mount.
    void stuckWalkEndsOnCancelAndTerm_data()
    {
        QTest::addColumn<int>("signalNumber");
        QTest::newRow("TERM") << int(SIGTERM);
        QTest::newRow("HUP") << int(SIGHUP);
        QTest::newRow("INT") << int(SIGINT);
    }
    void stuckWalkEndsOnCancelAndTerm()
    {
        QFETCH(int, signalNumber);
        const brelwick_test::PrivateMountChild child =
            brelwick_test::runSignalledInPrivateMounts(QStringLiteral("childStuckInAMount"), signalNumber);
        if (!child.skipped.isEmpty())
            QSKIP(qPrintable(child.skipped));
        QVERIFY2(child.ready, child.output.constData());
        QVERIFY2(child.ended && child.normalExit && child.exitCode == 0, child.output.constData());
        QVERIFY2(child.output.contains("Cancel ended the stuck walk"), child.output.constData());
        for (const QString &line : QString::fromUtf8(child.output).split(QLatin1Char('\n')))
            if (line.startsWith(QLatin1String("figures:")))
                qInfo("%s", qPrintable(line));
    }

    // The body of the test above, in its own mount namespace.
    void childStuckInAMount()
    {
        if (!brelwick_test::isPrivateMountChild())
            QSKIP("runs only as the child of stuckWalkEndsOnCancelAndTerm");
        const QString project = f.dir.path() + QStringLiteral("/src/Stuck");
        brelwick_test::makeFile(project + QStringLiteral("/a.txt"), "alpha");
        QVERIFY(QDir().mkpath(project + QStringLiteral("/share")));
        brelwick_test::StuckMount mount;
        brelwick_test::mountOrEnd(mount, project + QStringLiteral("/share"), QStringLiteral("sshfs"));

        // Cancel a third of a second into the walk.
        LoopWatch loop;
        QElapsedTimer cancelled;
        QTimer press;
        press.setInterval(50);
        QElapsedTimer sinceShown;
        connect(&press, &QTimer::timeout, this, [&] {
            if (f.window->progressDialogs.isEmpty())
                return;
            if (!sinceShown.isValid())
                sinceShown.start();
            if (sinceShown.elapsed() < 300 || cancelled.isValid())
                return;
            auto *dialog = static_cast<ZELProgressDialog *>(f.window->progressDialogs.first());
            cancelled.start();
            QMetaObject::invokeMethod(dialog->findChild<QPushButton *>(QStringLiteral("btnCancel")), "released");
        });
        press.start();
        loop.start();
        add(QStringLiteral("drop"), project);
        loop.stop();
        press.stop();
        QVERIFY(cancelled.isValid());
        QVERIFY2(cancelled.elapsed() < brelwick_test::scaledMs(1000), qPrintable(QString::number(cancelled.elapsed())));
        QVERIFY2(loop.longestGapMs() < brelwick_test::scaledMs(1000), qPrintable(QString::number(loop.longestGapMs())));
        QVERIFY(!item(QStringLiteral("V/Stuck")));
        QVERIFY(f.window->progressDialogs.isEmpty());
        std::printf("figures: Cancel ended the stuck walk after %lld ms, longest loop gap %lld ms\n",
                    static_cast<long long>(cancelled.elapsed()), static_cast<long long>(loop.longestGapMs()));
        std::printf("Cancel ended the stuck walk\n");
        std::fflush(stdout);

        // The same walk again, from the clipboard; the parent sends its signal once it runs.
        const std::unique_ptr<QObject> watch = watchProgramEnd(f.window);
        QTimer tell;
        tell.setInterval(50);
        connect(&tell, &QTimer::timeout, this, [&] {
            if (!f.window->progressDialogs.isEmpty())
                brelwick_test::childIsReady();
        });
        tell.start();
        QTimer::singleShot(0, this, [&] { add(QStringLiteral("paste"), project); });
        QCoreApplication::exec();
        tell.stop();
        QVERIFY(!item(QStringLiteral("V/Stuck")));
        // The walks left behind fail once the mount goes.
        mount.release();
    }
};

BRELWICK_TEST_MAIN(TestFilesAddLinks)
#include "tst_files_addlinks.moc"
