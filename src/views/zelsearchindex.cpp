#include "views/zelsearchindex.h"

#include "core/zelexception.h"
#include "core/zelhandoff.h"
#include "core/zellogger.h"
#include "vault/zelfilesystem.h"
#include "vault/zelitemcontainer.h"
#include "vault/zelitemtrylocker.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>

#include <algorithm>
#include <atomic>
#include <functional>
#include <mutex>
#include <new>
#include <stdexcept>
#include <system_error>
#include <thread>

#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>

namespace
{
std::function<void(ZELItemContainer *)> &walkHook()
{
    static std::function<void(ZELItemContainer *)> hook;
    return hook;
}

// Entries hold ASCII names as they are, so every comparison lowers ASCII letters; on a name held lowered
// this changes nothing.
inline char16_t folded(char16_t c)
{
    return (c >= u'A' && c <= u'Z') ? char16_t(c + 32) : c;
}

// The units of a name, kept in one byte or two a character.
inline char16_t unitAt(QLatin1String s, size_t i)
{
    return char16_t(uchar(s.data()[i]));
}

inline char16_t unitAt(QStringView s, size_t i)
{
    return char16_t(s.data()[i].unicode());
}

// The first four folded units, a byte each, so that numeric order agrees with code-unit order: a unit
// above 254 is cut to 255 and ends the head (units after it could order differently), and a shorter name
// is padded with 0. Equal heads leave the order to the whole names.
template <class Units> quint32 headOf(Units s)
{
    const size_t n = size_t(s.size());
    quint32 h = 0;
    bool cut = false;
    for (size_t i = 0; i < 4; ++i)
    {
        quint32 unit = 0;
        if (!cut && i < n)
        {
            unit = folded(unitAt(s, i));
            if (unit >= 255)
            {
                unit = 255;
                cut = true;
            }
        }
        h = (h << 8) | unit;
    }
    return h;
}

// Compares the first `limit` units of both (all of them by default).
template <class A, class B> int compareUnits(A a, B b, size_t limit = size_t(-1))
{
    const size_t na = std::min(size_t(a.size()), limit);
    const size_t nb = std::min(size_t(b.size()), limit);
    const size_t n = std::min(na, nb);
    for (size_t i = 0; i < n; ++i)
    {
        const char16_t x = folded(unitAt(a, i));
        const char16_t y = folded(unitAt(b, i));
        if (x != y)
            return x < y ? -1 : 1;
    }
    return na < nb ? -1 : (na > nb ? 1 : 0);
}

int compareNames(const ZELItemName &a, const ZELItemName &b)
{
    return a.visit([&b](auto x) { return b.visit([x](auto y) { return compareUnits(x, y); }); });
}

int compareName(const ZELItemName &a, QStringView b, size_t limit = size_t(-1))
{
    return a.visit([b, limit](auto x) { return compareUnits(x, b, limit); });
}

// Runs job(0 .. count - 1), the first on this thread and the others on threads of their own where they can be
// had; the rest runs here when no more can.
void inParallel(size_t count, const std::function<void(size_t)> &job)
{
    std::vector<std::thread> helpers;
    size_t started = 1;
    try
    {
        for (; started < count; ++started)
            helpers.emplace_back(job, started);
    }
    catch (const std::system_error &)
    {
        // No more threads to be had.
    }
    if (count > 0)
        job(0);
    for (size_t i = started; i < count; ++i)
        job(i);
    for (std::thread &helper : helpers)
        helper.join();
}

size_t threadsToUse()
{
    return size_t(qBound(1, QThread::idealThreadCount(), 16));
}

// Merges sorted runs into `out` on several threads: samples of every run cut the order into pieces, and each
// piece merges its part of every run straight into its place (no scratch buffer: one of a million entries, made on
// a passing thread, would stay in that thread's arena). `less` must be a total order. The runs are left empty.
template <class Run, class Less> void mergeRuns(std::vector<Run> &runs, Run *out, Less less)
{
    using E = typename Run::value_type;
    runs.erase(std::remove_if(runs.begin(), runs.end(), [](const Run &r) { return r.empty(); }), runs.end());
    out->clear();
    if (runs.empty())
        return;
    if (runs.size() == 1)
    {
        out->swap(runs.front());
        Run().swap(runs.front());
        return;
    }
    size_t total = 0;
    for (const Run &r : runs)
        total += r.size();
    const size_t pieces = total < (1 << 14) ? 1 : threadsToUse();
    std::vector<const E *> samples;
    const size_t perRun = 16 * pieces;
    for (const Run &r : runs)
        for (size_t i = 0; i < perRun; ++i)
            samples.push_back(&r[r.size() * i / perRun]);
    std::sort(samples.begin(), samples.end(), [&](const E *a, const E *b) { return less(*a, *b); });
    // cut[r][j]: where piece j starts in run r.
    std::vector<std::vector<size_t>> cut(runs.size(), std::vector<size_t>(pieces + 1, 0));
    for (size_t r = 0; r < runs.size(); ++r)
    {
        cut[r][pieces] = runs[r].size();
        for (size_t j = 1; j < pieces; ++j)
        {
            const E &splitter = *samples[samples.size() * j / pieces];
            cut[r][j] = size_t(std::lower_bound(runs[r].begin(), runs[r].end(), splitter, less) - runs[r].begin());
        }
    }
    std::vector<size_t> offset(pieces + 1, 0);
    for (size_t j = 0; j < pieces; ++j)
    {
        offset[j + 1] = offset[j];
        for (size_t r = 0; r < runs.size(); ++r)
            offset[j + 1] += cut[r][j + 1] - cut[r][j];
    }
    out->resize(total);
    inParallel(pieces, [&](size_t j) {
        // A heap of the runs' next entries, the least on top.
        struct Head
        {
            E *at;
            E *end;
        };
        std::vector<Head> heads;
        for (size_t r = 0; r < runs.size(); ++r)
            if (cut[r][j] < cut[r][j + 1])
                heads.push_back({runs[r].data() + cut[r][j], runs[r].data() + cut[r][j + 1]});
        const auto later = [&less](const Head &a, const Head &b) { return less(*b.at, *a.at); };
        std::make_heap(heads.begin(), heads.end(), later);
        E *to = out->data() + offset[j];
        while (!heads.empty())
        {
            std::pop_heap(heads.begin(), heads.end(), later);
            Head &least = heads.back();
            *to++ = std::move(*least.at++);
            if (least.at == least.end)
                heads.pop_back();
            else
                std::push_heap(heads.begin(), heads.end(), later);
        }
    });
    for (Run &r : runs)
        Run().swap(r);
}

// Lowers the priority of the calling thread for the scope and gives it back afterwards.
class LowPriorityScope
{
public:
    LowPriorityScope() : m_thread(QThread::currentThread()), m_old(m_thread->priority())
    {
        m_thread->setPriority(QThread::LowestPriority);
    }
    ~LowPriorityScope()
    {
        // A thread started with the inherited priority reports it as such, but cannot be set to it.
        m_thread->setPriority(m_old == QThread::InheritPriority ? QThread::NormalPriority : m_old);
    }
    LowPriorityScope(const LowPriorityScope &) = delete;
    LowPriorityScope &operator=(const LowPriorityScope &) = delete;

private:
    QThread *m_thread;
    QThread::Priority m_old;
};
} // namespace

