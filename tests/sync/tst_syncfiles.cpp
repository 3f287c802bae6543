/*
 * Checks the files that sync keeps, the list of peers and one state per peer, and then the scans
 * that compare a disk folder with a vault. The file tests write a list or a state, read it back,
 * and damage the bytes or make a write fail to see that the old contents are neither lost nor half
 * taken over. The scan tests build trees on the sides of a SyncFixture and compare keys and folder
 * hashes. A disk listing has to be given to ZELVaultWalk::indexDisk before the vault is walked
 * against it. Hooks, failure injectors and the TZ variable hold for the whole process, so a test
 * that sets one puts it back itself.
 */
#include "testmain.h"

#include "syncfixture.h"

#include "core/atomicfile.h"
#include "core/zelcryptofile.h"
#include "sync/zelsyncwalk.h"

#include <QThreadPool>

#include <sys/stat.h>
#include <time.h>

using namespace sync_test;

namespace
{
// Each call draws a new random id, so two peers with the same host and folders are still different
// entries, and a comparison after a round trip also proves that the ids were kept.
ZELSyncEntry peer(const QString &host, const QString &disk, const QString &vault)
{
    ZELSyncEntry e;
    e.id = QUuid::createUuid();
    e.hostName = host;
    e.diskFolder = disk;
    e.vaultFolder = vault;
    return e;
}

// Lays each entry out as four strings in list order, so that one QCOMPARE covers them all and can
// point at the first difference. QString's == takes a null and an empty string for equal; the
// "<null>" mark makes a host name that changed from one to the other show up.
QStringList texts(const QList<ZELSyncEntry> &list)
{
    QStringList out;
    for (const ZELSyncEntry &e : list)
        out << e.id.toString() << (e.hostName.isNull() ? QStringLiteral("<null>") : e.hostName) << e.diskFolder
            << e.vaultFolder;
    return out;
}

// Sorting makes the result independent of the order in which the table gives its keys. Expected
// lists are written in the same plain character order, where capitals come before small letters.
QStringList sortedKeys(const ZELFolderEntryTable &table)
{
    QStringList keys = table.keys();
    keys.sort();
    return keys;
}

// Only entries that are still in the side are visited: a key that was removed does not appear
// here, although its place may still exist.
QStringList sortedKeys(const ZELSyncSide &side)
{
    QStringList keys;
    side.forEach([&keys](const ZELSyncSide::Entry &entry) { keys << entry.key; });
    keys.sort();
    return keys;
}
} // namespace

class TestSyncFiles : public QObject
{
    Q_OBJECT

private slots:
    void peerListRoundTrip_data()
    {
        QTest::addColumn<QList<ZELSyncEntry>>("peers");
        QTest::newRow("none") << QList<ZELSyncEntry>();
        QTest::newRow("one") << QList<ZELSyncEntry>{peer("host", "/home/u/Docs", "/")};
        QTest::newRow("three, null and unicode strings") << QList<ZELSyncEntry>{
            peer(QString(), QString(), "/"), peer("h", "/home/ü/ä b", "/Sub"), peer("h", "", "/x")};
    }
    void peerListRoundTrip()
    {
        QFETCH(QList<ZELSyncEntry>, peers);
        SyncFixture f;
        QVERIFY(!ZELSync::writeSyncList(peers, f.vault.get()));
        // The list starts with an entry that is in no file, so a read that appended instead of
        // replacing would fail, most plainly in the row "none", where the result has to be empty.
        QList<ZELSyncEntry> read{peer("stale", "", "")};
        QVERIFY(!ZELSync::readSyncList(&read, f.vault.get()));
        QCOMPARE(texts(read), texts(peers));
        // first() must not be called on an empty list, hence the condition.
        if (!peers.isEmpty())
            QVERIFY(read.first().hostName.isNull() == peers.first().hostName.isNull());
    }

    void stateRoundTrip_data()
    {
        QTest::addColumn<QStringList>("keys");
        QTest::newRow("empty") << QStringList();
        QTest::newRow("folders and files") << QStringList{"Photos", "Photos/a.jpg", "Ünï cödé/b c.txt"};
        // Larger than one piece of the write: records cross the pieces' borders.
        QStringList many;
        // A late key has 53 characters, so its record takes 4 + 106 + 4 = 114 bytes, and all 20000
        // come to about 2.2 million bytes.
        for (int i = 0; i < 20000; ++i)
            many << QStringLiteral("Folder %1/a file with a longer name, number %2.txt").arg(i % 97).arg(i);
        QTest::newRow("many records") << many;
    }
    void stateRoundTrip()
    {
        QFETCH(QStringList, keys);
        SyncFixture f;
        QHash<QString, int> table;
        // The keys of a row are all different, so the table has one entry for each. The values
        // differ as well, so one that slipped to a neighbouring key would be noticed.
        for (int i = 0; i < keys.size(); ++i)
            table.insert(keys.at(i), i * 1000);
        const QString path = f.root() + QStringLiteral("/vault/") + UuidToSyncFileName(QUuid::createUuid());
        QCOMPARE(ZELSync::writeSyncDBList(path, f.vault.get(), table), 0);
        // As with the peer list, the table is not empty at first: the read has to clear it, or the
        // comparison with the written table fails.
        QHash<QString, int> read{{QStringLiteral("stale"), 1}};
        QCOMPARE(ZELSync::readSyncDBList(path, f.vault.get(), read), 0);
        QCOMPARE(read, table);
    }

