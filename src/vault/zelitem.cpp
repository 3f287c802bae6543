#include "vault/zelitem.h"

#include "core/zelexception.h"
#include "core/zellogger.h"
#include "vault/zelfile.h"
#include "vault/zelfolder.h"
#include "vault/zelitemcontainer.h"
#include "vault/zelitempointer.h"
#include "vault/zelitemtrylocker.h"
#include "vault/zelrecordreader.h"
#include "vault/zelvault.h"

#include <QtEndian>

#include <algorithm>
#include <cstring>
#include <limits>
#include <memory>
#include <unordered_map>

#include <openssl/rand.h>

namespace
{
// A new random (version 4) id. Drawn from OpenSSL's generator a few dozen at a time: a batch of thousands of new
// files otherwise asked the system's random source once each, which cost more than writing a small file's header.
QUuid newItemId()
{
    constexpr int kIds = 64;
    thread_local unsigned char pool[16 * kIds];
    thread_local int left = 0;
    if (left == 0)
    {
        if (RAND_bytes(pool, int(sizeof pool)) != 1)
            return QUuid::createUuid();
        left = kIds;
    }
    unsigned char *id = pool + 16 * (--left);
    id[6] = (id[6] & 0x0f) | 0x40;
    id[8] = (id[8] & 0x3f) | 0x80;
    // As QUuid::fromRfc4122 reads them, without a byte array for each.
    const QUuid made(qFromBigEndian<quint32>(id), qFromBigEndian<quint16>(id + 4), qFromBigEndian<quint16>(id + 6),
                     id[8], id[9], id[10], id[11], id[12], id[13], id[14], id[15]);
    std::memset(id, 0, 16);
    return made;
}
} // namespace

ZELItem::ZELItem(const QString &name, ZELItem *parent)
    : m_name(name), m_id(newItemId()), m_created(ZELItemTime::now()), m_modified(m_created), m_parent(parent)
{
}

ZELItem::ZELItem(const QString &name, ZELItem *parent, FromRecord) : m_name(name), m_parent(parent) {}

namespace
{
// The locks of the items that were ever locked, by item, in shards chosen by the item's address. A shard's guard is
// a leaf: it is held for one look-up and nothing is taken under it. Never destroyed, as items may outlive statics.
struct LockShard
{
    std::mutex guard;
    std::unordered_map<const ZELItem *, std::unique_ptr<RWLock>> locks;
};

LockShard &lockShardOf(const ZELItem *item)
{
    static LockShard *const shards = new LockShard[64];
    const quintptr a = quintptr(item);
    return shards[(a >> 4 ^ a >> 10) & 63];
}
} // namespace

ZELItem::~ZELItem()
{
    const quint32 flags = m_flags.load(std::memory_order_acquire);
    if (flags & kPointedAt)
        ZELItemPointerBase::itemDestroyed(this);
    if (flags & kHasLock)
    {
        std::unique_ptr<RWLock> held;
        {
            LockShard &shard = lockShardOf(this);
            std::lock_guard<std::mutex> guard(shard.guard);
            auto found = shard.locks.find(this);
            if (found != shard.locks.end())
            {
                held = std::move(found->second);
                shard.locks.erase(found);
            }
        }
    }
}

RWLock &ZELItem::lock()
{
    LockShard &shard = lockShardOf(this);
    std::lock_guard<std::mutex> guard(shard.guard);
    std::unique_ptr<RWLock> &slot = shard.locks[this];
    if (!slot)
    {
        slot.reset(new RWLock);
        m_flags.fetch_or(kHasLock, std::memory_order_acq_rel);
    }
    return *slot;
}

bool ZELItem::hasLock() const
{
    return (m_flags.load(std::memory_order_acquire) & kHasLock) != 0;
}

std::mutex &ZELItem::fieldGuard() const
{
    // A cache line each, and the address mixed so that records made one after the other (by the threads that read
    // folder indexes at once) spread over all of them instead of meeting on a few.
    struct alignas(64) Guard
    {
        std::mutex mutex;
    };
    static Guard guards[1024];
    const quint64 a = quint64(quintptr(this)) >> 4;
    return guards[(a * 0x9E3779B97F4A7C15ull) >> 54].mutex;
}

