#pragma once

#include "vault/zelitem.h"

#include <QAtomicInt>
#include <QByteArray>
#include <QDateTime>
#include <QUuid>

#include <cstring>
#include <functional>

// A vault file: a leaf whose content lives in one encrypted content file in the vault folder, named by
// the item's UUID.
class ZELFile : public ZELItem
{
public:
    // An item named "file"; the factory overwrites it from a record. Throws for a null parent.
    explicit ZELFile(ZELItem *parent);
    ZELFile(ZELItem *parent, FromRecord);
    // A new item for a plain source file, named after it (made unique within the parent). Throws code 3
    // for a name that is not portable. Does not insert itself into the parent.
    ZELFile(ZELItem *parent, const QString &sourcePath);
    ~ZELFile() override;

    int GetClassID() const override { return ClassFile; }
    static bool isKindOf(const ZELItem *item) { return item->GetClassID() == ClassFile; }
    bool canAddVault() const override { return false; }
    bool canAddFolder() const override { return false; }
    bool canAddFile() const override { return false; }
    // The factory reads a file's record through ZELItem's own reader.
    void deserialize(QDataStream &, unsigned int) override {}

    // The content file: vault folder / first two hex digits / 32 hex digits of the UUID.
    QString getFullPhysicalFileName() const;
    QString getFullPhysicalFileName_imp() const;
    // The content file this item would have in another vault folder.
    QString contentPathIn(const QString &vaultFolder) const;
    // The content file's path below its vault folder ("xx/" and the 32 hex digits), as bytes.
    QByteArray contentName() const;
    // Makes the content file's folder in the vault folder when it is missing, never the vault folder itself:
    // a vault whose folder went (a drive pulled, a folder moved away) is not written into a folder of its name
    // made again. false when the vault folder is not there or the folder cannot be made.
    bool makeContentFolder_imp() const;

    // What tells one content of the file from another: the record's dates and sizes and the content file's
    // size and time. No inode: FAT and network volumes may number a file anew when they read it again.
    struct Version
    {
        QDateTime modified;
        QDateTime created;
        quint64 originalSize = 0;
        quint64 storedSize = 0;
        bool present = false;
        qint64 contentSize = 0;
        qint64 contentSeconds = 0;
        // FAT keeps a file's time in steps of two seconds.
        bool sameAs(const Version &other) const;
    };
    Version version() const;
    Version version_imp() const;

    // New content encrypted from `source` into `staged` (complete and synced, beside the content file) becomes the
    // file's, switched in one save of the vault with the index that describes it; the previous content and record
    // stay unless the save succeeds. The record takes the sizes of what was stored (the plain size is the content
    // file's less its header: what was encrypted, whatever the source is by now) and the dates of `source`. With
    // `expected` the switch is made only while the file still holds that version, checked under the save's locks;
    // `now` (with it) receives the version of the new content. Every road that replaces a file's content ends here.
    enum class Switch
    {
        Done,
        // Someone else gave the file another version meanwhile: nothing changed, `staged` is gone.
        OtherVersion,
        DiskFull,
        Failed
    };
    Switch switchInContent(const QString &staged, const QString &source, const Version *expected = nullptr,
                           Version *now = nullptr);

    // Replaces the content with the encryption of a plain file and takes over its sizes and dates. The new
    // content goes in with a save of the vault, in one step with the index that describes it; the previous
    // content stays intact unless the new one is complete. Throws ZELException on every failure.
    virtual void encrypt(QString sourcePath);
    // The same, only while the file still holds the version `expected`, checked under the save's locks just
    // before the new content switches in: false, with nothing changed, when someone else gave it another one
    // since. `now` receives the version of the new content.
    bool encryptOver(const QString &sourcePath, const Version &expected, Version *now);
    // Writes the plain content to a file, which is replaced only by a complete copy. Throws ZELException.
    virtual void decrypt(QString targetPath);
    // The same, stopped (ZELException 16) once `cancel` is raised, telling `progress` how far it is.
    void decrypt(const QString &targetPath, const QAtomicInt *cancel,
                 const std::function<void(quint64 done, quint64 total)> &progress);
};

// Whether id `a` comes before `b` in the order of their bytes, which is also the order of their content names as
// strings; a total order far cheaper than QUuid's, which looks at the variant of each.
inline bool idBytesBefore(const QUuid &a, const QUuid &b)
{
    if (a.data1 != b.data1)
        return a.data1 < b.data1;
    if (a.data2 != b.data2)
        return a.data2 < b.data2;
    if (a.data3 != b.data3)
        return a.data3 < b.data3;
    return std::memcmp(a.data4, b.data4, sizeof a.data4) < 0;
}