    // A state written entry by entry holds the data stream's form of them, in their order (a null key as the
    // stream writes it, characters beyond the first plane in their two units); one given fewer or more entries
    // than it announced keeps the previous file.
    void stateWriterWritesTheStreamForm()
    {
        SyncFixture f;
        const QString path = f.root() + QStringLiteral("/vault/w.sync");
        // These keys are the corner cases of the string form: one that starts with the character
        // U+0000, one null, one empty, and one with U+1F600, which UTF-16 holds as a surrogate
        // pair. The values include -1 and one with the top bit set, so the sign has to survive.
        const QList<QPair<QString, int>> entries{{QString(QChar(0)) + QStringLiteral("mark"), 0},
                                                 {QString(), 7},
                                                 {QStringLiteral(""), -1},
                                                 {QStringLiteral("Ünï/\U0001F600 b.txt"), int(0xF0000001u)}};
        ZELSyncStateWriter writer(path, f.vault.get());
        // The number of entries stands at the head of the stream, so it has to be announced before
        // the first entry is added.
        QCOMPARE(writer.begin(quint32(entries.size())), 0);
        for (const auto &entry : entries)
            writer.add(entry.first, entry.second);
        QCOMPARE(writer.commit(), 0);

        QByteArray expected;
        {
            QDataStream out(&expected, QIODevice::WriteOnly);
            // A fixed stream version keeps the expected bytes the same whichever Qt the test is
            // built with.
            out.setVersion(QDataStream::Qt_5_9);
            out << quint32(entries.size());
            // QDataStream writes a string as its length in bytes and then its UTF-16 units, high
            // byte first: "a" with the value 1 becomes 00 00 00 02, 00 61, 00 00 00 01. A null
            // string has the length FF FF FF FF and an empty one 0, which keeps the two apart in
            // the file.
            for (const auto &entry : entries)
                out << entry.first << qint32(entry.second);
        }
        ZELCryptoFile file(path);
        ZELCipher cipher = f.vault->cipher();
        unsigned int value = 0;
        // Opened with the vault's own cipher and key, so that the plain bytes can be compared in
        // their order; a read into a table would hide both the order and the difference between
        // the null and the empty key.
        QCOMPARE(int(file.open(QIODevice::ReadOnly, &cipher, f.vault->vaultKey(), &value)), int(ZELCryptoFile::Opened));
        QCOMPARE(file.readAll(), expected);
        file.close();
        QHash<QString, int> read;
        QCOMPARE(ZELSync::readSyncDBList(path, f.vault.get(), read), 0);
        QCOMPARE(read.size(), entries.size() - 1); // the null and the empty key are one key
        // As a signed 32-bit number 0xF0000001 is -268435455. The same cast on both sides checks
        // that all 32 bits came back.
        QCOMPARE(read.value(QStringLiteral("Ünï/\U0001F600 b.txt")), int(0xF0000001u));

        const QByteArray before = brelwick_test::readWholeFile(path);
        // Two entries are announced and one is given, then three, so too few and too many are both
        // covered. Each commit has to report a failure, and the file written above has to stay as
        // it was, byte for byte.
        for (int given : {1, 3})
        {
            ZELSyncStateWriter wrong(path, f.vault.get());
            QCOMPARE(wrong.begin(2), 0);
            for (int i = 0; i < given; ++i)
                wrong.add(QStringLiteral("k%1").arg(i), i);
            QVERIFY(wrong.commit() != 0);
        }
        QCOMPARE(brelwick_test::readWholeFile(path), before);
    }

    // As a table filled in the file's order: a key given twice keeps its last value, the null key is the empty one.
    void stateTableKeysAsATable()
    {
        // Built by hand, because a hash table could not produce a stream that names the same key
        // twice.
        QByteArray bytes;
        {
            QDataStream out(&bytes, QIODevice::WriteOnly);
            out.setVersion(QDataStream::Qt_5_9);
            // The five records make 4 + 10 + 14 + 10 + 8 + 8 = 54 bytes: the count, then for each
            // key a length, two bytes a character and a value. "a" ends with 3, "b/c" keeps 2, and
            // the null and the empty key share one entry, in which 5 replaces 4.
            out << quint32(5) << QStringLiteral("a") << qint32(1) << QStringLiteral("b/c") << qint32(2)
                << QStringLiteral("a") << qint32(3) << QString() << qint32(4) << QStringLiteral("") << qint32(5);
        }
        ZELSyncState state;
        qint64 used = 0;
        QVERIFY(state.read(bytes, &used));
        QCOMPARE(used, qint64(bytes.size()));
        QCOMPARE(state.size(), 3);
        QCOMPARE(*state.find(QStringLiteral("a")), 3);
        QCOMPARE(*state.find(QString()), 5);
        // Keys are matched whole and with their case: neither "A" nor "b", the folder part of
        // "b/c", may be found.
        QVERIFY(!state.find(QStringLiteral("A")));
        QVERIFY(!state.find(QStringLiteral("b")));
        QVERIFY(state.remove(QStringLiteral("b/c")));
        QVERIFY(!state.remove(QStringLiteral("b/c")));
        QVERIFY(!state.contains(QStringLiteral("b/c")));
        QCOMPARE(state.size(), 2);
        QStringList keys;
        // Collects what is left after the removal. The order of the visit is not checked, so the
        // texts are sorted first; the empty key shows as "=5".
        state.forEach([&keys](QStringView key, int value) { keys << QStringLiteral("%1=%2").arg(key).arg(value); });
        keys.sort();
        QCOMPARE(keys, (QStringList{"=5", "a=3"}));

        // A key of an odd length, or one past the end: nothing is kept.
        QByteArray odd = bytes;
        // Bytes 0 to 3 hold the count and bytes 4 to 7 the length of the first key, high byte
        // first, so index 7 is its lowest byte. Changing it from 2 to 3 makes the key end in the
        // middle of a UTF-16 unit.
        odd[4 + 3] = 3;
        QVERIFY(!state.read(odd));
        QVERIFY(state.isEmpty() && !state.find(QStringLiteral("a")));
        // With one byte less, only the last value is incomplete. The four records before it could
        // be read, yet the state has to come out empty and not with a part of the entries.
        QVERIFY(!state.read(bytes.left(bytes.size() - 1)));
        QVERIFY(state.isEmpty());
    }

