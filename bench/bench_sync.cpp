// Sync runs, each against a plain alternative measured in the same run:
// - the first run of many small files, against "cp -a" of them and one sync of the file system;
// - a later run with no change (the vault reopened, so its folders are not loaded and the unchanged-folder
//   short cut applies), against the system's stat walk of the disk folder ("find -printf" of size, time and
//   path), and against a QDirIterator stat walk;
// - a later run with 1% of the files changed on the disk (spread at random over the folders), against the
//   same stat walk: called directly, and as the window runs it (on the thread pool, the vault's heartbeat and
//   index watcher on, the event loop turning and receiving the progress lines);
// - a first run copying files of 1 MiB from the disk into an empty vault folder, against "cp -r";
// - with a fifth argument, the no-change run again at that many files (for example 1000000).
// Each line of a goal gives min/median/max of the ratio (plain time / Brelwick time) over the pairs, the processor
// time per file of both (median) and the system calls per file of both in one more pair traced with strace
// (BENCH_CALLS=1 names the calls that weigh most), and the load average.
//
//     bench_sync [files, default 100000] [folders, default 1000] [1 MiB files, default 1000] [scratch folder]
//                [files of the large no-change run, default none]
#include "benchprobe.h"
#include "core/zelexception.h"
#include "core/zelhandoff.h"
#include "platform/utils.h"
#include "sync/zelsync.h"
#include "vault/zelvault.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QSet>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

namespace
{
const int kPairs = 3;

[[noreturn]] void die(const char *what)
{
    std::fprintf(stderr, "bench_sync: %s\n", what);
    std::exit(1);
}

double seconds(const QElapsedTimer &t)
{
    return double(t.nsecsElapsed()) / 1e9;
}

using BenchProbe::loadAverage;
using BenchProbe::Probe;

// "min/median/max" of the ratios.
QString spread(std::vector<double> ratios)
{
    std::sort(ratios.begin(), ratios.end());
    return QStringLiteral("%1/%2/%3")
        .arg(ratios.front(), 0, 'f', 2)
        .arg(ratios.at(ratios.size() / 2), 0, 'f', 2)
        .arg(ratios.back(), 0, 'f', 2);
}

void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(bytes) != bytes.size())
        die("cannot write a source file");
}

void makeSmallFiles(const QString &disk, int files, int folders)
{
    for (int i = 0; i < files; ++i)
    {
        const QString folder = disk + QStringLiteral("/d%1").arg(i % folders);
        if (i < folders)
            QDir().mkpath(folder);
        writeFile(folder + QStringLiteral("/f%1.txt").arg(i), QByteArray::number(i).repeated(10));
    }
    QProcess::execute(QStringLiteral("sync"), {QStringLiteral("-f"), disk});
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

// As after a login: only the root is in memory.
void reopen(ZELVault *vault)
{
    vault->unload();
    if (vault->load() != 0)
        die("cannot reopen the vault");
}

double run(ZELSync &sync, ZELVault *vault, Probe *probe = nullptr)
{
    QElapsedTimer t;
    if (probe)
        probe->begin();
    t.start();
    if (sync.syncFolders(vault))
        die("the sync run stopped");
    const double s = seconds(t);
    if (probe)
        probe->end();
    return s;
}

// As the window runs it: on the pool, while this thread turns the event loop (the vault's heartbeat and index
// watcher, the progress lines queued to a receiver here).
double runAsTheWindow(ZELSync &sync, ZELVault *vault, Probe *probe)
{
    QObject receiver;
    int lines = 0;
    QObject::connect(vault, &ZELVault::itemSyncProgress, &receiver, [&lines](const QString &) { ++lines; });
    bool ok = true;
    QElapsedTimer t;
    probe->begin();
    t.start();
    QEventLoop loop;
    QFuture<void> task = ZELHandOff::run([&sync, vault, &ok] { ok = !sync.syncFolders(vault); });
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &loop, [&]() {
        if (ZELHandOff::finished(task))
            loop.quit();
    });
    poll.start(1);
    loop.exec();
    const double s = seconds(t);
    probe->end();
    QCoreApplication::processEvents();
    if (!ok)
        die("the sync run stopped");
    return s;
}

