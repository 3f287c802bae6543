// Look-ups, counts, sizes, hashing, sorting and walks of a container.
#include "vault/zelitemcontainer.h"

#include "core/zelexception.h"
#include "core/zellogger.h"
#include "vault/zelcolumn.h"
#include "vault/zelitemtrylocker.h"
#include "vault/zelvault.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QThread>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <system_error>
#include <thread>
#include <vector>

namespace
{
int lockTimeout()
{
    return ZELTimeouts::lockTimeoutMs();
}

template <typename T> int signOf(T a, T b)
{
    return a > b ? 1 : (a < b ? -1 : 0);
}
} // namespace

// ---- look-ups ----------------------------------------------------------------------------------------

ZELItem *ZELItemContainer::getItem_imp(const QString &name)
{
    ensureLoaded();
    std::lock_guard<std::mutex> guard(m_childrenGuard);
    return lookUp_locked(name);
}

ZELItem *ZELItemContainer::getItem(const QString &name)
{
    ZELItemTryLocker locker(this, false, lockTimeout());
    return getItem_imp(name);
}

ZELItem *ZELItemContainer::getItemAt_imp(int row)
{
    ensureLoaded();
    const QList<ZELItem *> list = children_imp();
    return row >= 0 && row < list.size() ? list.at(row) : nullptr;
}

ZELItem *ZELItemContainer::getItemAt(int row)
{
    ZELItemTryLocker locker(this, false, lockTimeout());
    return getItemAt_imp(row);
}

ZELItemContainer *ZELItemContainer::findItemContainer_imp(const QString &path)
{
    if (path == QLatin1String("/"))
        return this;
    QString p = path;
    if (p.size() >= 2 && p.endsWith(QLatin1Char('/')))
        p.chop(1);
    QStringList parts = p.split(QLatin1Char('/'));
    if (!parts.isEmpty() && parts.first().isEmpty())
        parts.removeFirst();
    ZELItemContainer *current = this;
    for (const QString &part : parts)
    {
        ZELItem *child = current->getItem_imp(part);
        if (!child || child->GetClassID() != ClassFolder)
            return nullptr;
        current = static_cast<ZELItemContainer *>(child);
    }
    return current;
}

ZELItemContainer *ZELItemContainer::findItemContainer(const QString &path)
{
    ZELItemTryLocker locker(this, false, lockTimeout());
    return findItemContainer_imp(path);
}

ZELItem *ZELItemContainer::findItem(const QString &path)
{
    ZELItemTryLocker locker(this, false, lockTimeout());
    ensureLoaded();
    if (path == QLatin1String("/"))
        return this;
    QStringList parts = path.split(QLatin1Char('/'));
    ZELItem *result = GetDisplayName().compare(parts.first(), Qt::CaseInsensitive) == 0 ? this : nullptr;
    if (parts.first().isEmpty())
        parts.removeFirst();
    ZELItemContainer *current = this;
    for (int i = 0; i < parts.size(); ++i)
    {
        ZELItem *child = current->getItem_imp(parts.at(i));
        if (!child)
            return nullptr;
        result = child;
        if (i + 1 < parts.size())
        {
            if (child->GetClassID() != ClassFolder)
                return nullptr;
            current = static_cast<ZELItemContainer *>(child);
        }
    }
    return result;
}

ZELItem *ZELItemContainer::findEqualItem(const ZELItem *item) const
{
    if (!item)
        return nullptr;
    // Equal items have equal names: the child of that name is the one to compare; only a folder with several
    // children of one name (an old index) is scanned.
    ZELItem *named = nullptr;
    {
        std::lock_guard<std::mutex> guard(m_childrenGuard);
        // A folder being loaded for the first time has nothing to compare with.
        if (m_children.isEmpty())
            return nullptr;
        named = lookUp_locked(item->GetName());
    }
    if (!named)
        return nullptr;
    if (*named == *item)
        return named;
    for (ZELItem *child : children_imp())
        if (child != named && *child == *item)
            return child;
    return nullptr;
}

// ---- counts ------------------------------------------------------------------------------------------

int ZELItemContainer::getItemCount_imp()
{
    ensureLoaded();
    return children_imp().size();
}

int ZELItemContainer::getItemCount()
{
    ZELItemTryLocker locker(this, false, lockTimeout());
    return getItemCount_imp();
}

int ZELItemContainer::getContainerItemCount_imp()
{
    if (GetClassID() == ClassFolder)
        ensureLoaded();
    int count = 0;
    for (ZELItem *child : children_imp())
        if (child->GetClassID() != ClassFile)
            ++count;
    return count;
}

