/*
 * Checks how Utils::expandDirTree() turns chosen paths into a flat list of items, each with source
 * path, target path, folder flag and size. Slots that walk a tree build it in a temporary folder
 * first; show() and job() render found and expected items as text for the comparison. An
 * ExpandState passed along carries what the list lacks: counts of hidden entries and folder links,
 * what was left out and why, and the stop flag. Two slots leave the walk aside: one sorts items,
 * the other tests names as bytes.
 */
#include "testmain.h"

#include "core/fileutils.h"
#include "core/zellogger.h"
#include "platform/utils.h"
#include "testfiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocalServer>
#include <QTemporaryDir>

#include <algorithm>
#include <atomic>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

using brelwick_test::makeFile;

class TestExpandDirTree : public QObject
{
    Q_OBJECT

    static QString show(const QList<strItemToEncrypt> &items)
    {
        // One line per item, such as "(/tmp/Docs/a.txt, /Docs/a.txt, file, 1)", so that a failed
        // comparison prints readable paths and sizes.
        QStringList lines;
        for (const strItemToEncrypt &i : items)
            lines << QStringLiteral("(%1, %2, %3, %4)")
                         .arg(i.sourcePath, i.targetPath, i.isDir ? QStringLiteral("dir") : QStringLiteral("file"))
                         .arg(i.size);
        return lines.join(QLatin1Char('\n'));
    }

    static strItemToEncrypt job(const QString &source, const QString &target, bool isDir, qint64 size)
    {
        return strItemToEncrypt{source, target, isDir, size};
    }

    // The example folder: Docs with B.txt, a.txt and Sub/c.txt.
    static QString makeDocs(const QTemporaryDir &dir)
    {
        // The contents are 2, 1 and 3 bytes long, so each size in an expected list points to one
        // file. The capital B tells a case-blind order, a.txt before B.txt, from one by character
        // code.
        QString docs = dir.filePath(QStringLiteral("Docs"));
        makeFile(docs + QStringLiteral("/B.txt"), "BB");
        makeFile(docs + QStringLiteral("/a.txt"), "a");
        makeFile(docs + QStringLiteral("/Sub/c.txt"), "ccc");
        return docs;
    }

    static QString logPath() { return brelwick_test::testRoot() + QStringLiteral("/expand.log"); }

    // The log keeps growing over the run, so the caller compares the count before and after a
    // walk. A log that cannot be opened counts as no records.
    static QStringList errorRecords()
    {
        QFile f(logPath());
        QStringList out;
        if (f.open(QIODevice::ReadOnly))
            for (const QString &line : QString::fromUtf8(f.readAll()).split(QLatin1Char('\n')))
                if (line.contains(QLatin1String(" E ")) &&
                    line.contains(QLatin1String("is neither a directory nor a file. this app encrypts a directory or "
                                                "a file only. Please try again.")))
                    out << line;
        return out;
    }

private slots:
    void initTestCase()
    {
        ZELLogger::setFileName(logPath());
        ZELLogger::setEnabled();
    }

    void expandsInPreOrderAndSorts()
    {
        QTemporaryDir dir;
        QString docs = makeDocs(dir);
        QList<strItemToEncrypt> items;
        QVERIFY(Utils::expandDirTree({docs}, items, QString(), QString()));
        // Each folder stands before its contents, so whoever works through the list meets
        // /Docs/Sub before the file in it. Target paths start at the chosen folder's own name, and
        // folders have size 0.
        const QList<strItemToEncrypt> expected{
            job(docs, QStringLiteral("/Docs"), true, 0),
            job(docs + QStringLiteral("/a.txt"), QStringLiteral("/Docs/a.txt"), false, 1),
            job(docs + QStringLiteral("/B.txt"), QStringLiteral("/Docs/B.txt"), false, 2),
            job(docs + QStringLiteral("/Sub"), QStringLiteral("/Docs/Sub"), true, 0),
            job(docs + QStringLiteral("/Sub/c.txt"), QStringLiteral("/Docs/Sub/c.txt"), false, 3),
        };
        QCOMPARE(show(items), show(expected));

        // The order expected after sorting: folders first, the shorter target path before the
        // longer, then files by target path from high to low character code: "a" (97), "S" (83),
        // "B" (66). The file sizes, then 1, 3, 2, do not decide it.
        std::stable_sort(items.begin(), items.end());
        QStringList order;
        for (const strItemToEncrypt &i : items)
            order << i.targetPath;
        QCOMPARE(order,
                 (QStringList{QStringLiteral("/Docs"), QStringLiteral("/Docs/Sub"), QStringLiteral("/Docs/a.txt"),
                              QStringLiteral("/Docs/Sub/c.txt"), QStringLiteral("/Docs/B.txt")}));

        // A trailing "/" changes nothing.
        QList<strItemToEncrypt> again;
        QVERIFY(Utils::expandDirTree({docs + QStringLiteral("/")}, again, QString(), QString()));
        QCOMPARE(show(again), show(expected));
    }

