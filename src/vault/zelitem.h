#pragma once

#include "vault/rwlock.h"
#include "vault/zelitemname.h"
#include "vault/zelitemtime.h"

#include <QAtomicInteger>
#include <QDataStream>
#include <QDateTime>
#include <QString>
#include <QUuid>
#include <mutex>

#include <atomic>
#include <type_traits>

class ZELItemContainer;
class ZELRecordReader;
class ZELVault;

// The abstract node of the item tree. The tree is owned through the containers' children lists. Records are
// no QObjects (a vault holds one per name, and an object's private part would double each); only a vault is one,
// for its signals. Unless a method says otherwise it takes no item lock and relies on the caller
// holding the item's or its container's lock; the fields that ancestors' walkers read without a lock
// (name, dates, sizes, flags, hash) are kept safe to read from any thread.
class ZELItem
{
public:
    enum ClassID
    {
        ClassFile = 1,
        ClassFolder = 2,
        ClassVault = 3,
        ClassFileSystem = 7,
        ClassContainer = 12
    };

    explicit ZELItem(const QString &name, ZELItem *parent = nullptr);
    ZELItem(const ZELItem &) = delete;
    ZELItem &operator=(const ZELItem &) = delete;
    // For an item about to be read from a record, which sets its id and dates: none are made for it.
    struct FromRecord
    {
    };
    ZELItem(const QString &name, ZELItem *parent, FromRecord);
    virtual ~ZELItem();

    virtual quint64 GetOriginalSize();
    virtual quint64 GetOriginalSize_imp();
    virtual quint64 GetCurrentSize();
    virtual quint64 GetCurrentSize_imp();
    virtual quint32 GetHash();
    virtual quint32 CalculateHash_imp();
    // The hash CalculateHash_imp gives a file, with its modified time converted through `dates`, kept as the cached
    // one: a batch of new files dated over a few days converts each day's local offset once instead of each time.
    quint32 calculateFileHash_imp(ZELItemTime::EpochConverter &dates);
    virtual QString GetFullDisplayPath() const;
    virtual QString GetFullPath() const;
    virtual QString GetFullPath_imp() const;
    virtual QString GetInternalPath() const;
    virtual QString GetInternalPath_imp() const;
    // Test-locks the item (and, for a container asked about writing, its descendants in memory);
    // answers true when one of them is busy.
    virtual bool isLocked(bool write, int timeout);
    virtual int GetClassID() const = 0;
    virtual bool canAddVault() const = 0;
    virtual bool canAddFolder() const = 0;
    virtual bool canAddFile() const = 0;
    virtual bool isVault() const { return false; }
    virtual bool canDelete() const { return true; }
    virtual void serialize(QDataStream &stream, unsigned int version);
    virtual void serialize_imp(QDataStream &stream, unsigned int version);
    // The bytes serialize_imp writes for a file's record, appended to `out` without a stream (a folder index writes
    // one per child); `parentPath` is what GetParentPath() gives. false, with nothing appended, for a record whose
    // dates are not kept in their stored form, or for a container: the caller streams those.
    bool appendRecord_imp(QByteArray &out, const QString &parentPath, unsigned int version);
    // Reads the record after its class id and parent path. A damaged record (stream error, or a stored
    // name that could not be a file name) leaves the stream status ReadCorruptData.
    virtual void deserialize(QDataStream &stream, unsigned int version);

    // Test-locks the item and every ancestor in the given mode, releasing from the top down; true when one
    // of them is busy.
    bool ParentLocked(bool write, int timeout);

    QString GetName() const;
    // The name as it is kept (shared, no copy of its text): for code that runs over many names.
    ZELItemName GetItemName() const;
    QString GetDisplayName() const { return GetName(); }
    void SetName(const QString &name);
    void SetName_imp(const QString &name);
    QUuid GetId() const;
    void SetId(const QUuid &id);
    // A new random (version 4) id, as every new item gets.
    static QUuid newId();
    QDateTime GetCreatedDate() const;
    void SetCreatedDate(const QDateTime &date);
    QDateTime GetModifiedDate() const;
    // Moves the modified time forward only, and passes it on while the ancestors are earlier.
    void SetModifiedDate(const QDateTime &date);
    // Sets the modified time as given, also when it is earlier (a re-encrypted file takes its source's).
    void AssignModifiedDate(const QDateTime &date);
    // Both dates as given, in their stored form (a new record's, worked out by its maker).
    void AssignDates(const ZELItemTime &created, const ZELItemTime &modified);
    // The dates in their stored form, for ordering and hashing without building a QDateTime.
    ZELItemTime createdTime() const;
    ZELItemTime modifiedTime() const;
    void SetOriginalSize(quint64 size);
    void SetCurrentSize(quint64 size);
    QString GetParentPath() const;

    ZELItem *GetParent() const { return m_parent.load(std::memory_order_acquire); }
    void SetParent(ZELItem *parent) { m_parent.store(parent, std::memory_order_release); }
    ZELItemContainer *GetParentContainer() const;
    // Whether the item is of this class (a file, a folder, any container ...), as item_cast asks.
    static bool isKindOf(const ZELItem *) { return true; }
    // Made on first use: most items of a loaded vault are never locked.
    RWLock &lock();
    // Whether lock() was ever asked for.
    bool hasLock() const;

    // 0 and the enclosing vault (the item itself when it is one), or 1 when there is none.
    int getVault(ZELVault *&vault) const;
    ZELVault *findVault() const;

