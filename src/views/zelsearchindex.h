#pragma once

#include <QAtomicInt>
#include <QList>
#include <QObject>
#include <QString>

#include "vault/zelitemname.h"

#include <functional>
#include <mutex>
#include <vector>

class ZELItem;
class ZELItemContainer;

// The in-memory name index: finds vault items by the beginning of their lower-cased display names.
// It keeps one entry per added item (its name, the item and the order of insertion) in an array sorted by
// the lower-cased name, so a search is a binary search and a scan over the names that start with the
// query; the most recently added item comes first. A rebuild walks the whole tree and holds the index
// mutex from start to end, so searches wait for it; raising the cancel flag stops a running rebuild.
// The walk only lists the children of each container, children before their parents; their names are then
// read on several threads and numbered as if they had been added one container after the other in that order.
class ZELSearchIndex : public QObject
{
    Q_OBJECT

public:
    static ZELSearchIndex *getInstance();

    // Adds one entry. Called inside a rebuild, which already holds the mutex.
    void addItem(ZELItem *item);
    // Lists the children of a container, as read under the container's lock, for the running rebuild to index
    // in the order of the walk. Called by the tree walk inside a rebuild, which already holds the mutex.
    void addChildren(const QList<ZELItem *> &children);
    QList<ZELItem *> searchItems(const QString &query);
    void clear();
    // Called on the window's thread, the rebuild runs on the pool while the window's events are served.
    void rebuildSearchIndex();
    void truncateSearchIndex();
    // Asks a running rebuild to stop; does not wait.
    void Cancel();

    // Stops a running rebuild, waits for it, empties the index and runs `whileStopped` before any other
    // rebuild can start. For freeing items: the caller must hold no item lock, since the rebuild it waits
    // for may be waiting for one.
    void runStopped(const std::function<void()> &whileStopped);

    // Number of entries and the sum of their name lengths.
    int entryCount();
    qint64 keyCount();
    bool isCancelRequested() const { return m_cancelFlag.loadAcquire() != 0; }

    // Test seam: called with every container the rebuild is about to index, before its lock is taken.
    static void setWalkHook(const std::function<void(ZELItemContainer *)> &hook);
    static void callWalkHook(ZELItemContainer *container);

private:
    ZELSearchIndex();
    ~ZELSearchIndex() override;

    // The name is the item's own (shared, not copied) when lowering it changes ASCII letters only, which the
    // comparisons fold as they go; any other name is held lowered. 24 bytes an entry.
    struct Entry
    {
        ZELItemName name;
        ZELItem *item;
        quint32 head; // the first four units, folded and cut to a byte each, for quick ordering
        quint32 seq;
    };

    // Arrays of entries large enough to hold pages of their own are mapped from the system and unmapped when
    // freed. Left to the allocator, the rebuild's arrays of a million names, made and freed on passing threads,
    // stay resident in those threads' arenas (it gives back the free tops of the main one only) and raise its
    // threshold for mapping blocks of their own, so that later ones stay too.
    template <class T> struct PageAllocator
    {
        using value_type = T;
        PageAllocator() = default;
        template <class U> PageAllocator(const PageAllocator<U> &) noexcept {}
        T *allocate(size_t n);
        void deallocate(T *p, size_t n) noexcept;
        template <class U> bool operator==(const PageAllocator<U> &) const noexcept { return true; }
        template <class U> bool operator!=(const PageAllocator<U> &) const noexcept { return false; }
    };
    using Entries = std::vector<Entry, PageAllocator<Entry>>;

    static Entry entryOf(ZELItem *item, quint32 seq);
    static bool entryLess(const Entry &a, const Entry &b);
    void clear_imp();
    void sort_imp();
    // Indexes the children of the listed containers; the array is sorted afterwards.
    void indexContainers_imp();

    // A standard mutex, whose waits the thread sanitizer follows (it cannot see QMutex's futexes).
    std::mutex m_indexMutex;
    QAtomicInt m_cancelFlag{0};
    Entries m_entries;
    std::vector<QList<ZELItem *>> m_walked;
    quint32 m_nextSeq = 0;
    qint64 m_keyCount = 0;
    bool m_sorted = true;

    static ZELSearchIndex *s_instance;
};