    void stateFileNameIsTheBareId()
    {
        // The name is the 32 hex digits in small letters without braces and hyphens, even though
        // the id is given here in capitals. A different form would make the state files that exist
        // beside a vault impossible to find again.
        const QUuid id(QStringLiteral("{00112233-4455-6677-8899-AABBCCDDEEFF}"));
        QCOMPARE(UuidToSyncFileName(id), QStringLiteral("00112233445566778899aabbccddeeff.sync"));
    }

    // Under another key, cut short or in neither form: a failed read with nothing in it, never an empty
    // list or state that a later write would put back.
    void unreadableFilesAreFailures()
    {
        SyncFixture f;
        SyncFixture other;
        const QString list = f.vault->getVaultSyncFileName();
        QVERIFY(!ZELSync::writeSyncList({peer("h", "/a", "/"), peer("h", "/b", "/")}, f.vault.get()));
        QHash<QString, int> table{{QStringLiteral("a"), 0}, {QStringLiteral("b"), 0}};
        const QString state = f.root() + QStringLiteral("/vault/x.sync");
        QCOMPARE(ZELSync::writeSyncDBList(state, f.vault.get(), table), 0);

        // Read with the other vault's key.
        QFile::copy(list, other.vault->getVaultSyncFileName());
        QList<ZELSyncEntry> peers;
        QVERIFY(ZELSync::readSyncList(&peers, other.vault.get()));
        QVERIFY(peers.isEmpty());
        QHash<QString, int> read;
        // Unlike a file that does not exist, which reads as an empty state with 0, this has to be
        // an error: a run that took it for empty would forget which files had been in sync.
        QCOMPARE(ZELSync::readSyncDBList(state, other.vault.get(), read), 4);
        QVERIFY(read.isEmpty());

        // Cut short: refused, and an add leaves the file alone.
        QByteArray bytes = brelwick_test::readWholeFile(list);
        bytes.chop(10);
        QVERIFY(brelwick_test::writeWholeFile(list, bytes));
        QVERIFY(ZELSync::readSyncList(&peers, f.vault.get()));
        // Adding and removing both read the list first and give 1 when that fails, before anything
        // is written. Otherwise adding "/c" would replace a list of two peers with a list of one.
        QCOMPARE(ZELSync::addSyncPeer(f.vault.get(), QStringLiteral("h"), QStringLiteral("/c"), QStringLiteral("/")),
                 1);
        QCOMPARE(ZELSync::delSyncPeer(f.vault.get(), QStringLiteral("h"), QStringLiteral("/a"), QStringLiteral("/")),
                 1);
        QCOMPARE(brelwick_test::readWholeFile(list), bytes);

        bytes = brelwick_test::readWholeFile(state);
        bytes.chop(3);
        QVERIFY(brelwick_test::writeWholeFile(state, bytes));
        QVERIFY(ZELSync::readSyncDBList(state, f.vault.get(), read) != 0);
        QVERIFY(read.isEmpty());

        // This text neither decrypts with the vault's key nor makes sense as the older plain
        // stream, so both ways of reading have to give up.
        QVERIFY(brelwick_test::writeWholeFile(state, "neither form, just some bytes"));
        QVERIFY(ZELSync::readSyncDBList(state, f.vault.get(), read) != 0);
        QVERIFY(read.isEmpty());
    }

    void failedWritesKeepTheOldFiles()
    {
        SyncFixture f;
        ZELVault *v = f.vault.get();
        QCOMPARE(ZELSync::addSyncPeer(v, QStringLiteral("h"), QStringLiteral("/a"), QStringLiteral("/")), 0);
        const QString state = f.root() + QStringLiteral("/vault/s.sync");
        QCOMPARE(ZELSync::writeSyncDBList(state, v, {{QStringLiteral("a"), 0}}), 0);
        const QByteArray list = brelwick_test::readWholeFile(v->getVaultSyncFileName());
        const QByteArray table = brelwick_test::readWholeFile(state);
        // From here on an atomic write fails at its sync step, which comes before the new file
        // could take the place of the old one. The empty function set further down takes the
        // injector away again.
        Cindral::AtomicFile::setFailureInjector(
            [](Cindral::AtomicFile::Step step, const QString &) { return step == Cindral::AtomicFile::StepSync; });
        // Here 3 says that the new list could not be written, as against 1 for a list that cannot
        // be read and 2 for a peer that is there already or cannot be found.
        QCOMPARE(ZELSync::addSyncPeer(v, QStringLiteral("h"), QStringLiteral("/b"), QStringLiteral("/")), 3);
        QCOMPARE(ZELSync::delSyncPeer(v, QStringLiteral("h"), QStringLiteral("/a"), QStringLiteral("/")), 3);
        QVERIFY(ZELSync::writeSyncDBList(state, v, {{QStringLiteral("b"), 0}}) != 0);
        Cindral::AtomicFile::setFailureInjector({});
        QCOMPARE(brelwick_test::readWholeFile(v->getVaultSyncFileName()), list);
        QCOMPARE(brelwick_test::readWholeFile(state), table);
    }