int ZELItemContainer::getContainerItemCount()
{
    ZELItemTryLocker locker(this, false, lockTimeout());
    return getContainerItemCount_imp();
}

int ZELItemContainer::getVaultItemCount(ZELItemContainer *container)
{
    ZELItemContainer *c = container ? container : this;
    if (!c->isLoaded())
        c->load_imp();
    int count = 0;
    for (ZELItem *child : c->children_imp())
    {
        if (child->GetClassID() == ClassFile)
            ++count;
        else if (auto *sub = item_cast<ZELItemContainer *>(child))
            count += getVaultItemCount(sub);
    }
    return count;
}

// ---- sizes -------------------------------------------------------------------------------------------

quint64 ZELItemContainer::GetOriginalSize_imp()
{
    ZELVault *vault = findVault();
    const bool oldFormat = vault && vault->formatVersion() < 2;
    if (!oldFormat && !sizeHasChanged())
        return originalSizeField();
    return recalculateOriginalSize_imp();
}

quint64 ZELItemContainer::GetOriginalSize()
{
    ZELItemTryLocker locker(this, false, lockTimeout());
    return GetOriginalSize_imp();
}

quint64 ZELItemContainer::CalculateOriginalSize()
{
    ZELItemTryLocker locker(this, false, lockTimeout());
    return recalculateOriginalSize_imp();
}

quint64 ZELItemContainer::recalculateOriginalSize_imp()
{
    ensureLoaded();
    quint64 sum = 0;
    for (ZELItem *child : children_imp())
        sum = addSizes(sum, child->GetOriginalSize_imp());
    setOriginalSizeField(sum);
    clearSizeHasChanged();
    return sum;
}

quint64 ZELItemContainer::GetCurrentSize_imp()
{
    if (!isLoaded())
        return currentSizeField();
    quint64 sum = 0;
    for (ZELItem *child : children_imp())
        sum = addSizes(sum, child->GetCurrentSize_imp());
    return sum;
}

quint64 ZELItemContainer::GetCurrentSize()
{
    ZELItemTryLocker locker(this, false, lockTimeout());
    return GetCurrentSize_imp();
}

// ---- hash --------------------------------------------------------------------------------------------

quint32 ZELItemContainer::CalculateHash_imp()
{
    quint32 h = 0;
    for (ZELItem *child : children_imp())
    {
        if (child->GetClassID() == ClassFolder && child->cachedHash() == 0)
            child->CalculateHash_imp();
        h ^= child->GetHash();
    }
    h = hashName(h, GetName());
    setCachedHash(h);
    return h;
}

// ---- sorting -----------------------------------------------------------------------------------------

int ZELItemContainer::compareItemName(ZELItem *a, ZELItem *b)
{
    if (a->GetClassID() != b->GetClassID())
        return a->GetClassID() == ClassFile ? 1 : -1;
    return a->GetDisplayName().toUpper().compare(b->GetDisplayName().toUpper());
}

