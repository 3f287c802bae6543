// Backing up a vault folder (with the backup's checks and fsyncs) against "cp -a" of the same folder followed by
// "sync", both measured in the same run, in pairs: content files of 1 MiB, and 10,000 content files of 4 KiB. Each
// line prints the ratio (copy time / backup time) as min/median/max over the pairs, the processor time per file of
// both (median), the system calls per file of both in one more pair traced with strace (BENCH_CALLS=1 names the
// calls that weigh most) and the load average.
//
//     bench_backup [MiB of content, default 1024] [folder for the scratch files, default the temporary folder]
//                  [pairs, default 3]
#include "benchprobe.h"
#include "core/zelkey.h"
#include "sync/backup.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>

namespace
{
using BenchProbe::Probe;

[[noreturn]] void die(const char *what)
{
    std::fprintf(stderr, "bench_backup: %s\n", what);
    std::exit(1);
}

void run(const QString &program, const QStringList &arguments)
{
    QProcess p;
    p.start(program, arguments);
    if (!p.waitForFinished(-1) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        die(qPrintable(program + QStringLiteral(" failed")));
}

// A vault-shaped folder: index files and `files` content files of `bytes` in folders of the first two hex digits.
void makeVaultFolder(const QString &root, int files, int bytes)
{
    QByteArray block(bytes, Qt::Uninitialized);
    for (int i = 0; i < files; ++i)
    {
        QRandomGenerator::global()->fillRange(reinterpret_cast<quint32 *>(block.data()), bytes / 4);
        const QString name = QStringLiteral("%1").arg(quint64(i) * 0x9E3779B97F4A7C15ull, 16, 16, QLatin1Char('0')) +
                             QStringLiteral("%1").arg(i, 16, 16, QLatin1Char('0'));
        const QString folder = root + QLatin1Char('/') + name.left(2);
        if (!QDir().mkpath(folder))
            die("cannot create a folder");
        QFile f(folder + QLatin1Char('/') + name);
        if (!f.open(QIODevice::WriteOnly) || f.write(block) != block.size() || !f.flush())
            die("cannot write a content file");
    }
    for (const char *name : {"index.dat", "version.dat", "keychain.dat"})
    {
        QFile f(root + QLatin1Char('/') + QLatin1String(name));
        if (!f.open(QIODevice::WriteOnly) || f.write(QByteArray(4096, 'i')) != 4096)
            die("cannot write an index file");
    }
    run(QStringLiteral("sync"), {});
}

void pairs(const QString &scratch, const char *what, const char *goal, int files, int bytes, int count)
{
    const QString vault = scratch + QStringLiteral("/vault");
    const QString copy = scratch + QStringLiteral("/copy");
    const QString target = scratch + QStringLiteral("/backup");
    makeVaultFolder(vault, files, bytes);
    const QString before = BenchProbe::loadAverage();
    std::vector<double> ratios;
    Probe plain, ours;
    for (int pair = 0; pair <= count; ++pair)
    {
        // The last pair is traced (its times do not count).
        const bool traced = pair == count;
        if (traced && !BenchProbe::haveStrace())
            break;
        plain.m_tracing = ours.m_tracing = traced;
        plain.begin();
        run(QStringLiteral("cp"), {QStringLiteral("-a"), vault, copy});
        run(QStringLiteral("sync"), {QStringLiteral("-f"), copy});
        plain.end();
        if (!QDir(copy).removeRecursively())
            die("cannot remove the copy");
        run(QStringLiteral("sync"), {QStringLiteral("-f"), scratch});

        Backup backup;
        ours.begin();
        const int result = backup.folderToFolder(vault, target, QStringLiteral("Bench"),
                                                 quint64(files) * quint64(bytes), ZELKey(), ZELKey());
        ours.end();
        if (result != 0)
            die("the backup failed");
        if (!QDir(target).removeRecursively())
            die("cannot remove the backup");
        run(QStringLiteral("sync"), {QStringLiteral("-f"), scratch});
        if (!traced)
            ratios.push_back(plain.lastSeconds() / ours.lastSeconds());
    }
    std::printf("%s: ratio (copy / backup) %s (goal %s); cp -a + sync %s s, backup %s s; %s; load average %s before, "
                "%s after\n",
                what, qPrintable(BenchProbe::spread(ratios)), goal, qPrintable(BenchProbe::spread(plain.m_seconds)),
                qPrintable(BenchProbe::spread(ours.m_seconds)), qPrintable(BenchProbe::perItem(plain, ours, files)),
                qPrintable(before), qPrintable(BenchProbe::loadAverage()));
    std::fflush(stdout);
    QDir(vault).removeRecursively();
}
} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    const int mebibytes = args.size() > 1 ? args.at(1).toInt() : 1024;
    if (mebibytes < 0)
        die("the size must be a number of MiB");
    QTemporaryDir dir(args.size() > 2 ? args.at(2) + QStringLiteral("/bench_backup-XXXXXX") : QString());
    if (!dir.isValid())
        die("cannot create the scratch folder");
    const int count = qMax(1, args.size() > 3 ? args.at(3).toInt() : 3);
    if (mebibytes > 0)
        pairs(dir.path(), qPrintable(QStringLiteral("backup of %1 MiB in files of 1 MiB").arg(mebibytes)), ">= 0.5",
              mebibytes, 1024 * 1024, count);
    pairs(dir.path(), "backup of 10,000 files of 4 KiB", ">= 0.9", 10000, 4096, count);
    return 0;
}
