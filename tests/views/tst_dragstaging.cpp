// Drags out to another program: a staging shows how far it is and can be cancelled; a file staged for an
// earlier drag and unchanged since is handed out again; the copies that no living drag data can still be
// asked for are wiped when the next staging begins; a staging that would not fit the private folder is
// refused before it starts, with a message that says so.

#include "testfiles.h"
#include "testmain.h"
#include "viewfixture.h"

#include "core/fileutils.h"
#include "views/zelpromisedmimedata.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QProgressBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <QUrl>

#include <atomic>
#include <memory>

namespace
{
const char *kSmallVolumeChild = "BRELWICK_STAGING_SMALL_CHILD";

// The local files another program gets for the data's items.
QStringList ask(ZELPromisedMimeData &data)
{
    QStringList paths;
    for (const QString &line : QString::fromUtf8(data.data(QStringLiteral("text/uri-list")))
                                   .split(QStringLiteral("\r\n"), Qt::SkipEmptyParts))
        paths << QUrl(line).toLocalFile();
    return paths;
}

QWidget *progressWindow()
{
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->objectName() == QLatin1String("FileCopyProgress"))
            return w;
    return nullptr;
}

QByteArray pattern(int bytes, char seed)
{
    QByteArray out(bytes, Qt::Uninitialized);
    for (int i = 0; i < bytes; ++i)
        out[i] = char(seed + (i % 251));
    return out;
}
} // namespace

class TestDragStaging : public QObject
{
    Q_OBJECT

    std::unique_ptr<ViewFixture> fx;
    std::unique_ptr<QTemporaryDir> plainDir;
    ZELVault *a = nullptr;

    ZELFile *realFile(const QString &name, const QByteArray &bytes)
    {
        const QString source = plainDir->path() + QLatin1Char('/') + name;
        brelwick_test::makeFile(source, bytes);
        ZELFile *f = a->addFile(source);
        f->encrypt(source);
        return f;
    }

private slots:
    void initTestCase()
    {
        const QString work = qEnvironmentVariableIsSet(kSmallVolumeChild)
                                 ? qEnvironmentVariable(kSmallVolumeChild) + QStringLiteral("/work")
                                 : brelwick_test::testRoot() + QStringLiteral("/work");
        QVERIFY(Cindral::FileUtils::setTempPath(work));
    }

    void init()
    {
        fx = std::make_unique<ViewFixture>();
        plainDir = std::make_unique<QTemporaryDir>();
        a = fx->vault(QStringLiteral("A"));
        ZELPromisedMimeData::wipeStaging();
    }

    void cleanup()
    {
        ZELPromisedMimeData::setBlockHookForTest({});
        ZELPromisedMimeData::setReporter({});
        ZELPromisedMimeData::wipeStaging();
        fx.reset();
    }

    // The same unchanged file dragged out four times: one decrypted copy, handed out each time.
    void fourDragsOneCopy()
    {
        const QByteArray bytes = pattern(3 * 1024 * 1024, 'a');
        realFile(QStringLiteral("big.bin"), bytes);
        const int runs = ZELPromisedMimeData::stagingRuns();
        QString first;
        for (int drag = 0; drag < 4; ++drag)
        {
            // Each drag's data lives until its drag ends.
            ZELPromisedMimeData data({QStringLiteral("A/big.bin")}, ZELPromisedMimeData::Drag);
            const QStringList paths = ask(data);
            QCOMPARE(paths.size(), 1);
            if (first.isEmpty())
                first = paths.first();
            QCOMPARE(paths.first(), first);
            QCOMPARE(brelwick_test::readWholeFile(paths.first()), bytes);
        }
        qInfo("staging folder after four drags of a %d-byte file: %llu bytes", bytes.size(),
              static_cast<unsigned long long>(ZELPromisedMimeData::stagedBytes()));
        QCOMPARE(ZELPromisedMimeData::stagedBytes(), quint64(bytes.size()));
        QCOMPARE(ZELPromisedMimeData::stagingRuns(), runs + 1);
    }

    // A changed file gets a fresh copy; the copy of a drag that ended goes, that of data still alive (the
    // clipboard's) stays while a further drag stages.
    void changedFileStagedAfreshEndedDragsWiped()
    {
        ZELFile *file = realFile(QStringLiteral("doc.txt"), "first version");
        realFile(QStringLiteral("other.txt"), "other");
        QString before;
        {
            ZELPromisedMimeData ended({QStringLiteral("A/doc.txt")}, ZELPromisedMimeData::Drag);
            before = ask(ended).value(0);
        }
        QCOMPARE(brelwick_test::readWholeFile(before), QByteArray("first version"));

        const QString edited = plainDir->path() + QStringLiteral("/edited.txt");
        brelwick_test::makeFile(edited, "second, longer version");
        file->encrypt(edited);
        file->SetModifiedDate(file->GetModifiedDate().addSecs(60));
        ZELPromisedMimeData clipboard({QStringLiteral("A/doc.txt")}, ZELPromisedMimeData::ClipboardCopy);
        const QString now = ask(clipboard).value(0);
        QVERIFY(now != before);
        QCOMPARE(brelwick_test::readWholeFile(now), QByteArray("second, longer version"));
        QVERIFY(!QFileInfo::exists(before));

        ZELPromisedMimeData next({QStringLiteral("A/other.txt")}, ZELPromisedMimeData::Drag);
        QCOMPARE(brelwick_test::readWholeFile(ask(next).value(0)), QByteArray("other"));
        QCOMPARE(brelwick_test::readWholeFile(now), QByteArray("second, longer version"));
    }

