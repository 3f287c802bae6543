// Two sync runs, each against a plain alternative measured in the same run:
// - a second run with no changes on a peer of many small files (the vault reopened, so its folders are not
//   loaded and the unchanged-folder short cut applies), against a plain recursive stat walk of the disk folder;
// - a first run copying files of 1 MiB from the disk into an empty vault folder, against "cp -r";
// - the first run of the many small files, against "cp -a" of them and one sync of the file system.
//
//     bench_sync [files, default 100000] [folders, default 1000] [1 MiB files, default 1000] [scratch folder]
#include "core/zelexception.h"
#include "platform/utils.h"
#include "sync/zelsync.h"
#include "vault/zelvault.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <cstdio>
#include <memory>

namespace
{
[[noreturn]] void die(const char *what)
{
    std::fprintf(stderr, "bench_sync: %s\n", what);
    std::exit(1);
}

double seconds(const QElapsedTimer &t)
{
    return double(t.nsecsElapsed()) / 1e9;
}

void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(bytes) != bytes.size())
        die("cannot write a source file");
}

std::unique_ptr<ZELVault> newVault(const QString &folder, const QString &disk)
{
    QDir().mkpath(folder);
    auto vault = std::make_unique<ZELVault>(nullptr, QStringLiteral("Bench"), folder, ZELCipherAES128, ZELKey());
    vault->setVaultType(ZELVaultLocalDisk);
    vault->setLoaded(true);
    if (ZELSync::addSyncPeer(vault.get(), Utils::getHostName(), disk, QStringLiteral("/")) != 0)
        die("cannot add the peer");
    return vault;
}

double run(ZELSync &sync, ZELVault *vault)
{
    QElapsedTimer t;
    t.start();
    if (sync.syncFolders(vault))
        die("the sync run stopped");
    return seconds(t);
}

double statWalk(const QString &root)
{
    QElapsedTimer t;
    t.start();
    qint64 sum = 0;
    QDirIterator it(root, QDir::AllEntries | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext())
    {
        it.next();
        sum += it.fileInfo().size() + it.fileInfo().lastModified().toMSecsSinceEpoch() % 7;
    }
    const double s = seconds(t);
    if (sum < 0)
        die("impossible");
    return s;
}
} // namespace

int main(int argc, char **argv)
{
    // As in the program, which sets TZ at start: otherwise every local-time conversion reads the zone file again.
    if (!qEnvironmentVariableIsSet("TZ"))
        qputenv("TZ", ":/etc/localtime");
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    const int files = args.size() > 1 ? args.at(1).toInt() : 100000;
    const int folders = qMax(1, args.size() > 2 ? args.at(2).toInt() : 1000);
    const int bigFiles = args.size() > 3 ? args.at(3).toInt() : 1000;
    QTemporaryDir scratch(args.size() > 4 ? args.at(4) + QStringLiteral("/bench_sync-XXXXXX")
                                          : QDir::tempPath() + QStringLiteral("/bench_sync-XXXXXX"));
    if (!scratch.isValid())
        die("no scratch folder");
    try
    {
        ZELSync sync;
        // 1. No-change run.
        const QString disk = scratch.path() + QStringLiteral("/small");
        for (int i = 0; i < files; ++i)
        {
            const QString folder = disk + QStringLiteral("/d%1").arg(i % folders);
            if (i < folders)
                QDir().mkpath(folder);
            writeFile(folder + QStringLiteral("/f%1.txt").arg(i), QByteArray::number(i).repeated(10));
        }
        QProcess::execute(QStringLiteral("sync"), {QStringLiteral("-f"), disk});
        QElapsedTimer copyTimer;
        copyTimer.start();
        if (QProcess::execute(QStringLiteral("cp"),
                              {QStringLiteral("-a"), disk, scratch.path() + QStringLiteral("/small-copy")}) != 0 ||
            QProcess::execute(QStringLiteral("sync"), {QStringLiteral("-f"), scratch.path()}) != 0)
            die("cp -a or sync failed");
        const double copyAll = seconds(copyTimer);
        auto vault = newVault(scratch.path() + QStringLiteral("/vault1"), disk);
        // The run's new files are durable and listed when it ends; the save after it only writes what is left.
        QElapsedTimer firstTimer;
        firstTimer.start();
        run(sync, vault.get());
        if (vault->save() != 0)
            die("cannot save the vault");
        const double first = seconds(firstTimer);
        std::printf("first run, %d small files: %.2f of cp -a and sync (%.2f s against %.2f s)\n", files,
                    copyAll / first, first, copyAll);
        vault->unload();
        if (vault->load() != 0)
            die("cannot reopen the vault");
        const double walk = statWalk(disk);
        const double second = run(sync, vault.get());
        std::fprintf(stderr, "%d files in %d folders: first run %.2f s, second run %.2f s, stat walk %.2f s\n", files,
                     folders, first, second, walk);
        std::printf("no-change run: %.2f of a stat walk\n", walk / second);

        // 2. First run of large files into an empty vault folder.
        const QString big = scratch.path() + QStringLiteral("/big");
        QDir().mkpath(big);
        QByteArray block(1 << 20, Qt::Uninitialized);
        QRandomGenerator gen(7);
        for (int i = 0; i < bigFiles; ++i)
        {
            gen.fillRange(reinterpret_cast<quint32 *>(block.data()), block.size() / 4);
            writeFile(big + QStringLiteral("/b%1.bin").arg(i), block);
        }
        QElapsedTimer t;
        t.start();
        if (QProcess::execute(QStringLiteral("cp"),
                              {QStringLiteral("-r"), big, scratch.path() + QStringLiteral("/copy")}) != 0)
            die("cp failed");
        const double cp = seconds(t);
        auto vault2 = newVault(scratch.path() + QStringLiteral("/vault2"), big);
        const double copy = run(sync, vault2.get());
        std::fprintf(stderr, "%d files of 1 MiB: sync %.2f s, cp -r %.2f s\n", bigFiles, copy, cp);
        std::printf("first run copying: %.2f of cp -r\n", cp / copy);
    }
    catch (const ZELException &e)
    {
        std::fprintf(stderr, "bench_sync: %s\n", e.what());
        return 1;
    }
    return 0;
}
