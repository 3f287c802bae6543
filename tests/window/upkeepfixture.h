#pragma once

// Drives that come and go for the vault-list upkeep scenarios: a drive table the tests edit (the simulated
// program drive always in it), vault folders on "mounted" folders of the test root, and the vault list
// that names them.

#include "windowfixture.h"

#include "platform/linuxusblib.h"
#include "views/zelfilesystemmodel.h"

#include <QHash>

namespace upkeep_test
{
// Serial -> mount point (with its final "/") of the fake drives attached now.
inline QHash<QString, QString> &attached()
{
    static QHash<QString, QString> sticks;
    return sticks;
}

inline void installDriveTable()
{
    ZELStickManager::setEnumerator([] {
        QHash<QString, USBStick> table;
        USBStick own;
        if (LinuxUsbLib::simulatedStick(&own))
            table.insert(own.getSerialNo(), own);
        for (auto it = attached().cbegin(); it != attached().cend(); ++it)
            table.insert(it.key(), USBStick(it.key(), it.value(), 0x5678, 0x1234));
        return table;
    });
}

// A mount point below the test root, made when missing.
inline QString mountPoint(const QString &name)
{
    const QString path = brelwick_test::testRoot() + QStringLiteral("/media/") + name + QLatin1Char('/');
    QDir().mkpath(path);
    return path;
}

// A saved vault holding one folder (`inner`), its key wrapped under the password in its key chain; the
// registry entry that names it. For a flash drive `location` is the serial and `path` relative to the
// mount point; for a local disk `path` is the whole folder.
inline ZELFileSystemEntry makeVault(const QString &name, const QString &folder, ZELVaultType kind,
                                    const QString &location, const QString &path, const QString &password,
                                    const QString &inner)
{
    ZELFileSystemEntry entry;
    ZELFileSystem *root = ZELFileSystem::getInstance();
    if (!QDir().mkpath(folder))
        return entry;
    const ZELKey key;
    ZELVault *vault = root->addVault(name, folder, ZELCipherAES128, key);
    vault->setLoaded(true);
    vault->setVaultType(kind);
    vault->addFolder(inner);
    ZELKey wrapped = key;
    wrapped.encrypt(ZELKey(password));
    ZELKeyChain chain(vault->getKeyFileName());
    if (chain.setKey(QString(), wrapped) != 0 || vault->saveVaultVersion() != 0 || vault->save() != 0)
        return entry;
    entry.id = vault->GetId();
    entry.location = location;
    entry.name = name;
    entry.path = path;
    entry.kind = kind;
    entry.cipher = ZELCipherAES128;
    entry.key = key;
    vault->unload();
    root->removeItem(vault);
    delete vault;
    return entry;
}

inline void writeVaultList(const ZELFileSystemEntryList &entries, const QString &password)
{
    QVERIFY(QDir().mkpath(window_test::settingsFolder()));
    QCOMPARE(ZELFileSystem::getInstance()->saveToFile(window_test::vaultList(), entries, ZELKey(password)), 0);
}

inline ZELVault *vaultWithId(const QUuid &id)
{
    for (ZELItem *item : ZELFileSystem::getInstance()->children())
        if (auto *vault = item_cast<ZELVault *>(item); vault && vault->GetId() == id)
            return vault;
    return nullptr;
}

inline ZELItemContainer *shown()
{
    ZELFileSystemModel *model = ZELFileSystemModel::existingInstance();
    return model ? model->rootItem() : nullptr;
}

// Reports a volume event and waits until the poll has taken it.
inline void volumeEvent(bool mounted)
{
    (mounted ? isMount : isUnmount) = true;
    BRELWICK_TRY_VERIFY_WITH_TIMEOUT(!(mounted ? isMount : isUnmount), 5000);
}
} // namespace upkeep_test
