/*
 * Exercises the process-wide vault registry, which holds two lists: entries describing vaults, and
 * live vault objects. Entries are saved to an encrypted list file, read back as entries, appended
 * as vault objects or used to give existing objects their keys again, and each test checks which
 * of the two lists changed. Damaged files, wrong passwords and failing writes must leave the
 * previous state in place. The registry, the drive enumerator, the mount table's path and the
 * write failure hook are all shared by the whole process, so init and cleanup reset what a test
 * may have set.
 */
#include "testfiles.h"
#include "testmain.h"

#include "core/atomicfile.h"
#include "core/mounttable.h"
#include "core/zelcryptofile.h"
#include "core/zelsettings.h"
#include "platform/utils.h"
#include "vault/zelfilesystem.h"
#include "vault/zelfolder.h"
#include "vault/zelstickmanager.h"
#include "vault/zelvault.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <memory>

using brelwick_test::readWholeFile;
using Cindral::AtomicFile;

namespace
{
// Builds an entry from plain values. The key is not among them and stays as the entry's
// constructor made it, so a test that needs a certain key assigns it afterwards.
ZELFileSystemEntry entry(const char *id, const QString &location, const QString &name, const QString &path,
                         ZELVaultType kind, ZELCipher cipher)
{
    ZELFileSystemEntry e;
    e.id = QUuid(QString::fromLatin1(id));
    e.location = location;
    e.name = name;
    e.path = path;
    e.kind = kind;
    e.cipher = cipher;
    return e;
}

// Makes the stick manager see exactly these drives in place of the machine's own.
void useDrives(const QList<USBStick> &drives)
{
    // The list is captured by value because the manager keeps the function and calls it after this
    // helper has returned.
    ZELStickManager::setEnumerator([drives]() {
        QHash<QString, USBStick> t;
        // The table is keyed by serial number, so of two drives with the same serial only the last
        // would remain.
        for (const USBStick &s : drives)
            t.insert(s.getSerialNo(), s);
        return t;
    });
    // The new enumerator alone does not refresh what the manager knows; the update makes it ask
    // again.
    ZELStickManager::update();
}

// Names as stored in the entries, in list order. They can differ from the names of the live
// objects: two entries called "Vault" become the objects "Vault" and "Vault_1".
QStringList names(const ZELFileSystemEntryList &list)
{
    QStringList out;
    for (const ZELFileSystemEntry &e : list)
        out << e.name;
    return out;
}

// Names of the live vault objects, in the registry's order, including any suffix given to keep
// them apart.
QStringList vaultNames()
{
    QStringList out;
    for (ZELItem *child : ZELFileSystem::getInstance()->children())
        out << child->GetName();
    return out;
}
} // namespace

class TestVaultRegistry : public QObject
{
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> m_dir;
    // Each list file in these tests is saved with this key; the wrong-password checks read with a
    // key made from another text.
    ZELKey m_user{QStringLiteral("correct horse")};
    QString m_file;

    ZELFileSystem *root() { return ZELFileSystem::getInstance(); }

    // Four entries with different kinds and ciphers, one of them with a null location. The keys
    // are not set here, so a test that compares keys has to keep the returned list instead of
    // calling this again.
    ZELFileSystemEntryList everyKind()
    {
        return {entry("{11111111-2222-3333-4444-555555555555}", QStringLiteral("SER 01"), QStringLiteral("Stick"),
                      QStringLiteral("Brelwick/Stick"), ZELVaultFlashDrive, ZELCipherAES128),
                entry("{21111111-2222-3333-4444-555555555555}", QStringLiteral("studio"), QStringLiteral("Home"),
                      QStringLiteral("/home/u/Home"), ZELVaultLocalDisk, ZELCipherAES256),
                entry("{31111111-2222-3333-4444-555555555555}", QString(), QStringLiteral("Share"),
                      QStringLiteral("/mnt/share/V"), ZELVaultNetwork, ZELCipherAES1024),
                entry("{41111111-2222-3333-4444-555555555555}", QStringLiteral("OLD"), QStringLiteral("Old"),
                      QStringLiteral("old/V"), ZELVaultFlashDrive2, ZELCipherAES512)};
    }