    // The bytes have the same stream form as in stateWriterWritesTheStreamForm, but without
    // encryption; readSyncDBList has to recognise them and read them as they are.
    void oldPlainStateFileIsRead()
    {
        SyncFixture f;
        QByteArray bytes;
        QDataStream out(&bytes, QIODevice::WriteOnly);
        out.setVersion(QDataStream::Qt_5_9);
        out << quint32(2) << QStringLiteral("Photos") << qint32(0) << QStringLiteral("Photos/a.jpg") << qint32(0);
        const QString state = f.root() + QStringLiteral("/vault/old.sync");
        QVERIFY(brelwick_test::writeWholeFile(state, bytes));
        QHash<QString, int> read;
        QCOMPARE(ZELSync::readSyncDBList(state, f.vault.get(), read), 0);
        QCOMPARE(read, (QHash<QString, int>{{QStringLiteral("Photos"), 0}, {QStringLiteral("Photos/a.jpg"), 0}}));
        // A state file that does not exist is no error, as it is the normal case before the first
        // run of a peer. The table still holds the two entries read above, so this also shows that
        // it gets cleared.
        QCOMPARE(ZELSync::readSyncDBList(state + QStringLiteral(".missing"), f.vault.get(), read), 0);
        QVERIFY(read.isEmpty());
    }

    void addAndRemovePeers()
    {
        SyncFixture f;
        ZELVault *v = f.vault.get();
        const QString h = QStringLiteral("h");
        QCOMPARE(ZELSync::addSyncPeer(v, h, QStringLiteral("/d/Docs"), QStringLiteral("/")), 0);
        // The same host, disk folder and vault folder a second time gives 2 and adds nothing. The
        // next call differs only in the case of "docs" and makes a peer of its own, because disk
        // paths are compared exactly.
        QCOMPARE(ZELSync::addSyncPeer(v, h, QStringLiteral("/d/Docs"), QStringLiteral("/")), 2);
        QCOMPARE(ZELSync::addSyncPeer(v, h, QStringLiteral("/d/docs"), QStringLiteral("/")), 0);
        QList<ZELSyncEntry> peers;
        QVERIFY(!ZELSync::readSyncList(&peers, v));
        QCOMPARE(peers.size(), 2);
        // The state file's name comes from the peer's id, so the two peers have separate ones. The
        // list keeps the order of adding: index 0 is "/d/Docs", index 1 is "/d/docs".
        const QString first = ZELSync::syncStateFilePath(v, peers.at(0).id);
        const QString second = ZELSync::syncStateFilePath(v, peers.at(1).id);
        brelwick_test::makeFile(first, "1");
        brelwick_test::makeFile(second, "2");

        const QByteArray before = brelwick_test::readWholeFile(v->getVaultSyncFileName());
        // A peer that is not in the list gives 2, and the list file keeps its bytes.
        QCOMPARE(ZELSync::delSyncPeer(v, h, QStringLiteral("/elsewhere"), QStringLiteral("/")), 2);
        QCOMPARE(brelwick_test::readWholeFile(v->getVaultSyncFileName()), before);

        QCOMPARE(ZELSync::delSyncPeer(v, h, QStringLiteral("/d/Docs"), QStringLiteral("/")), 0);
        // The state file may be deleted by a task on the global thread pool; without this wait the
        // next check could look before the task has run.
        QThreadPool::globalInstance()->waitForDone();
        QVERIFY(!QFileInfo::exists(first));
        QVERIFY(QFileInfo::exists(second));
        QVERIFY(!ZELSync::readSyncList(&peers, v));
        QCOMPARE(peers.size(), 1);
        QCOMPARE(peers.at(0).diskFolder, QStringLiteral("/d/docs"));
    }

    // ---- scans ----

    void missingAndEmptyFolders()
    {
        SyncFixture f;
        ZELSync sync;
        ZELFolderEntryTable table;
        // The scan returns true for a failure. A folder that does not exist is one, while an empty
        // folder succeeds with an empty table; a run that mixed them up would take a lost folder
        // for one whose files were all deleted.
        QVERIFY(sync.getDiskFolderInfoH(f.root() + QStringLiteral("/nothing"), table));
        QVERIFY(!sync.getDiskFolderInfoH(f.disk(), table));
        QVERIFY(table.isEmpty());
    }

    // The strongest check of the shared formula: the same file, scanned and encrypted, hashes alike.
    void diskHashEqualsVaultHash()
    {
        SyncFixture f;
        // Items are written as path=content@seconds, the seconds counted from baseTime(); a path
        // that ends in a slash is an empty folder. The name has a letter outside ASCII and
        // capitals, so the folding of names is part of what both sides must do alike.
        f.diskItem(QStringLiteral("Docs/Ünï.TXT=some content@1234"));
        f.diskItem(QStringLiteral("Docs/Empty/"));
        f.vaultItem(QStringLiteral("Docs/Ünï.TXT=some content@1234"));
        f.vaultItem(QStringLiteral("Docs/Empty/"));
        ZELSync sync;
        ZELFolderEntryTable table;
        QVERIFY(!sync.getDiskFolderInfoH(f.disk(), table));
        auto *docs = item_cast<ZELItemContainer *>(f.vault->getItem(QStringLiteral("Docs")));
        QVERIFY(docs);
        // The table holds the hash as a signed int and the item as an unsigned number; the cast
        // compares the same 32 bits. The checks go from a file to an empty folder and then to the
        // folder over both, so a failure shows at which level the two formulas part.
        QCOMPARE(quint32(table.value(QStringLiteral("Docs/Ünï.TXT")).hash),
                 docs->getItem(QStringLiteral("Ünï.TXT"))->GetHash());
        QCOMPARE(quint32(table.value(QStringLiteral("Docs/Empty")).hash),
                 docs->getItem(QStringLiteral("Empty"))->GetHash());
        QCOMPARE(quint32(table.value(QStringLiteral("Docs")).hash), docs->GetHash());

        // A case-only rename keeps the hashes; a one-millisecond touch changes them.
        QVERIFY(QFile::rename(f.disk() + QStringLiteral("/Docs/Ünï.TXT"), f.disk() + QStringLiteral("/Docs/ünï.txt")));
        ZELFolderEntryTable renamed;
        sync.getDiskFolderInfoH(f.disk(), renamed);
        QCOMPARE(renamed.value(QStringLiteral("Docs")).hash, table.value(QStringLiteral("Docs")).hash);
        QFile touched(f.disk() + QStringLiteral("/Docs/ünï.txt"));
        QVERIFY(touched.open(QIODevice::ReadWrite));
        // The file was made at baseTime() plus 1234 seconds, so this moves it by exactly one
        // millisecond. The folder's hash has to change with it.
        QVERIFY(touched.setFileTime(baseTime().addSecs(1234).addMSecs(1), QFileDevice::FileModificationTime));
        touched.close();
        ZELFolderEntryTable later;
        sync.getDiskFolderInfoH(f.disk(), later);
        QVERIFY(later.value(QStringLiteral("Docs")).hash != table.value(QStringLiteral("Docs")).hash);
    }

