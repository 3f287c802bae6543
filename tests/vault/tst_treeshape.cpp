// Vaults whose indexes, written by someone else, do not describe a tree: a folder listed inside itself or
// below itself, two folders on one index, two children of one name or one id, nesting deeper than a path,
// sizes no file has, indexes that inflate without end. Each is opened, searched, listed for an extraction,
// copied out and synced, and every one of those ends in bounded time and memory with the good part intact.
#include "../sync/syncfixture.h"
#include "testmain.h"

#include "core/boundedinflate.h"
#include "core/fileutils.h"
#include "core/zelcryptofile.h"
#include "core/zellogger.h"
#include "vault/itemstopaths.h"
#include "vault/zelfilesystem.h"
#include "vault/zelitemtime.h"
#include "views/zelsearchindex.h"

#include <QDataStream>
#include <QElapsedTimer>

#include <zlib.h>

#include <thread>

using namespace brelwick_test;
using sync_test::SyncFixture;

namespace
{
// One item record as the program writes it (format 3).
struct Record
{
    // A record given only a name and a size is a file, which the pad and huge records below rely
    // on.
    int classId = ZELItem::ClassFile;
    QString name;
    // Runs for each newly built record, so ids differ by default; a copy such as `Record twin = a`
    // keeps the id, and the rows that need two ids must set one.
    QUuid id = QUuid::createUuid();
    quint64 size = 1;
};

// Copies the values out of a live item, so the record can still be written into an index after the
// vault has been unloaded.
Record recordOf(ZELItem *item)
{
    Record r;
    r.classId = item->GetClassID();
    r.name = item->GetName();
    r.id = item->GetId();
    r.size = item->GetOriginalSize();
    return r;
}

// The caller chooses the id, and that is how a cycle or a shared index is made: a new name with
// the id of a folder that already exists.
Record folder(const QString &name, const QUuid &id)
{
    Record r;
    r.classId = ZELItem::ClassFolder;
    r.name = name;
    r.id = id;
    r.size = 0;
    return r;
}

// Records follow one another with no count or end mark, so rootBlock can put its header straight
// in front of them. The second size is 512 more than the first for a file and the same for a
// folder.
QByteArray recordBytes(const QList<Record> &records)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    // Pins the encoding of strings, ids and times, which would otherwise follow the Qt the test is
    // built with.
    out.setVersion(QDataStream::Qt_5_9);
    const ZELItemTime when = ZELItemTime::fromDateTime(sync_test::baseTime());
    for (const Record &r : records)
        out << qint32(r.classId) << QStringLiteral("/") << r.name << r.id << quint64(r.size)
            << quint64(r.classId == ZELItem::ClassFile ? r.size + 512 : r.size) << when << when << qint32(0);
    return bytes;
}

// A block in qCompress's form that states `stated` bytes and inflates to `zeros` zero bytes, made a
// megabyte at a time so that the test itself never holds the bomb.
QByteArray zeroBomb(qint64 zeros, quint32 stated)
{
    // The length goes in front of the zlib stream, highest byte first: 1024 becomes 00 00 04 00.
    // Nothing ties it to `zeros`, so a block can state a length that its stream does not have.
    QByteArray out(4, '\0');
    out[0] = char(stated >> 24);
    out[1] = char(stated >> 16);
    out[2] = char(stated >> 8);
    out[3] = char(stated);
    // Zeroed so that zlib finds null allocator hooks and uses its own.
    z_stream z{};
    deflateInit(&z, 9);
    const QByteArray chunk(1 << 20, '\0');
    QByteArray buffer(1 << 16, '\0');
    // The condition admits zero so that an empty input still gets one pass with Z_FINISH; the
    // break below ends the loop. 300 MB takes 300 passes, and only the last one finishes the
    // stream.
    for (qint64 left = zeros; left >= 0;)
    {
        // The minimum is taken in 64 bits before narrowing, so a large remainder is cut to one
        // chunk and not truncated.
        const int n = int(qMin<qint64>(left, chunk.size()));
        left -= n;
        // zlib's input pointer may be declared non-const, but deflate only reads through it, so
        // every pass can use the same chunk.
        z.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(chunk.constData()));
        z.avail_in = uInt(n);
        const int flush = left == 0 ? Z_FINISH : Z_NO_FLUSH;
        int status;
        // A full output buffer means deflate may hold more, so it is called again with the input
        // it has left. On the last pass a partly filled buffer is not enough: only Z_STREAM_END
        // says that the trailer is out.
        do
        {
            z.next_out = reinterpret_cast<Bytef *>(buffer.data());
            z.avail_out = uInt(buffer.size());
            status = deflate(&z, flush);
            out.append(buffer.constData(), buffer.size() - int(z.avail_out));
        } while (z.avail_out == 0 || (flush == Z_FINISH && status != Z_STREAM_END));
        if (left == 0)
            break;
    }
    deflateEnd(&z);
    return out;
}