    // A vault folder with a saved root index (stored name `name`) and its version file.
    void makeVaultFolder(const QString &folder, const QString &name, const ZELKey &key)
    {
        // The id is a new one and not that of any registry entry. The key must be the one the
        // entry or vault object will hold later, or the folder could not be loaded through it.
        QVERIFY(QDir().mkpath(folder));
        ZELVault v(nullptr, name, folder, ZELCipherAES128, key);
        v.SetId(QUuid::createUuid());
        v.setLoaded(true);
        v.addFolder(QStringLiteral("Docs"));
        QCOMPARE(v.save(), 0);
        QCOMPARE(v.saveVaultVersion(), 0);
    }

private slots:
    // Empties both lists: removeAll is for the vault objects and setVaultEntries for the entries.
    // The new temporary folder gives each test a list path that no earlier read or save has
    // touched.
    void init()
    {
        m_dir = std::make_unique<QTemporaryDir>();
        m_file = m_dir->path() + QStringLiteral("/filesystem.dat");
        AtomicFile::setFailureInjector({});
        root()->removeAll();
        root()->setVaultEntries({});
    }
    // Runs after a failed test as well, so a drive list or mount table set halfway through does
    // not reach the next one.
    void cleanup()
    {
        AtomicFile::setFailureInjector({});
        root()->removeAll();
        root()->setVaultEntries({});
        ZELStickManager::setEnumerator({});
        ZELStickManager::update();
        MountTable::setPath(QString());
    }

    // Checks the payload byte layout independently of the registry's own reader, then the round
    // trip through that reader. A change made to writer and reader alike would pass the second
    // part but fail the first, and would make existing list files unreadable.
    void fileLayoutAndRoundTripOfEveryKind()
    {
        const ZELFileSystemEntryList list = everyKind();
        root()->setVaultEntries(list);
        QCOMPARE(root()->saveToFile(m_file, m_user), 0);

        // Decoded here field by field, key before cipher.
        ZELCryptoFile file(m_file);
        ZELCipher cipher = ZELCipherNone;
        unsigned int value = 0;
        QCOMPARE(file.open(QIODevice::ReadOnly, &cipher, m_user, &value), 0);
        // The list's own cipher is AES-128 whatever the entries name; theirs are for the vaults
        // and range over four different ones here.
        QCOMPARE(cipher, ZELCipherAES128);
        QCOMPARE(value, 1u);
        const QByteArray payload = file.readAll();
        file.close();
        QDataStream in(payload);
        // Pinned because the encoding of Qt types can change with the stream version; the reader
        // must use the writer's.
        in.setVersion(QDataStream::Qt_5_9);
        quint32 count = 0;
        in >> count;
        QCOMPARE(count, quint32(list.size()));
        for (const ZELFileSystemEntry &e : list)
        {
            // The id is stored as 16 raw bytes in RFC 4122 order with no length before it, unlike
            // the strings and the key that follow.
            QByteArray id(16, '\0');
            QCOMPARE(in.readRawData(id.data(), 16), 16);
            QCOMPARE(id, e.id.toRfc4122());
            QString location, name, path;
            qint32 kind = -1, storedCipher = -1;
            QByteArray key;
            in >> location >> name >> path >> kind >> key >> storedCipher;
            QCOMPARE(location, e.location);
            // QCOMPARE takes a null and an empty string as equal, but the stream stores them
            // differently, so null is checked separately. The "Share" entry is the one with a null
            // location.
            QCOMPARE(location.isNull(), e.location.isNull());
            QCOMPARE(name, e.name);
            QCOMPARE(path, e.path);
            QCOMPARE(kind, qint32(e.kind));
            // The stored key is 128 bytes long for each of the four ciphers, not shortened to what
            // the cipher uses.
            QCOMPARE(key.size(), 128);
            QCOMPARE(QString::fromLatin1(key.toHex()), e.key.toHex());
            QCOMPARE(storedCipher, qint32(e.cipher));
        }
        // Nothing may follow the last record, since the reader treats trailing bytes as damage.
        QVERIFY(in.atEnd());

        // Cleared first, so the entries compared below can only have come from the file.
        root()->setVaultEntries({});
        QCOMPARE(root()->readVaultFile(m_file, m_user), 0);
        const ZELFileSystemEntryList back = root()->vaultEntries();
        QCOMPARE(back.size(), list.size());
        for (int i = 0; i < list.size(); ++i)
        {
            QCOMPARE(back[i].id, list[i].id);
            QCOMPARE(back[i].location, list[i].location);
            QCOMPARE(back[i].name, list[i].name);
            QCOMPARE(back[i].path, list[i].path);
            QCOMPARE(back[i].kind, list[i].kind);
            QCOMPARE(back[i].cipher, list[i].cipher);
            QCOMPARE(back[i].key.toHex(), list[i].key.toHex());
        }

        // An empty registry is the count alone.
        root()->setVaultEntries({});
        QCOMPARE(root()->saveToFile(m_file, m_user), 0);
        // The registry is filled again before the empty list is read, which shows that reading
        // replaces the entries and does not add to them.
        root()->setVaultEntries(list);
        QCOMPARE(root()->readVaultFile(m_file, m_user), 0);
        QVERIFY(root()->vaultEntries().isEmpty());
    }