void ZELItemContainer::sort_imp(int column, Qt::SortOrder order)
{
    QList<ZELItem *> list = children_imp();
    const int n = list.size();
    if (n < 2 || column < 0 || column >= ZELColumn::Count)
        return;

    // Each child's key is worked out once (upper-casing, local time and folder sizes are far dearer than a
    // comparison). The keys order exactly as the column's comparison does for children that differ in it;
    // children that compare equal keep their order.
    struct Key
    {
        ZELItem *item;
        bool file;
        QString text;  // the upper-case name, or the upper-case suffix for the type column
        QString name;  // the upper-case name behind the suffix
        qint64 number; // whole seconds, or a size
    };
    auto upperName = [](ZELItem *item) { return item->GetDisplayName().toUpper(); };
    // Dates count in whole seconds: within one second two children are equal. Floor division keeps the
    // order of dates before 1970.
    auto seconds = [](qint64 msecs) { return msecs >= 0 ? msecs / 1000 : -((-msecs + 999) / 1000); };
    ZELItemTime::EpochConverter epoch;
    std::vector<Key> keys;
    keys.reserve(size_t(n));
    for (ZELItem *item : list)
    {
        Key k{item, item->GetClassID() == ClassFile, QString(), QString(), 0};
        switch (column)
        {
        case ZELColumn::Name:
            k.text = upperName(item);
            break;
        case ZELColumn::Type:
            k.text = QFileInfo(item->GetDisplayName()).completeSuffix().toUpper();
            k.name = upperName(item);
            break;
        case ZELColumn::Modified:
            k.number = seconds(epoch.toMSecsSinceEpoch(item->modifiedTime()));
            break;
        case ZELColumn::Created:
            k.number = seconds(epoch.toMSecsSinceEpoch(item->createdTime()));
            break;
        case ZELColumn::Size:
            k.number = qint64(item->GetCurrentSize());
            break;
        case ZELColumn::OriginalSize:
            k.number = qint64(item->GetOriginalSize());
            break;
        default:
            break;
        }
        keys.push_back(std::move(k));
    }

    // Negative when a comes first in the ascending order. Folders come before files by name and type;
    // the most recent date comes first; sizes compare as unsigned 64-bit values.
    auto compare = [column](const Key &a, const Key &b) -> int {
        switch (column)
        {
        case ZELColumn::Name:
            if (a.file != b.file)
                return a.file ? 1 : -1;
            return a.text.compare(b.text);
        case ZELColumn::Type:
            if (a.file != b.file)
                return a.file ? 1 : -1;
            if (const int c = a.text.compare(b.text))
                return c;
            return a.name.compare(b.name);
        case ZELColumn::Modified:
        case ZELColumn::Created:
            return signOf(b.number, a.number);
        default:
            return signOf(quint64(a.number), quint64(b.number));
        }
    };
    if (order == Qt::AscendingOrder)
        std::stable_sort(keys.begin(), keys.end(), [&](const Key &a, const Key &b) { return compare(a, b) < 0; });
    else
        std::stable_sort(keys.begin(), keys.end(), [&](const Key &a, const Key &b) { return compare(a, b) > 0; });

    for (int i = 0; i < n; ++i)
        list[i] = keys[size_t(i)].item;
    setChildren_imp(list);
}

void ZELItemContainer::sort(int column, Qt::SortOrder order)
{
    ZELItemTryLocker locker(this, true, lockTimeout());
    sort_imp(column, order);
}

// ---- walks -------------------------------------------------------------------------------------------

namespace
{
bool onGuiThread()
{
    return QCoreApplication::instance() && QThread::currentThread() == QCoreApplication::instance()->thread();
}

// Reads the folder indexes below a container that are not in memory yet, on several threads, breadth
// first: a walk over a vault that has just been opened spends nearly all its time reading and decrypting
// them one by one otherwise. Each folder reads under its own load guard, as any reader's look-up would.
// What is read joins the tree in the order one thread reads it (each container's folders in their order, a
// level after the other), one folder at a time, so that of two folders that name the same folder the same
// one keeps it in every run. On the window's thread the events are served while the others read.
void loadBelow(ZELItemContainer *top, const QAtomicInt &stop)
{
    struct Entry
    {
        explicit Entry(ZELItemContainer *f) : folder(f) {}
        ZELItemContainer *folder;
        // Set by the thread that read it, before `ready`.
        std::unique_ptr<ZELItemContainer::IndexRead> read;
        bool ready = false;
    };
    std::mutex mutex;
    std::condition_variable changed;
    // Every folder to read, in the order one thread would read them; a deque keeps each entry where it is.
    std::deque<Entry> order;
    size_t nextRead = 0;
    size_t nextJoin = 0;
    int reading = 0;
    bool joining = false;
    bool done = false;
    // The folders below a container, gathered outside the queue's mutex.
    auto foldersIn = [](ZELItemContainer *container, std::vector<ZELItemContainer *> &out) {
        out.clear();
        for (ZELItem *child : container->children_imp())
            if (child->GetClassID() == ZELItem::ClassFolder)
                out.push_back(static_cast<ZELItemContainer *>(child));
    };
    {
        std::vector<ZELItemContainer *> first;
        foldersIn(top, first);
        for (ZELItemContainer *folder : first)
            order.emplace_back(folder);
    }
    if (order.empty())
        return;

    auto work = [&]() {
        std::vector<ZELItemContainer *> found;
        std::unique_lock<std::mutex> guard(mutex);
        for (;;)
        {
            if (done || stop.loadAcquire() != 0 || (nextJoin == order.size() && reading == 0 && !joining))
            {
                done = true;
                changed.notify_all();
                return;
            }
            if (!joining && nextJoin < order.size() && order[nextJoin].ready)
            {
                // The next folder in order is read: this thread joins it, and no other joins until its children are
                // listed (the rest of its load goes on beside the next join).
                Entry &entry = order[nextJoin++];
                joining = true;
                guard.unlock();
                bool listed = false;
                const auto next = [&]() {
                    foldersIn(entry.folder, found);
                    const std::lock_guard<std::mutex> queue(mutex);
                    for (ZELItemContainer *folder : found)
                        order.emplace_back(folder);
                    joining = false;
                    listed = true;
                    changed.notify_all();
                };
                try
                {
                    entry.folder->joinIndex(std::move(entry.read), next);
                }
                catch (const std::exception &e)
                {
                    ZLOG_ERROR << "loading" << entry.folder->GetName() << "failed:" << e.what();
                }
                catch (...)
                {
                    ZLOG_ERROR << "loading" << entry.folder->GetName() << "failed";
                }
                if (!listed)
                    next();
                guard.lock();
                continue;
            }
            if (nextRead < order.size())
            {
                Entry &entry = order[nextRead++];
                ++reading;
                guard.unlock();
                std::unique_ptr<ZELItemContainer::IndexRead> read;
                try
                {
                    entry.folder->readIndex(&read);
                }
                catch (const std::exception &e)
                {
                    ZLOG_ERROR << "loading" << entry.folder->GetName() << "failed:" << e.what();
                }
                catch (...)
                {
                    ZLOG_ERROR << "loading" << entry.folder->GetName() << "failed";
                }
                guard.lock();
                entry.read = std::move(read);
                entry.ready = true;
                --reading;
                changed.notify_all();
                continue;
            }
            changed.wait(guard);
        }
    };

    const int threads = qBound(2, QThread::idealThreadCount(), 16);
    std::vector<std::thread> helpers;
    try
    {
        for (int i = 0; i < threads; ++i)
            helpers.emplace_back(work);
    }
    catch (const std::system_error &)
    {
        // No thread to be had: the caller reads alone.
    }
    if (helpers.empty() || !onGuiThread())
    {
        work();
    }
    else
    {
        std::unique_lock<std::mutex> guard(mutex);
        do
        {
            guard.unlock();
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
            guard.lock();
            changed.wait_for(guard, std::chrono::milliseconds(10), [&] { return done; });
        } while (!done);
    }
    for (std::thread &helper : helpers)
        helper.join();
}

// Walks running now: while one serves events, items that leave the tree stay alive.
std::atomic<int> s_walks{0};
} // namespace