    void specialEntries()
    {
        SyncFixture f;
        f.diskItem(QStringLiteral("F/a.txt=A@10"));
        f.diskItem(QStringLiteral("H/a.txt=A@10"));
        ZELSync sync;
        ZELFolderEntryTable plain;
        // Scanned before the hidden entries, the pipe and the links are added: the second scan has
        // to give these same hashes for F and H.
        sync.getDiskFolderInfoH(f.disk(), plain);

        const QString d = f.disk();
        f.diskItem(QStringLiteral("H/.hidden=H@10"));
        f.diskItem(QStringLiteral("H/.cache/x=X@10"));
        // The pipe is neither a record in the table nor a folder that could not be listed nor a
        // link, so it may appear in none of the three lists compared below.
        QCOMPARE(::mkfifo(QFile::encodeName(d + QStringLiteral("/F/pipe")).constData(), 0600), 0);
        QVERIFY(QFile::link(d + QStringLiteral("/nowhere"), d + QStringLiteral("/F/broken")));
        f.diskItem(QStringLiteral("T/t.txt=T@10"));
        // One link points nowhere, this one to a sibling folder and the next to the folder it lies
        // in. If they were followed, the last would lead the scan in a circle, and this one would
        // bring t.txt in a second time.
        QVERIFY(QFile::link(d + QStringLiteral("/T"), d + QStringLiteral("/F/toT")));
        QVERIFY(QFile::link(d + QStringLiteral("/F"), d + QStringLiteral("/F/loop")));

        ZELFolderEntryTable table;
        QStringList unknown;
        QStringList links;
        QVERIFY(!sync.getDiskFolderInfoH(d, table, &unknown, nullptr, &links));
        QCOMPARE(sortedKeys(table), (QStringList{"F", "F/a.txt", "H", "H/a.txt", "T", "T/t.txt"}));
        QCOMPARE(unknown, QStringList());
        // Links, wherever they point, are named and never followed.
        links.sort();
        QCOMPARE(links, (QStringList{"F/broken", "F/loop", "F/toT"}));
        // Hidden entries and links leave no trace in their folder's hash.
        QCOMPARE(table.value(QStringLiteral("H")).hash, plain.value(QStringLiteral("H")).hash);
        QCOMPARE(table.value(QStringLiteral("F")).hash, plain.value(QStringLiteral("F")).hash);
    }

    void unlistableFolderIsRecordedAlone()
    {
        SyncFixture f;
        f.diskItem(QStringLiteral("Top/Locked/x.txt=X@10"));
        f.diskItem(QStringLiteral("Top/y.txt=Y@10"));
        const QString locked = f.disk() + QStringLiteral("/Top/Locked");
        // The hook makes the listing of this one folder fail for every user; taking its
        // permissions away would not stop a test that runs as root.
        ZELSync::setListingFailureHook([locked](const QString &path) { return path == locked; });
        ZELSync sync;
        ZELFolderEntryTable table;
        QStringList unknown;
        QVERIFY(!sync.getDiskFolderInfoH(f.disk(), table, &unknown));
        ZELSync::setListingFailureHook({});
        // The folder that cannot be listed still has its own record, its file x.txt has none, and
        // its sibling y.txt is scanned as usual.
        QCOMPARE(sortedKeys(table), (QStringList{"Top", "Top/Locked", "Top/y.txt"}));
        QCOMPARE(unknown, QStringList{QStringLiteral("Top/Locked")});
        // Nothing above an unseen folder vouches for its contents.
        QCOMPARE(table.value(QStringLiteral("Top")).hash, 0);
    }

