// Name index: rebuild time, memory added by the rebuild and query time over synthetic vault trees, beside
// the time std::sort takes for the same lower-cased names as plain strings (the floor of any rebuild that
// orders them, and a yardstick on a busy machine); and the time the vault item model takes to sort a
// 10,000-item folder by each column.
#include "benchprobe.h"
#include "core/fileutils.h"
#include "core/zelhandoff.h"
#include "core/zellogger.h"
#include "vault/zelfile.h"
#include "vault/zelfilesystem.h"
#include "vault/zelfolder.h"
#include "vault/zelitemcontainer.h"
#include "vault/zelvault.h"
#include "views/zelfilesystemmodel.h"
#include "views/zelsearchindex.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QFutureWatcher>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <thread>
#include <vector>

#include <malloc.h>
#include <time.h>

namespace
{
// Random names of 6 to 46 characters (about 26 on average), a third of them ending in ".pdf".
QString randomName(QRandomGenerator &rng)
{
    static const QString letters = QStringLiteral("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789 _-");
    const int length = 6 + int(rng.bounded(41));
    QString name;
    name.reserve(length + 4);
    for (int i = 0; i < length; ++i)
        name += letters.at(int(rng.bounded(letters.size())));
    if (rng.bounded(3) == 0)
    {
        name.chop(4);
        name += QStringLiteral(".pdf");
    }
    return name;
}

ZELFile *addFile(ZELItemContainer *parent, const QString &name, QRandomGenerator &rng)
{
    ZELFile *f = parent->addFile_imp();
    f->SetName_imp(name);
    const quint64 size = rng.bounded(1u << 30);
    f->SetOriginalSize(size);
    f->SetCurrentSize(size + 512);
    f->AssignModifiedDate(QDateTime::fromSecsSinceEpoch(1500000000 + rng.bounded(100000000)));
    f->SetCreatedDate(QDateTime::fromSecsSinceEpoch(1400000000 + rng.bounded(100000000)));
    return f;
}

// Processor time of the calling thread: what a busy machine changes least.
double threadCpuSeconds()
{
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return double(ts.tv_sec) + double(ts.tv_nsec) / 1e9;
}

long statusKb(const char *field)
{
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : f.readAll().split('\n'))
        if (line.startsWith(field))
            return line.mid(int(qstrlen(field))).trimmed().split(' ').first().toLong();
    return 0;
}

// Bytes the allocator has handed out and not had back, over all arenas, the blocks it maps on their own (a large
// array) included.
double heapInUse()
{
    const struct mallinfo2 m = mallinfo2();
    return double(m.uordblks + m.hblkhd);
}

// Resident memory of the process by kind of mapping, in kB: the main heap, other anonymous memory (the
// allocator's other arenas, its mapped blocks, thread stacks) and the rest (program, libraries, files).
struct Resident
{
    long heap = 0;
    long anonymous = 0;
    long other = 0;
    long total() const { return heap + anonymous + other; }
};

Resident residentByKind()
{
    Resident r;
    QFile f(QStringLiteral("/proc/self/smaps"));
    if (!f.open(QIODevice::ReadOnly))
        return r;
    long *into = &r.other;
    for (const QByteArray &line : f.readAll().split('\n'))
    {
        const QList<QByteArray> fields = line.simplified().split(' ');
        if (fields.isEmpty() || fields.first().isEmpty())
            continue;
        if (fields.first().contains('-') && !fields.first().endsWith(':'))
        {
            // "start-end perms offset dev inode [path]"
            const QByteArray path = fields.size() > 5 ? fields.at(5) : QByteArray();
            into = path == "[heap]" ? &r.heap : (path.isEmpty() || path == "[stack]") ? &r.anonymous : &r.other;
        }
        else if (fields.first() == "Rss:" && fields.size() > 1)
        {
            *into += fields.at(1).toLong();
        }
    }
    return r;
}

