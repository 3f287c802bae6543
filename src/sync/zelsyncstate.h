#pragma once

#include <QByteArray>
#include <QString>
#include <QStringView>

#include <vector>

// A peer's state as a run reads it from its file: each key with its value, the keys' characters kept back to back in
// one block instead of a string and a table node each (a state names every file of the peer, and a run reads it
// whole and looks up only some of it). Keys compare exactly, as QString does (a null key is the empty one); a key
// given twice keeps its last value.
class ZELSyncState
{
public:
    // Reads the table of a state file's bytes: a count, then each key and value in the data stream's form (Qt_5_9).
    // false (and empty) when the bytes end early or hold a damaged key; `used` receives the bytes the table took.
    bool read(const QByteArray &bytes, qint64 *used = nullptr);
    void clear();

    int size() const { return m_live; }
    bool isEmpty() const { return m_live == 0; }
    // The value of `key`, or null.
    const int *find(QStringView key) const;
    bool contains(QStringView key) const { return find(key) != nullptr; }
    // true when the key was there.
    bool remove(QStringView key);

    // Every key and value, in no particular order.
    template <typename Visit> void forEach(Visit visit) const
    {
        for (const Entry &entry : m_entries)
            if (!entry.removed)
                visit(keyOf(entry), entry.value);
    }

private:
    struct Entry
    {
        int offset; // in units of m_units
        int length;
        int value;
        bool removed;
    };
    QStringView keyOf(const Entry &entry) const
    {
        return QStringView(reinterpret_cast<const QChar *>(m_units.constData()) + entry.offset, entry.length);
    }
    int slotOf(QStringView key) const;

    QByteArray m_units;
    std::vector<Entry> m_entries;
    // Open addressing over m_entries: -1 free, otherwise an index into it.
    std::vector<int> m_slots;
    int m_live = 0;
};