    void SetSizeHasChanged_imp();
    bool sizeHasChanged() const { return (m_flags.load(std::memory_order_acquire) & kSizeChanged) != 0; }
    void clearSizeHasChanged() { m_flags.fetch_and(~kSizeChanged, std::memory_order_acq_rel); }

    // Drops the cached change hash of the item and its ancestors, so that it is computed afresh.
    void invalidateHash_imp();
    quint32 cachedHash() const { return m_hash.loadAcquire(); }

    // A print of the record's fields besides its name and id (sizes, dates), and one of its name: two
    // versions of one item's record compare by them (a change made by another program on one vault folder).
    quint64 contentPrint() const;
    quint64 namePrint() const;
    // The id and both prints of a record just read that no other thread can see yet, without the field guard.
    QUuid unsharedId() const { return m_id; }
    const ZELItemName &unsharedName() const { return m_name; }
    quint64 unsharedContentPrint() const { return contentPrintOf(m_created, m_modified); }
    quint64 unsharedNamePrint() const { return namePrintOf(m_name); }
    // Takes over the record's fields besides its name and id from another version of the same item.
    void adoptStoredFields(const ZELItem &from);

    bool operator==(const ZELItem &other) const;
    bool operator!=(const ZELItem &other) const { return !(*this == other); }

    // Creates a file or folder from one record (null for any other class id, or for a damaged record,
    // which also leaves the stream status ReadCorruptData). See the containers for where it is placed.
    static ZELItem *item_factory(QDataStream &stream, unsigned int version, ZELItemContainer *container);
    // The same from records held in memory, as a folder index is read.
    static ZELItem *item_factory(ZELRecordReader &records, unsigned int version, ZELItemContainer *container);

    // A name read from an index must be usable as one path component.
    static bool isAcceptableStoredName(const QString &name);
    static bool isAcceptableStoredName(const ZELItemName &name);

    // No file on a real volume comes near this (it is also the largest count a double holds exactly): a
    // record of a file that claims more is damaged.
    static constexpr quint64 kMaxFileSize = quint64(1) << 53;
    // Totals of sizes stop here rather than wrap; it still fits a qint64.
    static constexpr quint64 kMaxTotalSize = (quint64(1) << 63) - 1;
    static quint64 addSizes(quint64 a, quint64 b)
    {
        return a >= kMaxTotalSize - qMin(b, kMaxTotalSize) ? kMaxTotalSize : a + b;
    }

    // The change hash of an item's own fields (shared with the sync code).
    static quint32 itemHash(quint64 originalSize, const QDateTime &modified, const QString &name);
    static quint32 hashName(quint32 h, const QString &name);

protected:
    void setCachedHash(quint32 h) { m_hash.storeRelease(h); }
    quint64 originalSizeField() const { return m_originalSize.load(std::memory_order_acquire); }
    void setOriginalSizeField(quint64 s) { m_originalSize.store(s, std::memory_order_release); }
    quint64 currentSizeField() const { return m_currentSize.load(std::memory_order_acquire); }
    // Reads fields 3 to 9 of a record.
    void readRecordFields(QDataStream &stream, unsigned int version);

private:
    // `unshared`: the record was just made and no other thread can see it yet, so its fields are set without
    // the field guard.
    template <class Stream> void readFields(Stream &stream, unsigned int version, bool unshared);
    template <class Stream>
    static ZELItem *fromRecord(Stream &stream, unsigned int version, ZELItemContainer *container);
    quint64 contentPrintOf(const ZELItemTime &created, const ZELItemTime &modified) const;
    static quint64 namePrintOf(const ZELItemName &name);

    ZELItemName m_name;
    QUuid m_id;
    std::atomic<quint64> m_originalSize{0};
    std::atomic<quint64> m_currentSize{0};
    // Kept as the record stores them; converted only when asked for.
    ZELItemTime m_created;
    ZELItemTime m_modified;
    std::atomic<ZELItem *> m_parent{nullptr};
    // kSizeChanged, kPointedAt once a ZELItemPointer was set to the item (its destructor then clears them), and
    // kHasLock once its lock was made (it is kept in a table beside the items: most are never locked).
    static constexpr quint32 kSizeChanged = 1;
    static constexpr quint32 kPointedAt = 2;
    static constexpr quint32 kHasLock = 4;
    std::atomic<quint32> m_flags{0};
    friend class ZELItemPointerBase;
    void notePointedAt() { m_flags.fetch_or(kPointedAt, std::memory_order_acq_rel); }
    QAtomicInteger<quint32> m_hash{0};
    // Guards name, id and dates, which path builders and views read without item locks. One of a shared set,
    // chosen by the item's address, so that a hundred thousand items do not carry a mutex each; it is never
    // held while another lock is taken.
    std::mutex &fieldGuard() const;
};

// The item as the class given (a pointer type), or null when it is none: what qobject_cast is for objects.
template <class T> T item_cast(ZELItem *item)
{
    using Class = std::remove_cv_t<std::remove_pointer_t<T>>;
    return item && Class::isKindOf(item) ? static_cast<T>(item) : nullptr;
}

template <class T> T item_cast(const ZELItem *item)
{
    using Class = std::remove_cv_t<std::remove_pointer_t<T>>;
    static_assert(std::is_const<std::remove_pointer_t<T>>::value, "a const item casts to a const class");
    return item && Class::isKindOf(item) ? static_cast<T>(item) : nullptr;
}