    void sortIsStableForEqualKeys()
    {
        // Folders: "/a" has two characters and leads, while "/bb" and "/aa" with three each keep
        // their input order. Files: "/y" comes before the two "/x", which stay as 2, 4, and "/a/b"
        // is last.
        QList<strItemToEncrypt> items{job("1", "/bb", true, 0),  job("2", "/x", false, 1), job("3", "/aa", true, 0),
                                      job("4", "/x", false, 2),  job("5", "/a", true, 0),  job("6", "/y", false, 3),
                                      job("7", "/a/b", false, 4)};
        std::stable_sort(items.begin(), items.end());
        QStringList order;
        for (const strItemToEncrypt &i : items)
            order << i.sourcePath;
        QCOMPARE(order, (QStringList{"5", "1", "3", "6", "2", "4", "7"}));
    }

    void appendsBelowTargetAndSourceFolders()
    {
        QTemporaryDir dir;
        makeDocs(dir);
        // An item already in the list shows that the walk appends and does not clear.
        QList<strItemToEncrypt> items{job("earlier", "/kept", false, 9)};
        // Relative entries are looked up below the last argument. Just their last part goes under
        // the target folder: "Docs/Sub" becomes "/Vault/In/Sub", without "Docs".
        QVERIFY(Utils::expandDirTree({QStringLiteral("Docs/Sub"), QStringLiteral("Docs/a.txt")}, items,
                                     QStringLiteral("/Vault/In"), dir.path()));
        const QList<strItemToEncrypt> expected{
            job("earlier", "/kept", false, 9),
            job(dir.filePath(QStringLiteral("Docs/Sub")), QStringLiteral("/Vault/In/Sub"), true, 0),
            job(dir.filePath(QStringLiteral("Docs/Sub/c.txt")), QStringLiteral("/Vault/In/Sub/c.txt"), false, 3),
            job(dir.filePath(QStringLiteral("Docs/a.txt")), QStringLiteral("/Vault/In/a.txt"), false, 1),
        };
        QCOMPARE(show(items), show(expected));
    }

    void hiddenEmptyAndMissingEntries()
    {
        QTemporaryDir dir;
        QString folder = dir.filePath(QStringLiteral("F"));
        makeFile(folder + QStringLiteral("/.secret"), "s");
        makeFile(folder + QStringLiteral("/.hiddendir/x"), "x");
        QString empty = dir.filePath(QStringLiteral("Empty"));
        QVERIFY(QDir().mkdir(empty));
        QString missing = dir.filePath(QStringLiteral("gone.txt"));

        QList<strItemToEncrypt> items;
        Utils::ExpandState state;
        QVERIFY(Utils::expandDirTree({folder, folder + QStringLiteral("/.secret"), empty, missing}, items, QString(),
                                     QString(), &state));
        // A missing path is no failure: it is listed as a file of size 0 and the walk still
        // returns true.
        const QList<strItemToEncrypt> expected{
            job(folder, QStringLiteral("/F"), true, 0),
            job(folder + QStringLiteral("/.secret"), QStringLiteral("/.secret"), false, 1),
            job(empty, QStringLiteral("/Empty"), true, 0),
            job(missing, QStringLiteral("/gone.txt"), false, 0),
        };
        QCOMPARE(show(items), show(expected));
        // Left out inside F: the hidden file and the hidden folder (once, not its contents); the hidden file
        // chosen directly is listed, not counted.
        QCOMPARE(state.hidden, 2);
        QCOMPARE(state.folderLinks, 0);
    }