    // The top folders are listed side by side; the listing still holds each folder after exactly what lies below it,
    // and what the scan names comes from every one of them.
    void listingKeepsEachSubtreeTogether()
    {
        SyncFixture f;
        QStringList files;
        // Gives T0 to T11, each with f0.txt and f2.txt in S0 and f1.txt in S1. The short names lie
        // in the peer folder itself; they are written again for each top folder and so are still
        // only three files.
        for (int top = 0; top < 12; ++top)
            for (int n = 0; n < 3; ++n)
                files << QStringLiteral("T%1/S%2/f%3.txt").arg(top).arg(n % 2).arg(n)
                      << QStringLiteral("f%1.txt").arg(n);
        for (const QString &file : files)
            f.diskItem(file + QStringLiteral("=X@10"));
        f.diskItem(QStringLiteral("T3/S0/Twin.txt=A@10"));
        f.diskItem(QStringLiteral("T3/S0/twin.txt=B@10"));
        f.diskItem(QStringLiteral("T5/Locked/x.txt=X@10"));
        const QString d = f.disk();
        QVERIFY(QFile::link(d + QStringLiteral("/T1"), d + QStringLiteral("/T7/S1/toT1")));
        const QString locked = d + QStringLiteral("/T5/Locked");
        // Folders are listed side by side, so the hook may be called from several threads at once.
        // It only compares the path with a string of its own.
        ZELSync::setListingFailureHook([locked](const QString &path) { return path == locked; });
        ZELSync sync;
        ZELDiskListing listing;
        QStringList unknown;
        QStringList links;
        QVERIFY(!sync.getDiskFolderListing(d, listing, &unknown, nullptr, &links));
        ZELSync::setListingFailureHook({});
        QCOMPARE(unknown, QStringList{QStringLiteral("T5/Locked")});
        QCOMPARE(links, QStringList{QStringLiteral("T7/S1/toT1")});
        // The two lists belong together by index: firstBelow.at(i) is the index of the first
        // record below record i, or i itself when nothing lies below it.
        QCOMPARE(listing.records.size(), listing.firstBelow.size());
        QHash<QString, int> at;
        for (int i = 0; i < listing.records.size(); ++i)
            at.insert(listing.records.at(i).path, i);
        // Each T has itself, two folders and three files, which makes 72. With the three files at
        // the top, the two twins and T5/Locked there are 78. The unseen x.txt and the link toT1
        // have no record.
        QCOMPARE(at.size(), 12 * (1 + 2 + 3) + 3 + 2 + 1);
        for (int i = 0; i < listing.records.size(); ++i)
        {
            const ZELFolderEntry &record = listing.records.at(i);
            QStringList inside;
            // The records from firstBelow.at(i) up to the one before i are what the listing claims
            // as the contents of i. They are compared with the paths that start with its path and
            // a slash; the slash keeps T10 and T11 out of T1. For a file both sides are empty.
            for (int j = listing.firstBelow.at(i); j < i; ++j)
                inside << listing.records.at(j).path;
            QStringList below;
            if (record.isDir)
                for (auto it = at.constBegin(); it != at.constEnd(); ++it)
                    if (it.key().startsWith(record.path + QLatin1Char('/')))
                        below << it.key();
            inside.sort();
            below.sort();
            QCOMPARE(inside, below);
            // A folder vouches for its contents only when all of them were seen and no two differ in case alone.
            const bool unsure = record.path == QLatin1String("T3") || record.path == QLatin1String("T3/S0") ||
                                record.path == QLatin1String("T5") || record.path == QLatin1String("T5/Locked");
            // A hash of 0 marks a folder whose contents are in doubt. T3/S0 holds the twins and
            // T5/Locked was not listed; the doubt passes up to T3 and T5 but not sideways, so
            // T3/S1 keeps a real hash.
            if (record.isDir)
                QCOMPARE(record.hash == 0, unsure);
        }
    }

    // The walk's times are the instants the items hold, also on the days a local clock moves: in its gap (no such
    // time: invalid) and near either end of the day.
    void walkTimesAreTheItemsInstants()
    {
        const QByteArray zone = qgetenv("TZ");
        // A zone with both a gap and a repeated hour is needed here. tzset() makes the C library
        // take the new TZ at once.
        qputenv("TZ", "Europe/Berlin");
        tzset();
        SyncFixture f;
        f.vaultItem(QStringLiteral("a.txt=A@10"));
        ZELItem *item = f.vault->getItem_imp(QStringLiteral("a.txt"));
        ZELVaultWalk walk;
        // In Berlin the clock went from 02:00 straight to 03:00 on 28 March 2021, so 02:30 did not
        // exist and 01:59:59.999 was the last millisecond before the gap. The year 1850 gives an
        // instant before 1970, and the entries in UTC and with an offset do not start out as local
        // times.
        const QList<QDateTime> times{QDateTime(QDate(2021, 3, 28), QTime(2, 30), Qt::LocalTime),
                                     QDateTime(QDate(2021, 3, 28), QTime(1, 59, 59, 999), Qt::LocalTime),
                                     QDateTime(QDate(2021, 3, 28), QTime(23, 59), Qt::LocalTime),
                                     QDateTime(QDate(2021, 10, 31), QTime(0, 1), Qt::LocalTime),
                                     QDateTime(QDate(2021, 10, 31), QTime(23, 59), Qt::LocalTime),
                                     QDateTime(QDate(2021, 7, 1), QTime(12, 0, 0, 5), Qt::LocalTime),
                                     QDateTime(QDate(2021, 7, 1), QTime(23, 59, 59, 999), Qt::LocalTime),
                                     QDateTime(QDate(2021, 1, 1), QTime(0, 0), Qt::LocalTime),
                                     QDateTime(QDate(1850, 1, 1), QTime(12, 0), Qt::LocalTime),
                                     QDateTime(QDate(2021, 7, 1), QTime(12, 0), Qt::UTC),
                                     QDateTime(QDate(2021, 7, 1), QTime(12, 0), Qt::OffsetFromUTC, 3600),
                                     QDateTime()};
        // Each twice: the second time the day's offset is known.
        for (int round = 0; round < 2; ++round)
            for (const QDateTime &time : times)
            {
                item->AssignModifiedDate(time);
                const QDateTime expected = item->GetModifiedDate();
                const QDateTime walked = walk.modifiedOf(item);
                // Validity comes first, because the instant of an invalid time means nothing and
                // could agree or differ by chance.
                QCOMPARE(walked.isValid(), expected.isValid());
                if (expected.isValid())
                    QCOMPARE(walked.toMSecsSinceEpoch(), expected.toMSecsSinceEpoch());
            }
        qputenv("TZ", zone);
        tzset();
    }