    // A temporary beside the list (a write a crash cut off, or a list a password change staged) is neither
    // read nor removed: its name does not prove that nothing needs it.
    void temporariesBesideTheListStay()
    {
        QCOMPARE(root()->saveToFile(m_file, m_user), 0);
        // Gives .brelwick-filesystem.dat.0123456789ab.tmp, a temporary that belongs to this very
        // list; the second path belongs to another file in the same folder.
        const QString leftover = QFileInfo(m_file).path() + QStringLiteral("/.brelwick-") +
                                 QFileInfo(m_file).fileName() + QStringLiteral(".0123456789ab.tmp");
        const QString other = QFileInfo(m_file).path() + QStringLiteral("/.brelwick-config.dat.0123456789ab.tmp");
        for (const QString &path : {leftover, other})
        {
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("cut");
        }
        // Both a failed and a successful read are tried, as either could be the moment at which a
        // cleanup removes the leftovers.
        QVERIFY(root()->readVaultFile(m_file, ZELKey(QStringLiteral("other password"))) != 0);
        QVERIFY(QFileInfo::exists(leftover));
        QCOMPARE(root()->readVaultFile(m_file, m_user), 0);
        QCOMPARE(readWholeFile(leftover), QByteArray("cut"));
        QVERIFY(QFileInfo::exists(other));
    }

