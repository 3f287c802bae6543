// Backing up a vault folder of content files of 1 MiB (with the backup's checks and fsyncs) against
// "cp -r" of the same folder followed by "sync", both measured in the same run. Prints the time of the
// copy divided by the time of the backup (goal: at least 0.5).
//
//     bench_backup [MiB of content, default 1024] [folder for the scratch files, default the temporary folder]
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
const int kFileSize = 1024 * 1024;

[[noreturn]] void die(const char *what)
{
    std::fprintf(stderr, "bench_backup: %s\n", what);
    std::exit(1);
}

double seconds(const QElapsedTimer &t)
{
    return double(t.nsecsElapsed()) / 1e9;
}

void run(const QString &program, const QStringList &arguments)
{
    QProcess p;
    p.start(program, arguments);
    if (!p.waitForFinished(-1) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        die(qPrintable(program + QStringLiteral(" failed")));
}

// A vault-shaped folder: index files and content files of 1 MiB in folders of the first two hex digits.
void makeVaultFolder(const QString &root, int mebibytes)
{
    QByteArray block(kFileSize, Qt::Uninitialized);
    for (int i = 0; i < mebibytes; ++i)
    {
        QRandomGenerator::global()->fillRange(reinterpret_cast<quint32 *>(block.data()), kFileSize / 4);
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
} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    const int mebibytes = args.size() > 1 ? args.at(1).toInt() : 1024;
    if (mebibytes <= 0)
        die("the size must be a positive number of MiB");
    QTemporaryDir dir(args.size() > 2 ? args.at(2) + QStringLiteral("/bench_backup-XXXXXX") : QString());
    if (!dir.isValid())
        die("cannot create the scratch folder");
    const QString vault = dir.filePath(QStringLiteral("vault"));
    makeVaultFolder(vault, mebibytes);

    QElapsedTimer t;
    t.start();
    run(QStringLiteral("cp"), {QStringLiteral("-r"), vault, dir.filePath(QStringLiteral("copy"))});
    run(QStringLiteral("sync"), {});
    const double copy = seconds(t);
    if (!QDir(dir.filePath(QStringLiteral("copy"))).removeRecursively())
        die("cannot remove the copy");
    run(QStringLiteral("sync"), {});

    Backup backup;
    t.restart();
    const int result = backup.folderToFolder(vault, dir.filePath(QStringLiteral("backup")), QStringLiteral("Bench"),
                                             quint64(mebibytes) * kFileSize, ZELKey(), ZELKey());
    const double written = seconds(t);
    if (result != 0)
        die("the backup failed");

    std::printf("backup of %d MiB: %.2f s, cp -r + sync: %.2f s, ratio (copy / backup): %.2f (goal >= 0.5)\n",
                mebibytes, written, copy, copy / written);
    return 0;
}
