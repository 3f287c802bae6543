#pragma once

#include "vault/zelfolderentry.h"

#include <QString>

#include <vector>

// The sync joins both sides on case-folded keys: the vault ignores letter case in its names.
inline QString syncFoldKey(const QString &key)
{
    // Most keys are plain ASCII, where folding only lowers A-Z: no look-up in the case tables, and no copy of a key
    // that is folded already.
    const auto *units = reinterpret_cast<const ushort *>(key.constData());
    const int n = key.size();
    bool upper = false;
    for (int i = 0; i < n; ++i)
    {
        if (units[i] >= 0x80)
            return key.toCaseFolded();
        upper = upper || ushort(units[i] - 'A') < 26;
    }
    if (!upper)
        return key;
    QString folded(key);
    auto *out = reinterpret_cast<ushort *>(folded.data());
    for (int i = 0; i < n; ++i)
        if (ushort(out[i] - 'A') < 26)
            out[i] = ushort(out[i] + ('a' - 'A'));
    return folded;
}

// One side of a sync run: the vault folder as walked, or what the disk scan left for the comparison. Its entries stay
// in the order they were added, each found by its key (compared exactly, as QString compares) or by its folded key
// (syncFoldKey), under which names that differ only in letter case meet. A side holds every item of a large peer: its
// entries lie in one vector and its folded keys in one open-addressing table of their places, instead of a node for
// each key in each of several tables.
class ZELSyncSide
{
public:
    struct Entry
    {
        QString key;
        QString fold;
        ZELFolderEntry record;
        // The next entry of the same folded key, in the order added, or -1; on the first entry of a folded key also
        // the last one.
        int nextTwin = -1;
        int lastTwin = -1;
        uint hash = 0;
        bool removed = false;
    };

    void reserve(int count);
    void clear();

    // The entry of `key`: added, or given `record` when it is there (also after remove()). Its index.
    int insert(const QString &key, const ZELFolderEntry &record);
    // The same with the key's folded form worked out by the caller.
    int insert(const QString &key, const QString &fold, ZELFolderEntry record);

    // The entry of `key`, or null (also once removed).
    const Entry *find(const QString &key) const;
    bool contains(const QString &key) const { return find(key) != nullptr; }
    // The index of the first entry added under a folded key, removed or not, or -1; the others follow by nextTwin.
    int firstOfFold(const QString &fold) const;
    // The first entry under a folded key that is not removed, or null.
    const Entry *firstLiveOfFold(const QString &fold) const;
    // The index of the last entry added under a folded key, removed or not, or -1.
    int lastOfFold(const QString &fold) const;
    // How many entries not removed a folded key has.
    int liveOfFold(const QString &fold) const;

    // true when `key` was there.
    bool remove(const QString &key);
    // Every entry under a folded key.
    void removeFold(const QString &fold);

    // Entries not removed.
    int size() const { return m_live; }
    // Every entry added, removed ones too: indexes run from 0 to below this.
    int count() const { return int(m_entries.size()); }
    const Entry &at(int index) const { return m_entries[size_t(index)]; }

    // Each entry that is not removed, in the order added.
    template <typename Visit> void forEach(Visit visit) const
    {
        for (const Entry &entry : m_entries)
            if (!entry.removed)
                visit(entry);
    }

private:
    // The slot of a folded key: the one holding its first entry, or the free one where it goes.
    size_t slotOf(const QString &fold, uint hash) const;
    void grow();

    std::vector<Entry> m_entries;
    // Index of the first entry of each folded key, -1 free.
    std::vector<int> m_slots;
    int m_folds = 0;
    int m_live = 0;
};