// The file name comes from the id alone, not from the folder's name or place, so two folder
// records with one id lead to the same index file.
QString folderIndexPath(ZELVault *vault, const QUuid &id)
{
    return vault->getFullPhysicalVaultPath() + QStringLiteral("/idx/") + Cindral::FileUtils::UuidToFileName(id);
}

// Writes a folder index holding `block` (records in qCompress's form), as a writer of its own would.
void writeFolderIndex(ZELVault *vault, const QUuid &id, const QString &internalPath, const QByteArray &block)
{
    const QString path = folderIndexPath(vault, id);
    // The id may be a fresh one that the vault has never saved, so the directory for its index may
    // not exist yet.
    QDir().mkpath(QFileInfo(path).path());
    ZELCryptoFile file(path);
    // The internal path is given without its final slash, which is added here. A failing QCOMPARE
    // marks the test as failed but returns only from this helper; the caller goes on.
    QCOMPARE(file.open(QIODevice::WriteOnly | QIODevice::Truncate, vault->cipher(), vault->vaultKey(), 3,
                       internalPath + QLatin1Char('/')),
             0);
    QDataStream out(&file);
    out.setVersion(QDataStream::Qt_5_9);
    out << block;
    QCOMPARE(file.commit(), 0);
}

// The form for records that are well compressed and state their true length, where only what they
// say is wrong. The block overload serves the rows in which the compression itself is at fault.
void writeFolderIndex(ZELVault *vault, const QUuid &id, const QString &internalPath, const QList<Record> &records)
{
    writeFolderIndex(vault, id, internalPath, qCompress(recordBytes(records), 6));
}

// Unlike a folder index, the root index is opened without an internal path.
void writeRootIndex(ZELVault *vault, const QByteArray &block)
{
    ZELCryptoFile file(vault->getVaultIdxFileName());
    QCOMPARE(file.open(QIODevice::WriteOnly | QIODevice::Truncate, vault->cipher(), vault->vaultKey(), 3), 0);
    QDataStream out(&file);
    out.setVersion(QDataStream::Qt_5_9);
    out << block;
    QCOMPARE(file.commit(), 0);
}

// The root index begins with the vault's own fields (type, name and two times), then the records
// of its top level. Header and records are compressed together as one block.
QByteArray rootBlock(const QList<Record> &records)
{
    QByteArray bytes;
    {
        QDataStream out(&bytes, QIODevice::WriteOnly);
        out.setVersion(QDataStream::Qt_5_9);
        out << qint32(ZELVaultLocalDisk) << QStringLiteral("V") << sync_test::baseTime() << sync_test::baseTime();
    }
    return qCompress(bytes + recordBytes(records), 6);
}

// Looks one level down only and compares case exactly, so "a.txt" does not find "A.TXT". Callers
// that cast the result to a container must name a folder.
ZELItem *child(ZELItemContainer *container, const QString &name)
{
    for (ZELItem *item : container->children_imp())
        if (item->GetName() == name)
            return item;
    return nullptr;
}

// The ids of every item in memory below the container (each is named once in a tree).
void idsBelow(ZELItemContainer *container, QList<QUuid> &ids, int depth = 0)
{
    // Also ends the recursion should a folder be its own descendant in memory, where the walk
    // would otherwise not return.
    QVERIFY(depth <= ZELItemContainer::kMaxDepth);
    for (ZELItem *item : container->children_imp())
    {
        ids.append(item->GetId());
        if (auto *sub = item_cast<ZELItemContainer *>(item))
            idsBelow(sub, ids, depth + 1);
    }
}

// What the hostile part of a row does to the vault, and what is left of it afterwards.
enum class Shape
{
    ListsItself,
    ListsItsParent,
    SharesAnIndex,
    TwoNamesOneFolder,
    OneIdTwice,
    DeeperThanAPath,
    FileOf2Pow62,
    FileOf2Pow64,
    TotalsPast2Pow64,
    FolderIndexBomb,
    FolderIndexLiesAboutItsLength,
    RootIndexBomb,
    RootIndexLiesAboutItsLength,
};
} // namespace

// Lets Shape travel through QVariant in a data column. It has to stand at global scope, hence
// after the unnamed namespace has closed.
Q_DECLARE_METATYPE(Shape)

