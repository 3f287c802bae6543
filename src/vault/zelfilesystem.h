#pragma once

#include "core/zelfilesystementry.h"
#include "vault/zelitemcontainer.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QUuid>
#include <QVector>

class ZELFile;
class ZELFolder;
class ZELVault;

// The single root of the item tree, named "Vaults": its children are the vaults. Items are named by
// display path: vault, folders and item joined by "/", optionally behind the word "Vaults".
class ZELFileSystem : public ZELItemContainer
{
public:
    static ZELFileSystem *getInstance();

    QString GetFullDisplayPath() const override { return QString(); }
    QString GetFullPath() const override { return QString(); }
    QString GetFullPath_imp() const override { return QString(); }
    int GetClassID() const override { return ClassFileSystem; }
    static bool isKindOf(const ZELItem *item) { return item->GetClassID() == ClassFileSystem; }
    bool canAddVault() const override { return true; }
    bool canAddFolder() const override { return false; }
    bool canAddFile() const override { return false; }
    bool canDelete() const override { return false; }

    ZELFolder *addFolder(const QString &name) override;
    ZELFolder *addFolder_imp(const QString &name) override;
    ZELFile *addFile(const QString &sourcePath) override;
    ZELFile *addFile_imp(const QString &sourcePath) override;
    ZELFile *addFile() override;
    ZELFile *addFile_imp() override;
    // Renames the vault object only; its stored name and registry entry are the caller's.
    void renameItem(const QString &oldName, const QString &newName) override;
    // Removes the vault's root index at once, then the vault with its files.
    bool deleteItem(const QString &name) override;

    // The item at a display path; the root for the empty path; null when there is none.
    ZELItem *findItemByPath(const QString &path);
    static bool exists(const QString &path);
    static bool isFileItem(ZELItem *item);

    ZELVault *getVaultByName(const QString &name) const;
    QStringList getListVaultName() const;
    // Names are compared without regard to case, like every look-up.
    bool vaultNameIsExist(const QString &name) const;
    QString generateVaultName(const QString &name) const;

    // Copies the item at `source` into the container at `target`. False for equal paths, a missing item
    // or container, an item already in that container, or a copy that failed (logged).
    bool copyItem(const QString &source, const QString &target);
    // Copies a file or folder into a container; a same-named target file is replaced only once the copy
    // is complete, folders merge. Throws ZELException (7 for a content copy that failed).
    void copyItem(ZELItem *item, ZELItemContainer *target);
    // Moves the item at `source` into the container at `target`. Between vaults the content is carried
    // over under the target vault's key, and the source is removed only after both vaults are saved.
    bool moveItem(const QString &source, const QString &target);

    // ---- the vault registry ("filesystem.dat"), GUI thread only ----
    // Results of readVaultFile (and appendFromFile): 0 read; otherwise the metadata stream's open result
    // (ZELCryptoFile::WrongKey: wrong key) or VaultFileDamaged for a file whose payload is short or damaged.
    // Never an empty list in place of a damaged one.
    enum
    {
        VaultFileDamaged = 2
    };
    // 0 written; 1 when the file could not be written (the previous file is kept) or when the list read
    // from that file was damaged in this run (it would be overwritten by what could not be read).
    int saveToFile(const QString &path, const ZELKey &userKey);
    // With stagedPath, the complete, synced list is left beside `path` under a temporary name given there,
    // for the caller to rename.
    int saveToFile(const QString &path, const ZELFileSystemEntryList &entries, const ZELKey &userKey,
                   QString *stagedPath = nullptr);
    int stageToFile(const QString &path, const ZELKey &userKey, QString *stagedPath);
    int readVaultFile(const QString &path, const ZELKey &userKey);
    // The entries of a registry file, read without touching the list in memory or its damage record
    // (after a lock the list in memory holds stand-in keys). Results as readVaultFile; *entries is set
    // only on 0.
    static int readEntriesFromFile(const QString &path, const ZELKey &userKey, ZELFileSystemEntryList *entries);
    // The folder of an entry's vault on this computer; empty for a flash-drive vault whose drive is away.
    static QString folderOf(const ZELFileSystemEntry &entry);
    // Reads the registry and adds one vault object per entry. A flash-drive vault whose drive is not
    // attached gets no folder: it is never available until the window places it on a drive.
    int appendFromFile(const QString &path, const ZELKey &userKey);
    // A later login: reads the registry again, and every vault object in the tree takes its key from the
    // entry of its id (or, for an entry without an id, of its name); an entry that no vault object
    // matches gets one, as appendFromFile makes it. Vaults the list does not name keep the key they had
    // (the lock's random one) and are listed in `unnamed`. Results as readVaultFile; on failure no key
    // changes. A vault still loaded whose key the list does not hold is listed in `unnamed` too.
    int rekeyFromFile(const QString &path, const ZELKey &userKey, QList<ZELVault *> *unnamed);
    // The same from the entries read last, without reading the file again (after the window has unloaded
    // what rekeyFromFile listed).
    void rekeyFromEntries(QList<ZELVault *> *unnamed);
    // The lock: every entry's key and the key of every vault that is not loaded are replaced by fresh
    // random keys, so that no vault key outlives the lock in memory. A vault still loaded keeps its key,
    // which its next save needs.
    void forgetKeys();
    int addVaultItem(ZELVault *vault);
    // addVaultItem, then the vault's version file: 1 when that could not be written.
    int addNewVault(ZELVault *vault);
    static ZELVaultType scanVaultType(const QString &path);
    void renameVaultItem(const QString &oldName, const QString &newName);
    void removeVaultItem(const QString &name);
    // Removes the entries of that vault id; names may repeat, ids never do. False when none was there.
    bool removeVaultItem(const QUuid &id);
    // Reads a vault folder's "version.dat": 0 read, 1 not opened or damaged (outputs unchanged).
    static int getVaultInfo(const QString &path, QUuid &id, QString &name, ZELCipher &cipher);
    // A message for the user about a failed read with the right key.
    static QString vaultFileErrorText(int result);

    const ZELFileSystemEntryList &vaultEntries() const { return m_entries; }
    void setVaultEntries(const ZELFileSystemEntryList &entries) { m_entries = entries; }

    // Why an entry of the list read last gets no vault object: its folder is the folder that holds the list
    // (the program's settings), or an earlier entry has its id or its folder. The list
    // keeps such entries as they are; nothing is written for them.
    struct RefusedEntry
    {
        enum Why
        {
            SettingsFolder,
            SameId,
            SameFolder
        };
        QString name;
        Why why = SettingsFolder;
        // The name of the earlier entry, for SameId and SameFolder.
        QString earlier;
    };
    // The entries appendFromFile and rekeyFromFile left out, in list order.
    const QList<RefusedEntry> &refusedEntries() const { return m_refused; }
    // One line for the user about a refused entry.
    static QString refusedEntryText(const RefusedEntry &refused);

private:
    ZELFileSystem();
    ~ZELFileSystem() override;

    ZELVault *addVaultFor(const ZELFileSystemEntry &entry);
    // For each of m_entries, whether it is refused; fills m_refused.
    QVector<bool> judgeEntries();
    bool moveBetweenVaults(ZELItem *item, ZELItemContainer *oldParent, ZELItemContainer *target, ZELVault *from,
                           ZELVault *to);

    ZELFileSystemEntryList m_entries;
    // Registry files whose last read in this run found them damaged; they are not overwritten.
    QStringList m_damagedVaultFiles;
    // The folder of the list read last, and what of it was left out.
    QString m_listFolder;
    QList<RefusedEntry> m_refused;
};
