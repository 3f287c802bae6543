/*
 * Runs the wipe and removal functions of FileUtils against real files, folders, links and FIFOs,
 * and checks both what is gone and what must survive. Each test builds its own temporary folder,
 * so the tests share no state and may run in any order. Hard links made before a removal keep the
 * blocks readable after the original name is gone, which is how a plain delete is told from an
 * overwrite. Content placed outside the removed tree shows whether a symbolic link was followed.
 * Background removals are polled with a time limit, since they may still be running when the call
 * returns.
 */
#include "testmain.h"

#include "core/fileutils.h"
#include "testfiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <sys/stat.h>
#include <unistd.h>

using brelwick_test::makeFile;
using brelwick_test::readWholeFile;
using Cindral::FileUtils;

class TestFileRemove : public QObject
{
    Q_OBJECT

    static bool exists(const QString &path)
    {
        // lstat() looks at the entry itself, so a link whose target is gone still counts as
        // present. A check that follows links would report such a link as removed.
        struct stat st;
        return ::lstat(QFile::encodeName(path).constData(), &st) == 0;
    }

    static bool hardLink(const QString &from, const QString &to)
    {
        // link() fails if the new name is already taken or lies on another file system, so both
        // names must be in the same temporary folder and the second one must be free.
        return ::link(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0;
    }

    // True when the bytes are the wipe pattern: every byte below 255, one 4096-byte block repeated.
    static bool isPattern(const QByteArray &bytes)
    {
        // Byte 5000 is compared with byte 904, byte 8192 with byte 0. Empty input passes, so
        // callers check the length separately.
        for (int i = 0; i < bytes.size(); ++i)
        {
            // The cast matters where char is signed: there a 0xFF byte reads as -1 and would not
            // equal 255.
            if (uchar(bytes[i]) == 255)
                return false;
            if (i >= 4096 && bytes[i] != bytes[i % 4096])
                return false;
        }
        return true;
    }

    // An outside folder with content that no removal inside the tree may touch.
    static QString makeOutside(const QTemporaryDir &dir)
    {
        QString outside = dir.filePath(QStringLiteral("outside"));
        makeFile(outside + QStringLiteral("/precious.txt"), "precious");
        makeFile(outside + QStringLiteral("/deep/more.txt"), "more");
        return outside;
    }

    static void checkOutsideIntact(const QString &outside)
    {
        // A failing QCOMPARE leaves only this helper, not the test that called it, so callers use
        // it as their last step.
        QCOMPARE(readWholeFile(outside + QStringLiteral("/precious.txt")), QByteArray("precious"));
        QCOMPARE(readWholeFile(outside + QStringLiteral("/deep/more.txt")), QByteArray("more"));
    }

private slots:
    void wipeOverwritesInPlaceAndKeepsLength()
    {
        QTemporaryDir dir;
        QString path = dir.filePath(QStringLiteral("secret.txt"));
        // 255 is the one value the pattern cannot contain, so a single byte left unwritten fails
        // isPattern(). The length is two 4096-byte blocks plus 1808 bytes, which covers a partial
        // last block.
        makeFile(path, QByteArray(10000, char(0xFF)));
        // A second name for the same blocks shows that the overwrite happened in place.
        QString twin = dir.filePath(QStringLiteral("twin"));
        QVERIFY(hardLink(path, twin));

        QVERIFY(FileUtils::wipe(path));
        // Had wipe() written a new file and renamed it over the path, this second name would still
        // show the old 0xFF bytes.
        QByteArray after = readWholeFile(twin);
        QCOMPARE(after.size(), 10000);
        QVERIFY(isPattern(after));
        QCOMPARE(QFileInfo(path).size(), qint64(10000));

        QString empty = dir.filePath(QStringLiteral("empty"));
        makeFile(empty, QByteArray());
        QVERIFY(FileUtils::wipe(empty));
        QCOMPARE(QFileInfo(empty).size(), qint64(0));
    }

    void wipeNeverGoesThroughALink()
    {
        QTemporaryDir dir;
        QString target = dir.filePath(QStringLiteral("target.txt"));
        makeFile(target, "keep me");
        QString link = dir.filePath(QStringLiteral("link"));
        QVERIFY(QFile::link(target, link));
        // The two calls differ on purpose: wipe() refuses a link, while removeFile() with the wipe
        // flag still succeeds by removing the link itself and leaving its target unwritten.
        QVERIFY(!FileUtils::wipe(link));
        QVERIFY(FileUtils::removeFile(link, true));
        QVERIFY(!exists(link));
        QCOMPARE(readWholeFile(target), QByteArray("keep me"));
    }

    void missingPathIsFalseAndCreatesNothing()
    {
        QTemporaryDir dir;
        // The parent is missing too, so the last check catches a call that creates folders on its
        // way to the path.
        QString missing = dir.filePath(QStringLiteral("nothing/here"));
        QVERIFY(!FileUtils::remove(missing, true));
        QVERIFY(!FileUtils::removeDir(missing, false));
        QVERIFY(!exists(missing));
        QVERIFY(!exists(dir.filePath(QStringLiteral("nothing"))));
    }

    void folderRemovalOverwritesOnlyWhenAskedDirectly()
    {
        // remove() of a folder never wipes, whatever the flag; removeDir() with the flag wipes every file,
        // hidden ones included. Hard links outside the tree show what happened to the blocks.
        QTemporaryDir dir;
        QString tree = dir.filePath(QStringLiteral("tree"));
        makeFile(tree + QStringLiteral("/a.txt"), QByteArray(5000, 'a'));
        makeFile(tree + QStringLiteral("/sub/.hidden"), QByteArray(300, 'h'));
        // A blocking open of a FIFO waits for the other end, so a wipe that opened it like a file
        // would hang here. It has to be deleted without being overwritten.
        QVERIFY(::mkfifo(QFile::encodeName(tree + QStringLiteral("/sub/pipe")).constData(), 0600) == 0);
        QVERIFY(hardLink(tree + QStringLiteral("/a.txt"), dir.filePath(QStringLiteral("a.keep"))));
        QVERIFY(hardLink(tree + QStringLiteral("/sub/.hidden"), dir.filePath(QStringLiteral("h.keep"))));

        QVERIFY(FileUtils::remove(tree, true));
        QVERIFY(!exists(tree));
        QCOMPARE(readWholeFile(dir.filePath(QStringLiteral("a.keep"))), QByteArray(5000, 'a'));
        QCOMPARE(readWholeFile(dir.filePath(QStringLiteral("h.keep"))), QByteArray(300, 'h'));

        makeFile(tree + QStringLiteral("/a.txt"), QByteArray(5000, 'a'));
        makeFile(tree + QStringLiteral("/sub/.hidden"), QByteArray(300, 'h'));
        QVERIFY(::mkfifo(QFile::encodeName(tree + QStringLiteral("/sub/pipe")).constData(), 0600) == 0);
        // The names from the first round still exist and would make the new hard links fail.
        QFile::remove(dir.filePath(QStringLiteral("a.keep")));
        QFile::remove(dir.filePath(QStringLiteral("h.keep")));
        QVERIFY(hardLink(tree + QStringLiteral("/a.txt"), dir.filePath(QStringLiteral("a.keep"))));
        QVERIFY(hardLink(tree + QStringLiteral("/sub/.hidden"), dir.filePath(QStringLiteral("h.keep"))));

        QVERIFY(FileUtils::removeDir(tree, true));
        QVERIFY(!exists(tree));
        QByteArray a = readWholeFile(dir.filePath(QStringLiteral("a.keep")));
        QByteArray h = readWholeFile(dir.filePath(QStringLiteral("h.keep")));
        QCOMPARE(a.size(), 5000);
        QCOMPARE(h.size(), 300);
        // The inequality is needed because 5000 times 'a' passes isPattern() by itself: the byte
        // is below 255 and repeats in every block.
        QVERIFY(a != QByteArray(5000, 'a') && isPattern(a));
        QVERIFY(h != QByteArray(300, 'h') && isPattern(h));
    }

    void linksInsideATreeAreNeitherFollowedNorDeleted()
    {
        QTemporaryDir dir;
        QString outside = makeOutside(dir);
        QString tree = dir.filePath(QStringLiteral("tree"));
        makeFile(tree + QStringLiteral("/top.txt"), "x");
        makeFile(tree + QStringLiteral("/plain/f.txt"), "x");
        makeFile(tree + QStringLiteral("/holder/g.txt"), "x");
        // Both links sit in one subfolder, so that folder and the tree above it must stay while
        // their siblings go.
        QVERIFY(QFile::link(outside, tree + QStringLiteral("/holder/toFolder")));
        QVERIFY(QFile::link(outside + QStringLiteral("/precious.txt"), tree + QStringLiteral("/holder/toFile")));

        // The result is false because the tree could not be emptied, yet the removal carries on
        // past the links and deletes everything else.
        QVERIFY(!FileUtils::removeDir(tree, true));
        QVERIFY(!exists(tree + QStringLiteral("/top.txt")));
        QVERIFY(!exists(tree + QStringLiteral("/plain")));
        QVERIFY(!exists(tree + QStringLiteral("/holder/g.txt")));
        QVERIFY(QFileInfo(tree + QStringLiteral("/holder/toFolder")).isSymLink());
        QVERIFY(QFileInfo(tree + QStringLiteral("/holder/toFile")).isSymLink());
        checkOutsideIntact(outside);
    }

    void linkGivenAsTheTopIsUnlinked_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<bool>("wipe");
        QTest::addColumn<bool>("trailingSlash");
        QTest::newRow("remove") << "remove" << false << false;
        QTest::newRow("remove wipe") << "remove" << true << false;
        QTest::newRow("remove trailing slash") << "remove" << true << true;
        QTest::newRow("removeDir") << "removeDir" << true << false;
        QTest::newRow("removeDir trailing slash") << "removeDir" << false << true;
        QTest::newRow("removeDelayed") << "removeDelayed" << true << false;
    }
    void linkGivenAsTheTopIsUnlinked()
    {
        QFETCH(QString, how);
        QFETCH(bool, wipe);
        QFETCH(bool, trailingSlash);
        QTemporaryDir dir;
        QString outside = makeOutside(dir);
        QString link = dir.filePath(QStringLiteral("link"));
        QVERIFY(QFile::link(outside, link));
        // With a trailing slash the system resolves the link to the outside folder, so this form
        // tests that the link is removed and not the folder's content.
        QString given = trailingSlash ? link + QStringLiteral("/") : link;

        if (how == QLatin1String("remove"))
            QVERIFY(FileUtils::remove(given, wipe));
        else if (how == QLatin1String("removeDir"))
            QVERIFY(FileUtils::removeDir(given, wipe));
        else
            FileUtils::removeDelayed(given, wipe);
        // After remove() and removeDir() this holds at once; only removeDelayed() needs the
        // waiting. The link is checked without the slash, so that it is not followed.
        BRELWICK_TRY_VERIFY_WITH_TIMEOUT(!exists(link), 10000);
        checkOutsideIntact(outside);
    }