    // Wrong password, damaged payload, too short to be a registry, and an interrupted write.
    void wrongPasswordIsToldApartFromDamage()
    {
        root()->setVaultEntries(everyKind());
        QCOMPARE(root()->saveToFile(m_file, m_user), 0);
        const QByteArray good = readWholeFile(m_file);
        const QStringList before = names(root()->vaultEntries());

        // 4 is the result for a wrong password, and the entries already in memory must survive it.
        QCOMPARE(root()->readVaultFile(m_file, ZELKey(QStringLiteral("other password"))), 4);
        QCOMPARE(names(root()->vaultEntries()), before);
        QCOMPARE(root()->appendFromFile(m_file, ZELKey(QStringLiteral("other password"))), 4);
        // A failed append may not leave some of the list's vaults behind as objects.
        QVERIFY(root()->children().isEmpty());
        // A wrong password does not stop the right one from saving later.
        QCOMPARE(root()->saveToFile(m_file, m_user), 0);

        // Truncated inside the records: the right key, but a damaged list.
        QFile f(m_file);
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        // The last record's key and cipher alone take at least 132 bytes, so with 40 bytes gone
        // the count still promises four records while the fourth is incomplete.
        f.write(good.left(good.size() - 40));
        f.close();
        const QByteArray damaged = readWholeFile(m_file);
        // With one entry in memory and four in the file, a partly read list would show up in the
        // names compared below.
        root()->setVaultEntries(everyKind().mid(0, 1));
        const int result = root()->readVaultFile(m_file, m_user);
        QCOMPARE(result, int(ZELFileSystem::VaultFileDamaged));
        QVERIFY(result != 4);
        QVERIFY(!ZELFileSystem::vaultFileErrorText(result).isEmpty());
        QCOMPARE(names(root()->vaultEntries()), QStringList{QStringLiteral("Stick")});
        // The damaged file is not overwritten by what could not be read.
        QCOMPARE(root()->saveToFile(m_file, m_user), 1);
        QCOMPARE(readWholeFile(m_file), damaged);

        // Trailing bytes after the records are damage too.
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(good + QByteArray(5, 'x'));
        f.close();
        QCOMPARE(root()->readVaultFile(m_file, m_user), int(ZELFileSystem::VaultFileDamaged));

        // Too short for its plain block.
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(good.left(6));
        f.close();
        const int shortResult = root()->readVaultFile(m_file, m_user);
        // The exact code is left open, but it must not be 4: the user would be asked for the
        // password again when the file is at fault.
        QVERIFY(shortResult != 0 && shortResult != 4);

        // A missing file is a read failure and no damage.
        QVERIFY(root()->readVaultFile(m_dir->path() + QStringLiteral("/none.dat"), m_user) != 0);

        // A write that fails before the replacement keeps the previous file.
        const QString other = m_dir->path() + QStringLiteral("/second.dat");
        // A new path is used because the damaged read above makes saves to m_file fail.
        root()->setVaultEntries(everyKind());
        QCOMPARE(root()->saveToFile(other, m_user), 0);
        const QByteArray kept = readWholeFile(other);
        // Returning true makes a step fail. Only the rename does, so the steps before it run and
        // the old file is still in place when the write breaks off.
        AtomicFile::setFailureInjector(
            [](AtomicFile::Step step, const QString &) { return step == AtomicFile::StepRename; });
        root()->setVaultEntries({});
        QCOMPARE(root()->saveToFile(other, m_user), 1);
        AtomicFile::setFailureInjector({});
        QCOMPARE(readWholeFile(other), kept);
        QCOMPARE(root()->readVaultFile(other, m_user), 0);
        // The registry held no entries when the save failed, so these four come from the kept
        // file.
        QCOMPARE(root()->vaultEntries().size(), 4);
    }

    // Starting from X, Y, Z, renaming X to W gives Y, Z, W. Renaming a name that is not there adds
    // nothing, and removing "y" leaves "Y" alone because case counts.
    void renameMovesToTheEndAndRemoveIsExact()
    {
        ZELFileSystemEntryList list;
        // The three entries share id, location and path, so only the name can tell them apart.
        for (const char *n : {"X", "Y", "Z"})
            list << entry("{51111111-2222-3333-4444-555555555555}", QString(), QString::fromLatin1(n),
                          QStringLiteral("/v"), ZELVaultNetwork, ZELCipherAES128);
        root()->setVaultEntries(list);
        root()->renameVaultItem(QStringLiteral("X"), QStringLiteral("W"));
        root()->renameVaultItem(QStringLiteral("none"), QStringLiteral("Q"));
        root()->removeVaultItem(QStringLiteral("y"));
        // Saved and read back to show that the new order is also the stored one.
        QCOMPARE(root()->saveToFile(m_file, m_user), 0);
        root()->setVaultEntries({});
        QCOMPARE(root()->readVaultFile(m_file, m_user), 0);
        QCOMPARE(names(root()->vaultEntries()), (QStringList{"Y", "Z", "W"}));
        root()->removeVaultItem(QStringLiteral("Z"));
        QCOMPARE(names(root()->vaultEntries()), (QStringList{"Y", "W"}));
    }