class TestTreeShape : public QObject
{
    Q_OBJECT

private slots:
    // QtTest runs this before every test function and every data row, so a level changed by one
    // row does not carry over.
    void init() { ZELLogger::setLogLevel(ZELLogger::Warning); }

    void boundedInflate_data()
    {
        QTest::addColumn<QByteArray>("block");
        QTest::addColumn<bool>("inflates");
        const QByteArray text = QByteArray("records ").repeated(5000);
        QTest::newRow("honest") << qCompress(text, 6) << true;
        // Success with an empty result: only the return value tells this row from a refusal, which
        // leaves the output empty too.
        QTest::newRow("nothing") << qCompress(QByteArray(), 6) << true;
        QByteArray shorter = qCompress(text, 6);
        // The text is 40000 bytes, 0x9C40, so the last length byte is 0x40. One less states 39999
        // and one more 40001, with no borrow or carry into the other bytes.
        shorter[3] = char(uchar(shorter[3]) - 1);
        QTest::newRow("states a byte less") << shorter << false;
        QByteArray longer = qCompress(text, 6);
        longer[3] = char(uchar(longer[3]) + 1);
        QTest::newRow("states a byte more") << longer << false;
        // Keeps the four length bytes and the first 36 of the stream, so the length is true but
        // the stream never reaches its end.
        QTest::newRow("cut short") << qCompress(text, 6).left(40) << false;
        // The stream really holds one byte more than the ceiling that the test passes in.
        QTest::newRow("beyond the ceiling") << zeroBomb(Cindral::kIndexInflateCeiling + 1, 0x10000001u) << false;
        // The first four bytes state 1048576, and four bytes of stream follow. Deflate yields at
        // most about 1032 bytes for each one it reads, so the length alone shows that the block
        // cannot be honest.
        QTest::newRow("more than deflate can make") << QByteArray::fromHex("00100000789c0300") << false;
    }

    void boundedInflate()
    {
        QFETCH(QByteArray, block);
        QFETCH(bool, inflates);
        QByteArray out;
        // An accepted block must match what qUncompress makes of it. A refused one must leave
        // nothing in `out`, not even the part inflated before the fault was found.
        QCOMPARE(Cindral::inflateBounded(block, Cindral::kIndexInflateCeiling, &out), inflates);
        if (inflates)
            QCOMPARE(out, qUncompress(block));
        else
            QVERIFY(out.isEmpty());
    }

    // The blocks an index is stored in are qCompress's to the byte, also when one thread compresses many in turn at
    // one level or another, and on another thread.
    void compressedBlocksAreQCompressBlocks()
    {
        QByteArray noise(100000, Qt::Uninitialized);
        // Unsigned arithmetic wraps, so the noise is the same on every run. Each byte is bits 13
        // to 20 of the product: for i = 1, 0x9E3779B1 shifted by 13 is 0x4F1BB, which leaves 0xBB.
        for (int i = 0; i < noise.size(); ++i)
            noise[i] = char((i * 2654435761u) >> 13);
        // The order matters: the single byte comes again after the large blocks, so anything left
        // over from them would show in its output. The fifth block turns from noise to a run
        // halfway, at 70000 bytes.
        const QList<QByteArray> blocks{QByteArray(),
                                       QByteArray("a"),
                                       QByteArray("records ").repeated(5000),
                                       noise,
                                       noise.left(70000) + QByteArray(70000, 'x'),
                                       QByteArray("a")};
        // Covers the same level twice running, changes in both directions, zlib's default (-1),
        // and a return to a level used before.
        for (const int level : {6, 6, 1, 9, -1, 6})
            for (const QByteArray &block : blocks)
                QCOMPARE(Cindral::compressBlock(block, level), qCompress(block, level));
        QByteArray other;
        // Joined before `other` is read, and the comparison is left to the test's own thread.
        std::thread([&other, &noise]() { other = Cindral::compressBlock(noise, 6); }).join();
        QCOMPARE(other, qCompress(noise, 6));
    }