quint64 ZELItem::GetOriginalSize()
{
    return originalSizeField();
}

quint64 ZELItem::GetOriginalSize_imp()
{
    return originalSizeField();
}

quint64 ZELItem::GetCurrentSize()
{
    return currentSizeField();
}

quint64 ZELItem::GetCurrentSize_imp()
{
    return currentSizeField();
}

quint32 ZELItem::GetHash()
{
    quint32 h = m_hash.loadAcquire();
    if (h == 0)
        h = CalculateHash_imp();
    return h;
}

quint32 ZELItem::hashName(quint32 h, const QString &name)
{
    // A plain ASCII name lowers A-Z only: worked out as it goes, without the case tables.
    const quint32 start = h;
    for (const QChar c : name)
    {
        ushort unit = c.unicode();
        if (unit >= 0x80)
        {
            h = start;
            for (const QChar l : name.toLower())
                h = 31u * h + quint32(l.unicode());
            return h;
        }
        if (ushort(unit - 'A') < 26)
            unit = ushort(unit + ('a' - 'A'));
        h = 31u * h + unit;
    }
    return h;
}

namespace
{
quint32 hashOfFields(quint64 originalSize, qint64 modifiedMSecs, const QString &name)
{
    const quint64 s = originalSize;
    quint32 h = quint32((s >> 31) ^ s);
    const quint64 m = quint64(modifiedMSecs);
    h = quint32((m >> 31) ^ m) ^ h;
    return ZELItem::hashName(h, name);
}
} // namespace

quint32 ZELItem::itemHash(quint64 originalSize, const QDateTime &modified, const QString &name)
{
    return hashOfFields(originalSize, modified.toMSecsSinceEpoch(), name);
}

quint32 ZELItem::CalculateHash_imp()
{
    const quint32 h = hashOfFields(originalSizeField(), modifiedTime().toMSecsSinceEpoch(), GetName());
    m_hash.storeRelease(h);
    return h;
}

quint32 ZELItem::calculateFileHash_imp(ZELItemTime::EpochConverter &dates)
{
    const quint32 h = hashOfFields(originalSizeField(), dates.toMSecsSinceEpoch(modifiedTime()), GetName());
    m_hash.storeRelease(h);
    return h;
}

QString ZELItem::GetFullDisplayPath() const
{
    const ZELItem *parent = GetParent();
    if (!parent)
        return GetDisplayName();
    QString path = parent->GetFullDisplayPath();
    if (!path.isEmpty())
        path += QLatin1Char('/');
    return path + GetDisplayName();
}

QString ZELItem::GetFullPath() const
{
    ZELItemTryLocker locker(const_cast<ZELItem *>(this), false, ZELTimeouts::lockTimeoutMs());
    return GetFullPath_imp();
}

QString ZELItem::GetFullPath_imp() const
{
    const ZELItem *parent = GetParent();
    if (!parent)
        return GetName();
    QString path = parent->GetFullPath_imp();
    if (!path.isEmpty())
        path += QLatin1Char('/');
    return path + GetName();
}

QString ZELItem::GetInternalPath() const
{
    ZELItemTryLocker locker(const_cast<ZELItem *>(this), false, ZELTimeouts::lockTimeoutMs());
    return GetInternalPath_imp();
}

QString ZELItem::GetInternalPath_imp() const
{
    const ZELItem *parent = GetParent();
    if (!parent)
        return GetName();
    return parent->GetInternalPath_imp() + QLatin1Char('/') + GetName();
}

bool ZELItem::isLocked(bool write, int timeout)
{
    // A lock never made was never taken (lockers test and take under one arbiter).
    if (!hasLock())
        return false;
    RWTestLock test(lock(), write, timeout);
    return !test.acquired();
}

bool ZELItem::ParentLocked(bool write, int timeout)
{
    ZELItem *parent = GetParent();
    if (!hasLock())
        return parent ? parent->ParentLocked(write, timeout) : false;
    RWTestLock test(lock(), write, timeout);
    if (!test.acquired())
        return true;
    return parent ? parent->ParentLocked(write, timeout) : false;
}

QString ZELItem::GetName() const
{
    return GetItemName().toString();
}

ZELItemName ZELItem::GetItemName() const
{
    std::lock_guard<std::mutex> guard(fieldGuard());
    return m_name;
}