    // A flash-drive vault is stored by serial and relative path, found under a new mount point, and gets no
    // folder at all while its drive is away.
    // The lock forgets every key a vault object or entry holds, except a loaded vault's own; a later
    // login's read gives each vault the key of its entry (by id, or by name for an entry stored without
    // one), makes a vault for an entry without one, and names the vaults the list leaves out.
    void keysForgottenAtTheLockComeBackFromTheList()
    {
        // Default-constructed keys differ from each other, which the comparisons below depend on.
        const ZELKey keyA, keyB, keyOld, keyNew;
        ZELVault *a =
            root()->addVault(QStringLiteral("A"), m_dir->path() + QStringLiteral("/A"), ZELCipherAES128, keyA);
        ZELVault *b =
            root()->addVault(QStringLiteral("B"), m_dir->path() + QStringLiteral("/B"), ZELCipherAES128, keyB);
        // Old starts with a key that is noted nowhere, so finding keyOld in it later proves that
        // it came from the list.
        ZELVault *old =
            root()->addVault(QStringLiteral("Old"), m_dir->path() + QStringLiteral("/Old"), ZELCipherAES128, ZELKey());
        // Gone shares A's key but gets no record in the file. It must end up in the list of
        // unnamed vaults, without a key taken from A.
        ZELVault *gone =
            root()->addVault(QStringLiteral("Gone"), m_dir->path() + QStringLiteral("/Gone"), ZELCipherAES128, keyA);
        // Being loaded is what lets B keep its key through forgetKeys.
        b->setLoaded(true);
        ZELFileSystemEntryList list;
        for (ZELVault *vault : {a, b})
        {
            // addVaultItem appends, so the last entry is the one just made for this vault.
            root()->addVaultItem(vault);
            list << root()->vaultEntries().last();
        }
        // B's record now holds a key other than the one B is loaded with.
        list[1].key = ZELKey();
        // The null id leaves the name as the only way to match this record to the vault Old.
        ZELFileSystemEntry unnamedOld =
            entry("{00000000-0000-0000-0000-000000000000}", QString(), QStringLiteral("Old"),
                  m_dir->path() + QStringLiteral("/Old"), ZELVaultLocalDisk, ZELCipherAES128);
        unnamedOld.key = keyOld;
        // Neither this id nor this name belongs to an existing object, so a vault has to be made
        // for it.
        ZELFileSystemEntry fresh = entry("{51111111-2222-3333-4444-555555555555}", QString(), QStringLiteral("New"),
                                         m_dir->path() + QStringLiteral("/New"), ZELVaultLocalDisk, ZELCipherAES128);
        fresh.key = keyNew;
        list << unnamedOld << fresh;
        // Saves the list passed in, not the registry's own entries, which at this point are only
        // those of A and B.
        QCOMPARE(root()->saveToFile(m_file, list, m_user), 0);

        root()->forgetKeys();
        QVERIFY(a->vaultKey().toHex() != keyA.toHex());
        QVERIFY(gone->vaultKey().toHex() != keyA.toHex());
        QCOMPARE(b->vaultKey().toHex(), keyB.toHex());
        // B's entry loses its key too, although the loaded object keeps its own.
        for (const ZELFileSystemEntry &e : root()->vaultEntries())
            QVERIFY(e.key.toHex() != keyA.toHex() && e.key.toHex() != keyB.toHex());

        QList<ZELVault *> unnamed;
        // A wrong password must bring back no key; the second call with the same output list then
        // has to give exactly B and Gone.
        QCOMPARE(root()->rekeyFromFile(m_file, ZELKey(QStringLiteral("other password")), &unnamed), 4);
        QVERIFY(a->vaultKey().toHex() != keyA.toHex());
        QCOMPARE(root()->rekeyFromFile(m_file, m_user, &unnamed), 0);
        QCOMPARE(a->vaultKey().toHex(), keyA.toHex());
        QCOMPARE(b->vaultKey().toHex(), keyB.toHex());
        QCOMPARE(old->vaultKey().toHex(), keyOld.toHex());
        // B stayed loaded under its own key, which this list does not hold: it is not taken as opened.
        QCOMPARE(unnamed, QList<ZELVault *>({b, gone}));
        ZELVault *made = root()->getVaultByName(QStringLiteral("New"));
        QVERIFY(made);
        QCOMPARE(made->vaultKey().toHex(), keyNew.toHex());
        QCOMPARE(made->GetId(), fresh.id);
        // A, B, Old and Gone, plus the one made for New; the matched records must not have
        // produced second objects.
        QCOMPARE(root()->children().size(), 5);
        b->setLoaded(false);
    }