bool ZELItemContainer::walkRunning()
{
    return s_walks.load(std::memory_order_acquire) > 0;
}

bool ZELItemContainer::walkThrough(const ContainerFunction &function, const QAtomicInt &stop)
{
    struct Running
    {
        Running() { s_walks.fetch_add(1, std::memory_order_acq_rel); }
        ~Running() { s_walks.fetch_sub(1, std::memory_order_acq_rel); }
    } running;
    QElapsedTimer sinceEvents;
    sinceEvents.start();
    return walk_imp(function, stop, onGuiThread() ? &sinceEvents : nullptr, true);
}

bool ZELItemContainer::walk_imp(const ContainerFunction &function, const QAtomicInt &stop, QElapsedTimer *sinceEvents,
                                bool top)
{
    QList<ZELItem *> list;
    try
    {
        if (!isLoaded())
        {
            // No item lock for the load: a caller may hold a read lock here, which could never become a
            // write lock. Folders load under their own load guard; a vault uses its own loader.
            if (GetClassID() == ClassFolder)
                ensureLoaded();
            else
                load_imp();
        }
        if (top || GetClassID() == ClassVault)
            loadBelow(this, stop);
        ZELItemTryLocker locker(this, false, lockTimeout());
        list = children_imp();
    }
    catch (const ZELException &e)
    {
        // Walk what is there; the snapshot itself is always safe to take.
        ZLOG_ERROR << "walkThrough could not lock" << GetName() << e.what();
        list = children_imp();
    }

    for (ZELItem *child : list)
    {
        if (stop.loadAcquire() != 0)
            return false;
        // The window stays answering on a walk of its own thread.
        if (sinceEvents && sinceEvents->elapsed() >= 10)
        {
            QCoreApplication::processEvents();
            sinceEvents->restart();
        }
        const int id = child->GetClassID();
        if (id == ClassFolder || id == ClassVault)
        {
            if (!static_cast<ZELItemContainer *>(child)->walk_imp(function, stop, sinceEvents, false))
                return false;
        }
    }
    function(this);
    return true;
}

void ZELItemContainer::sleepWithEvents(int ms)
{
    QDeadlineTimer deadline(ms);
    for (;;)
    {
        QCoreApplication::processEvents(QEventLoop::AllEvents, int(qMax<qint64>(0, deadline.remainingTime())));
        if (deadline.hasExpired())
            return;
        QThread::msleep(1);
    }
}
