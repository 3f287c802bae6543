/*
 * Exercises Backup from end to end: copying a vault folder into a new backup, writing and reading
 * the "vaultinfo.dat" header, checking keys against it, rotating old backups and copying a backup
 * back. The usual path is that makeFile or makeVault builds a tree, folderToFolder copies it, and
 * fileTree or readWholeFile compares the result byte for byte. The long form of folderToFolder
 * takes a name, a size and two keys and writes the header; the two-argument form copies a backup
 * back without it. Apart from fullVolumeChild, which gets its paths from its parent process, each
 * test body works in its own QTemporaryDir. The random source in ZELRandom outlives a test, so a
 * test that replaces it has to put it back.
 */
#include "testmain.h"

#include "core/fileutils.h"
#include "core/zelcheckword.h"
#include "core/zelcipher.h"
#include "core/zelcrypto.h"
#include "core/zelkeychain.h"
#include "core/zelrandom.h"
#include "sync/backup.h"
#include "testfiles.h"
#include "vault/zelfile.h"
#include "vault/zelfolder.h"
#include "vault/zelvault.h"

#include <QDataStream>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QThread>
#include <QThreadPool>
#include <QtEndian>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using brelwick_test::fileTree;
using brelwick_test::makeFile;
using brelwick_test::readWholeFile;
using brelwick_test::setTimesAgo;

namespace
{
// The user key the window would hand the backup.
const ZELKey &userKey()
{
    static const ZELKey key(QStringLiteral("user password"));
    return key;
}

// A random source that reports failure and leaves the buffer alone. With it installed
// folderToFolder cannot make an IV and has to return NoRandomIV.
bool failingRandom(unsigned char *, int)
{
    return false;
}

// A real vault: a folder with a file, saved, version file and key chain.
void makeVault(const QString &folder, const ZELKey &vaultKey, const ZELKey &userKey, const QByteArray &content)
{
    // QVERIFY and QCOMPARE return only from the function they stand in. A failure here marks the
    // test as failed, but the calling test goes on with a half-built vault, so look at the first
    // failure reported.
    QVERIFY(QDir().mkpath(folder));
    ZELVault v(nullptr, QStringLiteral("Private"), folder, ZELCipherAES128, vaultKey);
    v.SetId(QUuid::createUuid());
    v.setVaultType(ZELVaultLocalDisk);
    v.setLoaded(true);
    ZELFolder *docs = v.addFolder(QStringLiteral("Docs"));
    // The plain file lies beside the vault folder, not in it, so a backup of the vault does not
    // meet it. Two vaults made under one parent write the same "plain.txt" in turn, which works
    // because the first has already been encrypted and saved by then.
    const QString src = QFileInfo(folder).absolutePath() + QStringLiteral("/plain.txt");
    makeFile(src, content);
    ZELFile *f = docs->addFile(src);
    f->encrypt(src);
    QCOMPARE(v.save(), 0);
    QCOMPARE(v.saveVaultVersion(), 0);
    // encrypt() changes the key it is called on, so a copy is wrapped for the key chain and the
    // caller's vault key stays usable as it is.
    ZELKey wrapped = vaultKey;
    wrapped.encrypt(userKey);
    QCOMPARE(ZELKeyChain(v.getKeyFileName()).setKey(QString(), wrapped), 0);
    v.unload();
}
} // namespace