    // Stores a vault found on a drive, brings the drive back under another mount point, then takes
    // it away. The same saved list serves both appends, so only the drives differ between them.
    void flashDriveVaultFollowsItsDrive()
    {
        // The mount points end in a slash because the relative vault path is appended to them
        // directly.
        const QString mountA = m_dir->path() + QStringLiteral("/mntA/");
        const QString mountB = m_dir->path() + QStringLiteral("/mntB/");
        useDrives({USBStick(QStringLiteral("SER 42"), mountA, 0x5567, 0x0781)});
        const ZELKey vaultKey;
        makeVaultFolder(mountA + QStringLiteral("Brelwick/V"), QStringLiteral("V"), vaultKey);
        // This object stands outside the registry: addVaultItem records an entry for it and sets
        // its type, but the objects looked up by name later are made by appendFromFile.
        ZELVault vault(nullptr, QStringLiteral("V"), mountA + QStringLiteral("Brelwick/V"), ZELCipherAES128, vaultKey);
        QCOMPARE(root()->addVaultItem(&vault), 0);
        QCOMPARE(vault.vaultType(), ZELVaultFlashDrive);
        const ZELFileSystemEntry stored = root()->vaultEntries().value(0);
        QCOMPARE(stored.location, QStringLiteral("SER 42"));
        // The mount point is taken off the front, so <mntA>/Brelwick/V is stored as Brelwick/V and
        // stays valid wherever the drive is mounted.
        QCOMPARE(stored.path, QStringLiteral("Brelwick/V"));
        QCOMPARE(stored.kind, ZELVaultFlashDrive);

        // Local disk: host name and full path.
        const QString local = brelwick_test::testRoot() + QStringLiteral("/local/L");
        QVERIFY(QDir().mkpath(local));
        ZELVault localVault(nullptr, QStringLiteral("L"), local, ZELCipherAES128, ZELKey());
        root()->addVaultItem(&localVault);
        QCOMPARE(root()->vaultEntries().value(1).kind, ZELVaultLocalDisk);
        QCOMPARE(root()->vaultEntries().value(1).location, Utils::getHostName());
        QCOMPARE(root()->vaultEntries().value(1).path, local);
        // Removed again so that the saved list holds the flash drive's vault alone.
        root()->removeVaultItem(QStringLiteral("L"));
        QCOMPARE(root()->saveToFile(m_file, m_user), 0);

        // The drive comes back mounted elsewhere.
        QVERIFY(QDir().rename(mountA, mountB));
        useDrives({USBStick(QStringLiteral("SER 42"), mountB, 0x5567, 0x0781)});
        QCOMPARE(root()->appendFromFile(m_file, m_user), 0);
        auto *found = root()->getVaultByName(QStringLiteral("V"));
        QVERIFY(found);
        QCOMPARE(found->getFullPhysicalVaultPath(), mountB + QStringLiteral("Brelwick/V"));
        QVERIFY(found->isAvailable());
        // Loading works only if the entry carried the vault's key through the file as well as its
        // place.
        QCOMPARE(found->load(), 0);
        QCOMPARE(found->children().size(), 1);
        // The object with the mounted path has to go, or the lookup after the next append could
        // return it.
        root()->removeAll();

        // The drive is away: a vault object without a folder, never loaded or saved, nothing created in the
        // current folder.
        useDrives({});
        const QString cwd = QDir::currentPath();
        QVERIFY(QDir::setCurrent(m_dir->path()));
        // A decoy: the stored relative path now exists under the current folder. Code that used it
        // without a mount point would find a folder there and could load from it or write to it.
        QVERIFY(QDir().mkpath(m_dir->path() + QStringLiteral("/Brelwick/V")));
        QCOMPARE(root()->appendFromFile(m_file, m_user), 0);
        auto *absent = root()->getVaultByName(QStringLiteral("V"));
        QVERIFY(absent);
        QVERIFY(absent->getFullPhysicalVaultPath().isEmpty());
        QVERIFY(!absent->isAvailable());
        QVERIFY(absent->load() != 0);
        QVERIFY(!absent->isLoaded());
        QVERIFY(!QFileInfo::exists(m_dir->path() + QStringLiteral("/Brelwick/V/index.dat")));
        // Put back because the temporary folder is deleted when the next one is made.
        QDir::setCurrent(cwd);
    }

