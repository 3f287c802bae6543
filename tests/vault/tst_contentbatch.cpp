#include "testfiles.h"
#include "testmain.h"
#include "testwaits.h"

#include "core/atomicfile.h"
#include "core/zelexception.h"
#include "vault/filecipher.h"
#include "vault/zelcontentbatch.h"
#include "vault/zelextractbatch.h"
#include "vault/zelfile.h"
#include "vault/zelfolder.h"
#include "vault/zelitemtrylocker.h"
#include "vault/zelvault.h"

#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTimeZone>

#include <atomic>
#include <fcntl.h>
#include <memory>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <thread>
#include <unistd.h>

using brelwick_test::makeFile;
using brelwick_test::readWholeFile;
using Cindral::AtomicFile;

namespace
{
const int kFiles = 8;
const int kSlice = 3;

ZELKey batchKey()
{
    return ZELKey(QStringLiteral("content batch test"));
}

QString sourceName(int i)
{
    return QStringLiteral("file%1.txt").arg(i);
}

QByteArray sourceBytes(int i)
{
    return QByteArray("content of file ") + QByteArray::number(i) + QByteArray(100 * i, char('a' + i));
}

std::unique_ptr<ZELVault> newVault(const QString &folder)
{
    QDir().mkpath(folder);
    auto v = std::make_unique<ZELVault>(nullptr, QStringLiteral("V"), folder, ZELCipherAES128, batchKey());
    v->setLoaded(true);
    v->addFolder(QStringLiteral("F"));
    if (v->save() != 0 || v->saveVaultVersion() != 0)
        qFatal("cannot make the vault");
    return v;
}

ZELFolder *folderF(ZELVault *v)
{
    return item_cast<ZELFolder *>(v->getItem(QStringLiteral("F")));
}

void addSource(ZELContentBatch &batch, ZELVault *v, ZELItemContainer *folder, const QString &source)
{
    ZELItemTryLocker lock(folder, true, -1);
    if (batch.reserve(v, quint64(QFileInfo(source).size()) + 512) != 0 || batch.add(folder, source) != 0)
        throw ZELException(ZELErrorCode::WriteError);
}

// What a fresh opening of the vault finds: the names listed in F with their plain content, every file on disk
// that nothing lists, and apart from those the temporaries of writes cut off before their journal (which the
// opening leaves where they are: nothing proves that their writer is gone).
struct Opened
{
    QMap<QString, QByteArray> listed;
    QStringList unlisted;
    QStringList temporaries;
    // The records of batches that did not end.
    QStringList records;
    QStringList problems;
};

Opened openFresh(const QString &folder, const QString &scratch)
{
    Opened out;
    ZELVault v(nullptr, QStringLiteral("V"), folder, ZELCipherAES128, batchKey());
    if (v.readVaultVersion() != 0 || v.load() != 0)
    {
        out.problems << QStringLiteral("the vault does not open");
        return out;
    }
    ZELFolder *f = folderF(&v);
    if (!f)
    {
        out.problems << QStringLiteral("no folder F");
        return out;
    }
    QSet<QString> known{folder + QStringLiteral("/index.dat"), folder + QStringLiteral("/version.dat"),
                        f->getIndexFilePhysicalName(false)};
    for (ZELItem *item : f->children())
    {
        auto *file = item_cast<ZELFile *>(item);
        const QString plain = scratch + QStringLiteral("/plain.out");
        QFile::remove(plain);
        try
        {
            file->decrypt(plain);
            out.listed.insert(file->GetName(), readWholeFile(plain));
        }
        catch (const ZELException &e)
        {
            out.problems << file->GetName() + QStringLiteral(": ") + e.message();
        }
        if (file->GetOriginalSize_imp() != quint64(out.listed.value(file->GetName()).size()))
            out.problems << file->GetName() + QStringLiteral(": recorded size differs");
        known.insert(file->getFullPhysicalFileName());
    }
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext())
    {
        const QString path = it.next();
        if (known.contains(path))
            continue;
        const bool record = it.fileName().startsWith(QLatin1String(".brelwick-batch.")) &&
                            it.fileName().endsWith(QLatin1String(".rec"));
        (record                                       ? out.records
         : AtomicFile::isTemporaryName(it.fileName()) ? out.temporaries
                                                      : out.unlisted)
            << QDir(folder).relativeFilePath(path);
    }
    return out;
}
} // namespace

class TestContentBatch : public QObject
{
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> m_dir;

    QString sources(int files = kFiles)
    {
        const QString folder = m_dir->path() + QStringLiteral("/sources%1").arg(files);
        if (!QFileInfo::exists(folder))
            for (int i = 0; i < files; ++i)
                makeFile(folder + QLatin1Char('/') + sourceName(i), sourceBytes(i));
        return folder;
    }

    // In a child process: every source added in slices, each commit announced; ended by _exit at the killAt-th
    // creation or rename of a file.
    void runChild()
    {
        const QString folder = qEnvironmentVariable("BRELWICK_KILL_FOLDER");
        const QString from = qEnvironmentVariable("BRELWICK_KILL_SOURCES");
        const bool atCreate = qEnvironmentVariable("BRELWICK_KILL_STEP") == QLatin1String("create");
        const int killAt = qEnvironmentVariableIntValue("BRELWICK_KILL_AT");
        const int files = qEnvironmentVariableIntValue("BRELWICK_KILL_FILES");
        auto v = newVault(folder);
        ZELFolder *f = folderF(v.get());
        ZELContentBatch::setSliceLimits(qEnvironmentVariableIntValue("BRELWICK_KILL_SLICE"), 1LL << 40, 3600000);
        int steps = 0;
        AtomicFile::setFailureInjector([&](AtomicFile::Step step, const QString &) {
            if (step == (atCreate ? AtomicFile::StepCreate : AtomicFile::StepRename) && ++steps == killAt)
                ::_exit(42);
            return false;
        });
        ZELContentBatch batch;
        for (int i = 0; i < files; ++i)
        {
            addSource(batch, v.get(), f, from + QLatin1Char('/') + sourceName(i));
            if (batch.isCommitDue() || i + 1 == files)
            {
                if (batch.commit() != 0)
                    qFatal("commit failed");
                std::printf("committed %d\n", i + 1);
                std::fflush(stdout);
            }
        }
        AtomicFile::setFailureInjector({});
        ::_exit(0);
    }

