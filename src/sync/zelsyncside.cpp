/*
 * Keeps sync entries in an append-only vector and finds them through a linear-probing hash table
 * that holds one slot per folded key. Keys that fold alike are chained from the first entry
 * through nextTwin, so a lookup probes once and then walks the chain. Removal only marks an entry,
 * which keeps indexes, chains and probe sequences valid until clear(). Pointers to entries last
 * only until an insert or reserve moves the vector.
 */
#include "sync/zelsyncside.h"

#include <QHashFunctions>

void ZELSyncSide::reserve(int count)
{
    m_entries.reserve(size_t(qMax(count, 0)));
    // Room for that many folded keys at most half the slots full.
    size_t capacity = 16;
    // A power of two lets a mask replace the modulo: a count of 20 needs 40 slots, so 16 doubles
    // to 64.
    while (capacity < size_t(qMax(count, 0)) * 2)
        capacity *= 2;
    if (capacity <= m_slots.size())
        return;
    // A slot depends on the mask, so a larger table is filled anew, from the stored hashes.
    m_slots.assign(capacity, -1);
    const size_t mask = capacity - 1;
    for (size_t i = 0; i < m_entries.size(); ++i)
    {
        const Entry &entry = m_entries[i];
        // Only the first entry of each folded key has a slot; its twins follow it.
        if (entry.lastTwin < 0)
            continue;
        size_t slot = entry.hash & mask;
        while (m_slots[slot] >= 0)
            slot = (slot + 1) & mask;
        m_slots[slot] = int(i);
    }
}

void ZELSyncSide::clear()
{
    m_entries.clear();
    m_slots.clear();
    m_folds = 0;
    m_live = 0;
}

void ZELSyncSide::grow()
{
    // The first growth gives 32 slots, enough for 16 folded keys; the 17th makes it 64.
    reserve(qMax(16, m_folds * 2));
}

size_t ZELSyncSide::slotOf(const QString &fold, uint hash) const
{
    const size_t mask = m_slots.size() - 1;
    // Ends because at least half the slots are free; the table must not be empty, or the mask
    // would wrap around.
    for (size_t slot = hash & mask;; slot = (slot + 1) & mask)
    {
        const int at = m_slots[slot];
        if (at < 0)
            return slot;
        const Entry &first = m_entries[size_t(at)];
        if (first.hash == hash && first.fold == fold)
            return slot;
    }
}

int ZELSyncSide::insert(const QString &key, const ZELFolderEntry &record)
{
    return insert(key, syncFoldKey(key), record);
}

int ZELSyncSide::insert(const QString &key, const QString &fold, ZELFolderEntry record)
{
    // Must come before slotOf(), since growing moves the slots.
    if (size_t(m_folds + 1) * 2 > m_slots.size())
        grow();
    const uint hash = qHash(fold);
    const size_t slot = slotOf(fold, hash);
    int at = m_slots[slot];
    if (at >= 0)
    {
        for (int twin = at; twin >= 0; twin = m_entries[size_t(twin)].nextTwin)
        {
            Entry &entry = m_entries[size_t(twin)];
            if (entry.key != key)
                continue;
            entry.record = std::move(record);
            // A removed key comes back at its old index and place in the order.
            if (entry.removed)
            {
                entry.removed = false;
                ++m_live;
            }
            return twin;
        }
    }
    const int index = int(m_entries.size());
    Entry entry;
    entry.key = key;
    entry.fold = fold;
    entry.record = std::move(record);
    entry.hash = hash;
    if (at < 0)
    {
        entry.lastTwin = index;
        m_slots[slot] = index;
        ++m_folds;
    }
    else
    {
        Entry &first = m_entries[size_t(at)];
        // With entries 0 and 1 chained, a new index 5 is linked from 1, and entry 0 then names 5
        // as last, so appending walks no chain.
        m_entries[size_t(first.lastTwin)].nextTwin = index;
        first.lastTwin = index;
    }
    m_entries.push_back(std::move(entry));
    ++m_live;
    return index;
}

int ZELSyncSide::firstOfFold(const QString &fold) const
{
    if (m_slots.empty())
        return -1;
    return m_slots[slotOf(fold, qHash(fold))];
}

const ZELSyncSide::Entry *ZELSyncSide::firstLiveOfFold(const QString &fold) const
{
    for (int at = firstOfFold(fold); at >= 0; at = m_entries[size_t(at)].nextTwin)
        if (!m_entries[size_t(at)].removed)
            return &m_entries[size_t(at)];
    return nullptr;
}

int ZELSyncSide::lastOfFold(const QString &fold) const
{
    const int at = firstOfFold(fold);
    return at < 0 ? -1 : m_entries[size_t(at)].lastTwin;
}

int ZELSyncSide::liveOfFold(const QString &fold) const
{
    int live = 0;
    for (int at = firstOfFold(fold); at >= 0; at = m_entries[size_t(at)].nextTwin)
        live += m_entries[size_t(at)].removed ? 0 : 1;
    return live;
}

const ZELSyncSide::Entry *ZELSyncSide::find(const QString &key) const
{
    for (int at = firstOfFold(syncFoldKey(key)); at >= 0; at = m_entries[size_t(at)].nextTwin)
    {
        const Entry &entry = m_entries[size_t(at)];
        // A key occurs once in its chain, so a removed match ends the search.
        if (entry.key == key)
            return entry.removed ? nullptr : &entry;
    }
    return nullptr;
}

bool ZELSyncSide::remove(const QString &key)
{
    const Entry *found = find(key);
    if (!found)
        return false;
    m_entries[size_t(found - m_entries.data())].removed = true;
    --m_live;
    return true;
}

void ZELSyncSide::removeFold(const QString &fold)
{
    for (int at = firstOfFold(fold); at >= 0; at = m_entries[size_t(at)].nextTwin)
    {
        Entry &entry = m_entries[size_t(at)];
        // Entries already removed were subtracted from m_live before.
        if (!entry.removed)
        {
            entry.removed = true;
            --m_live;
        }
    }
}