    // A vault on a network file system is registered as network whatever its mounted-from name; an entry
    // stored earlier keeps the kind it was stored with.
    void networkByFileSystemTypeAndStoredKindsStay()
    {
        const QString share = brelwick_test::testRoot() + QStringLiteral("/share");
        const QString folder = share + QStringLiteral("/V");
        makeVaultFolder(folder, QStringLiteral("V"), ZELKey());
        const QString table = m_dir->path() + QStringLiteral("/mountinfo");
        QFile f(table);
        QVERIFY(f.open(QIODevice::WriteOnly));
        // The table follows the Linux mountinfo layout, with the mount point before the dash and
        // the file system type after it. The vault's folder lies under both / and the share, so
        // the more specific mount has to decide: nfs4, not ext4.
        f.write("21 1 8:1 / / rw - ext4 /dev/sda1 rw\n");
        f.write("40 21 0:60 / " + QFile::encodeName(share) + " rw - nfs4 server:/export rw\n");
        f.close();
        MountTable::setPath(table);

        ZELVault vault(nullptr, QStringLiteral("V"), folder, ZELCipherAES128, ZELKey());
        root()->addVaultItem(&vault);
        QCOMPARE(root()->vaultEntries().value(0).kind, ZELVaultNetwork);
        QCOMPARE(vault.vaultType(), ZELVaultNetwork);

        // Recorded as a local disk although the folder lies on the nfs4 mount, so working out the
        // kind again would give a different answer.
        ZELFileSystemEntryList stored{entry("{71111111-2222-3333-4444-555555555555}", Utils::getHostName(),
                                            QStringLiteral("V"), folder, ZELVaultLocalDisk, ZELCipherAES128)};
        QCOMPARE(root()->saveToFile(m_file, stored, m_user), 0);
        root()->setVaultEntries({});
        // The append must run while the test's mount table is still set; after the reset below
        // nothing would suggest a network and the check would prove little.
        QCOMPARE(root()->appendFromFile(m_file, m_user), 0);
        MountTable::setPath(QString());
        QCOMPARE(root()->vaultEntries().value(0).kind, ZELVaultLocalDisk);
        ZELVault *found = root()->getVaultByName(QStringLiteral("V"));
        QVERIFY(found);
        QCOMPARE(found->vaultType(), ZELVaultLocalDisk);
    }