    // In a child process: the files of one round added to the vault there in slices, ended by _exit at the killAt-th
    // creation or rename of a file.
    void campaignChild()
    {
        const QString folder = qEnvironmentVariable("BRELWICK_CAMPAIGN_FOLDER");
        const QString from = qEnvironmentVariable("BRELWICK_CAMPAIGN_SOURCES");
        const int killAt = qEnvironmentVariableIntValue("BRELWICK_CAMPAIGN_KILL_AT");
        ZELVault v(nullptr, QStringLiteral("V"), folder, ZELCipherAES128, batchKey());
        if (v.readVaultVersion() != 0 || v.load() != 0)
            qFatal("the vault does not open");
        ZELFolder *f = folderF(&v);
        ZELContentBatch::setSliceLimits(6, 1LL << 40, 3600000);
        int steps = 0;
        AtomicFile::setFailureInjector([&](AtomicFile::Step step, const QString &) {
            if ((step == AtomicFile::StepCreate || step == AtomicFile::StepRename) && ++steps == killAt)
                ::_exit(42);
            return false;
        });
        ZELContentBatch batch;
        const QStringList names = QDir(from).entryList(QDir::Files, QDir::Name);
        // One by one, or in windows of files written together on the batch's threads.
        const bool windows = qEnvironmentVariableIntValue("BRELWICK_CAMPAIGN_WINDOWS") != 0;
        for (int i = 0; i < names.size();)
        {
            if (windows)
            {
                QList<ZELContentBatch::NewFile> window;
                ZELContentBatch::WindowNames taken;
                {
                    ZELItemTryLocker lock(f, false, -1);
                    for (; i < names.size() && window.size() < 8; ++i)
                    {
                        ZELContentBatch::NewFile file;
                        if (!batch.fitsWindow(file, &v, f, from + QLatin1Char('/') + names.at(i), taken, {}))
                            qFatal("a file does not fit a window");
                        window.append(file);
                    }
                }
                const int size = window.size();
                ZELContentBatch::WindowPtr each = batch.prepareWindow(std::move(window));
                batch.startWindow(*each);
                if (batch.finishWindow(*each) != size)
                    qFatal("a window failed");
            }
            else
                addSource(batch, &v, f, from + QLatin1Char('/') + names.at(i++));
            if ((batch.isCommitDue() || i == names.size()) && batch.commit() != 0)
                qFatal("commit failed");
        }
        AtomicFile::setFailureInjector({});
        ::_exit(0);
    }

private slots:
    void init()
    {
        m_dir = std::make_unique<QTemporaryDir>();
        ZELContentBatch::setSliceLimits(1000, 256LL * 1024 * 1024, 3000);
    }
    void cleanup()
    {
        ZELContentBatch::setSyncWait(100);
        ZELContentBatch::setSyncDelay(0);
        ZELContentBatch::setEarlySyncLimits(1024, 16LL * 1024 * 1024);
        ZELVault::setSaveStepHook({});
        AtomicFile::setFailureInjector({});
        ZELContentBatch::setLinkRefusingOpen(true);
        ZELContentBatch::setSliceLimits(1000, 256LL * 1024 * 1024, 3000);
    }

    // A batch killed at every creation and every rename of a file: the next opening lists every committed
    // file whole, lists nothing that is missing, and leaves no content that nothing lists.
    void killedMidway_data()
    {
        QTest::addColumn<QString>("step");
        QTest::addColumn<int>("files");
        QTest::addColumn<int>("slice");
        // Every how many steps it is killed.
        QTest::addColumn<int>("stride");
        QTest::newRow("at a creation") << QStringLiteral("create") << kFiles << kSlice << 1;
        QTest::newRow("at a rename") << QStringLiteral("rename") << kFiles << kSlice << 1;
        // Beyond the first block of names the record names: its rewrite is one more step to be killed at.
        QTest::newRow("at a rename, over several blocks") << QStringLiteral("rename") << 600 << 300 << 1;
    }
    void killedMidway()
    {
        if (qEnvironmentVariableIsSet("BRELWICK_KILL_FOLDER"))
        {
            runChild();
            return;
        }
        QFETCH(QString, step);
        QFETCH(int, files);
        QFETCH(int, slice);
        QFETCH(int, stride);
        const QString from = sources(files);
        bool completed = false;
        int killedBetween = 0, killedInCommit = 0;
        for (int killAt = 1; !completed; killAt += stride)
        {
            QVERIFY2(killAt < 200 * stride, "the batch never completed");
            const QString folder = m_dir->path() + QStringLiteral("/vault-%1-%2").arg(step).arg(killAt);
            QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
            env.insert(QStringLiteral("BRELWICK_KILL_FOLDER"), folder);
            env.insert(QStringLiteral("BRELWICK_KILL_SOURCES"), from);
            env.insert(QStringLiteral("BRELWICK_KILL_STEP"), step);
            env.insert(QStringLiteral("BRELWICK_KILL_AT"), QString::number(killAt));
            env.insert(QStringLiteral("BRELWICK_KILL_FILES"), QString::number(files));
            env.insert(QStringLiteral("BRELWICK_KILL_SLICE"), QString::number(slice));
            QProcess child;
            child.setProcessEnvironment(env);
            child.start(QCoreApplication::applicationFilePath(),
                        {QStringLiteral("killedMidway:") + QTest::currentDataTag(), QStringLiteral("-silent")});
            QVERIFY(child.waitForFinished(brelwick_test::scaledMs(60000)));
            const QString output = QString::fromUtf8(child.readAllStandardOutput());
            QVERIFY2(child.exitStatus() == QProcess::NormalExit && (child.exitCode() == 42 || child.exitCode() == 0),
                     qPrintable(output + QString::fromUtf8(child.readAllStandardError())));
            completed = child.exitCode() == 0;
            int committed = 0;
            const QRegularExpression line(QStringLiteral("committed (\\d+)"));
            for (auto it = line.globalMatch(output); it.hasNext();)
                committed = it.next().captured(1).toInt();
            // The vault itself is made before the first kill point counts only when it exists.
            if (!QFileInfo::exists(folder + QStringLiteral("/version.dat")))
                continue;

            const Opened found = openFresh(folder, m_dir->path());
            const QString where =
                QStringLiteral("killed at %1 %2 after %3 committed: ").arg(step).arg(killAt).arg(committed);
            QVERIFY2(found.problems.isEmpty(), qPrintable(where + found.problems.join(QStringLiteral("; "))));
            QVERIFY2(found.unlisted.isEmpty(), qPrintable(where + found.unlisted.join(QLatin1Char(' '))));
            // The killed batch's record goes, and so does a next version of it that was staged but not renamed yet.
            QVERIFY2(found.records.isEmpty(), qPrintable(where + found.records.join(QLatin1Char(' '))));
            for (const QString &temporary : found.temporaries)
                QVERIFY2(!temporary.contains(QLatin1String(".brelwick-batch.")), qPrintable(where + temporary));
            // Whole slices only: the committed ones, and at most the one that was being committed.
            const int listed = found.listed.size();
            QVERIFY2(listed >= committed && listed <= qMin(files, committed + slice) &&
                         (listed % slice == 0 || listed == files),
                     qPrintable(where + QStringLiteral("%1 listed").arg(listed)));
            for (int i = 0; i < listed; ++i)
                QVERIFY2(found.listed.value(sourceName(i)) == sourceBytes(i), qPrintable(where + sourceName(i)));
            if (completed)
            {
                QCOMPARE(listed, files);
                QVERIFY2(found.temporaries.isEmpty(), qPrintable(found.temporaries.join(QLatin1Char(' '))));
            }
            else if (listed > committed)
                ++killedInCommit;
            else
                ++killedBetween;
            // The sources are never touched.
            QCOMPARE(readWholeFile(from + QLatin1Char('/') + sourceName(files - 1)), sourceBytes(files - 1));
        }
        // A single slice is only ever killed in its commit.
        QVERIFY(killedBetween >= 1 || slice == files);
        if (step == QLatin1String("rename"))
            QVERIFY(killedInCommit >= 1);
    }