void ZELItem::SetName(const QString &name)
{
    ZELItemTryLocker locker(this, true, ZELTimeouts::lockTimeoutMs());
    SetName_imp(name);
}

void ZELItem::SetName_imp(const QString &name)
{
    ZELItemName kept(name);
    QString old;
    {
        std::lock_guard<std::mutex> guard(fieldGuard());
        if (m_name == kept)
            return;
        std::swap(m_name, kept);
    }
    old = kept.toString();
    // Outside the field guard: the container takes its children guard, under which it reads names.
    if (ZELItemContainer *parent = GetParentContainer())
        parent->childRenamed(this, old, name);
    invalidateHash_imp();
}

QUuid ZELItem::GetId() const
{
    std::lock_guard<std::mutex> guard(fieldGuard());
    return m_id;
}

QUuid ZELItem::newId()
{
    return newItemId();
}

void ZELItem::SetId(const QUuid &id)
{
    std::lock_guard<std::mutex> guard(fieldGuard());
    m_id = id;
}

QDateTime ZELItem::GetCreatedDate() const
{
    return createdTime().toDateTime();
}

void ZELItem::SetCreatedDate(const QDateTime &date)
{
    const ZELItemTime created = ZELItemTime::fromDateTime(date);
    std::lock_guard<std::mutex> guard(fieldGuard());
    m_created = created;
}

QDateTime ZELItem::GetModifiedDate() const
{
    return modifiedTime().toDateTime();
}

ZELItemTime ZELItem::createdTime() const
{
    std::lock_guard<std::mutex> guard(fieldGuard());
    return m_created;
}

ZELItemTime ZELItem::modifiedTime() const
{
    std::lock_guard<std::mutex> guard(fieldGuard());
    return m_modified;
}

void ZELItem::SetModifiedDate(const QDateTime &date)
{
    const ZELItemTime later = ZELItemTime::fromDateTime(date);
    {
        std::lock_guard<std::mutex> guard(fieldGuard());
        // Compared as QDateTime compares, so that local times order as they always did.
        if (!(date > m_modified.toDateTime()))
            return;
        m_modified = later;
    }
    invalidateHash_imp();
    if (ZELItem *parent = GetParent())
        parent->SetModifiedDate(date);
}

void ZELItem::AssignModifiedDate(const QDateTime &date)
{
    const ZELItemTime assigned = ZELItemTime::fromDateTime(date);
    {
        std::lock_guard<std::mutex> guard(fieldGuard());
        if (m_modified == assigned)
            return;
        m_modified = assigned;
    }
    invalidateHash_imp();
}

void ZELItem::AssignDates(const ZELItemTime &created, const ZELItemTime &modified)
{
    {
        std::lock_guard<std::mutex> guard(fieldGuard());
        m_created = created;
        m_modified = modified;
    }
    invalidateHash_imp();
}

void ZELItem::SetOriginalSize(quint64 size)
{
    if (m_originalSize.exchange(size) != size)
        invalidateHash_imp();
}

void ZELItem::SetCurrentSize(quint64 size)
{
    m_currentSize.store(size, std::memory_order_release);
}

QString ZELItem::GetParentPath() const
{
    const ZELItem *parent = GetParent();
    return parent ? parent->GetFullPath_imp() : QStringLiteral("");
}

ZELItemContainer *ZELItem::GetParentContainer() const
{
    return item_cast<ZELItemContainer *>(GetParent());
}

int ZELItem::getVault(ZELVault *&vault) const
{
    vault = findVault();
    return vault ? 0 : 1;
}

ZELVault *ZELItem::findVault() const
{
    for (const ZELItem *item = this; item; item = item->GetParent())
        if (item->GetClassID() == ClassVault)
            return static_cast<ZELVault *>(const_cast<ZELItem *>(item));
    return nullptr;
}

void ZELItem::SetSizeHasChanged_imp()
{
    for (ZELItem *item = this; item; item = item->GetParent())
        item->m_flags.fetch_or(kSizeChanged, std::memory_order_acq_rel);
}

void ZELItem::invalidateHash_imp()
{
    for (ZELItem *item = this; item; item = item->GetParent())
        item->m_hash.storeRelease(0);
}