// What one name costs and where: the sizes of the record classes and what the allocator gives for a file record and
// its name.
void benchRecordSizes()
{
    ZELFolder folder(nullptr, QStringLiteral("folder"));
    auto *file = new ZELFile(&folder, ZELItem::FromRecord());
    file->SetName_imp(QString::fromLatin1("a name of twenty-six units"));
    const ZELItemName name = file->GetItemName();
    std::printf("records: sizeof ZELItem %zu, ZELFile %zu, ZELFolder %zu, ZELVault %zu, ZELItemTime %zu; allocated "
                "for a file record %zu B, its name of %d units %zu B\n",
                sizeof(ZELItem), sizeof(ZELFile), sizeof(ZELFolder), sizeof(ZELVault), sizeof(ZELItemTime),
                malloc_usable_size(file), name.size(), malloc_usable_size(const_cast<void *>(name.storage())));
    std::fflush(stdout);
    delete file;
}

// Lets the peak resident size start again from the current size.
void resetPeak()
{
    QFile f(QStringLiteral("/proc/self/clear_refs"));
    if (f.open(QIODevice::WriteOnly))
        f.write("5");
}

void benchIndex(int items, const QString &folder)
{
    QRandomGenerator rng(items);
    ZELFileSystem *root = ZELFileSystem::getInstance();
    auto *vault = new ZELVault(root, QStringLiteral("Bench"), folder, ZELCipherAES128, ZELKey());
    vault->setLoaded(true);
    root->addItem_imp(vault);
    QStringList sample;
    std::vector<QString> lowered;
    lowered.reserve(size_t(items));
    const int perFolder = 1000;
    for (int made = 0; made < items;)
    {
        ZELFolder *f = vault->addFolder_imp(randomName(rng));
        lowered.push_back(f->GetName().toLower());
        ++made;
        for (int i = 0; i < perFolder - 1 && made < items; ++i, ++made)
        {
            const QString name = randomName(rng);
            if (sample.size() < 1000 && rng.bounded(items / 1000 + 1) == 0)
                sample << name;
            addFile(f, name, rng);
            lowered.push_back(name.toLower());
        }
    }
    while (sample.size() < 1000)
        sample << randomName(rng);

    ZELSearchIndex *index = ZELSearchIndex::getInstance();
    index->clear();
    resetPeak();
    const long before = statusKb("VmRSS:");
    QElapsedTimer timer;
    double rebuildCpu = 0;
    timer.start();
    // On a thread of its own: called on the application's thread, the rebuild would hand its walk to the pool.
    std::thread([&] {
        const double start = threadCpuSeconds();
        index->rebuildSearchIndex();
        rebuildCpu = threadCpuSeconds() - start;
    }).join();
    const double rebuild = timer.nsecsElapsed() / 1e9;
    const long peak = statusKb("VmHWM:");

    // Queries of one to six characters taken from names in the tree.
    QStringList queries;
    for (int i = 0; i < 1000; ++i)
        queries << sample.at(i).left(1 + int(rng.bounded(6)));
    qint64 found = 0;
    timer.restart();
    for (const QString &q : queries)
        found += index->searchItems(q).size();
    const double query = timer.nsecsElapsed() / 1e6 / queries.size();

    double cpu = threadCpuSeconds();
    timer.restart();
    std::sort(lowered.begin(), lowered.end());
    const double plainSort = timer.nsecsElapsed() / 1e9;
    const double plainSortCpu = threadCpuSeconds() - cpu;

    std::printf("names %d: rebuild %.2f s (processor %.2f s), memory %ld MB, query %.3f ms (entries %d, %lld matches); "
                "plain sort of the lower-cased names %.2f s (processor %.2f s), rebuild %.1fx that\n",
                items, rebuild, rebuildCpu, (peak - before) / 1024, query, index->entryCount(),
                static_cast<long long>(found), plainSort, plainSortCpu, rebuild / plainSort);
    std::fflush(stdout);
    index->clear();
    root->removeItem_imp(vault);
    delete vault;
}