// The system's stat walk: every entry's size, time and path, as "find" prints them.
double systemWalk(const QString &root, Probe *probe = nullptr)
{
    QElapsedTimer t;
    if (probe)
        probe->begin();
    t.start();
    QProcess find;
    find.setStandardOutputFile(QProcess::nullDevice());
    find.start(QStringLiteral("find"), {root, QStringLiteral("-printf"), QStringLiteral("%s %T@ %p\\n")});
    if (!find.waitForFinished(-1) || find.exitStatus() != QProcess::NormalExit || find.exitCode() != 0)
        die("find failed");
    const double s = seconds(t);
    if (probe)
        probe->end();
    return s;
}

double qtWalk(const QString &root)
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

// No-change runs against both walks, each pair from a vault opened afresh.
void noChangeRuns(ZELSync &sync, ZELVault *vault, const QString &disk, int files, int folders)
{
    std::vector<double> againstFind, againstQt;
    double lastRun = 0, lastFind = 0;
    Probe plain, ours;
    for (int pair = 0; pair <= kPairs; ++pair)
    {
        // The last pair is traced (its times do not count).
        const bool traced = pair == kPairs;
        if (traced && !BenchProbe::haveStrace())
            break;
        plain.m_tracing = ours.m_tracing = traced;
        reopen(vault);
        const double qt = qtWalk(disk);
        const double find = systemWalk(disk, &plain);
        const double ran = run(sync, vault, &ours);
        if (traced)
            break;
        lastFind = find;
        lastRun = ran;
        againstFind.push_back(lastFind / lastRun);
        againstQt.push_back(qt / lastRun);
    }
    std::fprintf(stderr, "%d files in %d folders, no change: run %.3f s, find -printf %.3f s\n", files, folders,
                 lastRun, lastFind);
    std::printf("no-change run, %d files: %s of find -printf, %s of a QDirIterator stat walk (min/median/max of "
                "%d); %s; load %s\n",
                files, qPrintable(spread(againstFind)), qPrintable(spread(againstQt)), kPairs,
                qPrintable(BenchProbe::perItem(plain, ours, files)), qPrintable(loadAverage()));
}

// 1% of the files get new content and a new time: spread at random over the folders, other ones each pair.
QStringList changeOnePercent(const QString &disk, int files, int folders, int pair)
{
    QRandomGenerator gen(quint32(1000 + pair));
    QSet<int> chosen;
    const int wanted = qMax(1, files / 100);
    while (chosen.size() < wanted)
        chosen.insert(int(gen.bounded(quint32(files))));
    const QDateTime when = QDateTime::currentDateTimeUtc().addSecs(60 * (pair + 1));
    QStringList paths;
    for (int i : qAsConst(chosen))
    {
        const QString path = disk + QStringLiteral("/d%1/f%2.txt").arg(i % folders).arg(i);
        QFile f(path);
        const QByteArray bytes = QByteArray("changed ") + QByteArray::number(pair) + ' ' + QByteArray::number(i);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(bytes) != bytes.size() ||
            !f.setFileTime(when, QFileDevice::FileModificationTime))
            die("cannot change a file");
        paths << path;
    }
    QProcess::execute(QStringLiteral("sync"), {QStringLiteral("-f"), disk});
    return paths;
}

void changedRuns(ZELSync &sync, ZELVault *vault, const QString &disk, int files, int folders, bool asTheWindow,
                 int firstPair)
{
    std::vector<double> ratios;
    double lastRun = 0, lastWalk = 0;
    Probe plain, ours;
    for (int pair = 0; pair <= kPairs; ++pair)
    {
        // The last pair is traced (its times do not count).
        const bool traced = pair == kPairs;
        if (traced && !BenchProbe::haveStrace())
            break;
        plain.m_tracing = ours.m_tracing = traced;
        changeOnePercent(disk, files, folders, firstPair * 2 + pair);
        reopen(vault);
        if (asTheWindow)
            vault->startHeartbeat();
        const double walk = systemWalk(disk, &plain);
        const double ran = asTheWindow ? runAsTheWindow(sync, vault, &ours) : run(sync, vault, &ours);
        if (traced)
            break;
        lastWalk = walk;
        lastRun = ran;
        ratios.push_back(lastWalk / lastRun);
    }
    std::fprintf(stderr, "%d of %d files changed%s: run %.3f s, find -printf %.3f s\n", qMax(1, files / 100), files,
                 asTheWindow ? " (as the window runs it)" : "", lastRun, lastWalk);
    // The flushes of the disk, which a run makes per slice, not per file.
    double flushes = 0;
    for (const char *name : {"fsync", "fdatasync", "syncfs", "sync"})
    {
        const auto found = ours.m_calls.find(QString::fromLatin1(name));
        flushes += found == ours.m_calls.end() ? 0 : found->second;
    }
    std::printf(
        "1%% changed run%s, %d files: %s of find -printf (min/median/max of %d; goal >= 0.4); %s; %.0f flushes; "
        "load %s\n",
        asTheWindow ? " as the window runs it" : "", files, qPrintable(spread(ratios)), kPairs,
        qPrintable(BenchProbe::perItem(plain, ours, files)), flushes, qPrintable(loadAverage()));
}
} // namespace