namespace
{
quint64 fnv1a(quint64 h, const char *data, int size)
{
    for (int i = 0; i < size; ++i)
    {
        h ^= quint8(data[i]);
        h *= 0x100000001b3ull;
    }
    return h;
}
const quint64 kFnvBasis = 0xcbf29ce484222325ull;
} // namespace

quint64 ZELItem::contentPrint() const
{
    ZELItemTime created, modified;
    {
        std::lock_guard<std::mutex> guard(fieldGuard());
        created = m_created;
        modified = m_modified;
    }
    return contentPrintOf(created, modified);
}

quint64 ZELItem::contentPrintOf(const ZELItemTime &created, const ZELItemTime &modified) const
{
    // In the stored form of the dates, so that a date read back from an index prints as the one written. A save prints
    // every record of a folder: those kept as read are printed without a stream.
    char stored[16 + 2 * ZELItemTime::StoredFormMax];
    qToBigEndian(quint64(originalSizeField()), stored);
    qToBigEndian(quint64(currentSizeField()), stored + 8);
    const int createdLength = created.storedForm(stored + 16);
    const int modifiedLength = createdLength ? modified.storedForm(stored + 16 + createdLength) : 0;
    if (modifiedLength)
        return fnv1a(kFnvBasis, stored, 16 + createdLength + modifiedLength);
    QByteArray bytes;
    {
        QDataStream out(&bytes, QIODevice::WriteOnly);
        out.setVersion(QDataStream::Qt_5_9);
        // The hash is left out: it follows from these and the name.
        out << quint64(originalSizeField()) << quint64(currentSizeField()) << created << modified;
    }
    return fnv1a(kFnvBasis, bytes.constData(), bytes.size());
}

quint64 ZELItem::namePrint() const
{
    return namePrintOf(GetItemName());
}

quint64 ZELItem::namePrintOf(const ZELItemName &name)
{
    if (!name.isLatin1())
        return fnv1a(kFnvBasis, reinterpret_cast<const char *>(name.utf16().data()), name.size() * int(sizeof(QChar)));
    // The same print as of the name's UTF-16 units.
    quint64 h = kFnvBasis;
    const QLatin1String units = name.latin1();
    for (int i = 0; i < units.size(); ++i)
    {
        const ushort unit = uchar(units.at(i).toLatin1());
        h = fnv1a(h, reinterpret_cast<const char *>(&unit), int(sizeof unit));
    }
    return h;
}

void ZELItem::adoptStoredFields(const ZELItem &from)
{
    ZELItemTime created, modified;
    {
        std::lock_guard<std::mutex> guard(from.fieldGuard());
        created = from.m_created;
        modified = from.m_modified;
    }
    {
        std::lock_guard<std::mutex> guard(fieldGuard());
        m_created = created;
        m_modified = modified;
    }
    m_originalSize.store(from.originalSizeField(), std::memory_order_release);
    m_currentSize.store(from.currentSizeField(), std::memory_order_release);
    m_hash.storeRelease(from.m_hash.loadAcquire());
    // A file's hash covers its name too: one that keeps another name is hashed afresh.
    if (GetClassID() == ClassFile && GetName() != from.GetName())
        invalidateHash_imp();
}

bool ZELItem::operator==(const ZELItem &other) const
{
    if (this == &other)
        return true;
    if (GetClassID() != other.GetClassID() || originalSizeField() != other.originalSizeField() ||
        currentSizeField() != other.currentSizeField())
        return false;
    // One guard at a time, so that two comparisons in opposite order cannot block each other.
    ZELItemName name;
    QUuid id;
    ZELItemTime created, modified;
    {
        std::lock_guard<std::mutex> guard(other.fieldGuard());
        name = other.m_name;
        id = other.m_id;
        created = other.m_created;
        modified = other.m_modified;
    }
    std::lock_guard<std::mutex> guard(fieldGuard());
    return m_name == name && m_id == id && m_created == created && m_modified == modified;
}

void ZELItem::serialize(QDataStream &stream, unsigned int version)
{
    serialize_imp(stream, version);
}