void benchSort(const QString &folder)
{
    QRandomGenerator rng(7);
    ZELFileSystem *root = ZELFileSystem::getInstance();
    auto *vault = new ZELVault(root, QStringLiteral("Sort"), folder, ZELCipherAES128, ZELKey());
    vault->setLoaded(true);
    root->addItem_imp(vault);
    ZELFolder *big = vault->addFolder_imp(QStringLiteral("big"));
    for (int i = 0; i < 500; ++i)
        big->addFolder_imp(randomName(rng) + QString::number(i));
    for (int i = 0; i < 9500; ++i)
        addFile(big, randomName(rng) + QString::number(i), rng);

    ZELFileSystemModel *model = ZELFileSystemModel::getInstance();
    model->setRootItem(big);
    const char *const names[] = {"name", "type", "date", "date created", "size", "column 5"};
    std::printf("sort 10000:");
    for (int column = 0; column < 6; ++column)
    {
        QElapsedTimer timer;
        timer.start();
        model->sort(column, Qt::AscendingOrder);
        std::printf("%s %s %.0f ms", column ? "," : "", names[column], timer.nsecsElapsed() / 1e6);
        std::fflush(stdout);
    }
    std::printf(" (rows %d)\n", model->rowCount());
    model->setRootItem(nullptr);
    root->removeItem_imp(vault);
    delete vault;
}
double loadAverage()
{
    QFile f(QStringLiteral("/proc/loadavg"));
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    return f.readAll().split(' ').first().toDouble();
}

// A vault on disk as a large one is kept: folders of 100 folders, each folder of about 100 names. Only the
// indexes are written: the first search reads nothing else.
void makeSearchVault(int names, const QString &path, const ZELKey &key)
{
    QRandomGenerator rng{quint32(names)};
    ZELVault vault(nullptr, QStringLiteral("First"), path, ZELCipherAES128, key);
    vault.SetId(QUuid::createUuid());
    vault.setVaultType(ZELVaultLocalDisk);
    vault.setFormatVersion(3);
    vault.setTargetFormatVersion(3);
    vault.setLoaded(true);
    ZELFolder *group = nullptr;
    for (int made = 0, f = 0; made < names; ++f)
    {
        if (f % 100 == 0)
        {
            group = vault.addFolder_imp(randomName(rng) + QString::number(f));
            ++made;
        }
        ZELFolder *leaf = group->addFolder_imp(randomName(rng) + QString::number(f));
        ++made;
        for (int i = 0; i < 98 && made < names; ++i, ++made)
            addFile(leaf, randomName(rng) + QString::number(i), rng);
    }
    if (vault.save() != 0 || vault.saveVaultVersion() != 0)
        std::exit(1);
    vault.unload();
    vault.freeDetachedItems();
}

