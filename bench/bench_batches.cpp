// Work on many files, each against the plain tool on the same files in the same run:
// - adding 10,000 files of 4 KiB and 1,000 of 64 KiB to a vault folder through the file worker as the add batch
//   runs it, against "cp -r" of the folder and one sync of its file system; quiet, and beside a load that keeps
//   every core busy (one spinning thread per core in a child process, as "stress-ng --cpu <cores>" would);
// - extracting 10,000 files of 4 KiB from a vault folder through the file worker as the extraction runs it,
//   against "cp -r" and one sync;
// - deleting a vault folder of 10,000 and of 100,000 files (the items, the save and the content files), against
//   "rm -rf" of a copy of the same vault folder and one sync.
// Each line gives the ratio (plain time / our time, so 1 is as fast as the plain tool) as min/median/max over the
// pairs, the processor time per file of both (median; goal at most 1.5 times the plain tool's), the system calls per
// file of both in one more pair traced with strace (goal: the plain tool's plus the read and the write encryption
// needs; BENCH_CALLS=1 names the calls that weigh most) and the load average before and after.
//
//     bench_batches [pairs, default 3] [folder for the scratch files, default the temporary folder] [sections]
//
// Sections: any of "add", "extract", "delete" (default: all); "quick" leaves out the 100,000-file deletion.
#include "benchprobe.h"
#include "core/fileutils.h"
#include "core/zelcrypto.h"
#include "core/zelkey.h"
#include "operations/zelcryptothread.h"
#include "vault/itemstopaths.h"
#include "vault/zelcontentbatch.h"
#include "vault/zelextractbatch.h"
#include "vault/zelfile.h"
#include "vault/zelfilesystem.h"
#include "vault/zelfolder.h"
#include "vault/zelvault.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QThread>
#include <QThreadPool>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <thread>
#include <vector>

