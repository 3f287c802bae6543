#pragma once

#include <QLatin1String>
#include <QString>
#include <QStringView>

#include <atomic>
#include <cstddef>

// An item's name as it is kept in memory: a name whose characters all lie below U+0100 (nearly every name
// of a real vault) is kept in one byte a character, in a shared block of its own; any other is kept as the
// QString it came as, shared with it. Either way it costs the record one pointer, and copies share the
// text. toString() gives the QString the name is (for a one-byte name it is made on each call), so
// comparisons, hashes and look-ups that run over many names use latin1()/utf16() instead.
class ZELItemName
{
public:
    // The null string, as QString().
    ZELItemName() noexcept;
    explicit ZELItemName(const QString &name);
    // A name of one-byte characters (Latin-1), `size` of them.
    ZELItemName(const char *latin1, int size);
    ZELItemName(const ZELItemName &other) noexcept;
    ZELItemName(ZELItemName &&other) noexcept : m_bits(other.m_bits) { other.m_bits = nullBits(); }
    ZELItemName &operator=(const ZELItemName &other) noexcept;
    ZELItemName &operator=(ZELItemName &&other) noexcept;
    ~ZELItemName() { release(); }

    QString toString() const;
    int size() const { return isLatin1() ? latin1Block()->size : stringData()->size; }
    bool isEmpty() const { return size() == 0; }
    // One byte a character (latin1() holds them), or UTF-16 (utf16() holds them).
    bool isLatin1() const { return (m_bits & 1) != 0; }
    QLatin1String latin1() const { return QLatin1String(latin1Block()->units, latin1Block()->size); }
    QStringView utf16() const { return QStringView(reinterpret_cast<const QChar *>(stringData()->data()), size()); }

    // The name's units, as one call of `f` with a QLatin1String or a QStringView.
    template <class F> auto visit(F &&f) const { return isLatin1() ? f(latin1()) : f(utf16()); }

    bool operator==(const ZELItemName &other) const;
    bool operator!=(const ZELItemName &other) const { return !(*this == other); }
    bool operator==(const QString &other) const;
    bool operator!=(const QString &other) const { return !(*this == other); }
    // The allocation that holds the text (for memory probes).
    const void *storage() const { return isLatin1() ? static_cast<const void *>(latin1Block()) : stringData(); }
    // As QString::compare.
    int compare(const QString &other, Qt::CaseSensitivity cs) const;

private:
    struct Latin1Block
    {
        std::atomic<int> ref;
        int size;
        char units[1];
    };
    static quintptr nullBits() { return quintptr(QString().data_ptr()); }
    const Latin1Block *latin1Block() const { return reinterpret_cast<const Latin1Block *>(m_bits & ~quintptr(1)); }
    QStringData *stringData() const { return reinterpret_cast<QStringData *>(m_bits); }
    void retain() const;
    void release();

    // A Latin1Block with bit 0 set, or the QStringData of a QString (which holds a reference).
    quintptr m_bits;
};