    // A commit whose journal could not be played to its end (the rename of the record's new version fails): the next
    // opening finishes it, and the record it then finds names none of the files listed, so all of them stay whole.
    void unfinishedJournalKeepsWhatItLists()
    {
        const int files = 300;
        const QString from = sources(files);
        const QString folder = m_dir->path() + QStringLiteral("/vault");
        auto v = newVault(folder);
        ZELFolder *f = folderF(v.get());
        {
            ZELContentBatch batch;
            for (int i = 0; i < files; ++i)
                addSource(batch, v.get(), f, from + QLatin1Char('/') + sourceName(i));
            AtomicFile::setFailureInjector([&](AtomicFile::Step step, const QString &target) {
                return step == AtomicFile::StepRename && target.endsWith(QLatin1String(".rec")) &&
                       QFileInfo::exists(folder + QStringLiteral("/journal.dat"));
            });
            QCOMPARE(batch.commit(), 0);
            AtomicFile::setFailureInjector({});
            QVERIFY(QFileInfo::exists(folder + QStringLiteral("/journal.dat")));
        }
        v.reset();
        const Opened found = openFresh(folder, m_dir->path());
        QVERIFY2(found.problems.isEmpty(), qPrintable(found.problems.join(QStringLiteral("; "))));
        QVERIFY2(found.unlisted.isEmpty(), qPrintable(found.unlisted.join(QLatin1Char(' '))));
        QVERIFY2(found.records.isEmpty(), qPrintable(found.records.join(QLatin1Char(' '))));
        QVERIFY2(found.temporaries.isEmpty(), qPrintable(found.temporaries.join(QLatin1Char(' '))));
        QCOMPARE(found.listed.size(), files);
        QCOMPARE(found.listed.value(sourceName(files - 1)), sourceBytes(files - 1));
    }

