#include "sync/zelsyncstate.h"

#include <QHashFunctions>
#include <QtEndian>

namespace
{
// The smallest stored pair: an empty key's length and a value.
constexpr qint64 kMinPair = 4 + 4;
} // namespace

void ZELSyncState::clear()
{
    m_units.clear();
    m_entries.clear();
    m_slots.clear();
    m_live = 0;
}

int ZELSyncState::slotOf(QStringView key) const
{
    const size_t mask = m_slots.size() - 1;
    for (size_t slot = qHash(key) & mask;; slot = (slot + 1) & mask)
    {
        const int at = m_slots[slot];
        if (at < 0 || keyOf(m_entries[size_t(at)]) == key)
            return int(slot);
    }
}

bool ZELSyncState::read(const QByteArray &bytes, qint64 *used)
{
    clear();
    const auto *data = reinterpret_cast<const uchar *>(bytes.constData());
    const qint64 size = bytes.size();
    if (size < 4)
        return false;
    const quint32 n = qFromBigEndian<quint32>(data);
    qint64 at = 4;
    if (qint64(n) > (size - at) / kMinPair)
        return false;
    // Room for every key at once: they take fewer bytes than the file.
    m_units.reserve(int(size));
    m_entries.reserve(n);
    size_t capacity = 16;
    while (capacity < size_t(n) * 2)
        capacity *= 2;
    m_slots.assign(capacity, -1);
    auto fail = [this]() {
        clear();
        return false;
    };
    for (quint32 i = 0; i < n; ++i)
    {
        if (size - at < 4)
            return fail();
        const quint32 length = qFromBigEndian<quint32>(data + at);
        at += 4;
        // A null key (0xFFFFFFFF) and an empty one are the same key.
        quint32 bytesOfKey = length == 0xFFFFFFFFu ? 0 : length;
        if ((bytesOfKey & 1) != 0 || qint64(bytesOfKey) > size - at)
            return fail();
        const int units = int(bytesOfKey / 2);
        const int offset = m_units.size() / 2;
        m_units.resize(m_units.size() + int(bytesOfKey));
        qFromBigEndian<ushort>(data + at, units, m_units.data() + 2 * offset);
        at += bytesOfKey;
        if (size - at < 4)
            return fail();
        const qint32 value = qFromBigEndian<qint32>(data + at);
        at += 4;
        m_entries.push_back(Entry{offset, units, value, false});
        const int slot = slotOf(keyOf(m_entries.back()));
        if (m_slots[size_t(slot)] >= 0)
        {
            // Given again: the later value counts, as a table filled in the file's order keeps it.
            m_entries[size_t(m_slots[size_t(slot)])].value = value;
            m_entries.pop_back();
            m_units.resize(2 * offset);
            continue;
        }
        m_slots[size_t(slot)] = int(m_entries.size() - 1);
        ++m_live;
    }
    if (used)
        *used = at;
    return true;
}

const int *ZELSyncState::find(QStringView key) const
{
    if (m_slots.empty())
        return nullptr;
    const int at = m_slots[size_t(slotOf(key))];
    if (at < 0 || m_entries[size_t(at)].removed)
        return nullptr;
    return &m_entries[size_t(at)].value;
}

bool ZELSyncState::remove(QStringView key)
{
    if (m_slots.empty())
        return false;
    const int at = m_slots[size_t(slotOf(key))];
    if (at < 0 || m_entries[size_t(at)].removed)
        return false;
    // Kept in its slot, marked: the probe sequences through it stay whole.
    m_entries[size_t(at)].removed = true;
    --m_live;
    return true;
}
