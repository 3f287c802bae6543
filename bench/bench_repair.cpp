// The index repair of a vault of many files whose index lost some of them, against a plain walk of the same
// vault folder that stats every file and reads the 512-byte header of each lost one, measured in the same run.
// Printed as walk time / repair time (higher is better).
//
//     bench_repair [files, default 100000] [lost, default 1000] [folders, default 100] [scratch folder]
#include "core/fileutils.h"
#include "dialogs/vaultindexrepair.h"
#include "vault/zelfile.h"
#include "vault/zelfolder.h"
#include "vault/zelvault.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QUuid>

#include <cstdio>
#include <memory>

namespace
{
[[noreturn]] void die(const char *what)
{
    std::fprintf(stderr, "bench_repair: %s\n", what);
    std::exit(1);
}

double seconds(const QElapsedTimer &t)
{
    return double(t.nsecsElapsed()) / 1e9;
}

void writeFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(bytes) != bytes.size())
        die("cannot write a file");
}

const ZELKey &benchKey()
{
    static const ZELKey key(QStringLiteral("bench repair"));
    return key;
}

std::unique_ptr<ZELVault> openVault(const QString &folder)
{
    auto v = std::make_unique<ZELVault>(nullptr, QStringLiteral("Bench"), folder, ZELCipherAES128, benchKey());
    v->readVaultVersion();
    if (v->load() != 0)
        die("the vault does not open");
    return v;
}

// Returns the content files of the lost items.
QStringList build(const QString &folder, const QString &scratch, int files, int lost, int folders)
{
    QDir().mkpath(folder);
    auto v = std::make_unique<ZELVault>(nullptr, QStringLiteral("Bench"), folder, ZELCipherAES128, benchKey());
    v->SetId(QUuid::createUuid());
    v->setVaultType(ZELVaultLocalDisk);
    v->setLoaded(true);
    QList<ZELFolder *> list;
    for (int i = 0; i < folders; ++i)
        list << v->addFolder(QStringLiteral("folder %1").arg(i));
    // Kept files: records and stand-in content files (their headers are never read).
    const QByteArray stand(600, 's');
    for (int i = 0; i < files - lost; ++i)
    {
        ZELFile *f = list[i % folders]->addFile();
        f->SetName_imp(QStringLiteral("file %1.txt").arg(i));
        f->SetId(QUuid::createUuid());
        f->SetOriginalSize(88);
        f->SetCurrentSize(600);
        writeFile(f->getFullPhysicalFileName(), stand);
    }
    // Lost files: real content files, whose records are then dropped from the index.
    const QString source = scratch + QStringLiteral("/source.txt");
    writeFile(source, QByteArray(100, 'c'));
    QStringList paths;
    QList<QPair<ZELFolder *, QString>> names;
    for (int i = 0; i < lost; ++i)
    {
        ZELFolder *folderOf = list[i % folders];
        ZELFile *f = folderOf->addFile(source);
        f->SetName_imp(QStringLiteral("lost %1.txt").arg(i));
        f->encrypt(source);
        paths << f->getFullPhysicalFileName();
        names << qMakePair(folderOf, f->GetName());
    }
    if (v->save() != 0 || v->saveVaultVersion() != 0)
        die("cannot save the vault");
    QList<QByteArray> bytes;
    for (const QString &p : paths)
    {
        QFile f(p);
        if (!f.open(QIODevice::ReadOnly))
            die("cannot read a content file");
        bytes << f.readAll();
    }
    for (const auto &n : names)
        n.first->deleteItem(n.second);
    if (v->save() != 0)
        die("cannot save the vault");
    for (int i = 0; i < paths.size(); ++i)
        writeFile(paths[i], bytes[i]);
    return paths;
}

double walk(const QString &root, const QStringList &lost)
{
    QElapsedTimer t;
    t.start();
    qint64 sum = 0;
    QDirIterator it(root, QDir::Files | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext())
    {
        it.next();
        sum += it.fileInfo().size();
    }
    char header[512];
    for (const QString &p : lost)
    {
        QFile f(p);
        if (!f.open(QIODevice::ReadOnly) || f.read(header, sizeof header) != qint64(sizeof header))
            die("cannot read a header");
        sum += header[0];
    }
    const double s = seconds(t);
    if (sum < 0)
        std::fprintf(stderr, " ");
    return s;
}
} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    const int files = args.size() > 1 ? args[1].toInt() : 100000;
    const int lost = args.size() > 2 ? args[2].toInt() : 1000;
    const int folders = args.size() > 3 ? args[3].toInt() : 100;
    std::unique_ptr<QTemporaryDir> own;
    QString scratch = args.size() > 4 ? args[4] : QString();
    if (scratch.isEmpty())
    {
        own = std::make_unique<QTemporaryDir>();
        scratch = own->path();
    }
    if (files <= lost || lost < 0 || folders < 1)
        die("bad sizes");
    const QString folder = scratch + QStringLiteral("/vault");
    std::fprintf(stdout, "building a vault of %d files (%d lost from its index)...\n", files, lost);
    std::fflush(stdout);
    const QStringList lostPaths = build(folder, scratch, files, lost, folders);

    // Both from a cold tree: the repair loads the folder indexes it needs itself.
    const double walkSeconds = walk(folder, lostPaths);
    auto v = openVault(folder);
    VaultIndexRepair repair(v.get());
    int lines = 0;
    repair.setProgress([&lines](const QString &) { ++lines; });
    QElapsedTimer t;
    t.start();
    const VaultIndexRepair::Result result = repair.run();
    const double repairSeconds = seconds(t);
    if (result.outcome != VaultIndexRepair::Repaired || result.added != lost)
        die("the repair did not re-add every lost file");
    std::fprintf(stdout, "walk %.3f s, repair %.3f s (%d progress lines): ratio %.2f (goal >= 0.3)\n", walkSeconds,
                 repairSeconds, lines, walkSeconds / repairSeconds);
    return 0;
}