int main(int argc, char **argv)
{
    // As in the program, which sets TZ at start: otherwise every local-time conversion reads the zone file again.
    if (!qEnvironmentVariableIsSet("TZ"))
        qputenv("TZ", ":/etc/localtime");
    QCoreApplication app(argc, argv);
    // Each figure as soon as it is measured, also into a file.
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    const QStringList args = app.arguments();
    const int files = args.size() > 1 ? args.at(1).toInt() : 100000;
    const int folders = qMax(1, args.size() > 2 ? args.at(2).toInt() : 1000);
    const int bigFiles = args.size() > 3 ? args.at(3).toInt() : 1000;
    const int largeFiles = args.size() > 5 ? args.at(5).toInt() : 0;
    QTemporaryDir scratch(args.size() > 4 && !args.at(4).isEmpty()
                              ? args.at(4) + QStringLiteral("/bench_sync-XXXXXX")
                              : QDir::tempPath() + QStringLiteral("/bench_sync-XXXXXX"));
    if (!scratch.isValid())
        die("no scratch folder");
    try
    {
        ZELSync sync;
        // 1. The first run of many small files.
        const QString disk = scratch.path() + QStringLiteral("/small");
        makeSmallFiles(disk, files, folders);
        QElapsedTimer copyTimer;
        copyTimer.start();
        if (QProcess::execute(QStringLiteral("cp"),
                              {QStringLiteral("-a"), disk, scratch.path() + QStringLiteral("/small-copy")}) != 0 ||
            QProcess::execute(QStringLiteral("sync"), {QStringLiteral("-f"), scratch.path()}) != 0)
            die("cp -a or sync failed");
        const double copyAll = seconds(copyTimer);
        QDir(scratch.path() + QStringLiteral("/small-copy")).removeRecursively();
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

        // 2. Later runs: no change, then 1% changed.
        noChangeRuns(sync, vault.get(), disk, files, folders);
        changedRuns(sync, vault.get(), disk, files, folders, false, 0);
        changedRuns(sync, vault.get(), disk, files, folders, true, kPairs);
        vault.reset();

        // 3. First run of large files into an empty vault folder.
        const QString big = scratch.path() + QStringLiteral("/big");
        QDir().mkpath(big);
        QByteArray block(1 << 20, Qt::Uninitialized);
        QRandomGenerator gen(7);
        for (int i = 0; i < bigFiles; ++i)
        {
            gen.fillRange(reinterpret_cast<quint32 *>(block.data()), block.size() / 4);
            writeFile(big + QStringLiteral("/b%1.bin").arg(i), block);
        }
        if (bigFiles > 0)
        {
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
        QDir(big).removeRecursively();
        QDir(scratch.path() + QStringLiteral("/copy")).removeRecursively();

        // 4. The no-change run of a large peer.
        if (largeFiles > 0)
        {
            const int largeFolders = qMax(1, largeFiles / 100);
            const QString large = scratch.path() + QStringLiteral("/large");
            makeSmallFiles(large, largeFiles, largeFolders);
            auto vault3 = newVault(scratch.path() + QStringLiteral("/vault3"), large);
            run(sync, vault3.get());
            if (vault3->save() != 0)
                die("cannot save the vault");
            noChangeRuns(sync, vault3.get(), large, largeFiles, largeFolders);
        }
    }
    catch (const ZELException &e)
    {
        std::fprintf(stderr, "bench_sync: %s\n", e.what());
        return 1;
    }
    return 0;
}