// From the first keystroke in the search field of a vault just opened (only its root index in memory) to
// the first results, as the window runs it: the rebuild on the pool while the window's thread serves its
// events, then the query. Beside it, how long the same folders take to load one after the other with a pause
// of 1 ms before each, as the walk used to load them. `loaded`: beside a load that keeps every core busy.
void benchFirstSearch(int names, const QString &folder, bool loaded)
{
    const ZELKey key(QStringLiteral("first search"));
    // BENCH_NAMEINDEX_VAULTS names a folder where the vaults are kept from one run to the next (made when
    // missing); BENCH_NAMEINDEX_RUNS sets the number of runs and BENCH_NAMEINDEX_OLD_ROAD=0 leaves out the
    // old road, for profiling the first search alone.
    const QString kept = qEnvironmentVariable("BENCH_NAMEINDEX_VAULTS");
    const QString path = (kept.isEmpty() ? folder : kept) + QStringLiteral("/first-") + QString::number(names);
    const bool made = !kept.isEmpty() && QFile::exists(path + QStringLiteral("/idx"));
    QDir().mkpath(path);
    // The vault is written by a process of its own: made here, its million records would leave the allocator
    // holding pages that the runs below then reuse, and the resident growth would not show what they take.
    if (!made && QProcess::execute(QCoreApplication::applicationFilePath(),
                                   {QStringLiteral("make-search-vault"), QString::number(names), path}) != 0)
    {
        std::printf("the vault of %d names could not be written\n", names);
        return;
    }
    const int runs = qMax(1, qEnvironmentVariableIntValue("BENCH_NAMEINDEX_RUNS") > 0
                                 ? qEnvironmentVariableIntValue("BENCH_NAMEINDEX_RUNS")
                                 : 3);
    const bool oldRoad = qEnvironmentVariable("BENCH_NAMEINDEX_OLD_ROAD") != QLatin1String("0");
    const bool spin = qEnvironmentVariableIntValue("BENCH_NAMEINDEX_SPIN") == 1;
    BenchProbe::Load burning;
    if (loaded && !burning.start())
    {
        std::printf("the load could not be started\n");
        return;
    }
    ZELFileSystem *root = ZELFileSystem::getInstance();
    ZELSearchIndex *index = ZELSearchIndex::getInstance();
    auto open = [&]() {
        auto *vault = new ZELVault(root, QStringLiteral("First"), path, ZELCipherAES128, key);
        vault->readVaultVersion();
        vault->load();
        root->addItem_imp(vault);
        return vault;
    };
    auto close = [&](ZELVault *vault) {
        index->clear();
        root->removeItem_imp(vault);
        vault->unload();
        vault->freeDetachedItems();
        delete vault;
    };

    std::vector<double> first, sequential, processor, heapPerName;
    Resident grown;
    double keptFree = 0;
    // The resident growth means what it says only for the first vault this process opens.
    static bool firstOpen = true;
    const bool residentShown = firstOpen;
    firstOpen = false;
    BenchProbe::Calls calls;
    int found = 0;
    double load = 0;
    // One more run, traced with strace, counts the system calls (its times do not count).
    const int traced = BenchProbe::haveStrace() ? runs : -1;
    for (int run = 0; run < runs || run == traced; ++run)
    {
        const Resident residentBefore = residentByKind();
        const double heapBefore = heapInUse();
        const double freeBefore = double(mallinfo2().fordblks);
        BenchProbe::Trace trace;
        if (run == traced && !trace.start())
            break;
        const double cpuBefore = BenchProbe::processorSeconds();
        ZELVault *vault = open();
        load = std::max(load, loadAverage());
        QElapsedTimer timer;
        timer.start();
        QFuture<void> rebuild = ZELHandOff::run([index] { index->rebuildSearchIndex(); });
        // The window's thread waits in its event loop, as the window does for the rebuild it starts.
        // BENCH_NAMEINDEX_SPIN=1 polls the events in a loop instead, as earlier figures were taken.
        if (spin)
        {
            while (!ZELHandOff::finished(rebuild))
                QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        }
        else
        {
            QFutureWatcher<void> watcher;
            QEventLoop loop;
            QObject::connect(&watcher, &QFutureWatcher<void>::finished, &loop, &QEventLoop::quit);
            watcher.setFuture(rebuild);
            if (!rebuild.isFinished())
                loop.exec();
        }
        ZELHandOff::waitFor(rebuild);
        found = index->searchItems(QStringLiteral("a")).size();
        if (run == traced)
        {
            calls = trace.stop();
            close(vault);
            break;
        }
        first.push_back(timer.nsecsElapsed() / 1e9);
        processor.push_back(BenchProbe::processorSeconds() - cpuBefore);
        // Only the first run's: later ones reuse what the allocator kept of the earlier ones.
        if (run == 0 && residentShown)
        {
            const Resident after = residentByKind();
            grown = {after.heap - residentBefore.heap, after.anonymous - residentBefore.anonymous,
                     after.other - residentBefore.other};
            keptFree = (double(mallinfo2().fordblks) - freeBefore) / names;
        }
        heapPerName.push_back((heapInUse() - heapBefore) / names);
        close(vault);
        if (!oldRoad)
            continue;

        vault = open();
        timer.restart();
        std::function<void(ZELItemContainer *)> walk = [&walk](ZELItemContainer *c) {
            if (!c->isLoaded())
            {
                ZELItemContainer::sleepWithEvents(1);
                c->ensureLoaded();
            }
            for (ZELItem *child : c->children_imp())
                if (child->GetClassID() == ZELItem::ClassFolder)
                    walk(static_cast<ZELItemContainer *>(child));
        };
        walk(vault);
        sequential.push_back(timer.nsecsElapsed() / 1e9);
        close(vault);
    }
    std::sort(first.begin(), first.end());
    std::sort(sequential.begin(), sequential.end());
    std::printf("first search, names %d, %s: keystroke to first results min %.2f s, median %.2f s, max %.2f s (%d "
                "results)",
                names, loaded ? "beside a load on every core" : "quiet", first.front(), first[first.size() / 2],
                first.back(), found);
    if (!sequential.empty())
        std::printf("; one folder after the other with a 1 ms pause: min %.2f s, median %.2f s, max %.2f s",
                    sequential.front(), sequential[sequential.size() / 2], sequential.back());
    const auto perName = [names](long kb) { return double(kb) * 1024.0 / names; };
    std::printf("; processor %s s (min/median/max), system calls per name %.2f; memory per name loaded and indexed "
                "(goal <= 250 B): ",
                qPrintable(BenchProbe::spread(processor)),
                calls.count(QStringLiteral("total")) ? calls.at(QStringLiteral("total")) / names : 0.0);
    if (residentShown)
        std::printf("resident growth %.0f B (the process's resident pages from before the vault opens to after the "
                    "index is built, first run of a process that made no vault; main heap %.0f, other anonymous %.0f, "
                    "the rest %.0f; free blocks the allocator keeps %.0f), ",
                    perName(grown.total()), perName(grown.heap), perName(grown.anonymous), perName(grown.other),
                    keptFree);
    std::printf("heap in use %s B (the "
                "allocator's blocks handed out, mapped ones included, min/median/max over the runs; the index's "
                "array is mapped on its own and shows in the resident figure only); load average %.1f\n",
                qPrintable(BenchProbe::spread(heapPerName, "%.0f")), load);
    std::fflush(stdout);
    if (kept.isEmpty())
        Cindral::FileUtils::removeDir(path, false);
}
} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    ZELLogger::setLogLevel(ZELLogger::Warning);
    QTemporaryDir dir;
    if (!dir.isValid())
        return 1;
    // Arguments: item counts to index, "sort" for the sort timing, "first" for the first search at 10,000,
    // 100,000 and 1,000,000 names (or at the counts given), with "loaded" once more beside a load on every core;
    // none runs everything.
    const QStringList args = app.arguments().mid(1);
    if (args.value(0) == QLatin1String("--burn"))
        return BenchProbe::burn();
    // The first search's vault, written in a process of its own: "make-search-vault <names> <folder>".
    if (args.size() == 3 && args.first() == QLatin1String("make-search-vault"))
    {
        makeSearchVault(args.at(1).toInt(), args.at(2), ZELKey(QStringLiteral("first search")));
        return 0;
    }
    benchRecordSizes();
    QList<int> sizes;
    for (const QString &a : args)
        if (a.toInt() > 0)
            sizes << a.toInt();
    if (args.isEmpty())
        sizes = {100000, 1000000};
    const bool firstOnly = args.contains(QStringLiteral("first"));
    if (!firstOnly)
        for (int n : sizes)
            benchIndex(n, dir.path());
    if (args.isEmpty() || firstOnly)
        for (int n : (firstOnly && !sizes.isEmpty()) ? sizes : QList<int>{10000, 100000, 1000000})
            for (const bool loaded : {false, true})
                if (!loaded || args.contains(QStringLiteral("loaded")))
                    benchFirstSearch(n, dir.path(), loaded);
    if (args.isEmpty() || args.contains(QStringLiteral("sort")))
        benchSort(dir.path());
    return 0;
}