    void rootFolderIsRefused_data()
    {
        // None of these entries has a last part that could serve as a target name.
        QTest::addColumn<QString>("entry");
        QTest::newRow("root") << "/";
        QTest::newRow("double slash") << "//";
        QTest::newRow("empty") << "";
    }
    void rootFolderIsRefused()
    {
        QFETCH(QString, entry);
        QTemporaryDir dir;
        QString first = dir.filePath(QStringLiteral("first.txt"));
        QString after = dir.filePath(QStringLiteral("after.txt"));
        makeFile(first, "1");
        makeFile(after, "2");
        QList<strItemToEncrypt> items;
        const int before = errorRecords().size();
        // The refused entry ends the walk: first.txt before it stays in the list, after.txt behind
        // it is not reached, and one error record is added.
        QVERIFY(!Utils::expandDirTree({first, entry, after}, items, QString(), QString()));
        QCOMPARE(show(items), show({job(first, QStringLiteral("/first.txt"), false, 1)}));
        QCOMPARE(errorRecords().size(), before + 1);
    }

    // No link to a folder is entered, wherever it leads (back up, elsewhere, to "/", or chosen itself); a link to a
    // file is that file, read through the link; a link that leads nowhere is not listed.
    void linksToFoldersAreLeftOut()
    {
        QTemporaryDir dir;
        QString top = dir.filePath(QStringLiteral("Top"));
        makeFile(top + QStringLiteral("/f.txt"), "f");
        makeFile(top + QStringLiteral("/Inner/g.txt"), "g");
        makeFile(dir.filePath(QStringLiteral("Other/o.txt")), "other");
        // Followed, this link would lead the walk from Inner back to Top without end.
        QVERIFY(QFile::link(top, top + QStringLiteral("/Inner/up")));
        QVERIFY(QFile::link(QStringLiteral("/"), top + QStringLiteral("/root")));
        QVERIFY(QFile::link(dir.filePath(QStringLiteral("Other")), top + QStringLiteral("/toOther")));
        QVERIFY(QFile::link(dir.filePath(QStringLiteral("Other/o.txt")), top + QStringLiteral("/toFile")));
        QVERIFY(QFile::link(dir.filePath(QStringLiteral("nowhere")), top + QStringLiteral("/dangling")));
        const QString chosenLink = dir.filePath(QStringLiteral("chosenLink"));
        QVERIFY(QFile::link(top, chosenLink));

        QList<strItemToEncrypt> items;
        Utils::ExpandState state;
        QVERIFY(Utils::expandDirTree({top, chosenLink}, items, QString(), QString(), &state));
        // Entries come in name order without regard to case, files and folders mixed: f.txt,
        // Inner, toFile. The 5 bytes of toFile are those of "other" in the linked file, not the
        // length of the link.
        const QList<strItemToEncrypt> expected{
            job(top, QStringLiteral("/Top"), true, 0),
            job(top + QStringLiteral("/f.txt"), QStringLiteral("/Top/f.txt"), false, 1),
            job(top + QStringLiteral("/Inner"), QStringLiteral("/Top/Inner"), true, 0),
            job(top + QStringLiteral("/Inner/g.txt"), QStringLiteral("/Top/Inner/g.txt"), false, 1),
            job(top + QStringLiteral("/toFile"), QStringLiteral("/Top/toFile"), false, 5),
        };
        QCOMPARE(show(items), show(expected));
        // Inner/up, root, toOther and the directly chosen link; the dangling one is not counted.
        QCOMPARE(state.folderLinks, 4);
        QCOMPARE(state.hidden, 0);
    }

    // A walk told to stop ends at its next entry with false; what it listed before stays.
    void stopEndsTheWalk()
    {
        QTemporaryDir dir;
        const QString a = dir.filePath(QStringLiteral("A"));
        const QString b = dir.filePath(QStringLiteral("B"));
        makeFile(a + QStringLiteral("/x/1.txt"), "1");
        makeFile(b + QStringLiteral("/2.txt"), "2");
        std::atomic<bool> stop{false};
        Utils::ExpandState state;
        // The state holds a pointer to the flag, so the flag must outlive the call; here the
        // callback below raises it in mid-walk.
        state.stop = &stop;
        QStringList listed;
        state.listing = [&](const QString &folder) {
            listed << folder;
            if (folder.endsWith(QLatin1String("/x")))
                stop = true;
        };
        QList<strItemToEncrypt> items;
        QVERIFY(!Utils::expandDirTree({a, b}, items, QString(), QString(), &state));
        // A/x stays in the list, but its 1.txt is missing and B is never begun.
        QCOMPARE(listed, (QStringList{a, a + QStringLiteral("/x")}));
        QCOMPARE(show(items), show({job(a, QStringLiteral("/A"), true, 0),
                                    job(a + QStringLiteral("/x"), QStringLiteral("/A/x"), true, 0)}));
    }

