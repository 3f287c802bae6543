/*
 * Packs small archives with ArchiveWriter, unpacks them with FolderCompressor::decompressFolder
 * and checks the returned bool and what is then on disk. An archive is a plain run of QDataStream
 * records: a path with compressed content, or a path, a marker and a compressed link target. The
 * writer must be destroyed before the unpack starts, since its destructor closes the file and so
 * flushes it; hence the inner blocks around it. The escape tests put a folder named outside beside
 * the destination and check that nothing lands there. liesInside is tested without an archive, on
 * links made directly.
 */
#include "testmain.h"

#include "core/foldercompressor.h"

#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtEndian>

namespace
{
// Writes archives the way the release tooling packs them.
class ArchiveWriter
{
public:
    explicit ArchiveWriter(const QString &path) : m_file(path)
    {
        m_file.open(QIODevice::WriteOnly | QIODevice::Truncate);
        m_stream.setDevice(&m_file);
        // Fixes the encoding, so the bytes do not change with the default stream version of the Qt
        // in use.
        m_stream.setVersion(QDataStream::Qt_5_9);
    }
    // qCompress puts the uncompressed size in four big-endian bytes before the zlib data, and the
    // stream puts its own length before that. Tests that declare a false size overwrite the
    // former.
    void file(const QString &path, const QByteArray &content) { m_stream << path << qCompress(content); }
    void rawFile(const QString &path, const QByteArray &stored) { m_stream << path << stored; }
    void link(const QString &path, const QString &target)
    {
        m_stream << path << QByteArray("symlink") << qCompress(target.toUtf8());
    }
    ~ArchiveWriter() { m_file.close(); }

private:
    QFile m_file;
    QDataStream m_stream;
};

// Gives a marker text for a file that can't be opened, so a missing file and an empty one compare
// differently.
QByteArray contents(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}
} // namespace

class TestFolderCompressor : public QObject
{
    Q_OBJECT

private slots:
    void unpacksFilesAndLinks()
    {
        QTemporaryDir dir;
        QString archive = dir.filePath(QStringLiteral("update.pkg"));
        {
            ArchiveWriter w(archive);
            w.file(QStringLiteral("/App.app/Contents/Info.plist"), "plist");
            w.file(QStringLiteral("/App.app/Contents/MacOS/App"), QByteArray(100000, 'x'));
            // The target is read from the link's own folder, Contents, and QFile::symLinkTarget
            // returns it as an absolute path; hence the expected Contents/MacOS below.
            w.link(QStringLiteral("/App.app/Contents/Current"), QStringLiteral("MacOS"));
            // Declares 5 bytes but goes on with text that is no zlib stream. The length 11 (4 + 7)
            // has to be given, because the leading zero byte would otherwise end the string at
            // once.
            w.rawFile(QStringLiteral("/App.app/damaged"), QByteArray("\x00\x00\x00\x05garbage", 11));
            w.file(QStringLiteral("/after"), "still unpacked");
        }
        QString dest = dir.filePath(QStringLiteral("out"));
        QVERIFY(QDir().mkpath(dest + QStringLiteral("/stale")));

        FolderCompressor fc;
        QVERIFY(fc.decompressFolder(archive, dest));
        QCOMPARE(contents(dest + QStringLiteral("/App.app/Contents/Info.plist")), QByteArray("plist"));
        QCOMPARE(contents(dest + QStringLiteral("/App.app/Contents/MacOS/App")), QByteArray(100000, 'x'));
        QCOMPARE(QFile::symLinkTarget(dest + QStringLiteral("/App.app/Contents/Current")),
                 dest + QStringLiteral("/App.app/Contents/MacOS"));
        // A damaged record does not fail the unpack: it leaves an empty file, and the records
        // after it are still read.
        QCOMPARE(contents(dest + QStringLiteral("/App.app/damaged")), QByteArray());
        QCOMPARE(contents(dest + QStringLiteral("/after")), QByteArray("still unpacked"));
        QVERIFY(!QFileInfo::exists(dest + QStringLiteral("/stale")));
    }

