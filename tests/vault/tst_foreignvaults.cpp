#include "testfiles.h"
#include "testmain.h"

#include "core/zelkey.h"
#include "vault/zelfile.h"
#include "vault/zelfolder.h"
#include "vault/zelvault.h"
#include "vault/zelvaultopener.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QMap>
#include <QTemporaryDir>

#include <memory>

// Vaults written by another writer of the format (tests/data/foreign-vaults, formats 1 to 3, ciphers 1 to 4,
// all holding the tree of MANIFEST.tsv). A fault that this program's writer and reader share cannot show in
// a round trip of the program with itself; here every name, size, byte and time must be what the other
// writer stored, after an open, an extraction, an upgrade and a change of this program's own.

namespace
{
const char kPassword[] = "Fixture#2026";

struct Expected
{
    bool folder = false;
    qint64 size = 0;
    QByteArray sha256; // hex
    qint64 modified = 0;
};

// Vault path ("/a/b") -> what the manifest says of it; every folder on the way is listed too.
using Tree = QMap<QString, Expected>;

Tree manifest()
{
    Tree tree;
    QFile file(QStringLiteral(BRELWICK_FOREIGN_VAULTS "/MANIFEST.tsv"));
    if (!file.open(QIODevice::ReadOnly))
        return tree;
    file.readLine(); // header
    while (!file.atEnd())
    {
        const QStringList cells = QString::fromUtf8(file.readLine()).trimmed().split(QLatin1Char('\t'));
        if (cells.size() != 5)
            continue;
        Expected e;
        e.folder = cells[0] == QLatin1String("folder");
        if (!e.folder)
        {
            e.size = cells[2].toLongLong();
            e.sha256 = cells[3].toLatin1();
            e.modified = QDateTime::fromString(cells[4], Qt::ISODate).toSecsSinceEpoch();
        }
        tree.insert(cells[1], e);
        // The folders on the way to it.
        QString parent = cells[1].section(QLatin1Char('/'), 0, -2);
        while (!parent.isEmpty() && !tree.contains(parent))
        {
            Expected f;
            f.folder = true;
            tree.insert(parent, f);
            parent = parent.section(QLatin1Char('/'), 0, -2);
        }
    }
    return tree;
}

QByteArray sha256Of(const QString &path)
{
    QFile file(path);
    QCryptographicHash hash(QCryptographicHash::Sha256);
    if (!file.open(QIODevice::ReadOnly) || !hash.addData(&file))
        return QByteArray("unreadable");
    return hash.result().toHex();
}

// Every item below `container` by vault path, loading folders as it goes.
void collect(ZELItemContainer *container, const QString &path, QMap<QString, ZELItem *> *out)
{
    container->ensureLoaded();
    for (ZELItem *child : container->children())
    {
        const QString childPath = path + QLatin1Char('/') + child->GetName();
        out->insert(childPath, child);
        if (auto *folder = item_cast<ZELFolder *>(child))
            collect(folder, childPath, out);
    }
}
// Each file's dates as their stored bytes (or, for a date not kept in its stored form, as its text), by path.
QMap<QString, QByteArray> fileDates(ZELVault *vault)
{
    QMap<QString, ZELItem *> items;
    collect(vault, QString(), &items);
    QMap<QString, QByteArray> out;
    for (auto it = items.cbegin(); it != items.cend(); ++it)
    {
        if (!item_cast<ZELFile *>(it.value()))
            continue;
        QByteArray both;
        for (const ZELItemTime &time : {it.value()->createdTime(), it.value()->modifiedTime()})
        {
            char stored[ZELItemTime::StoredFormMax];
            const int length = time.storedForm(stored);
            both +=
                length ? QByteArray(stored, length).toHex() : time.toDateTime().toString(Qt::ISODateWithMs).toUtf8();
            both += ' ';
        }
        out.insert(it.key(), both);
    }
    return out;
}
} // namespace

class TestForeignVaults : public QObject
{
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> m_dir;

    std::unique_ptr<ZELVault> open(const QString &folder)
    {
        // As the vault list makes the object before the key is known: placeholder key, no cipher.
        auto vault = std::make_unique<ZELVault>(nullptr, QStringLiteral("Fixture"), folder, ZELCipherNone, ZELKey());
        const ZELVaultOpenResult result = ZELVaultOpener::open(vault.get(), ZELKey(QString::fromLatin1(kPassword)));
        if (result != ZELVaultOpenResult::Opened)
        {
            qWarning() << "open of" << folder << "gave" << ZELVaultOpener::name(result);
            return nullptr;
        }
        return vault;
    }

    // The vault holds exactly `expected`: the same names, kinds, sizes and times, and each file extracts to
    // the manifest's bytes carrying its time.
    void verify(ZELVault *vault, const Tree &expected, const QString &label)
    {
        QMap<QString, ZELItem *> items;
        collect(vault, QString(), &items);
        QCOMPARE(items.keys(), expected.keys());
        const QString out = m_dir->path() + QStringLiteral("/extracted-") + label;
        QVERIFY(QDir().mkpath(out));
        int n = 0;
        for (auto it = expected.cbegin(); it != expected.cend(); ++it)
        {
            ZELItem *item = items.value(it.key());
            const Expected &e = it.value();
            if (e.folder)
            {
                QVERIFY2(item_cast<ZELFolder *>(item), qPrintable(it.key()));
                continue;
            }
            auto *file = item_cast<ZELFile *>(item);
            QVERIFY2(file, qPrintable(it.key()));
            QCOMPARE(qint64(file->GetOriginalSize()), e.size);
            QCOMPARE(file->GetModifiedDate().toSecsSinceEpoch(), e.modified);
            const QString target = out + QStringLiteral("/%1.bin").arg(n++);
            file->decrypt(target);
            QCOMPARE(QFileInfo(target).size(), e.size);
            QCOMPARE(sha256Of(target), e.sha256);
            QCOMPARE(brelwick_test::modifiedSeconds(target), e.modified);
        }
    }

private slots:
    void init() { m_dir = std::make_unique<QTemporaryDir>(); }

