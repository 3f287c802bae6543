/*
 * Stores a name behind one tagged pointer: text that fits Latin-1 goes into a counted byte block,
 * and other text shares the QString's own data. Construction picks the form, bit 0 of m_bits
 * records it, and the copying, releasing, comparing and converting code branches on that bit. Each
 * name owns one reference to its storage, so retain() and release() must stay paired.
 */
#include "vault/zelitemname.h"

#include <cstdlib>
#include <cstring>
#include <new>

namespace
{
bool fitsLatin1(const QString &s)
{
    const ushort *u = s.utf16();
    const int n = s.size();
    for (int i = 0; i < n; ++i)
        if (u[i] > 0xFF)
            return false;
    return true;
}
} // namespace

ZELItemName::ZELItemName() noexcept : m_bits(nullBits()) {}

ZELItemName::ZELItemName(const char *latin1, int size) : m_bits(nullBits())
{
    // The header plus one byte a character; no terminator is written, so readers must go by size.
    void *memory = std::malloc(offsetof(Latin1Block, units) + size_t(size));
    if (!memory)
        throw std::bad_alloc();
    auto *block = new (memory) Latin1Block;
    block->ref.store(1, std::memory_order_relaxed);
    block->size = size;
    std::memcpy(block->units, latin1, size_t(size));
    // malloc's alignment leaves bit 0 of the address clear, so it can carry the mark.
    m_bits = quintptr(block) | 1;
}

ZELItemName::ZELItemName(const QString &name) : m_bits(nullBits())
{
    // The null and the empty string stay what they are (a record writes them differently).
    if (!name.isEmpty() && fitsLatin1(name))
    {
        const QByteArray bytes = name.toLatin1();
        *this = ZELItemName(bytes.constData(), bytes.size());
        return;
    }
    QStringData *d = const_cast<QString &>(name).data_ptr();
    // Static data, such as the shared null, also returns true here, with its count left alone.
    if (d->ref.ref())
    {
        m_bits = quintptr(d);
        return;
    }
    // A string that cannot be shared: a copy of its own.
    QString copy(name.constData(), name.size());
    d = copy.data_ptr();
    // The copy drops its own reference on leaving scope; this one keeps the data alive for m_bits.
    d->ref.ref();
    m_bits = quintptr(d);
}

ZELItemName::ZELItemName(const ZELItemName &other) noexcept : m_bits(other.m_bits)
{
    retain();
}

ZELItemName &ZELItemName::operator=(const ZELItemName &other) noexcept
{
    if (m_bits != other.m_bits)
    {
        other.retain();
        release();
        m_bits = other.m_bits;
    }
    return *this;
}

ZELItemName &ZELItemName::operator=(ZELItemName &&other) noexcept
{
    if (this != &other)
    {
        release();
        m_bits = other.m_bits;
        // The reference moved over uncounted, so the source must let go of it or it would be
        // released twice.
        other.m_bits = nullBits();
    }
    return *this;
}

void ZELItemName::retain() const
{
    if (isLatin1())
        const_cast<Latin1Block *>(latin1Block())->ref.fetch_add(1, std::memory_order_relaxed);
    else
        stringData()->ref.ref();
}

void ZELItemName::release()
{
    if (isLatin1())
    {
        auto *block = const_cast<Latin1Block *>(latin1Block());
        // fetch_sub gives the count before the subtraction: 1 means this was the last owner.
        if (block->ref.fetch_sub(1, std::memory_order_acq_rel) == 1)
        {
            block->~Latin1Block();
            std::free(block);
        }
    }
    else if (!stringData()->ref.deref())
    {
        QStringData::deallocate(stringData());
    }
    m_bits = nullBits();
}

QString ZELItemName::toString() const
{
    if (isLatin1())
        return QString(latin1());
    QStringData *d = stringData();
    // This reference belongs to the returned QString, which drops it when destroyed.
    d->ref.ref();
    return QString(QStringDataPtr{d});
}

bool ZELItemName::operator==(const ZELItemName &other) const
{
    if (m_bits == other.m_bits)
        return true;
    if (isLatin1() && other.isLatin1())
        return latin1() == other.latin1();
    // Both forms count one per UTF-16 unit, so sizes compare directly even between forms.
    if (size() != other.size())
        return false;
    return visit([&other](auto mine) {
        return other.visit([mine](auto theirs) { return QtPrivate::compareStrings(mine, theirs) == 0; });
    });
}

bool ZELItemName::operator==(const QString &other) const
{
    // As QString's ==: the null and the empty string are equal.
    return size() == other.size() &&
           visit([&other](auto mine) { return QtPrivate::compareStrings(mine, QStringView(other)) == 0; });
}

int ZELItemName::compare(const QString &other, Qt::CaseSensitivity cs) const
{
    // Compares the units in place, so a one-byte name needs no temporary QString.
    return visit([&other, cs](auto mine) { return QtPrivate::compareStrings(mine, QStringView(other), cs); });
}