void ZELItem::serialize_imp(QDataStream &stream, unsigned int version)
{
    // A hash dropped by a change is computed again rather than stored as 0; a container that is not
    // loaded cannot compute it and keeps what it has.
    quint32 hash = m_hash.loadAcquire();
    if (hash == 0 && version > 2)
    {
        const auto *container = item_cast<const ZELItemContainer *>(this);
        if (!container || container->isLoaded())
            hash = GetHash();
    }
    ZELItemName name;
    QUuid id;
    ZELItemTime created, modified;
    {
        std::lock_guard<std::mutex> guard(fieldGuard());
        name = m_name;
        id = m_id;
        created = m_created;
        modified = m_modified;
    }
    stream << qint32(GetClassID()) << GetParentPath() << name.toString() << id << quint64(originalSizeField())
           << quint64(currentSizeField()) << created << modified;
    if (version > 2)
        stream << qint32(hash);
}

namespace
{
// A string as the data stream (Qt_5_9) writes it: its byte count (0xFFFFFFFF for a null string), then its UTF-16
// units, big-endian.
void appendStreamString(QByteArray &out, const QString &text)
{
    const int at = out.size();
    if (text.isNull())
    {
        out.resize(at + 4);
        qToBigEndian<quint32>(0xFFFFFFFFu, out.data() + at);
        return;
    }
    const int units = text.size();
    out.resize(at + 4 + 2 * units);
    qToBigEndian<quint32>(quint32(units) * 2, out.data() + at);
    qToBigEndian<ushort>(text.utf16(), units, out.data() + at + 4);
}

void appendStreamString(QByteArray &out, const ZELItemName &name)
{
    if (!name.isLatin1())
    {
        appendStreamString(out, name.toString());
        return;
    }
    const QLatin1String text = name.latin1();
    const int at = out.size();
    const int units = text.size();
    out.resize(at + 4 + 2 * units);
    char *to = out.data() + at;
    qToBigEndian<quint32>(quint32(units) * 2, to);
    to += 4;
    for (int i = 0; i < units; ++i)
    {
        *to++ = 0;
        *to++ = text.data()[i];
    }
}
} // namespace

bool ZELItem::appendRecord_imp(QByteArray &out, const QString &parentPath, unsigned int version)
{
    if (GetClassID() != ClassFile)
        return false;
    const quint32 hash = version > 2 ? GetHash() : 0;
    ZELItemName name;
    QUuid id;
    char dates[2 * ZELItemTime::StoredFormMax];
    int createdLength = 0;
    int modifiedLength = 0;
    {
        std::lock_guard<std::mutex> guard(fieldGuard());
        createdLength = m_created.storedForm(dates);
        modifiedLength = createdLength ? m_modified.storedForm(dates + createdLength) : 0;
        if (modifiedLength == 0)
            return false;
        name = m_name;
        id = m_id;
    }
    char head[4];
    qToBigEndian<qint32>(qint32(GetClassID()), head);
    out.append(head, 4);
    appendStreamString(out, parentPath);
    appendStreamString(out, name);
    out.append(id.toRfc4122());
    char sizes[16];
    qToBigEndian<quint64>(quint64(originalSizeField()), sizes);
    qToBigEndian<quint64>(quint64(currentSizeField()), sizes + 8);
    out.append(sizes, 16);
    out.append(dates, createdLength + modifiedLength);
    if (version > 2)
    {
        qToBigEndian<qint32>(qint32(hash), head);
        out.append(head, 4);
    }
    return true;
}

void ZELItem::deserialize(QDataStream &stream, unsigned int version)
{
    readRecordFields(stream, version);
}

namespace
{
template <class Units> bool acceptableName(Units name)
{
    const int n = int(name.size());
    if (n == 0 || name == QLatin1String(".") || name == QLatin1String(".."))
        return false;
    // One pass for both characters no name may hold.
    for (int i = 0; i < n; ++i)
    {
        const char16_t c = char16_t(name.at(i).unicode());
        if (c == u'/' || c == 0)
            return false;
    }
    return true;
}
} // namespace

bool ZELItem::isAcceptableStoredName(const QString &name)
{
    return acceptableName(QStringView(name));
}

bool ZELItem::isAcceptableStoredName(const ZELItemName &name)
{
    return name.visit([](auto units) { return acceptableName(units); });
}