namespace
{
// Below this an array comes from the allocator: it fits the holes the allocator keeps anyway.
constexpr size_t kMappedFrom = 64 * 1024;

size_t mappedBytes(size_t bytes)
{
    const size_t page = size_t(sysconf(_SC_PAGESIZE));
    return (bytes + page - 1) / page * page;
}
} // namespace

template <class T> T *ZELSearchIndex::PageAllocator<T>::allocate(size_t n)
{
    if (n > size_t(-1) / sizeof(T))
        throw std::bad_alloc();
    const size_t bytes = n * sizeof(T);
    if (bytes < kMappedFrom)
        return static_cast<T *>(::operator new(bytes));
    void *p = ::mmap(nullptr, mappedBytes(bytes), PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (p == MAP_FAILED)
        throw std::bad_alloc();
    return static_cast<T *>(p);
}

template <class T> void ZELSearchIndex::PageAllocator<T>::deallocate(T *p, size_t n) noexcept
{
    const size_t bytes = n * sizeof(T);
    if (bytes < kMappedFrom)
        ::operator delete(p);
    else
        ::munmap(p, mappedBytes(bytes));
}

ZELSearchIndex *ZELSearchIndex::s_instance = nullptr;

ZELSearchIndex *ZELSearchIndex::getInstance()
{
    static ZELSearchIndex *instance = [] {
        s_instance = new ZELSearchIndex;
        return s_instance;
    }();
    return instance;
}

ZELSearchIndex::ZELSearchIndex() = default;

ZELSearchIndex::~ZELSearchIndex()
{
    std::unique_lock<std::mutex> locker(m_indexMutex);
    clear_imp();
}

void ZELSearchIndex::setWalkHook(const std::function<void(ZELItemContainer *)> &hook)
{
    walkHook() = hook;
}

void ZELSearchIndex::callWalkHook(ZELItemContainer *container)
{
    if (walkHook())
        walkHook()(container);
}

ZELSearchIndex::Entry ZELSearchIndex::entryOf(ZELItem *item, quint32 seq)
{
    ZELItemName name = item->GetItemName();
    const bool ascii = name.visit([](auto units) {
        for (size_t i = 0, n = size_t(units.size()); i < n; ++i)
            if (unitAt(units, i) >= 0x80)
                return false;
        return true;
    });
    // Plain ASCII lowers letter by letter exactly as QString::toLower does, which the comparisons do as they
    // go: the entry shares the item's name. Anything else takes the full Unicode lowering.
    if (!ascii)
        name = ZELItemName(name.toString().toLower());
    const quint32 head = name.visit([](auto units) { return headOf(units); });
    return Entry{std::move(name), item, head, seq};
}

// A total order (no two entries have the same sequence number), so the result does not depend on how the work
// is split.
bool ZELSearchIndex::entryLess(const Entry &a, const Entry &b)
{
    if (a.head != b.head)
        return a.head < b.head;
    const int c = compareNames(a.name, b.name);
    return c != 0 ? c < 0 : a.seq < b.seq;
}

void ZELSearchIndex::addItem(ZELItem *item)
{
    if (!item)
        return;
    m_entries.push_back(entryOf(item, m_nextSeq++));
    m_keyCount += qint64(m_entries.back().name.size());
    m_sorted = false;
}

void ZELSearchIndex::addChildren(const QList<ZELItem *> &children)
{
    if (!children.isEmpty())
        m_walked.push_back(children);
}

void ZELSearchIndex::sort_imp()
{
    if (m_sorted)
        return;
    const size_t n = m_entries.size();
    // A large index is sorted in parts on several threads, which are then merged pairwise.
    const size_t kSplitFrom = 1 << 16;
    const size_t parts = n < kSplitFrom ? 1 : std::min<size_t>(threadsToUse(), 8);
    std::vector<size_t> bounds;
    for (size_t i = 0; i <= parts; ++i)
        bounds.push_back(n * i / parts);
    const auto begin = m_entries.begin();
    inParallel(parts, [&](size_t i) { std::sort(begin + long(bounds[i]), begin + long(bounds[i + 1]), entryLess); });
    while (bounds.size() > 2)
    {
        const size_t merges = (bounds.size() - 1) / 2;
        inParallel(merges, [&](size_t i) {
            std::inplace_merge(begin + long(bounds[2 * i]), begin + long(bounds[2 * i + 1]),
                               begin + long(bounds[2 * i + 2]), entryLess);
        });
        std::vector<size_t> merged;
        for (size_t i = 0; i < bounds.size(); i += 2)
            merged.push_back(bounds[i]);
        if (merged.back() != n)
            merged.push_back(n);
        bounds.swap(merged);
    }
    m_sorted = true;
}

void ZELSearchIndex::indexContainers_imp()
{
    // The items stay while the rebuild runs: items are freed only once a rebuild has stopped (runStopped).
    std::vector<QList<ZELItem *>> containers;
    containers.swap(m_walked);
    const size_t count = containers.size();
    if (count == 0)
        return;
    sort_imp();

    // The lists go out in blocks, taken in turn by the workers; each block's entries are numbered from 0 and get
    // their place in the walk's order once the size of every block before it is known.
    const size_t kBlock = 16;
    const size_t blocks = (count + kBlock - 1) / kBlock;
    const size_t workers = std::min(threadsToUse(), blocks);
    struct Block
    {
        size_t worker = 0;
        size_t begin = 0;
        size_t end = 0;
    };
    std::vector<Block> done(blocks);
    std::vector<Entries> runs(workers);
    std::vector<qint64> keys(workers, 0);
    std::atomic<bool> failed{false};
    // A walk that was stopped leaves the containers it finished; a stop that comes while they are read ends the
    // reading.
    const bool walkStopped = m_cancelFlag.loadAcquire() != 0;
    const auto stopped = [&] { return (!walkStopped && m_cancelFlag.loadAcquire() != 0) || failed.load(); };
    std::atomic<size_t> next{0};
    std::mutex failure;
    QString failureText;
    inParallel(workers, [&](size_t w) {
        Entries &run = runs[w];
        Block *block = nullptr;
        qint64 units = 0;
        try
        {
            for (size_t b = next++; b < blocks; b = next++)
            {
                block = &done[b];
                block->worker = w;
                block->begin = block->end = run.size();
                quint32 local = 0;
                for (size_t c = b * kBlock, end = std::min(count, c + kBlock); c < end; ++c)
                {
                    if (stopped())
                        break;
                    for (ZELItem *child : containers[c])
                    {
                        run.push_back(entryOf(child, local++));
                        units += qint64(run.back().name.size());
                    }
                    block->end = run.size();
                }
                if (stopped())
                    break;
            }
        }
        catch (const std::exception &e)
        {
            if (block)
                block->end = run.size();
            // What this worker holds stays: the index keeps what was added before the failure.
            failed = true;
            std::lock_guard<std::mutex> guard(failure);
            failureText = QString::fromLocal8Bit(e.what());
        }
        keys[w] = units;
    });

    // Sequence numbers in the walk's order; each run sorted on its own thread.
    std::vector<std::vector<size_t>> blocksOf(workers);
    std::vector<quint32> base(blocks);
    quint32 seq = m_nextSeq;
    for (size_t b = 0; b < blocks; ++b)
    {
        base[b] = seq;
        seq += quint32(done[b].end - done[b].begin);
        if (done[b].end > done[b].begin)
            blocksOf[done[b].worker].push_back(b);
    }
    m_nextSeq = seq;
    for (qint64 k : keys)
        m_keyCount += k;
    inParallel(workers, [&](size_t w) {
        Entries &run = runs[w];
        for (size_t b : blocksOf[w])
            for (size_t i = done[b].begin; i < done[b].end; ++i)
                run[i].seq += base[b];
        std::sort(run.begin(), run.end(), entryLess);
    });
    // What the index held before (entries added one by one) is one more run.
    if (!m_entries.empty())
    {
        runs.emplace_back();
        runs.back().swap(m_entries);
    }
    mergeRuns(runs, &m_entries, entryLess);
    m_sorted = true;
    if (failed.load())
        throw std::runtime_error(failureText.toStdString());
}

void ZELSearchIndex::clear_imp()
{
    Entries().swap(m_entries);
    m_nextSeq = 0;
    m_keyCount = 0;
    m_sorted = true;
}

QList<ZELItem *> ZELSearchIndex::searchItems(const QString &query)
{
    const QString key = query.toLower();
    QList<ZELItem *> result;
    if (key.isEmpty())
        return result;
    const QStringView q(key);
    const size_t qn = size_t(key.size());
    const quint64 qhead = headOf(q);

    std::unique_lock<std::mutex> locker(m_indexMutex);
    sort_imp();
    auto it = std::lower_bound(m_entries.begin(), m_entries.end(), 0, [&](const Entry &e, int) {
        if (e.head != qhead)
            return e.head < qhead;
        return compareName(e.name, q) < 0;
    });
    std::vector<std::pair<quint32, ZELItem *>> matches;
    for (; it != m_entries.end(); ++it)
    {
        if (size_t(it->name.size()) < qn || compareName(it->name, q, qn) != 0)
            break;
        matches.emplace_back(it->seq, it->item);
    }
    locker.unlock();

    std::sort(matches.begin(), matches.end(),
              [](const std::pair<quint32, ZELItem *> &a, const std::pair<quint32, ZELItem *> &b) {
                  return a.first > b.first;
              });
    result.reserve(int(matches.size()));
    for (const auto &m : matches)
        result.append(m.second);
    return result;
}

void ZELSearchIndex::clear()
{
    // A rebuild still walking the vaults (one started in the background when a folder was shown) is stopped
    // first: the GUI thread must not wait for its whole walk, and the index is emptied anyway.
    m_cancelFlag.storeRelease(1);
    std::unique_lock<std::mutex> locker(m_indexMutex);
    m_cancelFlag.storeRelease(0);
    clear_imp();
}

int ZELSearchIndex::entryCount()
{
    std::unique_lock<std::mutex> locker(m_indexMutex);
    return int(m_entries.size());
}

qint64 ZELSearchIndex::keyCount()
{
    std::unique_lock<std::mutex> locker(m_indexMutex);
    return m_keyCount;
}

void ZELSearchIndex::Cancel()
{
    m_cancelFlag.storeRelease(1);
}

void ZELSearchIndex::rebuildSearchIndex()
{
    // On the window's thread the walk would serve events while this holds the index mutex, and one of them that
    // searches, clears or frees would wait for its own thread for good. The walk runs on the pool; the window's
    // events are served until it ends.
    if (QCoreApplication::instance() && QThread::currentThread() == QCoreApplication::instance()->thread())
    {
        const QFuture<void> rebuild = ZELHandOff::run([this] { rebuildSearchIndex(); });
        QElapsedTimer waited;
        waited.start();
        while (!ZELHandOff::finished(rebuild))
        {
            // As the walk itself did: the events wait for a rebuild of a few milliseconds.
            if (waited.elapsed() < 10)
                QThread::usleep(200);
            else
                ZELItemContainer::sleepWithEvents(5);
        }
        return;
    }
    m_cancelFlag.storeRelease(1);
    LowPriorityScope priority;
    // A rebuild reads the folder indexes not in memory yet and merges the names in runs: the allocator keeps
    // the pages of all that was freed on the way unless told to give them back. Declared before the lock, so
    // that it runs once the lock is given back.
    struct TrimOnExit
    {
        ~TrimOnExit() { malloc_trim(0); }
    } trimOnExit;
    std::unique_lock<std::mutex> locker(m_indexMutex);
    ZLOG_DEBUG << "Search index rebuild started";
    m_cancelFlag.storeRelease(0);
    clear_imp();
    ZLOG_DEBUG << "Search index cleared";
    ZELItemContainer *root = ZELFileSystem::getInstance();

    // The array is sorted before the mutex is given back on every path, so a stopped or failed rebuild
    // leaves a searchable partial index.
    struct SortOnExit
    {
        ZELSearchIndex *self;
        ~SortOnExit() { self->sort_imp(); }
    } sortOnExit{this};

    try
    {
        if (root)
            root->walkThrough(&ZELItemContainer::buildSearchIndex, m_cancelFlag);
        indexContainers_imp();
    }
    catch (const ZELException &e)
    {
        ZLOG_ERROR << "Search index build failed:" << e.what();
    }
    catch (const std::exception &e)
    {
        ZLOG_ERROR << "Search index build failed:" << e.what();
    }
    if (m_cancelFlag.loadAcquire() != 0)
        ZLOG_DEBUG << "Search index build terminated";
    else
        ZELLogger::write(ZELLogger::Debug, __FILE__, __LINE__, Q_FUNC_INFO,
                         QStringLiteral("Search index build complete. Keys: %1").arg(m_keyCount));
}

void ZELSearchIndex::truncateSearchIndex()
{
    m_cancelFlag.storeRelease(1);
    LowPriorityScope priority;
    std::unique_lock<std::mutex> locker(m_indexMutex);
    m_cancelFlag.storeRelease(0);
    clear_imp();
    ZLOG_DEBUG << "Search index cleared";
}

void ZELSearchIndex::runStopped(const std::function<void()> &whileStopped)
{
    m_cancelFlag.storeRelease(1);
    std::unique_lock<std::mutex> locker(m_indexMutex);
    m_cancelFlag.storeRelease(0);
    clear_imp();
    if (whileStopped)
        whileStopped();
}

// ---- the walk's callback -------------------------------------------------------------------------------

void ZELItemContainer::buildSearchIndex(ZELItemContainer *container)
{
    ZELSearchIndex::callWalkHook(container);
    try
    {
        // The children as they are while the container cannot change; their names are read afterwards.
        ZELItemTryLocker locker(container, false, ZELTimeouts::lockTimeoutMs());
        ZELSearchIndex::getInstance()->addChildren(container->children_imp());
    }
    catch (const ZELException &e)
    {
        ZLOG_WARNING << "Search index skips" << container->GetName() << e.what();
    }
}
