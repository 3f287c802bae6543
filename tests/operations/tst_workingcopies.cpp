// Working copies of vault files: where they go, how saves come back into the vault, and the wipe.

#include "testfiles.h"
#include "testmain.h"

#include "core/fileutils.h"
#include "operations/zelfilewatcher.h"
#include "platform/sharedfilewatcher.h"
#include "vault/zelfile.h"
#include "vault/zelfilesystem.h"
#include "vault/zelfolder.h"
#include "vault/zelvault.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>

#include <fcntl.h>
#include <sys/stat.h>

#include <memory>
#include <utility>

using brelwick_test::readWholeFile;
using brelwick_test::writeWholeFile;

namespace
{
void setMtimeMs(const QString &path, qint64 ms)
{
    struct timespec times[2];
    times[0].tv_sec = times[1].tv_sec = time_t(ms / 1000);
    times[0].tv_nsec = times[1].tv_nsec = long(ms % 1000) * 1000000L;
    QCOMPARE(::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, 0), 0);
}
} // namespace

class TestWorkingCopies : public QObject
{
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> m_dir;
    ZELVault *m_vault = nullptr;
    ZELFile *m_file = nullptr;
    QString m_base;
    QStringList m_reports;

    QString vaultFolder() const { return m_dir->path() + QStringLiteral("/vault"); }

    // What a new vault object, reading the vault's files from disk, decrypts for the file.
    QByteArray freshRead(const QString &name)
    {
        ZELVault fresh(nullptr, QStringLiteral("V"), vaultFolder(), ZELCipherAES128, m_vault->vaultKey());
        if (fresh.load() != 0)
            return "<no load>";
        ZELItem *item = fresh.getItem(name);
        auto *file = item_cast<ZELFile *>(item);
        if (!file)
            return "<no item>";
        const QString out = m_dir->path() + QStringLiteral("/fresh.out");
        QFile::remove(out);
        file->decrypt(out);
        return readWholeFile(out);
    }

    // The names and contents of the vault's top files, as a new vault object reads them from disk.
    QStringList freshListing()
    {
        ZELVault fresh(nullptr, QStringLiteral("V"), vaultFolder(), ZELCipherAES128, m_vault->vaultKey());
        if (fresh.load() != 0)
            return {QStringLiteral("<no load>")};
        QStringList out;
        for (ZELItem *item : fresh.children())
            if (auto *file = item_cast<ZELFile *>(item))
            {
                const QString plain = m_dir->path() + QStringLiteral("/fresh.out");
                QFile::remove(plain);
                file->decrypt(plain);
                out << file->GetName() + QLatin1Char('=') + QString::fromUtf8(readWholeFile(plain));
            }
        out.sort();
        return out;
    }

    // Another version of notes.txt written into the vault folder the way another program on it does: through
    // a vault object of its own, which this one has not read.
    void writeAsAnotherProgram(const QByteArray &content)
    {
        ZELVault other(nullptr, QStringLiteral("V"), vaultFolder(), ZELCipherAES128, m_vault->vaultKey());
        QCOMPARE(other.load(), 0);
        auto *file = item_cast<ZELFile *>(other.getItem(QStringLiteral("notes.txt")));
        QVERIFY(file);
        const QString source = m_dir->path() + QStringLiteral("/other/notes.txt");
        QDir().mkpath(QFileInfo(source).absolutePath());
        QVERIFY(writeWholeFile(source, content));
        file->encrypt(source);
    }

    // Another version of notes.txt switched into this vault object, as a sync run does.
    void switchInAnotherVersion(const QByteArray &content)
    {
        const QString source = m_dir->path() + QStringLiteral("/computer/notes.txt");
        QDir().mkpath(QFileInfo(source).absolutePath());
        QVERIFY(writeWholeFile(source, content));
        m_file->encrypt(source);
    }

    QString openCopy(ZELFileWatcher &watcher, ZELFile *file)
    {
        const QString path = generateTempFilePath(m_base, file);
        QDir().mkpath(QFileInfo(path).absolutePath());
        file->decrypt(path);
        watcher.addFile(path, file);
        return path;
    }