namespace
{
// Reads a QString in its stream form with the same result and status as QDataStream's reader, but into a
// string of exactly its length: the stream's own reader grows the string as if more were to come, which
// costs a hundred thousand names of a large vault about half as much memory again.
template <class Stream> void readStringAfterLength(Stream &stream, quint32 bytes, QString &out)
{
    if (bytes == 0xFFFFFFFFu)
    {
        out = QString();
        return;
    }
    if (bytes == 0)
    {
        out = QString(QLatin1String(""));
        return;
    }
    if (bytes & 1)
    {
        out.clear();
        stream.setStatus(QDataStream::ReadCorruptData);
        return;
    }
    // A damaged length must not reserve more than the bytes that are there: beyond one step, the string
    // grows only as the data arrives, as the stream's reader does.
    const quint32 kStep = 1024 * 1024;
    const quint32 length = bytes / 2;
    QString text(int(std::min(length, kStep)), Qt::Uninitialized);
    for (quint32 done = 0; done < length;)
    {
        const quint32 block = std::min(kStep, length - done);
        if (done + block > quint32(text.size()))
            text.resize(int(done + block));
        auto *at = reinterpret_cast<char *>(text.data() + done);
        if (stream.readRawData(at, int(block * 2)) != int(block * 2))
        {
            out.clear();
            stream.setStatus(QDataStream::ReadPastEnd);
            return;
        }
        done += block;
    }
    if ((stream.byteOrder() == QDataStream::BigEndian) != (QSysInfo::ByteOrder == QSysInfo::BigEndian))
    {
        auto *units = reinterpret_cast<ushort *>(text.data());
        for (quint32 i = 0; i < length; ++i)
            units[i] = qbswap(units[i]);
    }
    out = std::move(text);
}

template <class Stream> void readExactString(Stream &stream, QString &out)
{
    quint32 bytes = 0;
    stream >> bytes;
    if (stream.status() == QDataStream::Ok)
        readStringAfterLength(stream, bytes, out);
}

// The same into a name as it is kept: a name of one-byte characters goes straight into its block, without a
// QString on the way.
template <class Stream> void readExactName(Stream &stream, ZELItemName &out)
{
    quint32 bytes = 0;
    stream >> bytes;
    if (stream.status() != QDataStream::Ok)
        return;
    const quint32 kShort = 512;
    if (bytes == 0 || bytes == 0xFFFFFFFFu || (bytes & 1) || bytes > 2 * kShort)
    {
        QString text;
        readStringAfterLength(stream, bytes, text);
        out = ZELItemName(text);
        return;
    }
    const int length = int(bytes / 2);
    uchar raw[2 * kShort];
    if (stream.readRawData(reinterpret_cast<char *>(raw), int(bytes)) != int(bytes))
    {
        out = ZELItemName();
        stream.setStatus(QDataStream::ReadPastEnd);
        return;
    }
    const bool big = stream.byteOrder() == QDataStream::BigEndian;
    char latin1[kShort];
    bool narrow = true;
    for (int i = 0; i < length && narrow; ++i)
    {
        const uchar high = big ? raw[2 * i] : raw[2 * i + 1];
        latin1[i] = char(big ? raw[2 * i + 1] : raw[2 * i]);
        narrow = high == 0;
    }
    if (narrow)
    {
        out = ZELItemName(latin1, length);
        return;
    }
    QString text(length, Qt::Uninitialized);
    ushort *units = reinterpret_cast<ushort *>(text.data());
    for (int i = 0; i < length; ++i)
        units[i] = big ? qFromBigEndian<quint16>(raw + 2 * i) : qFromLittleEndian<quint16>(raw + 2 * i);
    out = ZELItemName(text);
}
} // namespace

void ZELItem::readRecordFields(QDataStream &stream, unsigned int version)
{
    readFields(stream, version, false);
}