    // A local time the clock shows twice (Berlin, the last Sunday of October, 02:30) is one instant whichever side of
    // the fold the C library converted last: the one nearer to the disk's file of the same key, the earlier (summer
    // time) when there is none.
    void repeatedLocalTimeIsOneInstant_data()
    {
        // A local time of the same day that is converted just before the walk, to leave the C
        // library on one side of the fold: 01:30 is still summer time, 03:30 is winter time.
        QTest::addColumn<QTime>("before");
        QTest::addColumn<QTime>("diskTime"); // UTC, none: no such disk file
        QTest::addColumn<QTime>("expected"); // UTC
        // That night the clock goes back from 03:00 to 02:00. In summer time (UTC+2) 02:30 is
        // 00:30 UTC; an hour later, in winter time (UTC+1), 02:30 comes again and is 01:30 UTC.
        const QTime summer(0, 30);
        const QTime winter(1, 30);
        QTest::newRow("after nothing") << QTime() << QTime() << summer;
        QTest::newRow("after summer time") << QTime(1, 30) << QTime() << summer;
        QTest::newRow("after winter time") << QTime(3, 30) << QTime() << summer;
        QTest::newRow("disk file in winter time, after summer time") << QTime(1, 30) << winter << winter;
        QTest::newRow("disk file in summer time, after winter time") << QTime(3, 30) << summer << summer;
        // 23:00 UTC is 21.5 hours from 01:30 and 22.5 hours from 00:30, so the winter reading is
        // the nearer one.
        QTest::newRow("disk file a day later") << QTime(3, 30) << QTime(23, 0) << winter;
    }
    void repeatedLocalTimeIsOneInstant()
    {
        QFETCH(QTime, before);
        QFETCH(QTime, diskTime);
        QFETCH(QTime, expected);
        const QByteArray zone = qgetenv("TZ");
        qputenv("TZ", "Europe/Berlin");
        tzset();
        SyncFixture f;
        f.vaultItem(QStringLiteral("a.txt=A@10"));
        ZELItem *item = f.vault->getItem_imp(QStringLiteral("a.txt"));
        QVERIFY(item);
        const QDate day(2021, 10, 31);
        item->AssignModifiedDate(QDateTime(day, QTime(2, 30), Qt::LocalTime));
        ZELDiskListing disk;
        if (diskTime.isValid())
        {
            ZELFolderEntry file;
            // The item's key is "a.txt", so the disk file has to be found by the folded key and
            // not by the exact spelling.
            file.path = QStringLiteral("A.txt");
            file.lastModified = QDateTime(day, diskTime, Qt::UTC);
            disk.records.append(file);
            // Both lists of a listing have to grow together. Index 0 is this record's own place,
            // which says that nothing lies below it.
            disk.firstBelow.append(0);
        }
        ZELVaultWalk walk;
        walk.indexDisk(disk);
        // The second round asks the same walk again, so an answer that it remembers has to agree
        // with the one it worked out.
        for (int round = 0; round < 2; ++round)
        {
            // The conversion itself is what matters here; the comparison only makes a check of it
            // and holds for dates after 1970.
            if (before.isValid())
                QVERIFY(QDateTime(day, before, Qt::LocalTime).toMSecsSinceEpoch() > 0);
            QCOMPARE(walk.modifiedOf(item, QStringLiteral("a.txt")), QDateTime(day, expected, Qt::UTC));
        }
        qputenv("TZ", zone);
        tzset();
    }

    void foldedKeys_data()
    {
        QTest::addColumn<QString>("key");
        QTest::newRow("folded already") << QStringLiteral("docs/a b.txt");
        QTest::newRow("upper case") << QStringLiteral("Docs/README.TXT");
        QTest::newRow("beyond ASCII") << QStringLiteral("Übung/ÄRGER.txt");
        QTest::newRow("folds to ASCII") << QStringLiteral("\u212Aelvin"); // the Kelvin sign
        // These signs stand directly before and after A to Z and a to z in ASCII, so a range check
        // that is off by one would change one of them.
        QTest::newRow("signs around the letters") << QStringLiteral("@[`{AZaz");
        QTest::newRow("empty") << QString();
    }
    void foldedKeys()
    {
        QFETCH(QString, key);
        // The result is held to exactly what QString::toCaseFolded gives, whatever shorter way
        // syncFoldKey takes for simple keys. A single difference would let two spellings of one
        // name pass for two files.
        QCOMPARE(syncFoldKey(key), key.toCaseFolded());
    }