namespace
{
const char kPassword[] = "benchmark only";

[[noreturn]] void die(const char *what)
{
    std::fprintf(stderr, "bench_batches: %s\n", what);
    std::exit(1);
}

double seconds(const QElapsedTimer &t)
{
    return double(t.nsecsElapsed()) / 1e9;
}

void run(const QString &program, const QStringList &arguments)
{
    if (QProcess::execute(program, arguments) != 0)
        die(qPrintable(program + QStringLiteral(" failed")));
}

void syncOf(const QString &path)
{
    run(QStringLiteral("sync"), {QStringLiteral("-f"), path});
}

using BenchProbe::loadAverage;
using BenchProbe::Probe;
using BenchProbe::spread;

// Runs the pairs (plain first, then ours; each prepares its own files untimed and calls begin() and end() of its
// probe around what counts), then one traced pair for the system calls, and prints one line.
void pairs(const char *what, const char *goal, int count, int items, const std::function<void(Probe &)> &plain,
           const std::function<void(Probe &)> &ours)
{
    const QString before = loadAverage();
    std::vector<double> ratios;
    Probe p, o;
    for (int i = 0; i < count; ++i)
    {
        plain(p);
        ours(o);
        ratios.push_back(o.lastSeconds() > 0 ? p.lastSeconds() / o.lastSeconds() : 0.0);
    }
    const QString after = loadAverage();
    if (BenchProbe::haveStrace())
    {
        p.m_tracing = o.m_tracing = true;
        plain(p);
        ours(o);
    }
    std::printf("%s: ratio %s (goal %s); plain %s s, ours %s s; %s; load average %s before, %s after\n", what,
                qPrintable(spread(ratios)), goal, qPrintable(spread(p.m_seconds)), qPrintable(spread(o.m_seconds)),
                qPrintable(BenchProbe::perItem(p, o, items)), qPrintable(before), qPrintable(after));
    std::fflush(stdout);
}

void makeSources(const QString &folder, int count, int bytes)
{
    QDir().mkpath(folder);
    QByteArray block(bytes, Qt::Uninitialized);
    QRandomGenerator gen(7);
    for (int i = 0; i < count; ++i)
    {
        gen.fillRange(reinterpret_cast<quint32 *>(block.data()), bytes / 4);
        QFile out(folder + QStringLiteral("/file %1.dat").arg(i, 6, 10, QLatin1Char('0')));
        if (!out.open(QIODevice::WriteOnly) || out.write(block) != bytes)
            die("cannot write a source file");
    }
}

// A new vault in `folder`, registered under `name`, with one empty folder "Files".
ZELVault *newVault(const QString &name, const QString &folder)
{
    QDir().mkpath(folder);
    ZELVault *vault = ZELFileSystem::getInstance()->addVault(name, folder, ZELCipherAES128, ZELKey(kPassword));
    vault->setVaultType(ZELVaultLocalDisk);
    vault->setLoaded(true);
    vault->addFolder(QStringLiteral("Files"));
    if (vault->save() != 0 || vault->saveVaultVersion() != 0)
        die("cannot save a new vault");
    return vault;
}

// Every file of `source` into the folder Files of `vault` as the add batch runs them: one worker for the batch,
// the files one run, the batch committed at its end.
void addAll(ZELVault *vault, const QString &source)
{
    const QStringList names = QDir(source).entryList(QDir::Files, QDir::Name);
    ZELContentBatch batch;
    ZELCryptoThread worker;
    worker.setBatch(&batch);
    ZELCryptoRequest list;
    list.mode = ZELCryptoMode::EncryptRun;
    const QString folder = vault->GetName() + QStringLiteral("/Files");
    for (const QString &name : names)
    {
        const QString path = source + QLatin1Char('/') + name;
        list.runJobs << strItemToEncrypt{path, QLatin1Char('/') + name, false, Cindral::FileUtils::size(path)};
        list.runFolders << folder;
    }
    worker.submit(list);
    worker.wait();
    if (worker.result != 0 || worker.runDone != names.size())
        die("a file could not be added");
    ZELCryptoRequest commit;
    commit.mode = ZELCryptoMode::Commit;
    worker.submit(commit);
    worker.wait();
    if (worker.result != 0)
        die("the batch could not be committed");
}

void addSection(const QString &scratch, int count)
{
    const QString sources = scratch + QStringLiteral("/add-sources");
    const QString k4 = sources + QStringLiteral("/10000x4k");
    const QString k64 = sources + QStringLiteral("/1000x64k");
    makeSources(k4, 10000, 4096);
    makeSources(k64, 1000, 65536);
    syncOf(sources);
    int round = 0;
    for (const bool loaded : {false, true})
    {
        BenchProbe::Load load;
        if (loaded && !load.start())
            die("cannot start the load");
        for (const QString &source : {k4, k64})
        {
            auto plain = [&](Probe &probe) {
                const QString copy = scratch + QStringLiteral("/add-copy");
                probe.begin();
                run(QStringLiteral("cp"), {QStringLiteral("-r"), source, copy});
                syncOf(copy);
                probe.end();
                QDir(copy).removeRecursively();
                syncOf(scratch);
            };
            auto ours = [&](Probe &probe) {
                const QString folder = scratch + QStringLiteral("/add-vault%1").arg(++round);
                ZELVault *vault = newVault(QStringLiteral("Add%1").arg(round), folder);
                syncOf(folder);
                probe.begin();
                addAll(vault, source);
                probe.end();
                ZELFileSystem::getInstance()->removeAll();
                QDir(folder).removeRecursively();
                syncOf(scratch);
            };
            const QString what =
                QStringLiteral("add %1, %2")
                    .arg(source == k4 ? QStringLiteral("10,000 x 4 KiB") : QStringLiteral("1,000 x 64 KiB"),
                         loaded ? QStringLiteral("loaded") : QStringLiteral("quiet"));
            pairs(qPrintable(what), ">= 1.0 of cp -r + sync", count, source == k4 ? 10000 : 1000, plain, ours);
        }
    }
    QDir(sources).removeRecursively();
}

// The folder Files of `vault` extracted into `target` as the extraction runs it: the files in one run of the worker
// into an extraction batch, put in place at its end. With `oneByOne`, one worker request per file, each file synced
// and renamed on its own (the single-file road, for comparison).
void extractAll(ZELVault *vault, const QString &target, bool oneByOne)
{
    auto *folder = item_cast<ZELItemContainer *>(vault->getItem(QStringLiteral("Files")));
    if (!folder)
        die("the vault has no folder Files");
    QList<strItemToEncrypt> jobs;
    qint64 total = 0;
    if (!ItemsToPaths(QList<ZELItem *>{folder}, jobs, target, total))
        die("cannot list the vault folder");
    ZELExtractBatch batch;
    ZELCryptoThread worker;
    worker.setExtractBatch(&batch);
    ZELCryptoRequest list;
    list.mode = ZELCryptoMode::DecryptRun;
    // The record the extraction writes first, naming the folders and files as it does.
    QStringList folders;
    QStringList files;
    for (const strItemToEncrypt &job : qAsConst(jobs))
    {
        if (job.isDir)
            folders << job.sourcePath;
        else
            files << job.sourcePath;
    }
    if (!oneByOne && !batch.begin(target, folders, folders, files))
        die("the extraction's record could not be written");
    for (const strItemToEncrypt &job : qAsConst(jobs))
    {
        if (job.isDir)
        {
            Cindral::FileUtils::makePath(job.sourcePath);
            continue;
        }
        if (!oneByOne)
        {
            list.runJobs << job;
            continue;
        }
        ZELCryptoRequest one;
        one.mode = ZELCryptoMode::Decrypt;
        one.job = job;
        worker.submit(one);
        worker.wait();
        if (worker.result != 0)
            die("a file could not be extracted");
    }
    if (oneByOne)
        return;
    QElapsedTimer t;
    t.start();
    worker.submit(list);
    worker.wait();
    if (worker.result != 0 || worker.runDone != list.runJobs.size())
        die("a file could not be extracted");
    const double written = seconds(t);
    ZELCryptoRequest commit;
    commit.mode = ZELCryptoMode::Commit;
    worker.submit(commit);
    worker.wait();
    if (worker.result != 0)
        die("the extraction could not be finished");
    batch.end(true);
    if (qEnvironmentVariableIsSet("BENCH_BATCHES_VERBOSE"))
        std::fprintf(stderr, "extract: written in %.2f s, put in place in %.2f s\n", written, seconds(t) - written);
}

void extractSection(const QString &scratch, int count)
{
    const QString source = scratch + QStringLiteral("/extract-source");
    makeSources(source, 10000, 4096);
    const QString folder = scratch + QStringLiteral("/extract-vault");
    ZELVault *vault = newVault(QStringLiteral("Extract"), folder);
    addAll(vault, source);
    syncOf(scratch);
    auto plain = [&](Probe &probe) {
        const QString copy = scratch + QStringLiteral("/extract-copy");
        probe.begin();
        run(QStringLiteral("cp"), {QStringLiteral("-r"), source, copy});
        syncOf(copy);
        probe.end();
        QDir(copy).removeRecursively();
        syncOf(scratch);
    };
    bool oneByOne = false;
    auto ours = [&](Probe &probe) {
        const QString target = scratch + QStringLiteral("/extracted");
        QDir().mkpath(target);
        syncOf(scratch);
        probe.begin();
        extractAll(vault, target, oneByOne);
        probe.end();
        if (QDir(target + QStringLiteral("/Files")).entryList(QDir::Files).size() != 10000)
            die("the extraction is not complete");
        QDir(target).removeRecursively();
        syncOf(scratch);
    };
    pairs("extract 10,000 x 4 KiB", ">= 0.8 of cp -r + sync", count, 10000, plain, ours);
    if (qEnvironmentVariableIsSet("BENCH_BATCHES_ONE_BY_ONE"))
    {
        oneByOne = true;
        pairs("extract 10,000 x 4 KiB, one request per file", "(for comparison)", count, 10000, plain, ours);
    }
    ZELFileSystem::getInstance()->removeAll();
    QDir(folder).removeRecursively();
    QDir(source).removeRecursively();
}

// A vault whose folder Big holds `files` files, each with a small content file, saved.
void buildDeleteVault(const QString &folder, int files)
{
    QDir().mkpath(folder);
    const ZELKey key(kPassword);
    ZELVault vault(nullptr, QStringLiteral("Delete"), folder, ZELCipherAES128, key);
    vault.SetId(QUuid::createUuid());
    vault.setVaultType(ZELVaultLocalDisk);
    vault.setLoaded(true);
    ZELFolder *big = vault.addFolder(QStringLiteral("Big"));
    QByteArray content(ZELCrypto::HeaderSize + 100, '\0');
    for (int i = 0; i < files; ++i)
    {
        ZELFile *file = big->addFile_imp();
        file->SetName_imp(QStringLiteral("Document %1.txt").arg(i, 6, 10, QLatin1Char('0')));
        file->SetOriginalSize(100);
        file->SetCurrentSize(quint64(content.size()));
        const QString path = file->getFullPhysicalFileName_imp();
        QDir().mkpath(QFileInfo(path).path());
        QFile out(path);
        if (!out.open(QIODevice::WriteOnly) || out.write(content) != content.size())
            die("cannot write a content file");
    }
    if (vault.save() != 0 || vault.saveVaultVersion() != 0)
        die("cannot save the vault to delete from");
    vault.unload();
}

void deleteSection(const QString &scratch, int count, int files)
{
    const QString model = scratch + QStringLiteral("/delete-model");
    buildDeleteVault(model, files);
    const QString copy = scratch + QStringLiteral("/delete-copy");
    auto plain = [&](Probe &probe) {
        run(QStringLiteral("cp"), {QStringLiteral("-a"), model, copy});
        syncOf(scratch);
        probe.begin();
        run(QStringLiteral("rm"), {QStringLiteral("-rf"), copy});
        syncOf(scratch);
        probe.end();
    };
    auto ours = [&](Probe &probe) {
        run(QStringLiteral("cp"), {QStringLiteral("-a"), model, copy});
        ZELVault *vault =
            ZELFileSystem::getInstance()->addVault(QStringLiteral("Delete"), copy, ZELCipherAES128, ZELKey(kPassword));
        vault->setVaultType(ZELVaultLocalDisk);
        if (vault->readVaultVersion() != 0 || vault->load() != 0)
            die("cannot open the vault to delete from");
        auto *big = item_cast<ZELItemContainer *>(vault->getItem(QStringLiteral("Big")));
        if (!big)
            die("the vault has no folder Big");
        big->ensureLoaded();
        syncOf(scratch);
        probe.begin();
        vault->deleteItem(QStringLiteral("Big"));
        if (vault->save() != 0)
            die("cannot save the vault after the deletion");
        QThreadPool::globalInstance()->waitForDone();
        vault->freeDetachedItems();
        syncOf(copy);
        probe.end();
        for (const QString &bucket : QDir(copy).entryList(QStringList{QStringLiteral("??")}, QDir::Dirs))
        {
            const QStringList left = QDir(copy + QLatin1Char('/') + bucket).entryList(QDir::Files | QDir::Hidden);
            if (!left.isEmpty())
                die(qPrintable(QStringLiteral("content files are left after the deletion: ") + bucket +
                               QLatin1Char('/') + left.first()));
        }
        ZELFileSystem::getInstance()->removeAll();
        QDir(copy).removeRecursively();
        syncOf(scratch);
    };
    const QString what = QStringLiteral("delete a folder of %1 files").arg(QLocale(QLocale::English).toString(files));
    pairs(qPrintable(what), ">= 0.8 of rm -rf + sync", count, files, plain, ours);
    QDir(model).removeRecursively();
}
} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.value(1) == QLatin1String("--burn"))
        return BenchProbe::burn();
    // As in the program, which sets TZ at start (every local-time conversion would otherwise read the zone file).
    if (!qEnvironmentVariableIsSet("TZ"))
        qputenv("TZ", ":/etc/localtime");
    const int count = qMax(3, args.value(1, QStringLiteral("3")).toInt());
    QTemporaryDir scratch((args.size() > 2 ? args.at(2) : QDir::tempPath()) + QStringLiteral("/bench_batches-XXXXXX"));
    if (!scratch.isValid())
        die("cannot create the scratch folder");
    const QStringList sections = args.mid(3);
    auto wanted = [&sections](const char *name) {
        return sections.isEmpty() || sections.contains(QLatin1String(name)) ||
               (sections == QStringList{QStringLiteral("quick")});
    };
    std::printf("%d cores\n", QThread::idealThreadCount());
    if (wanted("add"))
        addSection(scratch.path(), count);
    if (wanted("extract"))
        extractSection(scratch.path(), count);
    if (wanted("delete"))
    {
        const int files = qEnvironmentVariableIntValue("BENCH_BATCHES_DELETE_FILES");
        deleteSection(scratch.path(), count, files > 0 ? files : 10000);
        if (files <= 0 && !sections.contains(QLatin1String("quick")))
            deleteSection(scratch.path(), count, 100000);
    }
    return 0;
}