template <class Stream> void ZELItem::readFields(Stream &stream, unsigned int version, bool unshared)
{
    ZELItemName name;
    QUuid id;
    quint64 original = 0, current = 0;
    ZELItemTime created, modified;
    qint32 hash = 0;
    readExactName(stream, name);
    stream >> id >> original >> current >> created >> modified;
    if (version > 2)
        stream >> hash;
    if (stream.status() != QDataStream::Ok)
        return;
    if (!isAcceptableStoredName(name))
    {
        ZLOG_ERROR << "damaged item record: unusable name" << name.toString();
        stream.setStatus(QDataStream::ReadCorruptData);
        return;
    }
    const quint64 most = GetClassID() == ClassFile ? kMaxFileSize : kMaxTotalSize;
    if (original > most || current > most)
    {
        ZLOG_ERROR << "damaged item record:" << name.toString() << "claims a size that cannot be real" << original
                   << current;
        stream.setStatus(QDataStream::ReadCorruptData);
        return;
    }
    {
        std::unique_lock<std::mutex> guard(fieldGuard(), std::defer_lock);
        if (!unshared)
            guard.lock();
        m_name = std::move(name);
        m_id = id;
        m_created = created;
        m_modified = modified;
    }
    m_originalSize.store(original, std::memory_order_release);
    m_currentSize.store(current, std::memory_order_release);
    m_hash.storeRelease(quint32(hash));
}

namespace
{
// Steps over a QString in its stream form, with the same status as reading it would leave.
template <class Stream> void skipString(Stream &stream)
{
    quint32 bytes = 0;
    stream >> bytes;
    if (stream.status() != QDataStream::Ok || bytes == 0xFFFFFFFFu || bytes == 0)
        return;
    if (bytes & 1)
        stream.setStatus(QDataStream::ReadCorruptData);
    else if (bytes > quint32(std::numeric_limits<int>::max()) || stream.skipRawData(int(bytes)) != int(bytes))
        stream.setStatus(QDataStream::ReadPastEnd);
}
} // namespace

ZELItem *ZELItem::item_factory(QDataStream &stream, unsigned int version, ZELItemContainer *container)
{
    return fromRecord(stream, version, container);
}

ZELItem *ZELItem::item_factory(ZELRecordReader &records, unsigned int version, ZELItemContainer *container)
{
    return fromRecord(records, version, container);
}

template <class Stream> ZELItem *ZELItem::fromRecord(Stream &stream, unsigned int version, ZELItemContainer *container)
{
    qint32 classId = 0;
    QString parentPath;
    stream >> classId;
    // From version 2 on the parent path is not used: it is stepped over without being built.
    if (version <= 1)
        readExactString(stream, parentPath);
    else
        skipString(stream);
    if (stream.status() != QDataStream::Ok)
        return nullptr;
    // Records of the oldest form place themselves by that path: one longer than a path can be names no
    // folder, and would cost a look-up through thousands of levels.
    if (parentPath.size() > ZELItemContainer::kMaxPathBytes)
    {
        ZLOG_ERROR << "damaged item record: its folder lies deeper than a path can hold";
        stream.setStatus(QDataStream::ReadCorruptData);
        return nullptr;
    }

    ZELItem *item = nullptr;
    if (classId == ClassFile)
        item = new ZELFile(container, FromRecord());
    else if (classId == ClassFolder)
        item = new ZELFolder(container, QStringLiteral("folder"), FromRecord());
    else
        return nullptr;

    item->readFields(stream, version, true);
    if (stream.status() != QDataStream::Ok)
    {
        stream.setStatus(QDataStream::ReadCorruptData);
        delete item;
        return nullptr;
    }

    ZELItemContainer *target = container;
    if (container && version <= 1)
    {
        QString rest = parentPath;
        const QString containerName = container->GetName();
        const int slash = rest.indexOf(QLatin1Char('/'));
        const QString first = slash < 0 ? rest : rest.left(slash);
        if (first == containerName)
            rest = slash < 0 ? QString() : rest.mid(slash + 1);
        target = rest.isEmpty() ? container : container->findItemContainer_imp(rest);
    }
    if (!target)
    {
        if (!container || version > 1)
            return item;
        // The record names a folder the index does not hold: it cannot be placed anywhere.
        ZLOG_ERROR << "damaged item record: no folder" << parentPath;
        delete item;
        stream.setStatus(QDataStream::ReadCorruptData);
        return nullptr;
    }

    if (ZELItem *existing = target->findEqualItem(item))
    {
        target->removeItem_imp(existing);
        delete item;
        if (version <= 1)
            target->addItem_imp(existing);
        return existing;
    }
    if (version <= 1)
        target->addItem_imp(item);
    return item;
}