    // One row for each Shape; the row names appear in the test output and the switch in
    // hostileVault builds the index that goes with each.
    void hostileVault_data()
    {
        QTest::addColumn<Shape>("shape");
        QTest::newRow("a folder lists itself") << Shape::ListsItself;
        QTest::newRow("a folder lists its parent") << Shape::ListsItsParent;
        QTest::newRow("two folders share one index") << Shape::SharesAnIndex;
        QTest::newRow("two names equal but for case") << Shape::TwoNamesOneFolder;
        QTest::newRow("one id for two files") << Shape::OneIdTwice;
        QTest::newRow("nesting deeper than a path") << Shape::DeeperThanAPath;
        QTest::newRow("a file of 2^62 bytes") << Shape::FileOf2Pow62;
        QTest::newRow("a file of 2^64-1 bytes") << Shape::FileOf2Pow64;
        QTest::newRow("folder sizes summing past 2^64") << Shape::TotalsPast2Pow64;
        QTest::newRow("a folder index inflating to 300 MB") << Shape::FolderIndexBomb;
        QTest::newRow("a folder index stating 1 KB, inflating to 300 MB") << Shape::FolderIndexLiesAboutItsLength;
        QTest::newRow("a root index inflating to 300 MB") << Shape::RootIndexBomb;
        QTest::newRow("a root index stating 1 KB, inflating to 300 MB") << Shape::RootIndexLiesAboutItsLength;
    }