    // A drag whose staging began as it left our windows but that ended without a drop (Escape): what it
    // extracted is wiped when the next staging begins, once its own has finished.
    void stagingOfADragEndedWithoutDropWiped()
    {
        realFile(QStringLiteral("left.bin"), pattern(1024 * 1024, 'e'));
        realFile(QStringLiteral("next.txt"), "next");
        {
            ZELPromisedMimeData ended({QStringLiteral("A/left.bin")}, ZELPromisedMimeData::Drag);
            ended.startStaging();
        }
        BRELWICK_TRY_VERIFY(!ZELPromisedMimeData::isStaging());
        QCOMPARE(ZELPromisedMimeData::stagedBytes(), quint64(1024 * 1024));
        ZELPromisedMimeData next({QStringLiteral("A/next.txt")}, ZELPromisedMimeData::Drag);
        QCOMPARE(brelwick_test::readWholeFile(ask(next).value(0)), QByteArray("next"));
        QCOMPARE(ZELPromisedMimeData::stagedBytes(), quint64(4));
    }

    // The bar moves within one large file, and Cancel stops the staging: nothing is handed out or left.
    void progressAndCancel()
    {
        realFile(QStringLiteral("large.bin"), pattern(4 * 1024 * 1024, 'l'));
        // The extraction waits after its second block until the user has pressed Cancel.
        std::atomic<int> blocks{0};
        std::atomic<bool> pressed{false};
        ZELPromisedMimeData::setBlockHookForTest([&] {
            if (++blocks != 2)
                return;
            for (int i = 0; i < 2000 && !pressed.load(); ++i)
                QThread::msleep(5);
        });
        int barSeen = -1;
        QTimer presser;
        connect(&presser, &QTimer::timeout, this, [&] {
            QWidget *window = progressWindow();
            auto *bar = window ? window->findChild<QProgressBar *>() : nullptr;
            auto *buttons = window ? window->findChild<QDialogButtonBox *>() : nullptr;
            if (pressed.load() || !window || !window->isVisible() || !bar || bar->value() == 0 || !buttons)
                return;
            barSeen = bar->value();
            QTest::mouseClick(buttons->button(QDialogButtonBox::Cancel), Qt::LeftButton);
            pressed = true;
        });
        presser.start(1);
        ZELPromisedMimeData data({QStringLiteral("A/large.bin")}, ZELPromisedMimeData::Drag);
        const QStringList paths = ask(data);
        presser.stop();
        QVERIFY(pressed.load());
        QVERIFY2(barSeen > 0 && barSeen < 100, qPrintable(QString::number(barSeen)));
        QCOMPARE(paths, QStringList());
        QCOMPARE(ZELPromisedMimeData::stagedBytes(), quint64(0));
        BRELWICK_TRY_VERIFY(!progressWindow()->isVisible());
        // Asked again, the cancelled data stays empty.
        QCOMPARE(ask(data), QStringList());
    }

    // Decrypted copies larger than the private folder's free space are never begun: the user is told.
    void refusedWithoutRoom()
    {
        if (!qEnvironmentVariableIsSet(kSmallVolumeChild))
        {
            const QString mnt = brelwick_test::testRoot() + QStringLiteral("/small");
            QVERIFY(QDir().mkpath(mnt));
            QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
            env.insert(QString::fromLatin1(kSmallVolumeChild), mnt);
            const brelwick_test::SmallVolumeRun run =
                brelwick_test::runOnSmallVolume(mnt, 1024, QStringLiteral("refusedWithoutRoom"), env);
            if (!run.skipped.isEmpty())
                QSKIP(qPrintable(run.skipped));
            QVERIFY2(run.finished, run.output.constData());
            QVERIFY2(run.exitCode == 0, run.output.constData());
            return;
        }
        realFile(QStringLiteral("huge.bin"), pattern(2 * 1024 * 1024, 'h'));
        QStringList told;
        ZELPromisedMimeData::setReporter([&told](const QString &text) { told << text; });
        const int runs = ZELPromisedMimeData::stagingRuns();
        ZELPromisedMimeData data({QStringLiteral("A/huge.bin")}, ZELPromisedMimeData::Drag);
        QCOMPARE(ask(data), QStringList());
        QCOMPARE(ZELPromisedMimeData::stagingRuns(), runs);
        QCOMPARE(ZELPromisedMimeData::stagedBytes(), quint64(0));
        BRELWICK_TRY_COMPARE(told.size(), 1);
        QVERIFY2(told.first().startsWith(QStringLiteral("The items cannot be handed to the other program: their "
                                                        "decrypted copies need 2")),
                 qPrintable(told.first()));
        QVERIFY2(told.first().contains(ZELPromisedMimeData::stagingRoot()), qPrintable(told.first()));
        // Asked again, nothing is begun and nothing is said twice.
        QCOMPARE(ask(data), QStringList());
        brelwick_test::settle(50);
        QCOMPARE(told.size(), 1);
    }
};

BRELWICK_TEST_MAIN(TestDragStaging)
#include "tst_dragstaging.moc"