    // What no vault can hold is named with its reason, wherever it stands (chosen or inside a folder), and the walk
    // goes on past it: a named pipe, a socket and a device, a folder that cannot be listed (none of it is listed,
    // not even the folder), and names that are not UTF-8 (a file, and a folder with everything in it).
    void whatNoVaultHoldsIsNamed()
    {
        QTemporaryDir dir;
        const QString top = dir.filePath(QStringLiteral("Top"));
        makeFile(top + QStringLiteral("/a.txt"), "a");
        makeFile(top + QStringLiteral("/Closed/inside.txt"), "i");
        makeFile(top + QStringLiteral("/z.txt"), "z");
        QCOMPARE(::mkfifo(QFile::encodeName(top + QStringLiteral("/pipe")).constData(), 0600), 0);
        const QString chosenPipe = dir.filePath(QStringLiteral("chosen-pipe"));
        QCOMPARE(::mkfifo(QFile::encodeName(chosenPipe).constData(), 0600), 0);
        // Stays in scope through the walk: closing the server would remove its socket file.
        QLocalServer server;
        QVERIFY(server.listen(top + QStringLiteral("/socket")));
        // A device needs the right to make one; without it the rest still holds.
        const bool device =
            ::mknod(QFile::encodeName(top + QStringLiteral("/device")).constData(), S_IFCHR | 0600, makedev(1, 3)) == 0;
        const QByteArray topBytes = QFile::encodeName(top);
        // The temporary folder's own removal cannot name them.
        struct RemoveRaw
        {
            // The object is declared after the temporary folder and so destroyed before it, also
            // when a failed check leaves the slot early. "below" goes before its parent, as
            // rmdir() takes just empty folders.
            QByteArray top;
            ~RemoveRaw()
            {
                ::unlink((top + "/latin\xe9.txt").constData());
                ::rmdir((top + "/Caf\xe9/below").constData());
                ::rmdir((top + "/Caf\xe9").constData());
            }
        } removeRaw{topBytes};
        for (const QByteArray &raw : {QByteArray("/latin\xe9.txt"), QByteArray("/Caf\xe9")})
        {
            const QByteArray path = topBytes + raw;
            if (raw.endsWith(".txt"))
            {
                const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_EXCL, 0600);
                QVERIFY(fd >= 0);
                QCOMPARE(::write(fd, "latin", 5), ssize_t(5));
                ::close(fd);
            }
            else
            {
                QCOMPARE(::mkdir(path.constData(), 0700), 0);
                // Must not show up in the report: its parent is named once for everything in it.
                QCOMPARE(::mkdir((path + "/below").constData(), 0700), 0);
            }
        }
        // A hook makes Closed unlistable, because permission bits would not stop a run as root.
        Utils::setFolderListingFailure(
            [&](const QString &folder) { return folder.endsWith(QLatin1String("/Closed")); });