    // Builds and saves a good vault, overwrites one or more of its indexes on disk, then loads it
    // and takes it through search, listing and sync. All rows share the checks; `damaged` and
    // `rootRefused` say what each row expects.
    void hostileVault()
    {
        QFETCH(Shape, shape);
        SyncFixture f;
        const QString state = f.addPeer();
        QVERIFY(!state.isEmpty());
        for (const char *item : {"Top/a.txt=A@10", "Top/Mid/b.txt=B@20", "Other/c.txt=C@30", "keep.txt=K@40"})
            f.vaultItem(QString::fromLatin1(item));
        ZELVault *v = f.vault.get();
        QCOMPARE(v->save(), 0);
        QCOMPARE(v->saveVaultVersion(), 0);
        auto *top = static_cast<ZELItemContainer *>(child(v, QStringLiteral("Top")));
        auto *mid = static_cast<ZELItemContainer *>(child(top, QStringLiteral("Mid")));
        auto *other = static_cast<ZELItemContainer *>(child(v, QStringLiteral("Other")));
        // Ids and records are taken while the items are in memory. The item pointers above are not
        // used again once the vault is unloaded.
        const QUuid topId = top->GetId(), midId = mid->GetId(), otherId = other->GetId();
        const Record a = recordOf(child(top, QStringLiteral("a.txt")));
        const Record b = recordOf(child(mid, QStringLiteral("b.txt")));
        const Record c = recordOf(child(other, QStringLiteral("c.txt")));
        const Record keep = recordOf(child(v, QStringLiteral("keep.txt")));
        const Record midRecord = recordOf(mid);
        // Unloaded before any index is overwritten, so that the load further down takes the tree
        // from the files written here.
        v->unload();

        // The folder whose index is refused, or none when the whole vault is.
        QString damaged = QStringLiteral("Top");
        // Kept apart from an empty `damaged`, which means only that no folder known by name is
        // refused: the deep and the totals rows clear it, yet their vault opens.
        bool rootRefused = false;
        const qint64 bomb = 300 * 1024 * 1024;
        switch (shape)
        {
        // The record carries the id of the very index it stands in, so following it would read the
        // same file again without end.
        case Shape::ListsItself:
            writeFolderIndex(v, topId, QStringLiteral("/Top"), {a, folder(QStringLiteral("Top"), topId)});
            break;
        // "Up" has Top's id, which closes a circle of two: Top lists Mid and Mid lists Top. Mid is
        // the one refused, since Top has been read by the time its id turns up again.
        case Shape::ListsItsParent:
            writeFolderIndex(v, midId, QStringLiteral("/Top/Mid"), {b, folder(QStringLiteral("Up"), topId)});
            damaged = QStringLiteral("Top/Mid");
            break;
        // Twin has Mid's id, so Top and Other both claim one folder. Which of them is refused
        // depends on which is read first; this row has Top read first.
        case Shape::SharesAnIndex:
            writeFolderIndex(v, otherId, QStringLiteral("/Other"), {c, folder(QStringLiteral("Twin"), midId)});
            damaged = QStringLiteral("Other");
            break;
        case Shape::TwoNamesOneFolder: {
            Record twin = a;
            twin.name = QStringLiteral("A.TXT");
            // A fresh id, so that the names, equal but for case, are the only clash. The next row
            // does the opposite: different names and one id.
            twin.id = QUuid::createUuid();
            writeFolderIndex(v, topId, QStringLiteral("/Top"), {a, twin, midRecord});
            break;
        }
        case Shape::OneIdTwice: {
            Record twin = a;
            twin.name = QStringLiteral("z.txt");
            // Apart from the twin this is Top's true listing, so the twin is the only reason to
            // refuse it.
            writeFolderIndex(v, topId, QStringLiteral("/Top"), {a, twin, midRecord});
            break;
        }
        case Shape::DeeperThanAPath: {
            // Names of 200 bytes: the 21st level no longer fits in a path.
            const QString name(200, QLatin1Char('d'));
            QUuid id = QUuid::createUuid();
            writeFolderIndex(v, midId, QStringLiteral("/Top/Mid"), {b, folder(name, id)});
            QString path = QStringLiteral("/Top/Mid/") + name;
            // `id` and `path` move on together: each pass writes the index of the folder at
            // `path`, which lists one folder below it. That makes 41 nested folders, the last of
            // which has no index of its own.
            for (int level = 0; level < 40; ++level)
            {
                const QUuid next = QUuid::createUuid();
                writeFolderIndex(v, id, path, {folder(name, next)});
                id = next;
                path += QLatin1Char('/') + name;
            }
            damaged.clear();
            break;
        }
        case Shape::FileOf2Pow62:
        case Shape::FileOf2Pow64: {
            Record huge;
            huge.name = QStringLiteral("huge.bin");
            // recordBytes adds 512 for the second size. The larger value leaves room for exactly
            // that: 2^64 - 513 + 512 is 2^64 - 1, so the sum does not wrap to a small, believable
            // number.
            huge.size = shape == Shape::FileOf2Pow62 ? quint64(1) << 62 : ~quint64(0) - 512;
            writeFolderIndex(v, topId, QStringLiteral("/Top"), {a, huge, midRecord});
            break;
        }
        case Shape::TotalsPast2Pow64: {
            QList<Record> tops{keep};
            for (const QString &name : {QStringLiteral("Top"), QStringLiteral("Other"), QStringLiteral("Third")})
            {
                // Top and Other keep their ids, so their untouched indexes are still found. Third
                // gets a new id with no index behind it and is the folder that this row's sync run
                // cannot read.
                Record r = folder(name, name == QLatin1String("Top")
                                            ? topId
                                            : (name == QLatin1String("Other") ? otherId : QUuid::createUuid()));
                // Each folder states the largest total allowed, so no single record is out of
                // range and only their sum is.
                r.size = ZELItem::kMaxTotalSize;
                tops.append(r);
            }
            writeRootIndex(v, rootBlock(tops));
            damaged.clear();
            break;
        }
        // The length stated is the true one, so this block can be refused by its header. The next
        // row states 1024, and there the excess shows only while inflating.
        case Shape::FolderIndexBomb:
            writeFolderIndex(v, topId, QStringLiteral("/Top"), zeroBomb(bomb, quint32(bomb)));
            break;
        case Shape::FolderIndexLiesAboutItsLength:
            writeFolderIndex(v, topId, QStringLiteral("/Top"), zeroBomb(bomb, 1024));
            break;
        case Shape::RootIndexBomb:
        case Shape::RootIndexLiesAboutItsLength:
            writeRootIndex(v, zeroBomb(bomb, shape == Shape::RootIndexBomb ? quint32(bomb) : 1024));
            rootRefused = true;
            break;
        }

        // Started after the bombs have been built and written, so that making them does not count
        // towards the growth.
        PeakMemory memory;
        memory.start();
        QElapsedTimer clock;
        clock.start();
        const int loaded = v->load();
        if (rootRefused)
        {
            QCOMPARE(loaded, 1);
            QVERIFY(!v->isLoaded());
            qInfo("refused in %lld ms, peak memory grew %lld MB", clock.elapsed(), memory.peakGrowth() >> 20);
            // A negative growth is treated as no measurement and skips the check. Otherwise the
            // limit is 150 MB, half of what the bomb would inflate to.
            if (memory.peakGrowth() >= 0)
                QVERIFY(memory.peakGrowth() < bomb / 2);
            return;
        }
        QCOMPARE(loaded, 0);
        // Top, and with it Mid, first: then Other is the folder that names Mid's index a second time.
        if (shape == Shape::SharesAnIndex)
            QVERIFY(v->findItem(QStringLiteral("/Top/Mid")));

        // The name index walks every vault below the root of all vaults.
        ZELFileSystem *root = ZELFileSystem::getInstance();
        root->addItem_imp(v);
        // Undoes the registration on every way out, since a failing QVERIFY returns from the
        // middle of the test. It is declared after the fixture and so destroyed before it, while
        // the vault still exists.
        struct Detach
        {
            ZELFileSystem *root;
            ZELVault *vault;
            ~Detach()
            {
                // Cleared first, because the index hands out pointers to items of the vault that
                // is about to be detached.
                ZELSearchIndex::getInstance()->clear();
                root->removeItem_imp(vault);
                vault->SetParent(nullptr);
            }
        } detach{root, v};
        ZELSearchIndex *index = ZELSearchIndex::getInstance();
        index->rebuildSearchIndex();
        // c.txt lies in Other, so it must be found in every row but the one that refuses Other. An
        // empty `damaged` counts as Other being readable.
        QStringList found;
        for (ZELItem *item : index->searchItems(QStringLiteral("c")))
            found << item->GetName();
        QVERIFY2(found.contains(QStringLiteral("c.txt")) == (damaged != QLatin1String("Other")),
                 qPrintable(found.join(QLatin1Char(' '))));

        // Each folder in memory once, no id twice, nothing deeper than a path.
        QList<QUuid> ids;
        idsBelow(v, ids);
        QCOMPARE(QSet<QUuid>(ids.cbegin(), ids.cend()).size(), ids.size());

        if (!damaged.isEmpty())
        {
            // The refused folder keeps its place and name in its parent. Being not loaded is what
            // tells it from a folder that is really empty.
            auto *refused = static_cast<ZELItemContainer *>(v->findItem(QStringLiteral("/") + damaged));
            QVERIFY(refused);
            QVERIFY(!refused->isLoaded());
            QVERIFY(refused->children_imp().isEmpty());
        }
        if (shape == Shape::DeeperThanAPath)
        {
            // Top/Mid and 20 levels of 201 bytes fit in 4095 bytes; the 21st is refused.
            auto *level = static_cast<ZELItemContainer *>(v->findItem(QStringLiteral("/Top/Mid")));
            // "/Top/Mid" is 8 bytes and each level adds 201: 20 levels make 4028, 21 make 4229.
            int loadedLevels = 0;
            for (ZELItem *next = child(level, QString(200, QLatin1Char('d'))); next;
                 next = child(level, QString(200, QLatin1Char('d'))))
            {
                // Moves on before the check, so that after the break `level` is the refused folder
                // itself, whose children are checked below.
                level = static_cast<ZELItemContainer *>(next);
                if (!level->isLoaded())
                    break;
                ++loadedLevels;
            }
            QCOMPARE(loadedLevels, 20);
            QVERIFY(level->children_imp().isEmpty());
        }
        // The sum has to stop at the limit exactly; a wrapped sum would be some other, smaller
        // number.
        if (shape == Shape::TotalsPast2Pow64)
            QCOMPARE(v->CalculateOriginalSize(), ZELItem::kMaxTotalSize);
        QVERIFY(child(v, QStringLiteral("keep.txt")));
        QVERIFY(v->GetOriginalSize() <= ZELItem::kMaxTotalSize);
        QVERIFY(v->GetCurrentSize() <= ZELItem::kMaxTotalSize);

        // The listing an extraction or a copy out starts from ends, and every listed file extracts.
        QList<strItemToEncrypt> jobs;
        // Signed, so a sum that overflowed could show up as negative, which the check below rules
        // out. The bound on the number of jobs catches a listing that goes round a circle.
        qint64 total = 0;
        const QString out = f.root() + QStringLiteral("/out");
        QVERIFY(ItemsToPaths({v}, jobs, out, total));
        QVERIFY(total >= 0);
        QVERIFY(jobs.size() < 100);
        // Entries are path and content, so a match shows that the file could be read and not just
        // that it is listed.
        const QStringList listing = f.vaultListing();
        QVERIFY(listing.contains(QStringLiteral("keep.txt=K")));
        if (damaged != QLatin1String("Other"))
            QVERIFY(listing.contains(QStringLiteral("Other/c.txt=C")));

        // Every row leaves a folder that cannot be read: a sync run names it and leaves it out rather than take it
        // for empty, goes on with the rest, and deletes nothing on either side.
        ZELSync sync;
        // Both spies are connected before the run. The count is checked as soon as syncFolders
        // returns, with no event loop in between, so the signal must have come by then.
        QSignalSpy finished(&sync, &ZELSync::syncFinished);
        QSignalSpy lines(v, &ZELVault::itemSyncProgress);
        sync.syncFolders(v);
        QCOMPARE(finished.count(), 1);
        QStringList told;
        for (const QList<QVariant> &line : qAsConst(lines))
            told << line.at(0).toString();
        QVERIFY2(finished.at(0).at(1).toBool(), qPrintable(told.join(QLatin1Char('\n'))));
        // Exactly one line, as each row leaves one such folder: `damaged`, the 21st level of the
        // deep row, or Third in the totals row.
        QVERIFY2(told.filter(QStringLiteral(" cannot be read (error ")).size() == 1,
                 qPrintable(told.join(QLatin1Char('\n'))));
        // Taken again after the run, so it shows what the sync left in the vault; everything now
        // on the disk side must have its match there.
        const QStringList inVault = f.vaultListing();
        for (const QString &entry : f.diskListing())
            QVERIFY2(inVault.contains(entry), qPrintable(entry));
        QVERIFY(child(v, QStringLiteral("keep.txt")));
        if (!damaged.isEmpty())
            QVERIFY(v->findItem(QStringLiteral("/") + damaged));
        qInfo("opened, searched, listed, copied out and synced in %lld ms, peak memory grew %lld MB", clock.elapsed(),
              memory.peakGrowth() >> 20);
        if (memory.peakGrowth() >= 0)
            QVERIFY(memory.peakGrowth() < bomb / 2);
    }