    // Two registered vaults with the same stored name keep distinct names, also after they load.
    void clashingNamesKeepTheirAliasAcrossLoad()
    {
        // Different folders but the same stored name, so the clash arises in the registry and not
        // on the disk.
        const QString a = m_dir->path() + QStringLiteral("/a/Vault");
        const QString b = m_dir->path() + QStringLiteral("/b/Vault");
        const ZELKey keyA, keyB;
        makeVaultFolder(a, QStringLiteral("Vault"), keyA);
        makeVaultFolder(b, QStringLiteral("Vault"), keyB);
        ZELFileSystemEntryList list{entry("{61111111-2222-3333-4444-555555555555}", QString(), QStringLiteral("Vault"),
                                          a, ZELVaultNetwork, ZELCipherAES128),
                                    entry("{71111111-2222-3333-4444-555555555555}", QString(), QStringLiteral("Vault"),
                                          b, ZELVaultNetwork, ZELCipherAES128)};
        // Each entry needs the key its folder was saved with, or the loads below would fail.
        list[0].key = keyA;
        list[1].key = keyB;
        root()->setVaultEntries(list);
        QCOMPARE(root()->saveToFile(m_file, m_user), 0);
        root()->setVaultEntries({});
        QCOMPARE(root()->appendFromFile(m_file, m_user), 0);
        // Objects are made in list order: the first keeps the name and the second gets the suffix.
        QCOMPARE(vaultNames(), (QStringList{"Vault", "Vault_1"}));
        // Both indexes hold the name "Vault". A load that simply took over the stored name would
        // bring the clash back.
        for (ZELItem *child : root()->children())
            QCOMPARE(static_cast<ZELVault *>(child)->load(), 0);
        QCOMPARE(vaultNames(), (QStringList{"Vault", "Vault_1"}));
        // The suffix belongs to the objects alone; the entries keep the stored name.
        QCOMPARE(names(root()->vaultEntries()), (QStringList{"Vault", "Vault"}));
        QCOMPARE(root()->getVaultByName(QStringLiteral("Vault_1"))->getFullPhysicalVaultPath(), b);
    }

    // getVaultInfo is given no key, so id, name and cipher must be readable before the vault is
    // unlocked. Only the version file exists here; the vault itself is never saved.
    void versionFileInfo()
    {
        const QString folder = m_dir->path() + QStringLiteral("/info");
        QVERIFY(QDir().mkpath(folder));
        ZELVault v(nullptr, QStringLiteral("Info"), folder, ZELCipherAES256, ZELKey());
        const QUuid id = QUuid::createUuid();
        v.SetId(id);
        QCOMPARE(v.saveVaultVersion(), 0);
        QUuid readId;
        QString name;
        ZELCipher cipher = ZELCipherNone;
        QCOMPARE(ZELFileSystem::getVaultInfo(folder + QStringLiteral("/version.dat"), readId, name, cipher), 0);
        QCOMPARE(readId, id);
        QCOMPARE(name, QStringLiteral("Info"));
        QCOMPARE(cipher, ZELCipherAES256);

        QFile f(folder + QStringLiteral("/version.dat"));
        const QByteArray whole = readWholeFile(f.fileName());
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        // Three bytes less are enough to make the file incomplete while its beginning is still
        // intact.
        f.write(whole.left(whole.size() - 3));
        f.close();
        QString kept = QStringLiteral("kept");
        QCOMPARE(ZELFileSystem::getVaultInfo(f.fileName(), readId, kept, cipher), 1);
        // On failure the caller's name stays as it was, even though the file could be read in
        // part.
        QCOMPARE(kept, QStringLiteral("kept"));
        QCOMPARE(ZELFileSystem::getVaultInfo(folder + QStringLiteral("/none"), readId, kept, cipher), 1);
    }

    // The registry list travels through the settings file as its own stored type.
    void entryListIsASettingsType()
    {
        const ZELFileSystemEntryList list = everyKind();
        ZELSettings out;
        out.setFileName(m_dir->path() + QStringLiteral("/config.dat"));
        out.setValue(QStringLiteral("Vaults"), QVariant::fromValue(list));
        QCOMPARE(out.write(), 0);
        // A second settings object, so the value has to come from the file and not from the first
        // one's memory.
        ZELSettings in;
        in.setFileName(out.fileName());
        QCOMPARE(in.read(), 0);
        const QVariant v = in.value(QStringLiteral("Vaults"));
        // The type name is checked before the value, because a list stored under another type
        // could not be taken out as entries.
        QCOMPARE(QString::fromLatin1(v.typeName()), QStringLiteral("ZELFileSystemEntryList"));
        const auto back = v.value<ZELFileSystemEntryList>();
        QCOMPARE(names(back), names(list));
        // Names alone would not reveal a lost key; one entry's key is compared to show that keys
        // are stored too.
        QCOMPARE(back.value(2).key.toHex(), list.value(2).key.toHex());
    }
};

BRELWICK_TEST_MAIN(TestVaultRegistry)
#include "tst_vaultregistry.moc"