    // A commit that fails adds nothing and leaves nothing behind; one whose folder went meanwhile drops its
    // files; a later commit of the same batch works again. The same when each commit's sync outlasts its save,
    // which is then taken back and done again.
    void failedCommitsLeaveNothing_data()
    {
        QTest::addColumn<int>("syncWait");
        QTest::newRow("sync through in time") << 60000;
        QTest::newRow("save taken back") << -1;
    }
    void failedCommitsLeaveNothing()
    {
        QFETCH(int, syncWait);
        ZELContentBatch::setSyncWait(syncWait);
        const QString from = sources();
        const QString folder = m_dir->path() + QStringLiteral("/vault");
        auto v = newVault(folder);
        ZELFolder *f = folderF(v.get());
        ZELContentBatch batch;
        addSource(batch, v.get(), f, from + QLatin1Char('/') + sourceName(0));
        addSource(batch, v.get(), f, from + QLatin1Char('/') + sourceName(1));
        QVERIFY(batch.isPending(f, QStringLiteral("FILE0.TXT")));
        QCOMPARE(f->getItemCount(), 0);

        AtomicFile::setFailureInjector(
            [](AtomicFile::Step step, const QString &) { return step == AtomicFile::StepSync; });
        QCOMPARE(batch.commit(), 14);
        AtomicFile::setFailureInjector({});
        QCOMPARE(f->getItemCount(), 0);
        QVERIFY(!batch.isPending(f, QStringLiteral("file0.txt")));

        // Added into a folder that is deleted before the commit.
        ZELFolder *gone = v->addFolder(QStringLiteral("Gone"));
        QCOMPARE(v->save(), 0);
        addSource(batch, v.get(), gone, from + QLatin1Char('/') + sourceName(2));
        addSource(batch, v.get(), f, from + QLatin1Char('/') + sourceName(3));
        QVERIFY(v->deleteItem(QStringLiteral("Gone")));
        QCOMPARE(batch.commit(), 0);
        QCOMPARE(f->getItemCount(), 1);

        // A new content file that went before the commit (another program): nothing is listed for it.
        addSource(batch, v.get(), f, from + QLatin1Char('/') + sourceName(5));
        const QString listed = item_cast<ZELFile *>(f->getItem(sourceName(3)))->getFullPhysicalFileName();
        const QRegularExpression content(QStringLiteral("/[0-9a-f]{2}/[0-9a-f]{32}$"));
        QDirIterator contents(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        int removed = 0;
        while (contents.hasNext())
        {
            const QString path = contents.next();
            if (content.match(path).hasMatch() && path != listed)
                removed += QFile::remove(path) ? 1 : 0;
        }
        QCOMPARE(removed, 1);
        QCOMPARE(batch.commit(), 14);
        QCOMPARE(f->getItemCount(), 1);

        // The same among more new files than are synced one by one.
        for (int i = 0; i < 12; ++i)
        {
            const QString source = m_dir->path() + QStringLiteral("/many/m%1.txt").arg(i);
            makeFile(source, sourceBytes(i));
            addSource(batch, v.get(), f, source);
        }
        QDirIterator again(folder, QDir::Files, QDirIterator::Subdirectories);
        removed = 0;
        while (again.hasNext() && removed == 0)
        {
            const QString path = again.next();
            if (content.match(path).hasMatch() && path != listed)
                removed += QFile::remove(path) ? 1 : 0;
        }
        QCOMPARE(removed, 1);
        QCOMPARE(batch.commit(), 14);
        QCOMPARE(f->getItemCount(), 1);

        // Dropped uncommitted with the batch.
        {
            ZELContentBatch dropped;
            addSource(dropped, v.get(), f, from + QLatin1Char('/') + sourceName(4));
        }
        QCOMPARE(v->save(), 0);
        v.reset();
        const Opened found = openFresh(folder, m_dir->path());
        QVERIFY2(found.problems.isEmpty(), qPrintable(found.problems.join(QStringLiteral("; "))));
        QVERIFY2(found.unlisted.isEmpty(), qPrintable(found.unlisted.join(QLatin1Char(' '))));
        QCOMPARE(found.listed.keys(), QStringList{sourceName(3)});
        QCOMPARE(found.listed.value(sourceName(3)), sourceBytes(3));
    }

    // A stick that loses what is written back past its room, and another program that syncs the stick before this
    // batch commits, meeting the write-back errors first: the commit still fails, though the device has room again by
    // then. An add lists none of its files; an extraction puts none in place.
    void lostWriteBackFailsTheCommit_data()
    {
        QTest::addColumn<bool>("extraction");
        // Whether the add's write-back starts on its way after each file, so that a pass of its own meets the loss
        // before the commit.
        QTest::addColumn<bool>("early");
        QTest::newRow("add") << false << false;
        QTest::newRow("add, write-back on the way") << false << true;
        QTest::newRow("extraction") << true << false;
    }
    void lostWriteBackFailsTheCommit()
    {
        QFETCH(bool, extraction);
        QFETCH(bool, early);
        if (early)
            ZELContentBatch::setEarlySyncLimits(1, 1);
        const QString mnt = qEnvironmentVariable("BRELWICK_LOSSY_VOLUME");
        if (!mnt.isEmpty())
        {
            const QString device = mnt + QStringLiteral(".device");
            // The extraction's vault lies elsewhere, with its files in place before the stick fills.
            auto v = newVault(extraction ? m_dir->path() + QStringLiteral("/vault") : mnt + QStringLiteral("/vault"));
            ZELFolder *f = folderF(v.get());
            ZELContentBatch batch;
            for (int i = 0; i < 12; ++i)
            {
                const QString source = m_dir->path() + QStringLiteral("/sources/") + sourceName(i);
                QByteArray bytes(256 * 1024, Qt::Uninitialized);
                QRandomGenerator::global()->fillRange(reinterpret_cast<quint32 *>(bytes.data()), bytes.size() / 4);
                makeFile(source, bytes);
                if (extraction)
                    addSource(batch, v.get(), f, source);
            }
            if (extraction)
                QCOMPARE(batch.commit(), 0);
            // 512 KiB of room left on the device, for 3 MiB of new files.
            struct statvfs room;
            QVERIFY(::statvfs(QFile::encodeName(device).constData(), &room) == 0);
            const qint64 free = qint64(room.f_bavail) * qint64(room.f_frsize);
            QVERIFY(free > 1024 * 1024);
            makeFile(device + QStringLiteral("/filler"), QByteArray(int(free - 512 * 1024), 'f'));
            const QString out = mnt + QStringLiteral("/out");
            ZELExtractBatch extract;
            if (extraction)
            {
                QVERIFY(QDir().mkpath(out));
                QVERIFY(extract.begin(out, {out}, {}));
                for (int i = 0; i < 12; ++i)
                {
                    auto *file = item_cast<ZELFile *>(f->getItem(sourceName(i)));
                    QVERIFY(file);
                    QCOMPARE(extract.add(file->getFullPhysicalFileName(), ZELCipherAES128, v->vaultKey(),
                                         out + QLatin1Char('/') + sourceName(i), i),
                             0);
                }
            }
            else
            {
                for (int i = 0; i < 12; ++i)
                {
                    try
                    {
                        addSource(batch, v.get(), f, m_dir->path() + QStringLiteral("/sources/") + sourceName(i));
                    }
                    catch (const ZELException &)
                    {
                        // Once a pass on the way lost blocks, the volume may refuse new files: the files added so
                        // far are the commit's.
                        QVERIFY(early && i > 0);
                        break;
                    }
                }
            }
            if (early)
            {
                // The passes on the way run beside the adds, on a thread of the batch: the room comes back only once
                // they have met the loss, which the device shows by having none left.
                auto left = [&device]() {
                    struct statvfs now;
                    return ::statvfs(QFile::encodeName(device).constData(), &now) == 0
                               ? qint64(now.f_bavail) * qint64(now.f_frsize)
                               : qint64(-1);
                };
                BRELWICK_TRY_VERIFY_WITH_TIMEOUT(left() == 0, 20000);
            }
            else
            {
                const int other = ::open(QFile::encodeName(mnt).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
                QVERIFY(other >= 0);
                const bool otherSynced = ::syncfs(other) == 0;
                ::close(other);
                QVERIFY2(!otherSynced, "the device lost nothing");
            }
            QVERIFY(QFile::remove(device + QStringLiteral("/filler")));
            if (extraction)
            {
                QVERIFY(extract.commit() != 0);
                extract.end(false);
                QCOMPARE(QDir(out).entryList(QDir::Files | QDir::Hidden), QStringList());
            }
            else
            {
                QVERIFY(batch.commit() != 0);
                QCOMPARE(f->getItemCount(), 0);
            }
            return;
        }
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        const QString stick = m_dir->path() + QStringLiteral("/stick");
        QVERIFY(QDir().mkpath(stick));
        env.insert(QStringLiteral("BRELWICK_LOSSY_VOLUME"), stick);
        const brelwick_test::SmallVolumeRun run = brelwick_test::runOnLossyVolume(
            stick, 64 * 1024, 4096,
            QStringLiteral("lostWriteBackFailsTheCommit:") + QString::fromUtf8(QTest::currentDataTag()), env);
        if (!run.skipped.isEmpty())
            QSKIP(qPrintable(run.skipped));
        QVERIFY2(run.finished, run.output.constData());
        QVERIFY2(run.exitCode == 0, run.output.constData());
    }

    // An item deleted while it is in the tree for a save that is then taken back stays deleted: the save done again
    // lists only the others, and nothing of the deleted one is left.
    void deletedWhileTheSaveIsTakenBack()
    {
        ZELContentBatch::setSyncWait(-1);
        const QString from = sources();
        const QString folder = m_dir->path() + QStringLiteral("/vault");
        auto v = newVault(folder);
        ZELFolder *f = folderF(v.get());
        ZELContentBatch batch;
        addSource(batch, v.get(), f, from + QLatin1Char('/') + sourceName(0));
        addSource(batch, v.get(), f, from + QLatin1Char('/') + sourceName(1));
        bool deleted = false;
        // While the first save writes its indexes, the new items are in the tree: one of them is deleted then.
        AtomicFile::setFailureInjector([&](AtomicFile::Step step, const QString &) {
            if (step == AtomicFile::StepCreate && !deleted && f->getItem_imp(sourceName(0)))
                deleted = f->deleteItem_imp(sourceName(0));
            return false;
        });
        QCOMPARE(batch.commit(), 0);
        AtomicFile::setFailureInjector({});
        QVERIFY(deleted);
        QCOMPARE(f->getItemCount(), 1);
        QCOMPARE(v->save(), 0);
        v.reset();
        const Opened found = openFresh(folder, m_dir->path());
        QVERIFY2(found.problems.isEmpty(), qPrintable(found.problems.join(QStringLiteral("; "))));
        QVERIFY2(found.unlisted.isEmpty(), qPrintable(found.unlisted.join(QLatin1Char(' '))));
        QCOMPARE(found.listed.keys(), QStringList{sourceName(1)});
    }

    // A commit whose sync outlasts its save takes the save back and saves again once the sync is through; the next
    // commit waits for its sync before it saves, and saves once. Both list their files whole.
    void syncOutlastingTheSaveIsWaitedForNextTime()
    {
        ZELContentBatch::setSyncWait(20);
        ZELContentBatch::setSyncDelay(400);
        int saves = 0;
        ZELVault::setSaveStepHook([&saves](ZELVault *, ZELVault::SaveStep step) {
            if (step == ZELVault::SaveStep::SwitchingLocks)
                ++saves;
        });
        const QString from = sources();
        const QString folder = m_dir->path() + QStringLiteral("/vault");
        auto v = newVault(folder);
        ZELFolder *f = folderF(v.get());
        ZELContentBatch batch;
        QStringList names;
        for (int round = 0; round < 2; ++round)
        {
            saves = 0;
            for (int i = 2 * round; i < 2 * round + 2; ++i)
            {
                addSource(batch, v.get(), f, from + QLatin1Char('/') + sourceName(i));
                names << sourceName(i);
            }
            QCOMPARE(batch.commit(), 0);
            QCOMPARE(saves, round == 0 ? 2 : 1);
            QCOMPARE(f->getItemCount(), names.size());
        }
        ZELVault::setSaveStepHook({});
        v.reset();
        const Opened found = openFresh(folder, m_dir->path());
        QVERIFY2(found.problems.isEmpty(), qPrintable(found.problems.join(QStringLiteral("; "))));
        QVERIFY2(found.unlisted.isEmpty(), qPrintable(found.unlisted.join(QLatin1Char(' '))));
        QCOMPARE(found.listed.keys(), names);
        for (int i = 0; i < names.size(); ++i)
            QCOMPARE(found.listed.value(sourceName(i)), sourceBytes(i));
    }

    // Adds of many files into one vault killed at random points, one after another: once the vault has opened, no
    // temporary, no record and no content that no index names is left, and every file listed is whole; a batch that
    // runs there again finds it so too. BRELWICK_CAMPAIGN_ROUNDS sets the number of rounds.
    void killCampaignLeavesNothing()
    {
        if (qEnvironmentVariableIsSet("BRELWICK_CAMPAIGN_FOLDER"))
        {
            campaignChild();
            return;
        }
        const int rounds = qMax(4, qEnvironmentVariableIsSet("BRELWICK_CAMPAIGN_ROUNDS")
                                       ? qEnvironmentVariableIntValue("BRELWICK_CAMPAIGN_ROUNDS")
                                       : 24);
        const int files = 30;
        const QString folder = m_dir->path() + QStringLiteral("/campaign");
        newVault(folder).reset();
        QRandomGenerator random(20261217);
        QMap<QString, QByteArray> added;
        int kills = 0;
        for (int round = 0; round < rounds; ++round)
        {
            const QString from = m_dir->path() + QStringLiteral("/round%1").arg(round);
            for (int i = 0; i < files; ++i)
            {
                const QString name = QStringLiteral("r%1-%2.txt").arg(round).arg(i, 2, 10, QLatin1Char('0'));
                const QByteArray bytes = name.toUtf8() + QByteArray(100 * i, char('a' + round % 26));
                makeFile(from + QLatin1Char('/') + name, bytes);
                added.insert(name, bytes);
            }
            QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
            env.insert(QStringLiteral("BRELWICK_CAMPAIGN_FOLDER"), folder);
            env.insert(QStringLiteral("BRELWICK_CAMPAIGN_SOURCES"), from);
            env.insert(QStringLiteral("BRELWICK_CAMPAIGN_KILL_AT"), QString::number(random.bounded(1, 70)));
            env.insert(QStringLiteral("BRELWICK_CAMPAIGN_WINDOWS"), QString::number(round % 2));
            QProcess child;
            child.setProcessEnvironment(env);
            child.start(QCoreApplication::applicationFilePath(),
                        {QStringLiteral("killCampaignLeavesNothing"), QStringLiteral("-silent")});
            QVERIFY(child.waitForFinished(brelwick_test::scaledMs(60000)));
            QVERIFY2(child.exitStatus() == QProcess::NormalExit && (child.exitCode() == 42 || child.exitCode() == 0),
                     child.readAllStandardError().constData());
            if (child.exitCode() == 42)
                ++kills;
        }
        QVERIFY(kills >= rounds / 2);
        auto filesIn = [&folder]() {
            int count = 0;
            for (QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
                 it.hasNext(); it.next())
                ++count;
            return count;
        };
        const int beforeOpening = filesIn();
        const Opened killed = openFresh(folder, m_dir->path());
        const int cleared = beforeOpening - filesIn();
        QVERIFY2(killed.problems.isEmpty(), qPrintable(killed.problems.join(QStringLiteral("; "))));
        QVERIFY2(killed.unlisted.isEmpty(), qPrintable(killed.unlisted.join(QLatin1Char(' '))));
        QVERIFY2(killed.temporaries.isEmpty(), qPrintable(killed.temporaries.join(QLatin1Char(' '))));
        QVERIFY2(killed.records.isEmpty(), qPrintable(killed.records.join(QLatin1Char(' '))));

        {
            ZELVault v(nullptr, QStringLiteral("V"), folder, ZELCipherAES128, batchKey());
            QCOMPARE(v.readVaultVersion(), 0);
            QCOMPARE(v.load(), 0);
            ZELContentBatch batch;
            const QString last = m_dir->path() + QStringLiteral("/last/last.txt");
            makeFile(last, "last");
            added.insert(QStringLiteral("last.txt"), "last");
            addSource(batch, &v, folderF(&v), last);
            QCOMPARE(batch.commit(), 0);
        }
        const Opened found = openFresh(folder, m_dir->path());
        qInfo("%d of %d adds killed: the last one's %d files left cleared by the opening, %lld listed", kills, rounds,
              cleared, qlonglong(found.listed.size()));
        QVERIFY2(found.problems.isEmpty(), qPrintable(found.problems.join(QStringLiteral("; "))));
        QVERIFY2(found.unlisted.isEmpty(), qPrintable(found.unlisted.join(QLatin1Char(' '))));
        QVERIFY2(found.temporaries.isEmpty(), qPrintable(found.temporaries.join(QLatin1Char(' '))));
        QVERIFY2(found.records.isEmpty(), qPrintable(found.records.join(QLatin1Char(' '))));
        for (auto it = found.listed.cbegin(); it != found.listed.cend(); ++it)
            QVERIFY2(added.value(it.key()) == it.value(), qPrintable(it.key()));
        QVERIFY(found.listed.contains(QStringLiteral("last.txt")));
    }

    // The source as the caller looked at it, and what is at its path by the time it is opened: another file is
    // read as it is then, with its own size and times; something that is not a regular file is refused and
    // leaves nothing behind.
    void sourceChangedAfterTheLook_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<QByteArray>("content");
        QTest::newRow("shrunk") << "shrink" << QByteArray("short");
        QTest::newRow("grown past its size") << "grow" << QByteArray(300000, 'g');
        QTest::newRow("replaced by another file") << "replace" << QByteArray("another file");
        QTest::newRow("replaced by a named pipe") << "fifo" << QByteArray();
        QTest::newRow("replaced by a link to a pipe") << "link" << QByteArray();
    }
    void sourceChangedAfterTheLook()
    {
        QFETCH(QString, change);
        QFETCH(QByteArray, content);
        const QString folder = m_dir->path() + QStringLiteral("/vault");
        auto v = newVault(folder);
        ZELFolder *f = folderF(v.get());
        const QString source = m_dir->path() + QStringLiteral("/changing.txt");
        makeFile(source, QByteArray(5000, 'o'));
        const FileCipher::SourceLook look = FileCipher::look(source);
        QVERIFY(look.regular);
        QCOMPARE(look.size, quint64(5000));
        const QString pipe = m_dir->path() + QStringLiteral("/pipe");
        if (change == QLatin1String("fifo") || change == QLatin1String("link"))
        {
            QVERIFY(QFile::remove(source));
            QCOMPARE(::mkfifo(QFile::encodeName(change == QLatin1String("fifo") ? source : pipe).constData(), 0600), 0);
            if (change == QLatin1String("link"))
                QVERIFY(QFile::link(pipe, source));
        }
        else if (change == QLatin1String("replace"))
        {
            QVERIFY(QFile::remove(source));
            makeFile(source, content);
        }
        else
        {
            QVERIFY(brelwick_test::writeWholeFile(source, content));
        }

        ZELContentBatch batch;
        ZELItemTryLocker lock(f, true, -1);
        QCOMPARE(batch.reserve(v.get(), look.size + 512), 0);
        if (content.isEmpty())
        {
            QVERIFY_EXCEPTION_THROWN(batch.add(f, source, nullptr, {}, &look), ZELException);
            QCOMPARE(batch.pendingCount(), 0);
        }
        else
        {
            // The folder's lock goes once the file is named: the commit's save locks the folder itself.
            QCOMPARE(batch.add(f, source, nullptr, {}, &look, &lock), 0);
            QCOMPARE(batch.commit(), 0);
            auto *file = item_cast<ZELFile *>(f->getItem(QStringLiteral("changing.txt")));
            QVERIFY(file);
            QCOMPARE(file->GetOriginalSize_imp(), quint64(content.size()));
            QCOMPARE(file->GetModifiedDate(), QFileInfo(source).lastModified());
        }
        lock.release();
        QCOMPARE(v->save(), 0);
        v.reset();
        const Opened found = openFresh(folder, m_dir->path());
        QVERIFY2(found.problems.isEmpty(), qPrintable(found.problems.join(QStringLiteral("; "))));
        QVERIFY2(found.unlisted.isEmpty(), qPrintable(found.unlisted.join(QLatin1Char(' '))));
        if (!content.isEmpty())
            QCOMPARE(found.listed.value(QStringLiteral("changing.txt")), content);
        else
            QVERIFY(found.listed.isEmpty());
    }

    // A source written to while it is read: read once more from its start and stored whole as it is then; changed
    // again on that reading, it is not taken (code 21) and leaves nothing. Small files are read in one piece, large
    // ones in blocks, a replaced file's content on the road of its own.
    void sourceChangingWhileRead_data()
    {
        QTest::addColumn<int>("size");
        QTest::addColumn<bool>("replacing");
        QTest::addColumn<int>("changes");
        for (const int size : {5000, 6 * 1024 * 1024})
            for (const bool replacing : {false, true})
                for (const int changes : {1, 2})
                    QTest::addRow("%s, %s, changed %s", size > 5000 ? "large" : "small",
                                  replacing ? "replacing" : "new", changes == 1 ? "once" : "twice")
                        << size << replacing << changes;
    }
    void sourceChangingWhileRead()
    {
        QFETCH(int, size);
        QFETCH(bool, replacing);
        QFETCH(int, changes);
        const QString folder = m_dir->path() + QStringLiteral("/vault");
        auto v = newVault(folder);
        ZELFolder *f = folderF(v.get());
        const QString source = m_dir->path() + QStringLiteral("/growing.bin");
        makeFile(source, QByteArray(size, 'o'));
        // Each reading sees one change: cut to 1,000 bytes, then to 700.
        const QList<QByteArray> versions{QByteArray(1000, '1'), QByteArray(700, '2')};
        int reading = 0;
        int changedIn = 0;
        quint64 lastDone = 0;
        quint64 lastTotal = 0;
        // A new reading starts over, with the size it found.
        const FileCipher::Progress progress = [&](quint64 done, quint64 total) {
            if (reading == 0 || done < lastDone || total != lastTotal)
                ++reading;
            lastDone = done;
            lastTotal = total;
            if (changedIn < reading && changedIn < changes)
            {
                QVERIFY(brelwick_test::writeWholeFile(source, versions.at(changedIn)));
                ++changedIn;
            }
        };
        int thrown = 0;
        const QString content = folder + QStringLiteral("/replaced.bin");
        if (replacing)
        {
            QCOMPARE(FileCipher::encryptFile(source, content, QStringLiteral("/x"), ZELCipherAES128, batchKey()), 0);
            makeFile(source, QByteArray(size, 'o'));
            try
            {
                QCOMPARE(FileCipher::encryptFile(source, content, QStringLiteral("/x"), ZELCipherAES128, batchKey(),
                                                 nullptr, nullptr, progress),
                         0);
            }
            catch (const ZELException &e)
            {
                thrown = e.getErrorCode();
            }
            const QString plain = m_dir->path() + QStringLiteral("/plain.out");
            QCOMPARE(FileCipher::decryptFile(content, plain, ZELCipherAES128, batchKey()), 0);
            // The old content stays when the new one is not taken.
            QCOMPARE(readWholeFile(plain), changes == 1 ? versions.at(0) : QByteArray(size, 'o'));
        }
        else
        {
            ZELContentBatch batch;
            ZELItemTryLocker lock(f, true, -1);
            QCOMPARE(batch.reserve(v.get(), quint64(size) + 512), 0);
            try
            {
                QCOMPARE(batch.add(f, source, nullptr, progress), 0);
            }
            catch (const ZELException &e)
            {
                thrown = e.getErrorCode();
            }
            QCOMPARE(batch.pendingCount(), changes == 1 ? 1 : 0);
            // The commit's save locks the folder itself, under the vault's save mutex.
            lock.release();
            QCOMPARE(batch.commit(), 0);
            QCOMPARE(v->save(), 0);
            v.reset();
            const Opened found = openFresh(folder, m_dir->path());
            QVERIFY2(found.problems.isEmpty(), qPrintable(found.problems.join(QStringLiteral("; "))));
            QVERIFY2(found.unlisted.isEmpty(), qPrintable(found.unlisted.join(QLatin1Char(' '))));
            QVERIFY2(found.temporaries.isEmpty(), qPrintable(found.temporaries.join(QLatin1Char(' '))));
            if (changes == 1)
                QCOMPARE(found.listed.value(QStringLiteral("growing.bin")), versions.at(0));
            else
                QVERIFY(found.listed.isEmpty());
        }
        QCOMPARE(changedIn, changes);
        QCOMPARE(thrown, changes == 1 ? 0 : int(ZELErrorCode::SourceChanged));
    }

    // A content folder that someone turned into a link while the batch runs (after the batch looked at it) is
    // refused: nothing is written where the link leads, on kernels that refuse links while opening and on
    // those that do not.
    void contentFolderLinkedMidway_data()
    {
        QTest::addColumn<bool>("refusingOpen");
        QTest::newRow("refused while opening") << true;
        QTest::newRow("looked at before opening") << false;
    }
    void contentFolderLinkedMidway()
    {
        QFETCH(bool, refusingOpen);
        ZELContentBatch::setLinkRefusingOpen(refusingOpen);
        const QString folder = m_dir->path() + QStringLiteral("/vault");
        auto v = newVault(folder);
        ZELFolder *f = folderF(v.get());
        const QString from = sources();
        ZELContentBatch batch;
        // Enough files that most content folders have been looked at by the batch.
        for (int i = 0; i < 400; ++i)
        {
            const QString source = m_dir->path() + QStringLiteral("/many/n%1.txt").arg(i);
            makeFile(source, "n");
            addSource(batch, v.get(), f, source);
        }
        QCOMPARE(batch.commit(), 0);
        const QString outside = m_dir->path() + QStringLiteral("/outside");
        for (int b = 0; b < 256; ++b)
        {
            const QString bucket = QStringLiteral("%1").arg(b, 2, 16, QLatin1Char('0'));
            const QString away = outside + QLatin1Char('/') + bucket;
            QDir().mkpath(away);
            const QString inVault = folder + QLatin1Char('/') + bucket;
            if (QFileInfo::exists(inVault))
                QVERIFY(QDir().rmdir(inVault) || QFile::rename(inVault, away + QStringLiteral("-moved")));
            QVERIFY(QFile::link(away, inVault));
        }
        for (int i = 0; i < 20; ++i)
            QVERIFY_EXCEPTION_THROWN(addSource(batch, v.get(), f, from + QLatin1Char('/') + sourceName(i % kFiles)),
                                     ZELException);
        QCOMPARE(batch.pendingCount(), 0);
        QDirIterator written(outside, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (written.hasNext())
        {
            const QString path = written.next();
            QVERIFY2(path.contains(QStringLiteral("-moved/")), qPrintable(path));
        }
        ZELContentBatch::setLinkRefusingOpen(true);
    }

    // New files keep their sources' modification times in local time, stored as QDateTime stores that local time,
    // also on both sides of a change of the zone's offset, before 1970 and past 2037; the folder moves to the latest
    // of them once it is later than its own.
    void newFilesKeepTheirSourcesTimesInLocalTime()
    {
        if (!QTimeZone("Europe/Berlin").isValid())
            QSKIP("no time-zone data");
        struct ZoneScope
        {
            QByteArray old = qgetenv("TZ");
            ZoneScope()
            {
                qputenv("TZ", "Europe/Berlin");
                tzset();
            }
            ~ZoneScope()
            {
                qputenv("TZ", old);
                tzset();
            }
        } zone;
        auto utc = [](const char *text) {
            return QDateTime::fromString(QString::fromLatin1(text), Qt::ISODateWithMs).toMSecsSinceEpoch();
        };
        // Summer time begins at 01:00 UTC on 2021-03-28 and ends at 01:00 UTC on 2021-10-31.
        const QList<qint64> times{
            utc("2021-03-28T00:59:59.999Z"), utc("2021-03-28T01:00:00.000Z"), utc("2021-03-28T01:30:00.250Z"),
            utc("2021-10-31T00:30:00.000Z"), utc("2021-10-31T01:30:00.000Z"), utc("2021-10-31T00:59:59.999Z"),
            utc("1965-06-01T12:00:00.500Z"), utc("2040-07-01T10:00:00.000Z"), utc("2021-10-31T01:00:00.001Z"),
            utc("2021-06-01T10:00:00.000Z"), utc("2021-06-01T18:00:00.000Z")};
        // 02:00 to 03:00 local, twice.
        auto shownTwice = [&utc](qint64 ms) {
            return ms >= utc("2021-10-31T00:00:00.000Z") && ms < utc("2021-10-31T02:00:00.000Z");
        };
        const QString folder = m_dir->path() + QStringLiteral("/vault");
        auto v = newVault(folder);
        ZELFolder *f = folderF(v.get());
        ZELContentBatch batch;
        for (int i = 0; i < times.size(); ++i)
        {
            const QString source = m_dir->path() + QStringLiteral("/dated/t%1.txt").arg(i);
            makeFile(source, "dated");
            const qint64 ms = times.at(i);
            const qint64 seconds = ms >= 0 ? ms / 1000 : -((999 - ms) / 1000);
            const struct timespec stamps[2] = {{0, UTIME_OMIT}, {seconds, (ms - seconds * 1000) * 1000000}};
            QCOMPARE(::utimensat(AT_FDCWD, QFile::encodeName(source).constData(), stamps, 0), 0);
            addSource(batch, v.get(), f, source);
        }
        QCOMPARE(batch.commit(), 0);
        auto storedOf = [](const ZELItemTime &time) {
            char bytes[ZELItemTime::StoredFormMax];
            return QByteArray(bytes, time.storedForm(bytes));
        };
        for (int i = 0; i < times.size(); ++i)
        {
            const QDateTime expected = QDateTime::fromMSecsSinceEpoch(times.at(i));
            auto *file = item_cast<ZELFile *>(f->getItem(QStringLiteral("t%1.txt").arg(i)));
            QVERIFY(file);
            QCOMPARE(file->GetModifiedDate(), expected);
            QCOMPARE(storedOf(file->modifiedTime()).toHex(), storedOf(ZELItemTime::fromDateTime(expected)).toHex());
            // The hash the commit worked out for the index is the one the stored date gives, also on the days the
            // clock changes. A local time that the clock shows twice converts to either instant, as the C library's
            // last conversion leaves it: there the hash has no single answer.
            if (!shownTwice(times.at(i)))
                QCOMPARE(file->GetHash(),
                         ZELItem::itemHash(file->GetOriginalSize(), file->GetModifiedDate(), file->GetName()));
        }
        QCOMPARE(f->GetModifiedDate(), QDateTime::fromMSecsSinceEpoch(utc("2040-07-01T10:00:00.000Z")));
    }

    // A batch that goes while a pass of its write-back runs on the way (a slow volume; a drive pulled during an add,
    // whose batch ends on the window's thread) does not wait for the pass: the pass ends on its own, and what the
    // batch had not committed is gone.
    void endDoesNotWaitForTheWriteBackOnTheWay()
    {
        const int delayMs = 3000;
        ZELContentBatch::setEarlySyncLimits(1, 1);
        ZELContentBatch::setSyncDelay(delayMs);
        const QString from = sources();
        const QString folder = m_dir->path() + QStringLiteral("/vault");
        auto v = newVault(folder);
        ZELFolder *f = folderF(v.get());
        QElapsedTimer ending;
        {
            ZELContentBatch batch;
            addSource(batch, v.get(), f, from + QLatin1Char('/') + sourceName(1));
            QCOMPARE(batch.pendingCount(), 1);
            batch.cancel();
            ending.start();
        }
        const qint64 endedMs = ending.elapsed();
        ZELContentBatch::setSyncDelay(0);
        QVERIFY2(endedMs < delayMs / 2, qPrintable(QString::number(endedMs)));
        v.reset();
        const Opened found = openFresh(folder, m_dir->path());
        QVERIFY2(found.unlisted.isEmpty(), qPrintable(found.unlisted.join(QLatin1Char(' '))));
        QVERIFY(found.listed.isEmpty());
    }

    // The window asks a running batch which vault it writes into while the batch's thread binds it, or lets go of it
    // when its folder cannot be opened.
    void boundVaultIsAskedFromAnotherThread()
    {
        const QString folder = m_dir->path() + QStringLiteral("/vault");
        auto v = newVault(folder);
        ZELVault gone(nullptr, QStringLiteral("Gone"), m_dir->path() + QStringLiteral("/nowhere"), ZELCipherAES128,
                      batchKey());
        ZELContentBatch batch;
        std::atomic<bool> stop{false};
        std::atomic<int> seen{0};
        std::thread asking([&]() {
            while (!stop.load())
                if (batch.vault() == &gone || batch.writesTo(v.get()))
                    ++seen;
        });
        for (int i = 0; i < 50; ++i)
        {
            QCOMPARE(batch.reserve(&gone, 100), int(ZELErrorCode::CannotEncrypt));
            QCOMPARE(batch.reserve(v.get(), 100), 0);
        }
        stop = true;
        asking.join();
        QCOMPARE(batch.vault(), v.get());
    }
};

BRELWICK_TEST_MAIN(TestContentBatch)
#include "tst_contentbatch.moc"