    // Two folders on one index: the one read second is refused, whichever it is, and saving the first
    // never writes the other's listing.
    void sharedIndexLoadedFromEitherSide()
    {
        // Each pass builds its own vault, so the second order does not start from folders that the
        // first has already loaded or refused.
        for (bool otherFirst : {false, true})
        {
            SyncFixture f;
            for (const char *item : {"Top/Mid/b.txt=B@20", "Other/c.txt=C@30"})
                f.vaultItem(QString::fromLatin1(item));
            ZELVault *v = f.vault.get();
            QCOMPARE(v->save(), 0);
            auto *top = static_cast<ZELItemContainer *>(child(v, QStringLiteral("Top")));
            auto *mid = static_cast<ZELItemContainer *>(child(top, QStringLiteral("Mid")));
            auto *other = static_cast<ZELItemContainer *>(child(v, QStringLiteral("Other")));
            const QUuid midId = mid->GetId();
            const Record c = recordOf(child(other, QStringLiteral("c.txt")));
            const QUuid otherId = other->GetId();
            v->unload();
            writeFolderIndex(v, otherId, QStringLiteral("/Other"), {c, folder(QStringLiteral("Twin"), midId)});
            QCOMPARE(v->load(), 0);

            // Looked up again, since the earlier pointers date from before the unload.
            auto *t = static_cast<ZELItemContainer *>(child(v, QStringLiteral("Top")));
            auto *o = static_cast<ZELItemContainer *>(child(v, QStringLiteral("Other")));
            ZELItemContainer *first = otherFirst ? o : t;
            ZELItemContainer *second = otherFirst ? t : o;
            // The order of these two calls decides the outcome. The first folder read keeps Mid's
            // id under its own name for it, Mid or Twin; the second then meets an id already
            // taken. The clash comes from the record, with no call here to load Mid or Twin
            // themselves.
            first->ensureLoaded();
            second->ensureLoaded();
            QVERIFY(first->isLoaded());
            QVERIFY(!second->isLoaded());
            QVERIFY(second->children_imp().isEmpty());
        }
    }

