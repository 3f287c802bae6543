#pragma once

#include "vault/zelitem.h"

#include <QAtomicInt>

#include <functional>

// A vault file: a leaf whose content lives in one encrypted content file in the vault folder, named by
// the item's UUID.
class ZELFile : public ZELItem
{
    Q_OBJECT

public:
    // An item named "file"; the factory overwrites it from a record. Throws for a null parent.
    explicit ZELFile(ZELItem *parent);
    ZELFile(ZELItem *parent, FromRecord);
    // A new item for a plain source file, named after it (made unique within the parent). Throws code 3
    // for a name that is not portable. Does not insert itself into the parent.
    ZELFile(ZELItem *parent, const QString &sourcePath);
    ~ZELFile() override;

    int GetClassID() const override { return ClassFile; }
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

public slots:
    // Replaces the content with the encryption of a plain file and takes over its sizes and dates. The new
    // content goes in with a save of the vault, in one step with the index that describes it; the previous
    // content stays intact unless the new one is complete. Throws ZELException on every failure.
    virtual void encrypt(QString sourcePath);
    // Writes the plain content to a file, which is replaced only by a complete copy. Throws ZELException.
    virtual void decrypt(QString targetPath);
    // The same, stopped (ZELException 16) once `cancel` is raised, telling `progress` how far it is.
    void decrypt(const QString &targetPath, const QAtomicInt *cancel,
                 const std::function<void(quint64 done, quint64 total)> &progress);
};