    void useReporter(ZELFileWatcher &watcher)
    {
        watcher.setReporter([this](const QString &, const QString &text) { m_reports << text; });
    }

private slots:
    void initTestCase()
    {
        ZELFileWatcher::setSettleMs(100);
        SharedFileWatcher::setPollInterval(100);
    }

    void init()
    {
        m_reports.clear();
        m_dir = std::make_unique<QTemporaryDir>();
        m_base = m_dir->path() + QStringLiteral("/temp");
        QDir().mkpath(m_base);
        QDir().mkpath(vaultFolder());
        m_vault =
            new ZELVault(ZELFileSystem::getInstance(), QStringLiteral("V"), vaultFolder(), ZELCipherAES128, ZELKey());
        m_vault->setLoaded(true);
        ZELFileSystem::getInstance()->addItem_imp(m_vault);
        const QString source = m_dir->path() + QStringLiteral("/notes.txt");
        QVERIFY(writeWholeFile(source, "first version"));
        m_file = m_vault->addFile(source);
        m_file->encrypt(source);
        QCOMPARE(m_vault->save(), 0);
    }

    void cleanup()
    {
        ZELVault::setSaveStepHook({});
        if (m_vault)
        {
            ZELFileSystem::getInstance()->removeItem_imp(m_vault);
            delete m_vault;
        }
        m_vault = nullptr;
        m_dir.reset();
    }

    void pathsOfItems()
    {
        const QString first = generateTempFilePath(m_base, m_file);
        QCOMPARE(first, m_base + QLatin1Char('/') + m_vault->GetId().toString() + QStringLiteral("/V/notes.txt"));
        QCOMPARE(generateTempFilePath(m_base, m_file), first);

        // A second vault of the same name keeps its copies apart.
        auto *twin = new ZELVault(ZELFileSystem::getInstance(), QStringLiteral("V"),
                                  vaultFolder() + QStringLiteral("2"), ZELCipherAES128, ZELKey());
        twin->setLoaded(true);
        ZELFileSystem::getInstance()->addItem_imp(twin);
        ZELFile *other = twin->addFile_imp();
        other->SetName_imp(QStringLiteral("notes.txt"));
        QVERIFY(generateTempFilePath(m_base, other) != first);

        // An item without a vault gets the base.
        ZELFolder loose(nullptr, QStringLiteral("loose"));
        loose.SetName_imp(QStringLiteral("loose"));
        QCOMPARE(generateTempFilePath(m_base, &loose), m_base);

        // Names a vault from elsewhere may carry never lead out of the base.
        for (const QString &hostile : {QStringLiteral(".."), QStringLiteral("."), QStringLiteral("a/../../b")})
        {
            other->SetName_imp(hostile);
            QVERIFY2(generateTempFilePath(m_base, other).isEmpty(), qPrintable(hostile));
            twin->SetName_imp(hostile);
            other->SetName_imp(QStringLiteral("ok.txt"));
            QVERIFY2(generateTempFilePath(m_base, other).isEmpty(), qPrintable(hostile));
            twin->SetName_imp(QStringLiteral("V"));
        }
        ZELFileSystem::getInstance()->removeItem_imp(twin);
        delete twin;
    }

