// Name index: rebuild time, memory added by the rebuild and query time over synthetic vault trees, beside
// the time std::sort takes for the same lower-cased names as plain strings (the floor of any rebuild that
// orders them, and a yardstick on a busy machine); and the time the vault item model takes to sort a
// 10,000-item folder by each column.
#include "core/zellogger.h"
#include "vault/zelfile.h"
#include "vault/zelfilesystem.h"
#include "vault/zelfolder.h"
#include "vault/zelitemcontainer.h"
#include "vault/zelvault.h"
#include "views/zelfilesystemmodel.h"
#include "views/zelsearchindex.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <vector>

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
    double cpu = threadCpuSeconds();
    timer.start();
    index->rebuildSearchIndex();
    const double rebuild = timer.nsecsElapsed() / 1e9;
    const double rebuildCpu = threadCpuSeconds() - cpu;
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

    cpu = threadCpuSeconds();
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
} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    ZELLogger::setLogLevel(ZELLogger::Warning);
    QTemporaryDir dir;
    if (!dir.isValid())
        return 1;
    // Arguments: item counts to index, and "sort" for the sort timing; none runs everything.
    const QStringList args = app.arguments().mid(1);
    QList<int> sizes;
    for (const QString &a : args)
        if (a.toInt() > 0)
            sizes << a.toInt();
    if (args.isEmpty())
        sizes = {100000, 1000000};
    for (int n : sizes)
        benchIndex(n, dir.path());
    if (args.isEmpty() || args.contains(QStringLiteral("sort")))
        benchSort(dir.path());
    return 0;
}
