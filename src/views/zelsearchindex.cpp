#include "views/zelsearchindex.h"

#include "core/zelexception.h"
#include "core/zellogger.h"
#include "vault/zelfilesystem.h"
#include "vault/zelitemcontainer.h"
#include "vault/zelitemtrylocker.h"

#include <QThread>

#include <algorithm>
#include <functional>
#include <system_error>
#include <thread>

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

inline const char16_t *unitsOf(const QString &s)
{
    return reinterpret_cast<const char16_t *>(s.utf16());
}

// The first four folded units, a byte each, so that numeric order agrees with code-unit order: a unit
// above 254 is cut to 255 and ends the head (units after it could order differently), and a shorter name
// is padded with 0. Equal heads leave the order to the whole names.
quint32 headOf(const char16_t *s, size_t n)
{
    quint32 h = 0;
    bool cut = false;
    for (size_t i = 0; i < 4; ++i)
    {
        quint32 unit = 0;
        if (!cut && i < n)
        {
            unit = folded(s[i]);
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

int compareUnits(const char16_t *a, size_t na, const char16_t *b, size_t nb)
{
    const size_t n = std::min(na, nb);
    for (size_t i = 0; i < n; ++i)
    {
        const char16_t x = folded(a[i]);
        const char16_t y = folded(b[i]);
        if (x != y)
            return x < y ? -1 : 1;
    }
    return na < nb ? -1 : (na > nb ? 1 : 0);
}

// Items below a container as far as the tree is in memory: a size hint, so that the array is made once
// instead of growing (and being copied) step by step.
size_t itemsInMemory(ZELItemContainer *container)
{
    size_t n = 0;
    for (ZELItem *child : container->children_imp())
    {
        ++n;
        const int id = child->GetClassID();
        if (id == ZELItem::ClassFolder || id == ZELItem::ClassVault)
            n += itemsInMemory(static_cast<ZELItemContainer *>(child));
    }
    return n;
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

void ZELSearchIndex::addItem(ZELItem *item)
{
    if (!item)
        return;
    QString name = item->GetDisplayName();
    const char16_t *units = unitsOf(name);
    const size_t n0 = size_t(name.size());
    size_t i = 0;
    while (i < n0 && units[i] < 0x80)
        ++i;
    // Plain ASCII lowers letter by letter exactly as QString::toLower does, which the comparisons do as they
    // go: the entry shares the item's string. Anything else takes the full Unicode lowering.
    if (i < n0)
        name = name.toLower();
    const size_t n = size_t(name.size());
    m_entries.push_back(Entry{name, item, headOf(unitsOf(name), n), m_nextSeq++});
    m_keyCount += qint64(n);
    m_sorted = false;
}

void ZELSearchIndex::sort_imp()
{
    if (m_sorted)
        return;
    // A total order (no two entries have the same sequence number), so the result does not depend on how
    // the work is split.
    const auto less = [](const Entry &a, const Entry &b) {
        if (a.head != b.head)
            return a.head < b.head;
        const int c = compareUnits(unitsOf(a.name), size_t(a.name.size()), unitsOf(b.name), size_t(b.name.size()));
        return c != 0 ? c < 0 : a.seq < b.seq;
    };
    const size_t n = m_entries.size();
    // A large index is sorted in parts on several threads, which are then merged pairwise.
    const size_t kSplitFrom = 1 << 16;
    const size_t parts = n < kSplitFrom ? 1 : size_t(qBound(1, QThread::idealThreadCount(), 8));
    std::vector<size_t> bounds;
    for (size_t i = 0; i <= parts; ++i)
        bounds.push_back(n * i / parts);
    const auto begin = m_entries.begin();
    // Runs job(0 .. count - 1), the first on this thread and the others on threads of their own where
    // they can be had.
    const auto inParallel = [](size_t count, const std::function<void(size_t)> &job) {
        std::vector<std::thread> helpers;
        size_t started = 1;
        try
        {
            for (; started < count; ++started)
                helpers.emplace_back(job, started);
        }
        catch (const std::system_error &)
        {
            // No more threads to be had: the rest runs here.
        }
        job(0);
        for (size_t i = started; i < count; ++i)
            job(i);
        for (std::thread &helper : helpers)
            helper.join();
    };
    inParallel(parts, [&](size_t i) { std::sort(begin + long(bounds[i]), begin + long(bounds[i + 1]), less); });
    while (bounds.size() > 2)
    {
        const size_t merges = (bounds.size() - 1) / 2;
        inParallel(merges, [&](size_t i) {
            std::inplace_merge(begin + long(bounds[2 * i]), begin + long(bounds[2 * i + 1]),
                               begin + long(bounds[2 * i + 2]), less);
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

void ZELSearchIndex::clear_imp()
{
    std::vector<Entry>().swap(m_entries);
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
    const char16_t *q = unitsOf(key);
    const size_t qn = size_t(key.size());
    const quint64 qhead = headOf(q, qn);

    std::unique_lock<std::mutex> locker(m_indexMutex);
    sort_imp();
    auto it = std::lower_bound(m_entries.begin(), m_entries.end(), 0, [&](const Entry &e, int) {
        if (e.head != qhead)
            return e.head < qhead;
        return compareUnits(unitsOf(e.name), size_t(e.name.size()), q, qn) < 0;
    });
    std::vector<std::pair<quint32, ZELItem *>> matches;
    for (; it != m_entries.end(); ++it)
    {
        if (size_t(it->name.size()) < qn || compareUnits(unitsOf(it->name), qn, q, qn) != 0)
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
    m_cancelFlag.storeRelease(1);
    LowPriorityScope priority;
    std::unique_lock<std::mutex> locker(m_indexMutex);
    ZLOG_DEBUG << "Search index rebuild started";
    m_cancelFlag.storeRelease(0);
    const size_t previous = m_entries.size();
    clear_imp();
    ZLOG_DEBUG << "Search index cleared";
    ZELItemContainer *root = ZELFileSystem::getInstance();
    // The walk loads what is not in memory yet, so the array may still grow beyond the hint.
    m_entries.reserve(std::max(previous, root ? itemsInMemory(root) : 0));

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
    ZELSearchIndex *index = ZELSearchIndex::getInstance();
    try
    {
        // The children's names are read while the container cannot change.
        ZELItemTryLocker locker(container, false, ZELTimeouts::lockTimeoutMs());
        for (ZELItem *child : container->children_imp())
            index->addItem(child);
    }
    catch (const ZELException &e)
    {
        ZLOG_WARNING << "Search index skips" << container->GetName() << e.what();
    }
}