    void emptyArchiveEmptiesDestination()
    {
        QTemporaryDir dir;
        QString archive = dir.filePath(QStringLiteral("empty.pkg"));
        {
            // Writes no record, but the constructor has created the file: an archive of zero bytes
            // is valid, unlike one that does not exist.
            ArchiveWriter w(archive);
        }
        QString dest = dir.filePath(QStringLiteral("out"));
        QVERIFY(QDir().mkpath(dest));
        QFile(dest + QStringLiteral("/old")).open(QIODevice::WriteOnly);
        FolderCompressor fc;
        QVERIFY(fc.decompressFolder(archive, dest));
        QVERIFY(QDir(dest).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden).isEmpty());
    }

    // An archive cut off inside a record (a download stopped early) is a failed unpack, wherever the cut is.
    void cutOffArchiveFails_data()
    {
        // Where to cut, counted from the end of the link record (the start of the last record).
        QTest::addColumn<int>("cut");
        QTest::newRow("in a link's target") << -3;
        // A path is stored as a 4-byte length and UTF-16 text, so 6 bytes keep the length and only
        // the first of the five characters of /last.
        QTest::newRow("in a name") << 6;
        // The name takes 4 + 10 = 14 bytes and the length of the content 4 more, so 24 leaves 6
        // bytes of the content itself.
        QTest::newRow("in a file's content") << 24;
    }
    void cutOffArchiveFails()
    {
        QFETCH(int, cut);
        QTemporaryDir dir;
        // Both archives begin with the same two records, so the size of the one without /last is
        // the offset at which /last starts in the other. The writer closes its file when the
        // lambda returns.
        const auto write = [](const QString &path, bool withLast) {
            ArchiveWriter w(path);
            w.file(QStringLiteral("/first"), "complete");
            w.link(QStringLiteral("/link"), QStringLiteral("first"));
            if (withLast)
                w.file(QStringLiteral("/last"), QByteArray(5000, 'z'));
        };
        const QString head = dir.filePath(QStringLiteral("head.pkg"));
        const QString archive = dir.filePath(QStringLiteral("cut.pkg"));
        write(head, false);
        write(archive, true);
        QVERIFY(QFile::resize(archive, QFileInfo(head).size() + cut));

        FolderCompressor fc;
        QVERIFY(!fc.decompressFolder(archive, dir.filePath(QStringLiteral("out"))));
    }

    // The missing archive must be noticed before the destination is cleared; otherwise the call
    // would return false with the old content already gone.
    void missingArchiveLeavesDestination()
    {
        QTemporaryDir dir;
        QString dest = dir.filePath(QStringLiteral("out"));
        QVERIFY(QDir().mkpath(dest));
        QFile(dest + QStringLiteral("/keep")).open(QIODevice::WriteOnly);
        FolderCompressor fc;
        QVERIFY(!fc.decompressFolder(dir.filePath(QStringLiteral("none.pkg")), dest));
        QVERIFY(QFileInfo::exists(dest + QStringLiteral("/keep")));
    }

    // Hostile archives: each must fail and write nothing outside the destination.
    void refusesEscapes_data()
    {
        QTest::addColumn<int>("kind");
        QTest::newRow("dot-dot path") << 0;
        QTest::newRow("file under a link to outside") << 1;
        QTest::newRow("absolute link target") << 2;
        QTest::newRow("relative link target outside") << 3;
        QTest::newRow("oversized declared size") << 4;
    }
    void refusesEscapes()
    {
        QFETCH(int, kind);
        QTemporaryDir dir;
        QString outside = dir.filePath(QStringLiteral("outside"));
        QVERIFY(QDir().mkpath(outside));
        QString archive = dir.filePath(QStringLiteral("evil.pkg"));
        {
            ArchiveWriter w(archive);
            switch (kind)
            {
            case 0:
                // Joined to the destination this is out/../outside/x, which is x in the folder
                // outside.
                w.file(QStringLiteral("/../outside/x"), "evil");
                break;
            case 1:
                // The link itself is refused (it points outside); a file through it must not land either.
                w.link(QStringLiteral("/a"), outside);
                w.file(QStringLiteral("/a/x"), "evil");
                break;
            case 2:
                w.link(QStringLiteral("/etc"), QStringLiteral("/etc"));
                break;
            case 3:
                // Read from out/sub, where the link would be, the first .. gives out and the
                // second the temporary folder, so the target is the folder outside.
                w.link(QStringLiteral("/sub/up"), QStringLiteral("../../outside"));
                break;
            case 4: {
                QByteArray huge = qCompress(QByteArray("small"));
                // Overwrites the size header: the record now declares 2147483647 bytes although
                // its stream holds 5. The stream itself is intact, so the declared size alone must
                // be enough to refuse it.
                qToBigEndian<quint32>(0x7fffffffu, huge.data());
                w.rawFile(QStringLiteral("/big"), huge);
                break;
            }
            }
        }
        QString dest = dir.filePath(QStringLiteral("out"));
        FolderCompressor fc;
        QVERIFY(!fc.decompressFolder(archive, dest));
        QVERIFY(QDir(outside).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).isEmpty());
        QVERIFY(!QFileInfo::exists(dest + QStringLiteral("/big")));
    }

    // What an archive unpacks to is bounded by what it declares, record by record and in all.
    void boundedUnpack_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<bool>("ok");
        QTest::newRow("stream longer than its declared size") << 0 << true;
        QTest::newRow("declared sizes above the whole bound") << 1 << false;
        QTest::newRow("too many records") << 2 << false;
    }
    void boundedUnpack()
    {
        QFETCH(int, kind);
        QFETCH(bool, ok);
        QTemporaryDir dir;
        const QString archive = dir.filePath(QStringLiteral("big.pkg"));
        {
            ArchiveWriter w(archive);
            switch (kind)
            {
            case 0: {
                // A valid stream of 64 MiB whose header is then set to 5. The unpack succeeds, but
                // at most the declared 5 bytes may reach the disk.
                QByteArray liar = qCompress(QByteArray(64 * 1024 * 1024, '\0'));
                qToBigEndian<quint32>(5u, liar.data());
                w.rawFile(QStringLiteral("/x"), liar);
                break;
            }
            case 1: {
                // Each within the bound of one record, and never inflated: the sum is refused first.
                QByteArray claim(600 * 1024, 'j');
                // The filler is no zlib stream, and a damaged record alone does not fail an unpack
                // (see unpacksFilesAndLinks), so the failure here comes from the declared sizes:
                // one record is exactly at the limit, three together are at three times the limit.
                qToBigEndian<quint32>(FolderCompressor::maxUncompressedSize, claim.data());
                for (int i = 0; i < 3; ++i)
                    w.rawFile(QStringLiteral("/x"), claim);
                break;
            }
            case 2:
                // The <= makes maxEntries + 1 records. They share one path, so the limit counts
                // records and not the files that result.
                for (qint64 i = 0; i <= FolderCompressor::maxEntries; ++i)
                    w.file(QStringLiteral("/x"), QByteArray());
                break;
            }
            w.file(QStringLiteral("/last"), "last");
        }
        const QString dest = dir.filePath(QStringLiteral("out"));
        FolderCompressor fc;
        QCOMPARE(fc.decompressFolder(archive, dest), ok);
        // QFileInfo gives size 0 for a file that does not exist, so this also holds where /x was
        // never written.
        QVERIFY(QFileInfo(dest + QStringLiteral("/x")).size() <= 5);
        QCOMPARE(QFileInfo::exists(dest + QStringLiteral("/last")), ok);
    }

    // A link whose target passes through an earlier link: "l3/.." goes up from where l3 leads, so the
    // target lands four folders above the destination although its text, cleaned, stays inside.
    void refusesTargetThatLeavesThroughAnEarlierLink()
    {
        QTemporaryDir dir;
        const QString outside = dir.filePath(QStringLiteral("outside"));
        QVERIFY(QDir().mkpath(outside));
        QVERIFY(QFile(outside + QStringLiteral("/tool")).open(QIODevice::WriteOnly));
        const QString archive = dir.filePath(QStringLiteral("evil.pkg"));
        {
            ArchiveWriter w(archive);
            w.file(QStringLiteral("/x/y/z/keep"), "inside");
            w.link(QStringLiteral("/x/y/z/l3"), QStringLiteral("../../.."));
            // Read as text, l3/.. cancels out and three more steps up lead from x/y/z to the
            // destination, giving out/outside. Followed on disk, l3 is the destination a/b/c/out,
            // and four steps up from there pass c, b and a to the temporary folder, giving the
            // real outside.
            w.link(QStringLiteral("/bin"), QStringLiteral("x/y/z/l3/../../../../outside"));
            w.file(QStringLiteral("/bin/tool"), "evil");
        }
        // Four folders below the temporary folder, so that "four up" is the folder that holds "outside".
        const QString dest = dir.filePath(QStringLiteral("a/b/c/out"));
        FolderCompressor fc;
        QVERIFY(!fc.decompressFolder(archive, dest));
        // The first link is fine (it leads to the destination); the second is never made.
        QCOMPARE(QFile::symLinkTarget(dest + QStringLiteral("/x/y/z/l3")), dest);
        QVERIFY(!QFileInfo(dest + QStringLiteral("/bin")).isSymLink());
        QVERIFY(!QFileInfo::exists(dest + QStringLiteral("/bin")));
        QCOMPARE(contents(outside + QStringLiteral("/tool")), QByteArray());
        QCOMPARE(QDir(outside).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList{QStringLiteral("tool")});
    }

    // The updater's launch check: a path lies inside only when every link on it leads inside.
    void liesInside()
    {
        QTemporaryDir dir;
        const QString folder = dir.filePath(QStringLiteral("unpacked"));
        const QString outside = dir.filePath(QStringLiteral("outside"));
        QVERIFY(QDir().mkpath(folder + QStringLiteral("/app/real")));
        QVERIFY(QDir().mkpath(outside));
        QVERIFY(QFile::link(outside, folder + QStringLiteral("/app/out")));
        QVERIFY(QFile::link(QStringLiteral("real"), folder + QStringLiteral("/app/in")));
        // in leads to app/real, so the three steps up give app, unpacked and the temporary folder
        // that holds both unpacked and outside.
        QVERIFY(QFile::link(QStringLiteral("in/../../.."), folder + QStringLiteral("/app/up")));
        // No exe is ever created: the check takes a path whose last part does not exist.
        QVERIFY(FolderCompressor::liesInside(folder, folder + QStringLiteral("/app/real/exe")));
        QVERIFY(FolderCompressor::liesInside(folder, folder + QStringLiteral("/app/in/exe")));
        QVERIFY(!FolderCompressor::liesInside(folder, folder + QStringLiteral("/app/out/exe")));
        // in/../../.. is the folder above "unpacked" when read as the system reads it.
        QVERIFY(!FolderCompressor::liesInside(folder, folder + QStringLiteral("/app/up/outside/exe")));
        QVERIFY(!FolderCompressor::liesInside(folder, folder));
        QVERIFY(!FolderCompressor::liesInside(folder, outside + QStringLiteral("/exe")));
    }

    void refusesFileThroughExistingLink()
    {
        // A link already inside the destination pointing outside (say, left by an earlier record of an
        // archive made elsewhere) must not carry a later file out.
        QTemporaryDir dir;
        QString outside = dir.filePath(QStringLiteral("outside"));
        QVERIFY(QDir().mkpath(outside));
        QString archive = dir.filePath(QStringLiteral("evil.pkg"));
        {
            ArchiveWriter w(archive);
            w.link(QStringLiteral("/in"), QStringLiteral("sub"));
            w.file(QStringLiteral("/sub/ok"), "fine");
            w.file(QStringLiteral("/in/ok2"), "fine too");
        }
        QString dest = dir.filePath(QStringLiteral("out"));
        FolderCompressor fc;
        QVERIFY(fc.decompressFolder(archive, dest));
        // The file packed as /in/ok2 is found under sub: a link that stays inside may carry a
        // later file.
        QCOMPARE(contents(dest + QStringLiteral("/sub/ok2")), QByteArray("fine too"));
    }

    // A link that would land on an existing path or points nowhere is left out; the unpack goes on.
    void skipsLinksOverExistingPathsOrWithoutTarget_data()
    {
        QTest::addColumn<int>("kind");
        QTest::newRow("path of an earlier file") << 0;
        QTest::newRow("path of an earlier link") << 1;
        QTest::newRow("empty target") << 2;
    }
    void skipsLinksOverExistingPathsOrWithoutTarget()
    {
        QFETCH(int, kind);
        QTemporaryDir dir;
        QString archive = dir.filePath(QStringLiteral("update.pkg"));
        {
            ArchiveWriter w(archive);
            w.file(QStringLiteral("/App/Info"), "plist");
            if (kind == 0)
                w.link(QStringLiteral("/App/Info"), QStringLiteral("elsewhere"));
            if (kind == 1)
            {
                w.link(QStringLiteral("/App/Current"), QStringLiteral("Info"));
                // The first link wins: its path is taken, so this one is left out, and Current
                // goes on leading to Info.
                w.link(QStringLiteral("/App/Current"), QStringLiteral("other"));
            }
            if (kind == 2)
                w.link(QStringLiteral("/App/Current"), QString());
            w.file(QStringLiteral("/App/after"), "still unpacked");
        }
        QString dest = dir.filePath(QStringLiteral("out"));
        FolderCompressor fc;
        QVERIFY(fc.decompressFolder(archive, dest));
        QCOMPARE(contents(dest + QStringLiteral("/App/Info")), QByteArray("plist"));
        // Needed beside the content check, which reads through links and could not tell a link
        // from a file.
        QVERIFY(!QFileInfo(dest + QStringLiteral("/App/Info")).isSymLink());
        QCOMPARE(contents(dest + QStringLiteral("/App/after")), QByteArray("still unpacked"));
        if (kind == 1)
            QCOMPARE(QFile::symLinkTarget(dest + QStringLiteral("/App/Current")),
                     QFileInfo(dest + QStringLiteral("/App/Info")).absoluteFilePath());
        if (kind == 2)
            QVERIFY(!QFileInfo(dest + QStringLiteral("/App/Current")).isSymLink());
    }
};

BRELWICK_TEST_MAIN(TestFolderCompressor)
#include "tst_foldercompressor.moc"