    void readsUpgradesAndChangesAnotherWritersVault_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<uint>("format");
        QTest::addColumn<int>("cipher");
        for (const char *name : {"v-format1-cipher1", "v-format2-cipher1", "v-format3-cipher1", "v-format3-cipher2",
                                 "v-format3-cipher3", "v-format3-cipher4"})
        {
            const QString n = QString::fromLatin1(name);
            QTest::newRow(name) << n << n.section(QLatin1Char('-'), 1, 1).mid(6).toUInt()
                                << n.section(QLatin1Char('-'), 2, 2).mid(6).toInt();
        }
    }
    void readsUpgradesAndChangesAnotherWritersVault()
    {
        QFETCH(QString, name);
        QFETCH(uint, format);
        QFETCH(int, cipher);
        Tree expected = manifest();
        QVERIFY(expected.size() > 10);
        const QString folder = m_dir->path() + QLatin1Char('/') + name;
        QVERIFY(brelwick_test::copyTree(QStringLiteral(BRELWICK_FOREIGN_VAULTS "/") + name, folder));

        auto vault = open(folder);
        QVERIFY(vault);
        QCOMPARE(vault->formatVersion(), format);
        QCOMPARE(int(vault->cipher()), cipher);
        verify(vault.get(), expected, QStringLiteral("opened"));
        if (QTest::currentTestFailed())
            return;
        // The other writer's dates are written back as they were read, through an upgrade and a save of their folders.
        QMap<QString, QByteArray> dates = fileDates(vault.get());
        QVERIFY(dates.size() > 5);

        if (format < 3)
        {
            QCOMPARE(vault->Upgrade(), 0);
            QCOMPARE(vault->formatVersion(), 3u);
            vault = open(folder);
            QVERIFY(vault);
            QCOMPARE(vault->formatVersion(), 3u);
            verify(vault.get(), expected, QStringLiteral("upgraded"));
            if (QTest::currentTestFailed())
                return;
        }

        // A change of this program's own: a file added into a folder of the other writer's, one renamed, one
        // deleted; then the vault opens once more with exactly that.
        const QByteArray added("written by this program\n");
        const QString plain = m_dir->path() + QStringLiteral("/neu.txt");
        brelwick_test::makeFile(plain, added);
        brelwick_test::setTimesTo(plain, 1700000000);
        auto *docs = item_cast<ZELFolder *>(vault->getItem(QStringLiteral("Dokumente")));
        QVERIFY(docs);
        docs->ensureLoaded();
        ZELFile *file = docs->addFile(plain);
        QVERIFY(file);
        file->encrypt(plain);
        vault->renameItem(QStringLiteral("readme.txt"), QStringLiteral("liesmich.txt"));
        auto *photos = item_cast<ZELFolder *>(vault->getItem(QString::fromUtf8("写真")));
        QVERIFY(photos);
        photos->ensureLoaded();
        auto *photo = item_cast<ZELFile *>(photos->getItem(QString::fromUtf8("東京タワー.jpg")));
        QVERIFY(photo);
        const QString photoContent = photo->getFullPhysicalFileName();
        QVERIFY(QFile::exists(photoContent));
        QVERIFY(photos->deleteItem(QString::fromUtf8("東京タワー.jpg")));
        QCOMPARE(vault->save(), 0);
        QVERIFY(!QFile::exists(photoContent));

        expected.insert(QStringLiteral("/liesmich.txt"), expected.take(QStringLiteral("/readme.txt")));
        expected.remove(QString::fromUtf8("/写真/東京タワー.jpg"));
        Expected e;
        e.size = added.size();
        e.sha256 = QCryptographicHash::hash(added, QCryptographicHash::Sha256).toHex();
        e.modified = 1700000000;
        expected.insert(QStringLiteral("/Dokumente/neu.txt"), e);

        vault.reset();
        vault = open(folder);
        QVERIFY(vault);
        verify(vault.get(), expected, QStringLiteral("changed"));
        dates.remove(QStringLiteral("/readme.txt"));
        dates.remove(QString::fromUtf8("/写真/東京タワー.jpg"));
        QMap<QString, QByteArray> after = fileDates(vault.get());
        after.remove(QStringLiteral("/liesmich.txt"));
        after.remove(QStringLiteral("/Dokumente/neu.txt"));
        QCOMPARE(after, dates);
    }

    // The other writer's vaults refuse a wrong password and open with no other password.
    void wrongPasswordIsRefused()
    {
        const QString folder = m_dir->path() + QStringLiteral("/v");
        QVERIFY(brelwick_test::copyTree(QStringLiteral(BRELWICK_FOREIGN_VAULTS "/v-format3-cipher2"), folder));
        ZELVault vault(nullptr, QStringLiteral("Fixture"), folder, ZELCipherNone, ZELKey());
        QCOMPARE(ZELVaultOpener::open(&vault, ZELKey(QStringLiteral("Fixture#2025"))),
                 ZELVaultOpenResult::WrongPassword);
        QVERIFY(!vault.isLoaded());
    }
};

BRELWICK_TEST_MAIN(TestForeignVaults)
#include "tst_foreignvaults.moc"
