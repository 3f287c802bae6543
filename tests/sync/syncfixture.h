/*
 * Fills both sides of a sync from one notation: a description is split by parse, then written as a
 * real file below the disk folder or passed through a scratch file into the vault. The listings
 * turn each side back into sorted lines of one form, without times, so they can be compared
 * directly. Both constructors go through setUp. A failed check returns only from the helper it
 * stands in, so the caller goes on.
 */
#pragma once

// A vault and a disk folder for sync tests: trees described by short texts, listings to compare.

#include "testfiles.h"

#include "platform/utils.h"
#include "sync/zelsync.h"
#include "vault/zelfile.h"
#include "vault/zelfolder.h"
#include "vault/zelitemtrylocker.h"
#include "vault/zelvault.h"

#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace sync_test
{
// Times in the trees are seconds after this moment.
inline QDateTime baseTime()
{
    return QDateTime(QDate(2020, 1, 1), QTime(0, 0), Qt::UTC);
}

inline void setTime(const QString &path, int seconds)
{
    // ReadWrite keeps the content, which WriteOnly would truncate; setFileTime needs the file
    // open.
    QFile f(path);
    QVERIFY(f.open(QIODevice::ReadWrite));
    QVERIFY(f.setFileTime(baseTime().addSecs(seconds), QFileDevice::FileModificationTime));
}

class SyncFixture
{
public:
    SyncFixture() { setUp(m_dir.path(), ZELKey(), false); }
    // A vault that outlives this process: under root, with a key made from a fixed password; `reopen` opens
    // the one an earlier process left there.
    SyncFixture(const QString &root, bool reopen) { setUp(root, ZELKey(QStringLiteral("sync fixture")), reopen); }

    QString disk() const { return m_disk; }
    QString root() const { return m_root; }
    ZELKey key() const { return m_key; }

    // Returns the state file path of the peer just added, taken as the last entry of the list read
    // back, or an empty string when adding fails.
    QString addPeer(const QString &vaultFolder = QStringLiteral("/"))
    {
        if (ZELSync::addSyncPeer(vault.get(), Utils::getHostName(), m_disk, vaultFolder) != 0)
            return QString();
        QList<ZELSyncEntry> list;
        ZELSync::readSyncList(&list, vault.get());
        return list.isEmpty() ? QString() : ZELSync::syncStateFilePath(vault.get(), list.last().id);
    }

    // "path=content@seconds" a file, "path/" a folder.
    void diskItem(const QString &description)
    {
        QString path, content;
        int seconds = 0;
        if (parse(description, path, content, seconds))
        {
            const QString full = m_disk + QLatin1Char('/') + path;
            brelwick_test::makeFile(full, content.toUtf8());
            // Set after the write, since writing the content moves the modification time to now.
            setTime(full, seconds);
        }
        else
            QDir().mkpath(m_disk + QLatin1Char('/') + path);
    }

    void vaultItem(const QString &description)
    {
        QString path, content;
        int seconds = 0;
        const bool isFile = parse(description, path, content, seconds);
        // For "a/b/f.txt=hi@5" the name f.txt is taken off and the containers a and b remain; for
        // "a/b/" both parts are containers.
        QStringList parts = path.split(QLatin1Char('/'), Qt::SkipEmptyParts);
        const QString name = isFile ? parts.takeLast() : QString();
        ZELItemContainer *container = vault.get();
        for (const QString &part : qAsConst(parts))
        {
            ZELItem *found = container->getItem(part);
            container = found ? item_cast<ZELItemContainer *>(found) : container->addFolder(part);
            QVERIFY(container);
        }
        if (!isFile)
            return;
        // The vault takes content from a disk file, so the text goes through a scratch file
        // carrying the item's name and time.
        const QString plain = m_dir.path() + QStringLiteral("/plain/") + name;
        brelwick_test::makeFile(plain, content.toUtf8());
        setTime(plain, seconds);
        // A repeated name encrypts the new content into the existing file instead of adding a
        // second item.
        auto *existing = item_cast<ZELFile *>(container->getItem(name));
        if (existing)
            existing->encrypt(plain);
        else
            container->addFile(plain)->encrypt(plain);
        QFile::remove(plain);
    }

    // Every item below the disk folder: "path/" or "path=content", sorted.
    QStringList diskListing() const
    {
        QStringList out;
        // Without Hidden, dot files would be absent from the listing; links to folders are not
        // descended into.
        QDirIterator it(m_disk, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                        QDirIterator::Subdirectories);
        while (it.hasNext())
        {
            const QString path = it.next();
            const QString rel = QDir(m_disk).relativeFilePath(path);
            out.append(it.fileInfo().isDir()
                           ? rel + QLatin1Char('/')
                           : rel + QLatin1Char('=') + QString::fromUtf8(brelwick_test::readWholeFile(path)));
        }
        out.sort();
        return out;
    }

    QStringList vaultListing()
    {
        QStringList out;
        listInto(vault.get(), QString(), out);
        out.sort();
        return out;
    }

    // Saves, drops and reloads the vault, so its folders are unloaded again.
    void reload()
    {
        // A failed save returns here, before unload drops the vault's state in memory.
        QCOMPARE(vault->save(), 0);
        vault->unload();
        QCOMPARE(vault->load(), 0);
    }

    std::unique_ptr<ZELVault> vault;

private:
    void setUp(const QString &root, const ZELKey &key, bool reopen)
    {
        QVERIFY(m_dir.isValid());
        m_root = root;
        m_key = key;
        m_vaultFolder = m_root + QStringLiteral("/vault");
        m_disk = m_root + QStringLiteral("/disk");
        QDir().mkpath(m_vaultFolder);
        QDir().mkpath(m_disk);
        QDir().mkpath(m_dir.path() + QStringLiteral("/plain"));
        vault = std::make_unique<ZELVault>(nullptr, QStringLiteral("V"), m_vaultFolder, ZELCipherAES128, m_key);
        vault->setVaultType(ZELVaultLocalDisk);
        if (!reopen)
        {
            // A new vault has nothing stored to load, so it gets its id here and is marked loaded
            // by hand.
            vault->SetId(QUuid::createUuid());
            vault->setLoaded(true);
            return;
        }
        QCOMPARE(vault->readVaultVersion(), 0);
        QCOMPARE(vault->load(), 0);
    }

    static bool parse(const QString &description, QString &path, QString &content, int &seconds)
    {
        if (description.endsWith(QLatin1Char('/')))
        {
            path = description.chopped(1);
            return false;
        }
        // The first = and the last @ are the separators, so content may hold both signs but a path
        // no =: "a/b.txt=x=y@5" gives a/b.txt, x=y and 5.
        const int eq = description.indexOf(QLatin1Char('='));
        const int at = description.lastIndexOf(QLatin1Char('@'));
        path = description.left(eq);
        content = description.mid(eq + 1, at - eq - 1);
        seconds = description.mid(at + 1).toInt();
        return true;
    }

    // Adds a folder's line and then goes into it, the prefix growing by one name and a slash per
    // level. Each container is loaded before its children are read, since reload() leaves folders
    // unloaded.
    void listInto(ZELItemContainer *container, const QString &prefix, QStringList &out)
    {
        container->ensureLoaded();
        for (ZELItem *child : container->children())
        {
            const QString path = prefix + child->GetName();
            if (auto *file = item_cast<ZELFile *>(child))
            {
                // One scratch path serves each file in turn. Removing it afterwards keeps a
                // decrypt that writes nothing from showing the previous file's content; it reads
                // as missing instead.
                const QString target = m_dir.path() + QStringLiteral("/plain/out");
                file->decrypt(target);
                out.append(path + QLatin1Char('=') + QString::fromUtf8(brelwick_test::readWholeFile(target)));
                QFile::remove(target);
            }
            else if (auto *folder = item_cast<ZELItemContainer *>(child))
            {
                out.append(path + QLatin1Char('/'));
                listInto(folder, path + QLatin1Char('/'), out);
            }
        }
    }

    QTemporaryDir m_dir;
    QString m_root;
    QString m_vaultFolder;
    QString m_disk;
    ZELKey m_key;
};
} // namespace sync_test