class TestBackup : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls init() before each test function and each data row. A check that fails returns
    // at once, so a test could leave failingRandom installed; this reset keeps it from reaching
    // the next one.
    void init() { ZELRandom::setSource(nullptr); }

    // The copy filter, the header written first and never overwritten, and progress adding up.
    void backupHoldsExactlyTheFilteredTree()
    {
        QTemporaryDir dir;
        const QString src = dir.filePath(QStringLiteral("vault"));
        // 204,807 bytes: the odd 7 at the end means that a copy working in power-of-two chunks
        // also has to get a short last chunk right.
        const QByteArray big(200 * 1024 + 7, 'c');
        const QString hex = QStringLiteral("0123456789abcdef0123456789abcdef");
        makeFile(src + QStringLiteral("/index.dat"), "idx");
        makeFile(src + QStringLiteral("/keychain.dat"), "kc");
        makeFile(src + QStringLiteral("/version.dat"), "ver");
        makeFile(src + QStringLiteral("/synclist.dat"), "sl");
        makeFile(src + QLatin1Char('/') + hex + QStringLiteral(".sync"), "state");
        makeFile(src + QStringLiteral("/01/") + hex, big);
        makeFile(src + QStringLiteral("/idx/") + hex, "folder index");
        makeFile(src + QStringLiteral("/notes.txt"), "notes");
        makeFile(src + QStringLiteral("/DATA.DAT"), "upper");
        makeFile(src + QStringLiteral("/.DS_Store"), "finder");
        makeFile(src + QStringLiteral("/vaultinfo.dat"), "an old header");
        makeFile(src + QStringLiteral("/.brelwick-index.dat.0123456789ab.tmp"), "half a save");
        QVERIFY(QDir().mkpath(src + QStringLiteral("/.hidden")));
        makeFile(dir.filePath(QStringLiteral("outside/secret")), "outside");
        // Both links point at things that exist, and the first has a ".dat" name like the files
        // that are copied. Neither may turn up in the backup, as a link or as a copy of what it
        // leads to.
        QVERIFY(QFile::link(dir.filePath(QStringLiteral("outside/secret")), src + QStringLiteral("/linked.dat")));
        QVERIFY(QFile::link(dir.filePath(QStringLiteral("outside")), src + QStringLiteral("/linkeddir")));

        Backup backup;
        QSignalSpy spy(&backup, &Backup::progress);
        // Neither "backups" nor "{id}" exists yet, so the backup has to create the whole path. The
        // braces are a literal part of the folder name.
        const QString target = dir.filePath(QStringLiteral("backups/{id}/2026-01-01_10-00-00"));
        QCOMPARE(backup.folderToFolder(src, target, QStringLiteral("abc"), 42, ZELKey(), userKey()), 0);

        QMap<QString, QByteArray> got = fileTree(target);
        // The header is taken out of the map because its random IV makes its bytes unpredictable.
        // Its size still tells it from the 13 bytes of "an old header" in the source: 178 is the
        // length for the three-letter name "abc", as headerFields_data works out.
        QCOMPARE(got.take(QStringLiteral("vaultinfo.dat")).size(), 178);
        const QMap<QString, QByteArray> expected{
            {QStringLiteral("index.dat"), "idx"},       {QStringLiteral("keychain.dat"), "kc"},
            {QStringLiteral("version.dat"), "ver"},     {QStringLiteral("synclist.dat"), "sl"},
            {QStringLiteral("01/"), QByteArray()},      {QStringLiteral("01/") + hex, big},
            {QStringLiteral("idx/"), QByteArray()},     {QStringLiteral("idx/") + hex, "folder index"},
            {QStringLiteral(".hidden/"), QByteArray()},
        };
        QCOMPARE(got, expected);
        qint64 sum = 0;
        for (const QList<QVariant> &args : qAsConst(spy))
            sum += args.at(0).toLongLong();
        // Every file visited counts, hidden ones and followed links included.
        qint64 total = 0;
        // Without FollowSymlinks the iterator does not enter "linkeddir", but it does list
        // "linked.dat", and size() follows that link, so the 7 bytes of "outside" count. Files the
        // filter leaves out count too, so progress measures the source walked through, not the
        // bytes written.
        QDirIterator all(src, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
        while (all.hasNext())
        {
            all.next();
            total += all.fileInfo().size();
        }
        QCOMPARE(sum, total);
    }

    void headerFields_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("size");
        // The part before the name is fixed: 4 bytes of version, 4 of IV length, 16 of IV, 4 of
        // check word, then 4 of key length and 128 of key, 160 in all. The name adds a 4-byte
        // length and 2 bytes for each UTF-16 unit, and the vault size adds 8. "abc" gives 160 + 4
        // + 6 + 8 = 178, an empty name 172.
        QTest::newRow("abc") << QStringLiteral("abc") << 178;
        QTest::newRow("empty") << QString() << 172;
        QTest::newRow("non-latin") << QStringLiteral("Tresor \u00e4\u4e2d") << 172 + 2 * 9;
    }

    // "vaultinfo.dat" byte by byte: big-endian stream fields, a little-endian check word inside.
    void headerFields()
    {
        QFETCH(QString, name);
        QFETCH(int, size);
        QTemporaryDir dir;
        makeFile(dir.filePath(QStringLiteral("vault/index.dat")), "x");
        const ZELKey vaultKey;
        const QString target = dir.filePath(QStringLiteral("b"));
        // The vault size has eight different bytes, so a swapped byte order or a value cut to 32
        // bits shows when it is read back below.
        QCOMPARE(Backup().folderToFolder(dir.filePath(QStringLiteral("vault")), target, name, 0x0102030405060708ull,
                                         vaultKey, userKey()),
                 0);
        const QByteArray h = readWholeFile(target + QStringLiteral("/vaultinfo.dat"));
        QCOMPARE(h.size(), size);
        auto be32 = [&](int at) {
            return qFromBigEndian<quint32>(reinterpret_cast<const uchar *>(h.constData()) + at);
        };
        QCOMPARE(be32(0), 1u);
        QCOMPARE(be32(4), 16u);
        const QByteArray iv = h.mid(8, 16);
        // Only the first half of the IV is random; the second half has to be zero. The check on
        // the first half could fail by pure chance once in 2^64 runs.
        QCOMPARE(iv.mid(8), QByteArray(8, '\0'));
        QVERIFY(iv.left(8) != QByteArray(8, '\0'));
        // Check word: the stored quint32's bytes in little-endian order, decrypted, give the constant.
        unsigned char word[4];
        // be32 has turned the stream bytes A B C D into a number; storing it little-endian lays
        // them out as D C B A, which is the order they were encrypted in. decryptBlock works in
        // place, so the result is read from the same four bytes, again little-endian.
        qToLittleEndian<quint32>(be32(24), word);
        ZELCrypto::decryptBlock(word, 4, 0, reinterpret_cast<const uchar *>(iv.constData()), ZELCipherAES128, vaultKey);
        QCOMPARE(qFromLittleEndian<quint32>(word), ZELCheckWord);
        QCOMPARE(be32(28), 128u);
        ZELKey stored;
        {
            // The 132 bytes from offset 28 are the key's 4-byte length and its 128 bytes. The
            // stream version is set because the layout QDataStream uses for some types depends on
            // it.
            QDataStream in(h.mid(28, 132));
            in.setVersion(QDataStream::Qt_5_9);
            in >> stored;
        }
        // The stored key must differ from the vault key, or the header would give it away
        // unencrypted. Only after decrypting with the user key may the two match.
        QVERIFY(stored.toHex() != vaultKey.toHex());
        stored.decrypt(userKey());
        QCOMPARE(stored.toHex(), vaultKey.toHex());
        // QDataStream writes a null QString as the length 0xFFFFFFFF with no characters, and the
        // "empty" row passes QString(), which is null. Other names store their length in bytes:
        // "abc" gives 6.
        QCOMPARE(be32(160), name.isEmpty() ? 0xFFFFFFFFu : quint32(2 * name.size()));
        QDataStream in(h.mid(160));
        in.setVersion(QDataStream::Qt_5_9);
        QString readName;
        quint64 vaultSize = 0;
        in >> readName >> vaultSize;
        QCOMPARE(readName, name);
        QCOMPARE(vaultSize, 0x0102030405060708ull);
        // Nothing may follow the vault size; a field added to the header would fail here as well
        // as in the size check.
        QVERIFY(in.atEnd());
    }

    void checkKeyTable()
    {
        QTemporaryDir dir;
        makeFile(dir.filePath(QStringLiteral("vault/index.dat")), "x");
        const ZELKey vaultKey;
        const ZELKey userKeyThen = userKey();
        const QString b = dir.filePath(QStringLiteral("b"));
        QCOMPARE(Backup().folderToFolder(dir.filePath(QStringLiteral("vault")), b, QStringLiteral("V"), 1, vaultKey,
                                         userKey()),
                 0);

        struct Case
        {
            const char *what;
            ZELKey master, vault;
            int result;
            bool gotVaultKey;
        };
        // The table relies on a default-constructed ZELKey differing from one object to the next:
        // were this one equal to vaultKey, the row "neither" would find a match.
        const ZELKey other;
        const ZELKey laterUser(QStringLiteral("changed password"));
        // Either key is enough. The vault key itself still fits after the password has changed,
        // and the user key of the time unwraps the stored vault key even when the caller brings
        // another one. With neither, the result is 2.
        const QList<Case> cases{
            {"own vault key", userKeyThen, vaultKey, 0, true},
            {"own vault key after a password change", laterUser, vaultKey, 0, true},
            {"another vault key, same user key", userKeyThen, other, 0, true},
            {"neither", laterUser, other, 2, false},
        };
        for (const Case &c : cases)
        {
            // The result starts as a key that is not the vault key, so a checkKey that returned 0
            // without filling it in would be caught.
            ZELKey out = other;
            QVERIFY2(Backup::checkKey(b, c.master, c.vault, out) == c.result, c.what);
            QVERIFY2((out.toHex() == vaultKey.toHex()) == c.gotVaultKey, c.what);
        }
        ZELKey out = other;
        QCOMPARE(Backup::checkKey(b, userKeyThen, out), 0);
        QCOMPARE(out.toHex(), vaultKey.toHex());
        out = other;
        // With the user key alone there is no second way in, so a changed password gives 3 here,
        // and the caller's key has to stay as it was.
        QCOMPARE(Backup::checkKey(b, laterUser, out), 3);
        QCOMPARE(out.toHex(), other.toHex());
        QString name;
        // The name is read without a key, so a backup can be shown by its vault's name before it
        // is unlocked.
        QCOMPARE(Backup::getVaultNameFromFile(b, name), 0);
        QCOMPARE(name, QStringLiteral("V"));
    }

    void damagedHeaders_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("readResult");
        QTest::addColumn<int>("nameResult");
        QByteArray v2(4, '\0');
        v2[3] = 2;
        QByteArray v1(4, '\0');
        v1[3] = 1;
        QTest::newRow("version 2") << v2 << 2 << 2;
        QTest::newRow("cut after the version") << v1 << 4 << 3;
        QTest::newRow("empty") << QByteArray() << 2 << 2;
        // The bytes are a valid version, an IV length of 16 with its 16 bytes, a 4-byte check
        // word, and then a key length of 2,147,483,647 at the very end of the 32-byte file. The
        // reader has to reject this length and not try to read or reserve that much.
        QByteArray huge = v1 + QByteArray::fromHex("00000010") + QByteArray(16, 'i') + QByteArray(4, 'w') +
                          QByteArray::fromHex("7fffffff");
        QTest::newRow("key length far beyond the file") << huge << 3 << 3;
    }

    // A damaged header is a clear failure, never a crash or a key.
    void damagedHeaders()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(int, readResult);
        QFETCH(int, nameResult);
        QTemporaryDir dir;
        makeFile(dir.filePath(QStringLiteral("vaultinfo.dat")), bytes);
        QByteArray iv;
        unsigned int word = 0;
        QString name = QStringLiteral("unchanged");
        ZELKey key;
        // readHeader and getVaultNameFromFile have separate result codes, so the same damage can
        // give different numbers: a file cut after the version gives 4 from one and 3 from the
        // other. checkKey turns each of these damages into 1.
        QCOMPARE(readHeader(dir.path(), iv, word, name, key), readResult);
        QCOMPARE(Backup::getVaultNameFromFile(dir.path(), name), nameResult);
        QCOMPARE(name, QStringLiteral("unchanged"));
        ZELKey out;
        const QString before = out.toHex();
        QCOMPARE(Backup::checkKey(dir.path(), userKey(), ZELKey(), out), 1);
        QCOMPARE(Backup::checkKey(dir.path(), userKey(), out), 1);
        QCOMPARE(out.toHex(), before);
        QCOMPARE(readHeader(dir.filePath(QStringLiteral("missing")), iv, word, name, key), 1);
    }

    void rotation_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<QStringList>("left");
        // The lists hold one backup fewer than the count: with 5 the four newest stay, and with 1
        // or 0 none do. Keep this in mind when passing a retention count to removeBackup.
        QTest::newRow("keep 5") << 5
                                << QStringList{QStringLiteral("2026-01-04_10-00-00"),
                                               QStringLiteral("2026-01-05_10-00-00"),
                                               QStringLiteral("2026-01-06_10-00-00"),
                                               QStringLiteral("2026-01-07_10-00-00"), QStringLiteral("archive")};
        QTest::newRow("keep 1") << 1 << QStringList{QStringLiteral("archive")};
        QTest::newRow("keep 0") << 0 << QStringList{QStringLiteral("archive")};
    }

    // Newest first by the stamp in the name, whatever the folders' times; "archive" neither counts nor goes.
    void rotation()
    {
        QFETCH(int, count);
        QFETCH(QStringList, left);
        QTemporaryDir dir;
        for (int i = 1; i <= 7; ++i)
        {
            const QString b = dir.filePath(QStringLiteral("2026-01-0%1_10-00-00").arg(i));
            makeFile(b + QStringLiteral("/index.dat"), "x");
            makeFile(b + QStringLiteral("/vaultinfo.dat"), "header");
            // At first the times agree with the names: the backup of the 1st gets 420 and that of
            // the 7th gets 60. Setting the oldest to 0 afterwards breaks the agreement, so a
            // rotation that sorted by time would keep the wrong folder.
            setTimesAgo(b, (8 - i) * 60);
        }
        // The oldest was touched last.
        setTimesAgo(dir.filePath(QStringLiteral("2026-01-01_10-00-00")), 0);
        makeFile(dir.filePath(QStringLiteral("archive/index.dat")), "kept");
        setTimesAgo(dir.filePath(QStringLiteral("archive")), 99 * 3600);
        QCOMPARE(Backup::removeBackup(dir.path(), count), 0);
        // The global pool is drained before the folder is listed, so removal work still running
        // there cannot change the outcome.
        QThreadPool::globalInstance()->waitForDone();
        QStringList names = QDir(dir.path()).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
        names.sort();
        QCOMPARE(names, left);
    }

    // What a backup cut off left goes with the next backup only when its header was written with the vault's
    // key (or it is empty); a folder that merely carries such a name stays.
    void nextBackupRemovesOnlyProvenLeftovers()
    {
        QTemporaryDir dir;
        const ZELKey key;
        const QString vault = dir.filePath(QStringLiteral("vault"));
        makeVault(vault, key, userKey(), "content");
        const QString backups = dir.filePath(QStringLiteral("backups"));
        const QString earlier = backups + QStringLiteral("/2026-01-01_10-00-00");
        QCOMPARE(Backup().folderToFolder(vault, earlier, QStringLiteral("V"), 1, key, userKey()), 0);
        // Cut off while written, and while the retention removed it: both backups of this vault.
        QVERIFY(QDir().rename(earlier, backups + QStringLiteral("/.writing-2026-01-02_10-00-00")));
        QCOMPARE(Backup().folderToFolder(vault, earlier, QStringLiteral("V"), 1, key, userKey()), 0);
        QVERIFY(QDir().rename(earlier, backups + QStringLiteral("/.removing-2026-01-01_10-00-00")));
        QVERIFY(QDir().mkpath(backups + QStringLiteral("/.writing-empty")));
        makeFile(backups + QStringLiteral("/.writing-notes/notes.txt"), "a user's notes");
        const QString otherVault = dir.filePath(QStringLiteral("other"));
        makeVault(otherVault, ZELKey(), userKey(), "other");
        // This folder has a leftover's name and a valid header, and even the user key is the same.
        // Only the vault key tells it from this vault's own leftovers, so a check that accepted
        // the user key would delete another vault's backup.
        QCOMPARE(Backup().folderToFolder(otherVault, backups + QStringLiteral("/.removing-other"), QStringLiteral("O"),
                                         1, ZELKey(), userKey()),
                 0);

        QCOMPARE(Backup().folderToFolder(vault, backups + QStringLiteral("/2026-01-03_10-00-00"), QStringLiteral("V"),
                                         1, key, userKey()),
                 0);
        // QDir::Hidden is needed because the leftovers' names begin with a dot; without it they
        // would be missing from the list whether they had been removed or not.
        QStringList names = QDir(backups).entryList(QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot);
        names.sort();
        QCOMPARE(names, (QStringList{QStringLiteral(".removing-other"), QStringLiteral(".writing-notes"),
                                     QStringLiteral("2026-01-03_10-00-00")}));
        QCOMPARE(readWholeFile(backups + QStringLiteral("/.writing-notes/notes.txt")), QByteArray("a user's notes"));
    }

    void newBackupFolderNeverReusesOne()
    {
        QTemporaryDir dir;
        const QDateTime stamp(QDate(2026, 3, 4), QTime(5, 6, 7));
        const QString first = Backup::newBackupFolder(dir.path(), stamp);
        QCOMPARE(QFileInfo(first).fileName(), QStringLiteral("2026-03-04_05-06-07"));
        QVERIFY(QDir().mkpath(first));
        // Two backups within the same second get different folders: the name taken by the first
        // leads to the suffix "_2".
        QCOMPARE(QFileInfo(Backup::newBackupFolder(dir.path(), stamp)).fileName(),
                 QStringLiteral("2026-03-04_05-06-07_2"));
    }

    void refusedBackupsLeaveEverythingAsItWas_data()
    {
        QTest::addColumn<QString>("what");
        QTest::newRow("target exists") << QStringLiteral("exists");
        QTest::newRow("target is a link") << QStringLiteral("link");
        QTest::newRow("no random bytes for the IV") << QStringLiteral("norandom");
        QTest::newRow("source missing") << QStringLiteral("nosource");
    }

    void refusedBackupsLeaveEverythingAsItWas()
    {
        QFETCH(QString, what);
        QTemporaryDir dir;
        const QString src = dir.filePath(QStringLiteral("vault"));
        makeFile(src + QStringLiteral("/index.dat"), "new index");
        const QString target = dir.filePath(QStringLiteral("backups/2026-01-01_10-00-00"));
        const ZELKey key;
        int expected = Backup::TargetExists;
        if (what == QLatin1String("exists"))
            makeFile(target + QStringLiteral("/index.dat"), "earlier backup");
        else if (what == QLatin1String("link"))
        {
            QVERIFY(QDir().mkpath(dir.filePath(QStringLiteral("elsewhere"))));
            QVERIFY(QDir().mkpath(dir.filePath(QStringLiteral("backups"))));
            QVERIFY(QFile::link(dir.filePath(QStringLiteral("elsewhere")), target));
        }
        else if (what == QLatin1String("norandom"))
        {
            ZELRandom::setSource(failingRandom);
            expected = Backup::NoRandomIV;
        }
        else
        {
            QVERIFY(QDir(src).removeRecursively());
            expected = Backup::SourceMissing;
        }
        // The snapshot is taken once the case is set up and covers the whole temporary folder, so
        // a stray parent folder, a half-written target or something written through the link would
        // show as a difference.
        const QMap<QString, QByteArray> before = fileTree(dir.path());
        const int result = Backup().folderToFolder(src, target, QStringLiteral("V"), 1, key, userKey());
        // The source is put back before the checks, since a failing QCOMPARE would return and skip
        // it.
        ZELRandom::setSource(nullptr);
        QCOMPARE(result, expected);
        QCOMPARE(fileTree(dir.path()), before);
    }

    // A real vault backed up and copied back opens with its key and holds its file.
    void backupOfARealVaultCopiesBack()
    {
        QTemporaryDir dir;
        const ZELKey vaultKey;
        const QString src = dir.filePath(QStringLiteral("vault"));
        makeVault(src, vaultKey, userKey(), "the content");
        makeFile(src + QStringLiteral("/0123456789abcdef0123456789abcdef.sync"), "state");
        const QString b = dir.filePath(QStringLiteral("backups/x"));
        QCOMPARE(Backup().folderToFolder(src, b, QStringLiteral("Private"), 1, vaultKey, userKey()), 0);
        const QString back = dir.filePath(QStringLiteral("restored"));
        QCOMPARE(Backup().folderToFolder(b, back), 0);
        QVERIFY(!QFileInfo::exists(back + QStringLiteral("/vaultinfo.dat")));
        QVERIFY(!QFileInfo::exists(back + QStringLiteral("/0123456789abcdef0123456789abcdef.sync")));

        // The copy is opened with the vault key itself, so this shows that the index, version file
        // and content came back whole; the key chain is not tested by it.
        ZELVault v(nullptr, QStringLiteral("Private"), back, ZELCipherAES128, vaultKey);
        QCOMPARE(v.readVaultVersion(), 0);
        QCOMPARE(v.load(), 0);
        ZELItem *item = v.findItem(QStringLiteral("/Docs/plain.txt"));
        ZELFile *file = item_cast<ZELFile *>(item);
        QVERIFY(file);
        const QString out = dir.filePath(QStringLiteral("out.txt"));
        file->decrypt(out);
        QCOMPARE(readWholeFile(out), QByteArray("the content"));
    }

    // Links in a backup lead nowhere: nothing outside the target is written, no link is made.
    void linksInABackupAreNotFollowed()
    {
        QTemporaryDir dir;
        const QString b = dir.filePath(QStringLiteral("backup"));
        makeFile(b + QStringLiteral("/index.dat"), "idx");
        makeFile(dir.filePath(QStringLiteral("outside/victim")), "victim");
        QVERIFY(QFile::link(dir.filePath(QStringLiteral("outside")), b + QStringLiteral("/01")));
        QVERIFY(QFile::link(dir.filePath(QStringLiteral("outside/victim")), b + QStringLiteral("/keychain.dat")));
        const QString target = dir.filePath(QStringLiteral("target"));
        // A link planted in the target must not be written through either.
        makeFile(dir.filePath(QStringLiteral("outside2/planted")), "planted");
        QVERIFY(QDir().mkpath(target));
        // "index.dat" is also a regular file in the backup, so the copy really has a reason to
        // write at the place where this link stands.
        QVERIFY(QFile::link(dir.filePath(QStringLiteral("outside2/planted")), target + QStringLiteral("/index.dat")));
        const QMap<QString, QByteArray> outside = fileTree(dir.filePath(QStringLiteral("outside")));
        QCOMPARE(Backup().folderToFolder(b, target), Backup::CopyFailed);
        QCOMPARE(fileTree(dir.filePath(QStringLiteral("outside"))), outside);
        QCOMPARE(readWholeFile(dir.filePath(QStringLiteral("outside2/planted"))), QByteArray("planted"));
        // exists() follows links, and "outside" and its "victim" are still there, so a link made
        // in the target would count as existing, just as a copied file would.
        QVERIFY(!QFileInfo::exists(target + QStringLiteral("/01")));
        QVERIFY(!QFileInfo(target + QStringLiteral("/keychain.dat")).exists());
    }

    // A tree copied on several threads: every file arrives byte for byte, progress comes on the caller's thread
    // and adds up, and one file that cannot be written fails the copy without keeping the others out.
    void largeTreeArrivesWholeFromSeveralThreads()
    {
        QTemporaryDir dir;
        const QString b = dir.filePath(QStringLiteral("backup"));
        const QString target = dir.filePath(QStringLiteral("target"));
        // This is the file with f = 3 and i = 41: folder "03", then "03" and "041" as its name. It
        // must be one the loops really make, or nothing would fail.
        const QString blocked = QStringLiteral("03/03041");
        QMap<QString, QByteArray> expected;
        qint64 total = 0;
        for (int f = 0; f < 5; ++f)
        {
            const QString folder = QStringLiteral("%1").arg(f, 2, 10, QLatin1Char('0'));
            expected.insert(folder + QLatin1Char('/'), QByteArray());
            for (int i = 0; i < 70; ++i)
            {
                const QString name =
                    folder + QLatin1Char('/') + folder + QStringLiteral("%1").arg(i, 3, 10, QLatin1Char('0'));
                // Sizes from a few bytes to several chunks of the copy.
                const QByteArray bytes = QByteArray::number(f * 1000 + i).repeated(i * i * 17 + 1);
                makeFile(b + QLatin1Char('/') + name, bytes);
                if (name != blocked)
                {
                    expected.insert(name, bytes);
                    // The blocked file's bytes are left out of the total: a file that could not be
                    // written must not count as progress.
                    total += bytes.size();
                }
            }
        }
        // A folder stands where one file goes.
        QVERIFY(QDir().mkpath(target + QLatin1Char('/') + blocked));
        expected.insert(blocked + QLatin1Char('/'), QByteArray());

        Backup backup;
        QThread *const caller = QThread::currentThread();
        qint64 sum = 0;
        bool elsewhere = false;
        // A connection to a lambda without a context object calls it on the thread that emits the
        // signal. That is what lets the check see a signal sent from a worker; with a context
        // object Qt could queue the call to the caller's thread and hide it.
        connect(&backup, &Backup::progress, [&](qint64 bytes) {
            elsewhere = elsewhere || QThread::currentThread() != caller;
            sum += bytes;
        });
        QCOMPARE(backup.folderToFolder(b, target), int(Backup::CopyFailed));
        QCOMPARE(backup.copyFailures(), 1);
        QCOMPARE(fileTree(target), expected);
        QVERIFY(!elsewhere);
        QCOMPARE(sum, total);
    }

    // Names that are not UTF-8 (made on another system) are copied by their bytes, never left out unseen.
    void namesThatAreNotUtf8AreCopied()
    {
        QTemporaryDir dir;
        const QByteArray from = QFile::encodeName(dir.filePath(QStringLiteral("backup")));
        const QByteArray to = QFile::encodeName(dir.filePath(QStringLiteral("target")));
        QVERIFY(QDir().mkpath(QFile::decodeName(from + "/01")));
        // The bytes e9 and ff are not valid UTF-8 where they stand. One name lies in a subfolder
        // and one at the top, so both places are covered. Plain open() is used because a QString
        // may not carry such bytes through unchanged.
        const QList<QByteArray> names{QByteArray("01/caf\xe9"), QByteArray("index\xff.dat")};
        for (const QByteArray &name : names)
        {
            const int fd = ::open((from + '/' + name).constData(), O_WRONLY | O_CREAT | O_EXCL, 0600);
            QVERIFY(fd >= 0);
            // Each file holds its own name as content, so the loop below shows that the right
            // bytes arrived under the right name.
            QCOMPARE(::write(fd, name.constData(), size_t(name.size())), ssize_t(name.size()));
            QCOMPARE(::close(fd), 0);
        }
        QCOMPARE(Backup().folderToFolder(QFile::decodeName(from), QFile::decodeName(to)), 0);
        for (const QByteArray &name : names)
        {
            const int fd = ::open((to + '/' + name).constData(), O_RDONLY);
            QVERIFY2(fd >= 0, name.toHex().constData());
            char bytes[64] = {};
            const ssize_t n = ::read(fd, bytes, sizeof bytes);
            ::close(fd);
            // If read() fails, n is -1, and QByteArray then takes the length up to the first zero
            // byte. The buffer is zeroed, so the result is empty and the comparison fails as it
            // should.
            QCOMPARE(QByteArray(bytes, int(n)), name);
        }
    }

    // Runs in a child on a small tmpfs: the volume fills up during the copy.
    void fullVolumeChild()
    {
        // As a private slot this also runs in an ordinary pass through the tests. The variable is
        // set only for the child process, and without it the test skips itself.
        const QString volume = qEnvironmentVariable("BRELWICK_SMALL_VOLUME");
        if (volume.isEmpty())
            QSKIP("only run by fullVolumeFailsAndRemovesTheNewBackup");
        const QString src = qEnvironmentVariable("BRELWICK_BACKUP_SOURCE");
        const QString older = volume + QStringLiteral("/{id}/2026-01-01_10-00-00");
        QCOMPARE(
            Backup().folderToFolder(src + QStringLiteral("-small"), older, QStringLiteral("V"), 1, ZELKey(), userKey()),
            0);
        // The first, small backup is already there, so the comparison at the end shows two things:
        // the failed backup leaves nothing of its own behind, and it does not make room by
        // removing an older one.
        const QMap<QString, QByteArray> before = fileTree(volume);
        const QString fresh = volume + QStringLiteral("/{id}/2026-01-02_10-00-00");
        QCOMPARE(Backup().folderToFolder(src, fresh, QStringLiteral("V"), 1, ZELKey(), userKey()),
                 int(Backup::CopyFailed));
        QVERIFY(!QFileInfo::exists(fresh));
        QCOMPARE(fileTree(volume), before);
    }

    void fullVolumeFailsAndRemovesTheNewBackup()
    {
        if (::geteuid() != 0)
            QSKIP("mounting needs root");
        QTemporaryDir dir;
        const QString volume = dir.filePath(QStringLiteral("small"));
        QVERIFY(QDir().mkdir(volume));
        const QString src = dir.filePath(QStringLiteral("vault"));
        // Six files of 100 KiB make 600 KiB, which has to stay more than the volume can hold,
        // while the 1000 bytes of the "-small" source have to fit. Change these sizes and the
        // volume's size together.
        for (int i = 0; i < 6; ++i)
            makeFile(src + QStringLiteral("/0%1/0%1aa").arg(i), QByteArray(100 * 1024, char('a' + i)));
        makeFile(src + QStringLiteral("-small/index.dat"), QByteArray(1000, 'i'));
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("BRELWICK_SMALL_VOLUME"), volume);
        env.insert(QStringLiteral("BRELWICK_BACKUP_SOURCE"), src);
        const brelwick_test::SmallVolumeRun run =
            brelwick_test::runOnSmallVolume(volume, 256, QStringLiteral("fullVolumeChild"), env);
        if (!run.skipped.isEmpty())
            QSKIP(qPrintable(run.skipped));
        QVERIFY2(run.finished && run.exitCode == 0, run.output.constData());
        // The exit code is not enough: a child that skipped its test also ends with 0. Only the
        // PASS line proves that the checks ran.
        QVERIFY2(run.output.contains("PASS   : TestBackup::fullVolumeChild()"), run.output.constData());
    }
};

BRELWICK_TEST_MAIN(TestBackup)
#include "tst_backup.moc"