        QList<strItemToEncrypt> items;
        Utils::ExpandState state;
        const bool ok = Utils::expandDirTree({chosenPipe, top}, items, QString(), QString(), &state);
        // Taken back before the next check, since a failed QVERIFY would leave it in force for
        // later slots.
        Utils::setFolderListingFailure({});
        QVERIFY(ok);
        // z.txt sorts behind the names left out, so finding it shows that the walk went on past
        // them.
        QCOMPARE(show(items), show({job(top, QStringLiteral("/Top"), true, 0),
                                    job(top + QStringLiteral("/a.txt"), QStringLiteral("/Top/a.txt"), false, 1),
                                    job(top + QStringLiteral("/z.txt"), QStringLiteral("/Top/z.txt"), false, 1)}));
        // Each entry becomes "reason path" with the reason as its number. Both lists are sorted,
        // so the order of reporting is not tested.
        QStringList leftOut;
        for (const Utils::LeftOut &one : qAsConst(state.leftOut))
            leftOut << QStringLiteral("%1 %2").arg(int(one.reason)).arg(one.path);
        leftOut.sort();
        // The paths hold the escaped form: the single byte E9 appears as the four characters \xE9.
        QStringList expected{
            QStringLiteral("%1 %2").arg(int(Utils::NotTaken::SpecialFile)).arg(chosenPipe),
            QStringLiteral("%1 %2/pipe").arg(int(Utils::NotTaken::SpecialFile)).arg(top),
            QStringLiteral("%1 %2/socket").arg(int(Utils::NotTaken::SpecialFile)).arg(top),
            QStringLiteral("%1 %2/Closed").arg(int(Utils::NotTaken::UnreadableFolder)).arg(top),
            QStringLiteral("%1 %2/latin\\xE9.txt").arg(int(Utils::NotTaken::UnstorableName)).arg(top),
            QStringLiteral("%1 %2/Caf\\xE9").arg(int(Utils::NotTaken::UnstorableName)).arg(top),
        };
        if (device)
            expected << QStringLiteral("%1 %2/device").arg(int(Utils::NotTaken::SpecialFile)).arg(top);
        expected.sort();
        QCOMPARE(leftOut, expected);
    }

    // The user's form of a name as the file system holds it: UTF-8 as it is, every other byte as \xHH.
    void namesThatAreNotUtf8_data()
    {
        QTest::addColumn<QByteArray>("raw");
        QTest::addColumn<bool>("utf8");
        QTest::addColumn<QString>("shown");
        QTest::newRow("plain") << QByteArray("report.txt") << true << QStringLiteral("report.txt");
        QTest::newRow("UTF-8") << QByteArray("caf\xc3\xa9 \xe2\x82\xac \xf0\x9f\x98\x80") << true
                               << QString::fromUtf8("caf\xc3\xa9 \xe2\x82\xac \xf0\x9f\x98\x80");
        // E9 opens a three-byte sequence, but "." does not continue it.
        QTest::newRow("Latin-1") << QByteArray("caf\xe9.txt") << false << QStringLiteral("caf\\xE9.txt");
        // The first two bytes of a three-byte sequence: each is escaped by itself.
        QTest::newRow("cut sequence") << QByteArray("a\xe2\x82") << false << QStringLiteral("a\\xE2\\x82");
        // C0 AF would decode to 2F, the slash, in two bytes where one is enough, which UTF-8
        // forbids. The literal is split because "\xaf" followed by "b" would be read as one longer
        // hex escape.
        QTest::newRow("overlong slash") << QByteArray("a\xc0\xaf"
                                                      "b")
                                        << false << QStringLiteral("a\\xC0\\xAFb");
        // Would decode to U+DC80, half of a surrogate pair and no character.
        QTest::newRow("surrogate") << QByteArray("\xed\xb2\x80") << false << QStringLiteral("\\xED\\xB2\\x80");
        // Would decode to U+110000, one past the last code point.
        QTest::newRow("past U+10FFFF") << QByteArray("\xf4\x90\x80\x80") << false
                                       << QStringLiteral("\\xF4\\x90\\x80\\x80");
    }
    void namesThatAreNotUtf8()
    {
        QFETCH(QByteArray, raw);
        QFETCH(bool, utf8);
        QFETCH(QString, shown);
        QCOMPARE(Cindral::FileUtils::isUtf8Name(raw), utf8);
        QCOMPARE(Cindral::FileUtils::escapedName(raw), shown);
    }

    void hostileNamesPassUnchanged()
    {
        QTemporaryDir dir;
        QString top = dir.filePath(QStringLiteral("T"));
        // Names that a shell, a line-based format or a path clean-up could change: a leading dash,
        // a line break, a quote, a backslash, trailing dots, a trailing space, wildcards.
        const QStringList names{QStringLiteral("-rf"),         QStringLiteral("new\nline"), QStringLiteral("quote\"d"),
                                QStringLiteral("back\\slash"), QStringLiteral("dots..."),   QStringLiteral("ünï cødé "),
                                QStringLiteral("*?")};
        // Each file holds its own name, so its size can be checked against that name: "ünï cødé "
        // has 9 characters but 13 bytes in UTF-8.
        for (const QString &n : names)
            makeFile(top + QLatin1Char('/') + n, n.toUtf8());
        QList<strItemToEncrypt> items;
        QVERIFY(Utils::expandDirTree({top}, items, QString(), QString()));
        // One more than the files: the folder T itself, at index 0, which the loop passes over.
        QCOMPARE(items.size(), names.size() + 1);
        QStringList seen;
        for (int i = 1; i < items.size(); ++i)
        {
            const strItemToEncrypt &it = items.at(i);
            // Drops "/T/", the first three characters.
            const QString name = it.targetPath.mid(3);
            QCOMPARE(it.sourcePath, top + QLatin1Char('/') + name);
            QCOMPARE(it.size, qint64(name.toUtf8().size()));
            QVERIFY(!it.isDir);
            seen << name;
        }
        QStringList sortedNames = names;
        sortedNames.sort();
        seen.sort();
        QCOMPARE(seen, sortedNames);
    }
};

BRELWICK_TEST_MAIN(TestExpandDirTree)
#include "tst_expanddirtree.moc"