    // Saves an editor makes in the usual ways reach the vault, each once it has settled.
    void savesReachTheVault_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("in place, new size") << "size";
        // Same size, same whole second: only the milliseconds differ.
        QTest::newRow("in place, same second") << "second";
        QTest::newRow("rename over the copy") << "rename";
    }
    void savesReachTheVault()
    {
        QFETCH(QString, how);
        ZELFileWatcher watcher;
        watcher.setBaseFolder(m_base);
        useReporter(watcher);
        const QString copy = openCopy(watcher, m_file);
        QCOMPARE(readWholeFile(copy), QByteArray("first version"));
        QSignalSpy encrypted(&watcher, &ZELFileWatcher::copyEncrypted);

        const QFileInfo before(copy);
        const qint64 secondMs = before.lastModified().toMSecsSinceEpoch() / 1000 * 1000;
        if (how == QLatin1String("size"))
            QVERIFY(writeWholeFile(copy, "second version, longer"));
        else if (how == QLatin1String("second"))
        {
            QVERIFY(writeWholeFile(copy, "FIRST VERSION"));
            setMtimeMs(copy, secondMs + 737);
        }
        else
        {
            const QString tmp = copy + QStringLiteral(".swp");
            QVERIFY(writeWholeFile(tmp, "renamed into place"));
            QVERIFY(::rename(QFile::encodeName(tmp).constData(), QFile::encodeName(copy).constData()) == 0);
        }
        BRELWICK_TRY_COMPARE_WITH_TIMEOUT(encrypted.count(), 1, 5000);
        const QByteArray expected = readWholeFile(copy);
        QCOMPARE(freshRead(QStringLiteral("notes.txt")), expected);
        QVERIFY(m_reports.isEmpty());

        // Still watched: a second save goes in too.
        QVERIFY(writeWholeFile(copy, "third version"));
        BRELWICK_TRY_COMPARE_WITH_TIMEOUT(encrypted.count(), 2, 5000);
        QCOMPARE(freshRead(QStringLiteral("notes.txt")), QByteArray("third version"));
    }

    // A change with no new size or time, and the copy's own opening, send nothing back.
    void untouchedCopyStaysOut()
    {
        ZELFileWatcher watcher;
        watcher.setBaseFolder(m_base);
        const QString copy = openCopy(watcher, m_file);
        QSignalSpy encrypted(&watcher, &ZELFileWatcher::copyEncrypted);
        watcher.on_fileChanged(copy);
        // Nothing may be sent back: a short spell in which no encryption may start.
        brelwick_test::settle(300);
        QCOMPARE(encrypted.count(), 0);
        QVERIFY(watcher.flushPending().isEmpty());
        QCOMPARE(encrypted.count(), 0);
    }

    // The lock's wipe: a save not yet settled goes in first; copies, folders and side files go; the
    // base folder stays, private.
    void wipeTakesPendingEditFirst()
    {
        ZELFileWatcher watcher;
        watcher.setBaseFolder(m_base);
        const QString copy = openCopy(watcher, m_file);
        QVERIFY(writeWholeFile(copy + QStringLiteral("~"), "editor backup"));
        QVERIFY(writeWholeFile(QFileInfo(copy).absolutePath() + QStringLiteral("/.~lock.notes.txt#"), "lock"));
        QVERIFY(writeWholeFile(copy, "saved just before the lock"));
        QVERIFY(watcher.removeWatchingFiles());
        QCOMPARE(freshRead(QStringLiteral("notes.txt")), QByteArray("saved just before the lock"));
        QVERIFY(QFileInfo(m_base).isDir());
        QCOMPARE(QDir(m_base).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList());
        QVERIFY(watcher.watchedPaths().isEmpty());
        QVERIFY(!SharedFileWatcher::instance()->isWatched(copy));
    }

    // A copy whose vault file went away keeps an unsaved edit on disk and says where; without an edit it
    // is wiped like the rest.
    // A disconnected vault's copies are no longer watched (their items go with the vault) and the next
    // wipe removes them; those of a vault whose drive went stay for this run.
    void vaultLeaves_data()
    {
        QTest::addColumn<bool>("disconnected");
        QTest::newRow("disconnected") << true;
        QTest::newRow("drive gone") << false;
    }
    void vaultLeaves()
    {
        QFETCH(bool, disconnected);
        ZELFileWatcher watcher;
        watcher.setBaseFolder(m_base);
        useReporter(watcher);
        const QString copy = openCopy(watcher, m_file);
        QCOMPARE(watcher.pathsOfVault(m_vault->GetId()), QStringList{copy});
        QCOMPARE(watcher.pathsOfVault(QUuid::createUuid()), QStringList());
        const QStringList left =
            disconnected ? watcher.forgetVault(m_vault->GetId()) : watcher.releaseVault(m_vault->GetId());
        QCOMPARE(left, QStringList{copy});
        ZELFileSystem::getInstance()->removeItem_imp(m_vault);
        delete m_vault;
        m_vault = nullptr;
        m_file = nullptr;
        QVERIFY(watcher.watchedPaths().isEmpty());
        QVERIFY(writeWholeFile(copy, "an edit after the vault left"));
        // With no vault to go to, the edit must reach nothing: a short spell in which nothing happens.
        brelwick_test::settle(300);
        watcher.removeWatchingFiles();
        QCOMPARE(QFileInfo::exists(copy), !disconnected);
    }

    // An edit goes back only over the version its copy was made from. Someone else's version (switched in as a
    // sync run does, written by another program on the vault folder, or switched in while the save-back itself
    // switches) stays in place, and the edit goes in beside it as a copy, the user told; the next saves of the
    // open copy go to that copy.
    void editOverAnotherVersionKeepsBoth_data()
    {
        QTest::addColumn<QString>("who");
        QTest::newRow("switched in before the save") << "before";
        QTest::newRow("another program on the vault folder") << "program";
        QTest::newRow("switched in while the save-back switches") << "during";
    }
    void editOverAnotherVersionKeepsBoth()
    {
        QFETCH(QString, who);
        ZELFileWatcher watcher;
        watcher.setBaseFolder(m_base);
        useReporter(watcher);
        const QString copy = openCopy(watcher, m_file);
        bool done = false;
        if (who == QLatin1String("before"))
            switchInAnotherVersion("the computer's version");
        else if (who == QLatin1String("program"))
            writeAsAnotherProgram("the computer's version");
        else
        {
            // Once: the save-back has its new content ready and is about to take the save's locks.
            ZELVault::setSaveStepHook([&](ZELVault *, ZELVault::SaveStep step) {
                if (step == ZELVault::SaveStep::SwitchingLocks && !std::exchange(done, true))
                    switchInAnotherVersion("the computer's version");
            });
        }
        QVERIFY(writeWholeFile(copy, "my edit"));
        QCOMPARE(watcher.flushPending(), QStringList());
        ZELVault::setSaveStepHook({});

        const QStringList files = freshListing();
        QCOMPARE(files.size(), 2);
        QVERIFY2(files.contains(QStringLiteral("notes.txt=the computer's version")), qPrintable(files.join('\n')));
        const QString kept = files.at(0).startsWith(QLatin1String("notes (conflict ")) ? files.at(0) : files.at(1);
        QVERIFY2(kept.startsWith(QLatin1String("notes (conflict ")) && kept.endsWith(QLatin1String(").txt=my edit")),
                 qPrintable(kept));
        // Told once the flush is over.
        BRELWICK_TRY_COMPARE(m_reports.size(), 1);
        const QString keptName = kept.section(QLatin1Char('='), 0, 0);
        QVERIFY2(m_reports.first().contains(QStringLiteral("V/notes.txt")) && m_reports.first().contains(keptName),
                 qPrintable(m_reports.first()));

        // The open copy stands for the kept one now.
        QVERIFY(writeWholeFile(copy, "my second edit"));
        QCOMPARE(watcher.flushPending(), QStringList());
        QCOMPARE(freshListing(), QStringList({keptName + QStringLiteral("=my second edit"),
                                              QStringLiteral("notes.txt=the computer's version")}));
        QCOMPARE(m_reports.size(), 1);
    }

    // A vault whose folder went (a drive pulled, its folder moved away) is never written to: nothing is made
    // at its place, the edit waits in its copy and the user is told where, without a word of damage or a
    // content file's path. Once the folder is back the edit goes in.
    void folderAwayAtTheSaveBack_data()
    {
        QTest::addColumn<QString>("when");
        QTest::newRow("before the save") << "before";
        QTest::newRow("while the save-back switches") << "during";
        QTest::newRow("only the empty mount point left") << "mountpoint";
    }
    void folderAwayAtTheSaveBack()
    {
        QFETCH(QString, when);
        ZELFileWatcher watcher;
        watcher.setBaseFolder(m_base);
        useReporter(watcher);
        const QString copy = openCopy(watcher, m_file);
        const QString away = m_dir->path() + QStringLiteral("/away");
        auto moveAway = [&] {
            QCOMPARE(std::rename(QFile::encodeName(vaultFolder()).constData(), QFile::encodeName(away).constData()), 0);
            if (when == QLatin1String("mountpoint"))
                QVERIFY(QDir().mkdir(vaultFolder()));
        };
        bool done = false;
        if (when == QLatin1String("during"))
        {
            ZELVault::setSaveStepHook([&](ZELVault *, ZELVault::SaveStep step) {
                if (step == ZELVault::SaveStep::SwitchingLocks && !std::exchange(done, true))
                    moveAway();
            });
        }
        else
            moveAway();
        QVERIFY(writeWholeFile(copy, "edited while away"));
        QSignalSpy encrypted(&watcher, &ZELFileWatcher::copyEncrypted);
        // Through the editor's save, as the user makes it.
        watcher.on_fileChanged(copy);
        BRELWICK_TRY_COMPARE_WITH_TIMEOUT(m_reports.size(), 1, 5000);
        ZELVault::setSaveStepHook({});
        const QStringList madeThere =
            QDir(vaultFolder()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
        QVERIFY2(madeThere.isEmpty(), qPrintable(madeThere.join(QLatin1Char(' '))));
        if (when != QLatin1String("mountpoint"))
            QVERIFY(!QFileInfo::exists(vaultFolder()));
        const QString said = m_reports.first();
        QVERIFY2(said.contains(QStringLiteral("not available")) && said.contains(copy), qPrintable(said));
        for (const QString &word : {QStringLiteral("invalid"), QStringLiteral("corrupt"), QStringLiteral("damaged"),
                                    QString(QLatin1Char('/') + m_file->GetId().toString(QUuid::Id128).left(2))})
            QVERIFY2(!said.contains(word, Qt::CaseInsensitive), qPrintable(said));
        QCOMPARE(encrypted.count(), 0);
        QCOMPARE(readWholeFile(copy), QByteArray("edited while away"));
        // More saves while away say nothing new; a flush keeps the copy.
        watcher.on_fileChanged(copy);
        brelwick_test::settle(300);
        QCOMPARE(m_reports.size(), 1);
        QCOMPARE(watcher.flushPending(), QStringList{copy});

        // Back: the edit goes in with the next flush (or save), over the version it was made from.
        if (when == QLatin1String("mountpoint"))
            QVERIFY(QDir().rmdir(vaultFolder()));
        QCOMPARE(std::rename(QFile::encodeName(away).constData(), QFile::encodeName(vaultFolder()).constData()), 0);
        QCOMPARE(watcher.flushPending(), QStringList());
        QCOMPARE(encrypted.count(), 1);
        QCOMPARE(freshListing(), QStringList{QStringLiteral("notes.txt=edited while away")});
    }

    void goneItem_data()
    {
        QTest::addColumn<bool>("edited");
        QTest::addColumn<bool>("unload");
        QTest::newRow("edited, item deleted") << true << false;
        QTest::newRow("edited, vault unloaded") << true << true;
        QTest::newRow("untouched, item deleted") << false << false;
    }
    void goneItem()
    {
        QFETCH(bool, edited);
        QFETCH(bool, unload);
        ZELFileWatcher watcher;
        watcher.setBaseFolder(m_base);
        useReporter(watcher);
        const QString copy = openCopy(watcher, m_file);
        if (unload)
            m_vault->unload();
        else
            m_vault->deleteItem(QStringLiteral("notes.txt"));
        m_file = nullptr;
        if (edited)
            QVERIFY(writeWholeFile(copy, "edit with nowhere to go"));
        // Nothing is written anywhere while the change settles, and nothing crashes (a short spell in which
        // nothing may happen).
        brelwick_test::settle(300);
        const bool wiped = watcher.removeWatchingFiles();
        QCOMPARE(wiped, !edited);
        QCOMPARE(QFileInfo::exists(copy), edited);
        if (edited)
        {
            QCOMPARE(readWholeFile(copy), QByteArray("edit with nowhere to go"));
            QVERIFY(!m_reports.isEmpty());
            QVERIFY(m_reports.last().contains(copy));
            // A later wipe keeps it too.
            watcher.removeWatchingFiles();
            QVERIFY(QFileInfo::exists(copy));
        }
    }
};

BRELWICK_TEST_MAIN(TestWorkingCopies)
#include "tst_workingcopies.moc"