    // Many folders that all name one folder as their child, read at once on several threads by the name index's
    // walk and by a sync run's walk: in every round the first of them, as one thread reads them, keeps that folder
    // and each of the others is refused as damaged and left empty, whatever the threads' timing.
    void folderNamedBySiblingsReadAtOnce()
    {
        const int kSiblings = 12;
        // Two digits, so the names sort in the order of their numbers: S02 comes before S10.
        const auto siblingName = [](int i) { return QStringLiteral("S%1").arg(i, 2, 10, QLatin1Char('0')); };
        // Every sibling but the first lists the first one's Twin as well; padding records make each read take a while.
        const auto makeVault = [&](SyncFixture &f, bool padded) {
            f.vaultItem(QStringLiteral("S00/Twin/t.txt=T@10"));
            for (int i = 1; i < kSiblings; ++i)
                f.vaultItem(QStringLiteral("%1/own.txt=O%2@20").arg(siblingName(i)).arg(i));
            ZELVault *v = f.vault.get();
            QCOMPARE(v->save(), 0);
            QCOMPARE(v->saveVaultVersion(), 0);
            auto *first = static_cast<ZELItemContainer *>(child(v, siblingName(0)));
            // One record, id included, goes into the index of all twelve siblings; only S00 has
            // Twin by right.
            const Record twin = recordOf(child(first, QStringLiteral("Twin")));
            for (int i = 0; i < kSiblings; ++i)
            {
                auto *sibling = static_cast<ZELItemContainer *>(child(v, siblingName(i)));
                QList<Record> records{twin};
                // Placed before Twin, so a refused sibling has a good record ahead of the bad one.
                // That its children must be empty shows that this record is not kept either.
                if (i > 0)
                    records.prepend(recordOf(child(sibling, QStringLiteral("own.txt"))));
                for (int pad = 0; padded && pad < 300; ++pad)
                {
                    // Built anew each time for a fresh id; a shared one would be a clash of its
                    // own and hide the one under test.
                    Record r;
                    r.name = QStringLiteral("pad%1.bin").arg(pad);
                    records.append(r);
                }
                writeFolderIndex(v, sibling->GetId(), QLatin1Char('/') + siblingName(i), records);
            }
            // Reloaded so that the tree comes from the indexes just written. A failed check in
            // this lambda returns only from the lambda, hence the currentTestFailed() after each
            // call.
            v->unload();
            QCOMPARE(v->load(), 0);
        };
        // The expected end state is the same after a walk and after a sync: S00 loaded with a
        // readable Twin, the other eleven unloaded and empty, and no id in memory twice.
        const auto checkTree = [&](ZELVault *v, int round) {
            for (int i = 0; i < kSiblings; ++i)
            {
                auto *sibling = static_cast<ZELItemContainer *>(child(v, siblingName(i)));
                QVERIFY(sibling);
                QVERIFY2(sibling->isLoaded() == (i == 0),
                         qPrintable(QStringLiteral("round %1: %2 is %3loaded")
                                        .arg(round)
                                        .arg(siblingName(i))
                                        .arg(QLatin1String(sibling->isLoaded() ? "" : "not "))));
                if (i > 0)
                    QVERIFY(sibling->children_imp().isEmpty());
            }
            auto *twin = static_cast<ZELItemContainer *>(v->findItem(QStringLiteral("/S00/Twin")));
            QVERIFY(twin);
            QVERIFY(child(twin, QStringLiteral("t.txt")));
            QList<QUuid> ids;
            idsBelow(v, ids);
            QCOMPARE(QSet<QUuid>(ids.cbegin(), ids.cend()).size(), ids.size());
        };

        {
            SyncFixture f;
            makeVault(f, true);
            if (QTest::currentTestFailed())
                return;
            ZELVault *v = f.vault.get();
            // Stays zero, so nothing asks the walk to stop and it has to report that it ran to its
            // end.
            const QAtomicInt stop(0);
            for (int round = 0; round < 40; ++round)
            {
                QVERIFY(v->walkThrough([](ZELItemContainer *) {}, stop));
                checkTree(v, round);
                if (QTest::currentTestFailed())
                    return;
                // Drops what the round has settled, so that the next one reads the siblings again
                // and the threads race anew.
                v->unload();
                QCOMPARE(v->load(), 0);
            }
        }
        // A sync run names each refused folder, leaves it out, and takes nothing from either side for it.
        for (int round = 0; round < 8; ++round)
        {
            // A new fixture for each round, because a sync run changes the disk side and would
            // leave the next one less to do.
            SyncFixture f;
            QVERIFY(!f.addPeer().isEmpty());
            // Without padding: the pad files exist only as records, with no content stored for
            // them, and here S00 is really copied out.
            makeVault(f, false);
            if (QTest::currentTestFailed())
                return;
            ZELVault *v = f.vault.get();
            ZELSync sync;
            QSignalSpy finished(&sync, &ZELSync::syncFinished);
            QSignalSpy lines(v, &ZELVault::itemSyncProgress);
            sync.syncFolders(v);
            QCOMPARE(finished.count(), 1);
            QStringList told;
            for (const QList<QVariant> &line : qAsConst(lines))
                told << line.at(0).toString();
            // Eleven lines are expected. Together with the loop below, which looks for each name,
            // that means one line per refused folder and none for S00.
            const QStringList refused = told.filter(QStringLiteral(" cannot be read (error "));
            QVERIFY2(refused.size() == kSiblings - 1, qPrintable(told.join(QLatin1Char('\n'))));
            for (int i = 1; i < kSiblings; ++i)
                QVERIFY2(!refused.filter(siblingName(i) + QStringLiteral(" cannot be read")).isEmpty(),
                         qPrintable(told.join(QLatin1Char('\n'))));
            checkTree(v, round);
            if (QTest::currentTestFailed())
                return;
            // The good part reaches the disk, while a refused sibling must not appear there at
            // all, not even as an empty folder.
            QVERIFY(QFileInfo(f.disk() + QStringLiteral("/S00/Twin/t.txt")).isFile());
            for (int i = 1; i < kSiblings; ++i)
                QVERIFY(!QFileInfo::exists(f.disk() + QLatin1Char('/') + siblingName(i)));
        }
    }
};

BRELWICK_TEST_MAIN(TestTreeShape)
#include "tst_treeshape.moc"