    // A side finds a key as written and its folded key's spellings in the order added, through growth, removals and
    // an entry given again.
    void sideFindsKeysExactlyAndByFold()
    {
        ZELSyncSide side;
        // insert() takes the key as an argument of its own, so the callers leave the record's path
        // null. The size only serves to tell the records apart.
        auto record = [](const QString &key, qint64 size) {
            ZELFolderEntry e;
            e.path = key;
            e.size = size;
            return e;
        };
        // Enough entries that the table has to grow along the way; the early ones must still be
        // found afterwards.
        const int many = 5000;
        for (int i = 0; i < many; ++i)
            side.insert(QStringLiteral("d%1/f%2.txt").arg(i % 37).arg(i), record(QString(), i));
        side.insert(QStringLiteral("Docs/A.txt"), record(QString(), 1));
        side.insert(QStringLiteral("docs/a.txt"), record(QString(), 2));
        side.insert(QStringLiteral("DOCS/A.TXT"), record(QString(), 3));
        QCOMPARE(side.size(), many + 3);
        for (int i = 0; i < many; i += 97)
        {
            const ZELSyncSide::Entry *found = side.find(QStringLiteral("d%1/f%2.txt").arg(i % 37).arg(i));
            QVERIFY(found && found->record.size == i);
        }
        // find() minds the case: "D1/f1.txt" is only another spelling of the "d1/f1.txt" that is
        // there, and "d1/f1.tx" only its beginning.
        QVERIFY(!side.find(QStringLiteral("D1/f1.txt")));
        QVERIFY(!side.find(QStringLiteral("d1/f1.tx")));

        const QString fold = QStringLiteral("docs/a.txt");
        QCOMPARE(side.liveOfFold(fold), 3);
        QCOMPARE(side.at(side.lastOfFold(fold)).key, QStringLiteral("DOCS/A.TXT"));
        QStringList spellings;
        // The spellings of one folded key form a chain of indexes through nextTwin, in the order
        // of their insertion; a negative index ends it.
        for (int at = side.firstOfFold(fold); at >= 0; at = side.at(at).nextTwin)
            spellings << side.at(at).key;
        QCOMPARE(spellings, (QStringList{"Docs/A.txt", "docs/a.txt", "DOCS/A.TXT"}));
        QCOMPARE(side.find(QStringLiteral("docs/a.txt"))->record.size, qint64(2));

        // The first removal succeeds and the second finds nothing. The fold lives on with its next
        // spelling, which firstLiveOfFold then gives.
        QVERIFY(side.remove(QStringLiteral("Docs/A.txt")));
        QVERIFY(!side.remove(QStringLiteral("Docs/A.txt")));
        QVERIFY(!side.find(QStringLiteral("Docs/A.txt")));
        QCOMPARE(side.firstLiveOfFold(fold)->key, QStringLiteral("docs/a.txt"));
        side.removeFold(fold);
        QVERIFY(!side.firstLiveOfFold(fold));
        QCOMPARE(side.size(), many);
        // Given again: in its old place, with the new record, its twins still removed.
        const int again = side.insert(QStringLiteral("DOCS/A.TXT"), record(QString(), 4));
        QCOMPARE(again, side.lastOfFold(fold));
        // count() includes the places of removed entries and so stays at 5003, because the key
        // took its old place again. size() counted only live entries above, and the keys listed at
        // the end are 5001: the many and this one.
        QCOMPARE(side.count(), many + 3);
        QCOMPARE(side.liveOfFold(fold), 1);
        QCOMPARE(side.firstLiveOfFold(fold)->record.size, qint64(4));
        QCOMPARE(sortedKeys(side).size(), many + 1);
    }

    void shortCutRemovesTheWholeSubtreeIgnoringCase()
    {
        SyncFixture f;
        f.vaultItem(QStringLiteral("A/x=X@10"));
        f.vaultItem(QStringLiteral("Loaded/y=Y@10"));
        f.reload();
        auto *a = item_cast<ZELItemContainer *>(f.vault->getItem_imp(QStringLiteral("A")));
        QVERIFY(a && !a->isLoaded());
        // The hash that the vault has stored for the folder can be read without loading it. Given
        // to the disk's record of A below, it makes the two sides look unchanged.
        const quint32 stored = a->GetHash();

        auto record = [](const QString &key, bool dir, int hash) {
            ZELFolderEntry e;
            e.path = key;
            e.isDir = dir;
            e.hash = hash;
            e.lastModified = baseTime();
            return e;
        };
        // As the scan lists them: each folder after what lies below it.
        ZELDiskListing disk;
        // A/x and a/x both lie in A when case is ignored. "A b" and "AB.txt" start with the same
        // letter but lie outside, which a comparison without the slash would get wrong.
        for (const ZELFolderEntry &e :
             {record("A/x", false, 5), record("a/x", false, 6), record("A", true, int(stored)), record("A b", false, 7),
              record("AB.txt", false, 8), record("Loaded", true, 9)})
        {
            // A is the third record and starts its range at index 0, so records 0 and 1 lie below
            // it. The others get their own index, even the folder Loaded, whose contents this
            // listing does not hold.
            disk.firstBelow.append(e.path == QLatin1String("A") ? 0 : disk.records.size());
            disk.records.append(e);
        }
        ZELVaultWalk walk;
        walk.indexDisk(disk);
        ZELSyncSide vaultTable;
        // At A the two hashes agree, so its whole range leaves the remaining records at once.
        // Loaded has another hash (9 was made up) and is opened and walked.
        buildVaultFolderInfoH(QString(), vaultTable, f.vault.get(), walk);
        QCOMPARE(sortedKeys(walk.remaining()), (QStringList{"A b", "AB.txt", "Loaded"}));
        QStringList skipped;
        // A skipped range names the indexes of its first and last record, both included.
        for (const auto &range : qAsConst(walk.skipped))
            for (int i = range.first; i <= range.second; ++i)
                skipped << disk.records.at(i).path;
        skipped.sort();
        QCOMPARE(skipped, (QStringList{"A", "A/x", "a/x"}));
        QVERIFY(!a->isLoaded());
        // The other folder's hash differs: it is read and walked.
        QCOMPARE(sortedKeys(vaultTable), (QStringList{"Loaded", "Loaded/y"}));
    }
};

// The macro supplies the program's main. The .moc file has to be included below because the
// Q_OBJECT class is declared in this .cpp file and not in a header.
BRELWICK_TEST_MAIN(TestSyncFiles)
#include "tst_syncfiles.moc"