    void backgroundRemovalFinishesAndToleratesRepeats()
    {
        QTemporaryDir dir;
        QString tree = dir.filePath(QStringLiteral("tree"));
        // The remainder gives d0 to d4, so the tree ends up with five folders of one file each.
        for (int i = 0; i < 50; ++i)
            makeFile(tree + QStringLiteral("/d%1/f.txt").arg(i % 5), QByteArray(100, 'x'));
        QString single = dir.filePath(QStringLiteral("single.txt"));
        QString listed = dir.filePath(QStringLiteral("listed.txt"));
        makeFile(single, "1");
        makeFile(listed, "2");

        // The second request for the same tree may find it partly or wholly gone and must cope
        // with that.
        FileUtils::removeDelayed(tree, false);
        FileUtils::removeDelayed(tree, false);
        FileUtils::removeDelayed(QStringList{single, listed, dir.filePath(QStringLiteral("missing"))}, true);
        BRELWICK_TRY_VERIFY_WITH_TIMEOUT(!exists(tree) && !exists(single) && !exists(listed), 10000);
        QVERIFY(QFileInfo::exists(dir.path()));
    }

    void removesListsInOrderAndHostileNames()
    {
        QTemporaryDir dir;
        // Names that would go wrong if they passed through a shell or a pattern match: an option,
        // a line break, quotes, a wildcard. Each becomes a folder with a file in it.
        const QStringList names{QStringLiteral("-rf"),      QStringLiteral("new\nline"),
                                QStringLiteral("quote\"d"), QStringLiteral("back\\slash"),
                                QStringLiteral("...."),     QStringLiteral("ünï cødé "),
                                QStringLiteral("*")};
        QStringList paths;
        for (const QString &n : names)
        {
            makeFile(dir.filePath(n + QStringLiteral("/inner")), "x");
            paths << dir.filePath(n);
        }
        // Would vanish too if "*" were expanded instead of taken literally.
        makeFile(dir.filePath(QStringLiteral("bystander")), "stays");
        FileUtils::removeList(paths, true);
        for (const QString &p : paths)
            QVERIFY2(!exists(p), qPrintable(p));
        QCOMPARE(readWholeFile(dir.filePath(QStringLiteral("bystander"))), QByteArray("stays"));
    }
};

BRELWICK_TEST_MAIN(TestFileRemove)
#include "tst_fileremove.moc"
