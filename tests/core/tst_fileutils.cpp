/*
 * Checks the helpers of FileUtils for texts, names, times, sizes, copying, renaming and private
 * temporary files, mostly on real files in a temporary folder. Table-driven tests get their rows
 * from the function of the same name ending in _data. File modes and times are read with lstat(),
 * independently of the functions under test, and folder listings taken before and after an
 * operation reveal leftover temporary files. Some tests change state that outlives them, such as
 * the default locale, the translator, the time reader, the failure injector and the environment.
 * They store the result, restore that state and only then compare, because a failed comparison
 * returns from the test at once.
 */
#include "testmain.h"

#include "core/atomicfile.h"
#include "core/fileutils.h"
#include "core/zellocale.h"
#include "testfiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTranslator>

#include <cerrno>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

using brelwick_test::makeFile;
using brelwick_test::readWholeFile;
using Cindral::AtomicFile;
using Cindral::FileUtils;

class TestFileUtils : public QObject
{
    Q_OBJECT

    static struct stat lstatOf(const QString &path)
    {
        // Zeroed first, so a path that cannot be read gives mode 0 and time 0 instead of stack
        // garbage.
        struct stat st = {};
        ::lstat(QFile::encodeName(path).constData(), &st);
        return st;
    }

    static QStringList entries(const QString &dir)
    {
        // Hidden and System bring in dot files and broken links, so a temporary file left behind
        // cannot go unnoticed. Sorting by name lets two listings be compared directly.
        return QDir(dir).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
    }

    // Reads the time from the file system itself, so a reader installed with
    // setModificationTimeReader() does not affect it.
    static qint64 storedSeconds(const QString &path) { return qint64(lstatOf(path).st_mtim.tv_sec); }

private slots:
    void sizeTexts_data()
    {
        QTest::addColumn<quint64>("bytes");
        QTest::addColumn<QString>("text");
        QTest::newRow("0") << quint64(0) << "0 KB";
        // From 1 to 1024 bytes the text is a whole 1 KB without decimals; only above that do two
        // decimals appear.
        QTest::newRow("1") << quint64(1) << "1 KB";
        QTest::newRow("1024") << quint64(1024) << "1 KB";
        QTest::newRow("1025") << quint64(1025) << "1.00 KB";
        QTest::newRow("1536") << quint64(1536) << "1.50 KB";
        // A limit still belongs to the smaller unit: 1048576 bytes are 1024.00 KB, and one byte
        // more is 1.00 MB. The next two rows check the same step from MB to GB.
        QTest::newRow("1048576") << quint64(1048576) << "1024.00 KB";
        QTest::newRow("1048577") << quint64(1048577) << "1.00 MB";
        QTest::newRow("1073741824") << quint64(1073741824) << "1024.00 MB";
        QTest::newRow("1073741825") << quint64(1073741825) << "1.00 GB";
        // 5000000000 / 1073741824 = 4.6566, rounded to 4.66.
        QTest::newRow("5000000000") << quint64(5000000000ull) << "4.66 GB";
        // The largest 64-bit value is just below 2^64, and 2^64 / 2^30 = 17179869184. GB is the
        // last unit, and the size must not pass through a signed type, where it would turn
        // negative.
        QTest::newRow("max") << quint64(~0ull) << "17179869184.00 GB";
    }
    void sizeTexts()
    {
        QFETCH(quint64, bytes);
        QFETCH(QString, text);
        QCOMPARE(FileUtils::FileSizeToString(bytes), text);
    }

    // Digits and decimal sign of the interface language, the unit and form as in English.
    void sizeTextsInOtherLanguages_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<quint64>("bytes");
        QTest::addColumn<QString>("text");
        QTest::newRow("German") << "de_DE" << quint64(5000000000ull) << "4,66 GB";
        QTest::newRow("English, no thousands separator") << "en_US" << quint64(1048576) << "1024.00 KB";
        // 1536 / 1024 = 1.50, written with the Arabic digits and the Arabic decimal sign.
        QTest::newRow("Arabic") << "ar_AR" << quint64(1536) << QString::fromUtf8("\u0661\u066b\u0665\u0660 KB");
        QTest::newRow("Japanese") << "ja_JP" << quint64(1048577) << "1.00 MB";
    }
    void sizeTextsInOtherLanguages()
    {
        QFETCH(QString, language);
        QFETCH(quint64, bytes);
        ZELLocale::apply(language);
        const QString shown = FileUtils::FileSizeToString(bytes);
        // Later tests expect the C locale's digits, so it is put back before QTEST, which would
        // leave the function on a mismatch.
        QLocale::setDefault(QLocale::c());
        QTEST(shown, "text");
    }

    // The reasons of the common failures in the interface language; the others as the system words them.
    void systemReasons()
    {
        QCOMPARE(FileUtils::systemErrorText(EROFS), QStringLiteral("Read-only file system"));
        QCOMPARE(FileUtils::systemErrorText(ENOSPC), QStringLiteral("No space left on device"));
        // A code outside the translated set falls back to the wording of strerror(), so the
        // expected value is taken from there and not spelled out.
        QCOMPARE(FileUtils::systemErrorText(ECHILD), QString::fromLocal8Bit(strerror(ECHILD)));
        QTranslator german;
        QVERIFY(german.load(QStringLiteral(":/res/pell-mark_de_DE.qm")));
        QVERIFY(QCoreApplication::installTranslator(&german));
        const QString roGerman = FileUtils::systemErrorText(EROFS);
        // translatedSystemError() starts from the system's wording, so a message can be translated
        // even when its errno is no longer at hand.
        const QString fullGerman = FileUtils::translatedSystemError(QString::fromLocal8Bit(strerror(ENOSPC)));
        // A text it does not recognise comes back unchanged, even with a translator installed.
        const QString other = FileUtils::translatedSystemError(QStringLiteral("Something else"));
        const QString otherErrno = FileUtils::systemErrorText(ECHILD);
        QCoreApplication::removeTranslator(&german);
        QCOMPARE(roGerman, QString::fromUtf8("Schreibgeschütztes Dateisystem"));
        QCOMPARE(fullGerman, QString::fromUtf8("Kein Speicherplatz mehr auf dem Gerät"));
        QCOMPARE(other, QStringLiteral("Something else"));
        QCOMPARE(otherErrno, QString::fromLocal8Bit(strerror(ECHILD)));
    }

    void portableNames_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("portable");
        QTest::newRow("plain") << "report.pdf" << true;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("dots only") << "..." << false;
        // 259 characters pass while 256 letters fail, so the trailing dots do not count towards
        // the limit of 255. By the same rule a name of dots only has nothing left and is refused.
        QTest::newRow("255 letters and dots") << QString(255, QLatin1Char('a')) + QStringLiteral("....") << true;
        QTest::newRow("256 letters") << QString(256, QLatin1Char('a')) << false;
        QTest::newRow("question mark") << "a?b" << false;
        QTest::newRow("double quote") << "say \"hi\"" << false;
        // One row per character, so a failure names the character that was let through. The
        // question mark and the double quote have their own rows above.
        for (QChar c : QStringLiteral("/\\:*<>|"))
            QTest::newRow(qPrintable(QStringLiteral("forbidden %1").arg(c))) << QStringLiteral("x%1y").arg(c) << false;
        QTest::newRow("unicode and blanks") << QStringLiteral("Ünïcødé résumé 2019.txt") << true;
    }
    void portableNames()
    {
        QFETCH(QString, name);
        QFETCH(bool, portable);
        QCOMPARE(FileUtils::isPortableFileName(name), portable);
    }

    void uuidFileNames()
    {
        // The null id has a proper name of 32 zeros, not an empty one.
        QCOMPARE(FileUtils::UuidToFileName(QUuid()), QString(32, QLatin1Char('0')));
        QUuid example(QStringLiteral("{0a1b2c3d-4e5f-6071-8293-a4b5c6d7e8f9}"));
        QCOMPARE(FileUtils::UuidToFileName(example), QStringLiteral("0a1b2c3d4e5f60718293a4b5c6d7e8f9"));
        for (int i = 0; i < 1000; ++i)
        {
            QUuid id = QUuid::createUuid();
            QString name = FileUtils::UuidToFileName(id);
            QCOMPARE(name.size(), 32);
            // Names are written in lower case only, so on a case-sensitive file system one id has
            // exactly one name.
            QCOMPARE(name, name.toLower());
            QCOMPARE(FileUtils::FileNameToUuid(name), id);
        }
        // Reading is more lenient than writing: upper case is accepted, and so is a .tmp suffix
        // after the 32 digits.
        QCOMPARE(FileUtils::FileNameToUuid(QStringLiteral("0A1B2C3D4E5F60718293A4B5C6D7E8F9")), example);
        QCOMPARE(FileUtils::FileNameToUuid(QStringLiteral("0a1b2c3d4e5f60718293a4b5c6d7e8f9.tmp")), example);
        // Refused input gives the null id: 31 digits here, then the hyphenated form, a last
        // character that is no hex digit, and an empty name.
        QVERIFY(FileUtils::FileNameToUuid(QStringLiteral("0a1b2c3d4e5f60718293a4b5c6d7e8f")).isNull());
        QVERIFY(FileUtils::FileNameToUuid(QStringLiteral("0a1b2c3d-4e5f-6071-8293-a4b5c6d7e8f9")).isNull());
        QVERIFY(FileUtils::FileNameToUuid(QStringLiteral("0a1b2c3d4e5f60718293a4b5c6d7e8fg")).isNull());
        QVERIFY(FileUtils::FileNameToUuid(QString()).isNull());
    }

    // Cut by bytes, never inside a character: the cut of a 4-byte character falls before it.
    void cutByBytes_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("maxBytes");
        QTest::addColumn<QString>("cut");
        // Four bytes in UTF-8 but two UTF-16 units in a QString, so a cut that counts units could
        // leave half a character behind.
        const QString smile = QString::fromUcs4(U"\U0001F600");
        QTest::newRow("fits") << "abc" << 3 << "abc";
        QTest::newRow("ASCII") << "abcdef" << 4 << "abcd";
        // Three characters of 2 bytes make 6; a limit of 5 leaves room for two, using 4 bytes.
        QTest::newRow("2-byte, mid character") << QString(3, QChar(0xe9)) << 5 << QString(2, QChar(0xe9));
        QTest::newRow("3-byte, mid character") << QString(3, QChar(0x6587)) << 8 << QString(2, QChar(0x6587));
        // 1 + 4 + 4 = 9 bytes against a limit of 8: the second smile goes as a whole and 5 bytes
        // remain.
        QTest::newRow("4-byte, mid character") << QLatin1Char('a') + smile + smile << 8 << QLatin1Char('a') + smile;
        QTest::newRow("4-byte, exact") << smile + smile << 8 << smile + smile;
        // When even the first character is too long the result is empty, not a fragment.
        QTest::newRow("nothing fits") << smile << 3 << "";
    }
    void cutByBytes()
    {
        QFETCH(QString, name);
        QFETCH(int, maxBytes);
        QFETCH(QString, cut);
        QCOMPARE(Cindral::FileUtils::leftBytes(name, maxBytes), cut);
    }

    // The suffix stays whole and the base gives way, so the name fits 255 bytes.
    void fitName()
    {
        // 100 characters of 3 bytes are 300 bytes, too long even without the suffix.
        const QString base(100, QChar(0x6587));
        const QString fitted = Cindral::FileUtils::fitName(base, QStringLiteral(" (conflict 1).txt"));
        QVERIFY(fitted.endsWith(QStringLiteral(" (conflict 1).txt")));
        // The suffix takes 17 of the 255 bytes and leaves 238 for the base. 79 whole characters
        // fill 237 of them, so the name ends at 254 bytes and not at 255.
        QCOMPARE(fitted.toUtf8().size(), 17 + 237);
        QCOMPARE(Cindral::FileUtils::fitName(QStringLiteral("short"), QStringLiteral(".tmp")),
                 QStringLiteral("short.tmp"));
    }

    void pathParts_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("extension");
        QTest::addColumn<QString>("folder");
        // The extension starts at the first dot of the name, not at the last one.
        QTest::newRow("nested") << "/a/b/c.tar.gz"
                                << "c.tar.gz"
                                << "tar.gz"
                                << "/a/b";
        QTest::newRow("no dot") << "/a/README"
                                << "README"
                                << ""
                                << "/a";
        // A path ending in a slash has an empty name, and its folder is the whole path without
        // that slash.
        QTest::newRow("trailing slash") << "/a/b/"
                                        << ""
                                        << ""
                                        << "/a/b";
        // A name without a folder is resolved against the current directory, so the expected
        // folder depends on where the test runs.
        QTest::newRow("bare name") << "x.txt"
                                   << "x.txt"
                                   << "txt" << QDir::currentPath();
    }
    void pathParts()
    {
        QFETCH(QString, path);
        QFETCH(QString, name);
        QFETCH(QString, extension);
        QFETCH(QString, folder);
        QCOMPARE(FileUtils::getFileName(path), name);
        QCOMPARE(FileUtils::getFileExtention(path), extension);
        QCOMPARE(FileUtils::getFilePath(path), folder);
    }

    void fileQueries()
    {
        QTemporaryDir dir;
        QString f = dir.filePath(QStringLiteral("f.bin"));
        makeFile(f, QByteArray(1234, 'x'));
        QCOMPARE(FileUtils::size(f), qint64(1234));
        QVERIFY(FileUtils::created(f).isValid());
        QVERIFY(FileUtils::modified(f).isValid());
        // The index stamps' form: the same instant, in UTC.
        QCOMPARE(FileUtils::modifiedUtc(f), FileUtils::modified(f));
        // QDateTime compares instants, so the equality above would also hold for a local time. The
        // UTC form needs its own check.
        QCOMPARE(FileUtils::modifiedUtc(f).timeSpec(), Qt::UTC);
        QDateTime stamp;
        // The return value answers whether the entry is a link; the time comes back through the
        // pointer, also when the answer is no.
        QVERIFY(!FileUtils::isLinkedEntry(f, &stamp));
        QCOMPARE(stamp, FileUtils::modifiedUtc(f));
        QString missing = dir.filePath(QStringLiteral("missing"));
        QCOMPARE(FileUtils::size(missing), qint64(0));
        QVERIFY(!FileUtils::created(missing).isValid());
        QVERIFY(!FileUtils::modified(missing).isValid());
        QVERIFY(!FileUtils::modifiedUtc(missing).isValid());
        // The stamp still holds the valid time from the call above, so the next check shows that a
        // missing path overwrites it with an invalid one.
        QVERIFY(!FileUtils::isLinkedEntry(missing, &stamp));
        QVERIFY(!stamp.isValid());
        QVERIFY(FileUtils::isFile(QFileInfo(f)) && !FileUtils::isDir(QFileInfo(f)));
        QVERIFY(FileUtils::isDir(QFileInfo(dir.path())));

        QVERIFY(FileUtils::makePath(dir.filePath(QStringLiteral("x/y/z"))));
        // A folder that already exists counts as success.
        QVERIFY(FileUtils::makePath(dir.filePath(QStringLiteral("x/y/z"))));
        // A regular file cannot hold a subfolder, so the path cannot be made.
        QVERIFY(!FileUtils::makePath(f + QStringLiteral("/sub")));
        QVERIFY(!FileUtils::makePath(QString()));
    }

    void modificationTimes()
    {
        QTemporaryDir dir;
        QString f = dir.filePath(QStringLiteral("f"));
        makeFile(f, "x");
        // The 789 ms show that the fraction is not rounded up into the next second: the stored
        // seconds stay 1500000000.
        const QDateTime wanted = QDateTime::fromSecsSinceEpoch(1500000000, Qt::UTC).addMSecs(789);
        QCOMPARE(FileUtils::setModificationTime(f, wanted), 0);
        QCOMPARE(storedSeconds(f), qint64(1500000000));
        // The access time is set to the same instant as the modification time.
        QCOMPARE(lstatOf(f).st_atim.tv_sec, time_t(1500000000));

        QCOMPARE(FileUtils::setModificationTime(dir.filePath(QStringLiteral("missing")), wanted), -1);
        QVERIFY(!QFileInfo::exists(dir.filePath(QStringLiteral("missing"))));
        // An invalid date and a time before 1970 are refused with -1, and the last check shows
        // that the time set earlier is still there.
        QCOMPARE(FileUtils::setModificationTime(f, QDateTime()), -1);
        QCOMPARE(FileUtils::setModificationTime(f, QDateTime::fromSecsSinceEpoch(-5, Qt::UTC)), -1);
        QCOMPARE(storedSeconds(f), qint64(1500000000));
    }

    void modificationTimeOnAShiftedVolume()
    {
        // A volume that reads every time back one hour late: the second setting stores one hour early.
        QTemporaryDir dir;
        QString f = dir.filePath(QStringLiteral("f"));
        makeFile(f, "x");
        // The reader stands in for the volume. After the first setting it reports 1600003600,
        // which is 3600 s too late, so the time is set again to 1599996400, and that reads back as
        // the wanted 1600000000.
        FileUtils::setModificationTimeReader(
            [](const QString &path) { return QFileInfo(path).lastModified().addSecs(3600); });
        const QDateTime wanted = QDateTime::fromSecsSinceEpoch(1600000000, Qt::UTC);
        int result = FileUtils::setModificationTime(f, wanted);
        // An empty function brings back the normal reader. It has to happen before the
        // comparisons, or a failure would leave the shifted one in place for later tests.
        FileUtils::setModificationTimeReader({});
        QCOMPARE(result, 0);
        QCOMPARE(storedSeconds(f), qint64(1600000000 - 3600));
    }

    // FAT keeps even seconds and reads an odd one back rounded: that is no offset to correct, or the file
    // would end a second off the other way.
    void modificationTimeOnFat()
    {
        QTemporaryDir dir;
        QString f = dir.filePath(QStringLiteral("f"));
        makeFile(f, "x");
        // Rounds down to an even second, so 1600000001 reads back as 1600000000. Treating that one
        // second as an offset would store 1600000002.
        FileUtils::setModificationTimeReader([](const QString &path) {
            const qint64 s = QFileInfo(path).lastModified().toSecsSinceEpoch();
            return QDateTime::fromSecsSinceEpoch(s - s % 2, Qt::UTC);
        });
        const QDateTime wanted = QDateTime::fromSecsSinceEpoch(1600000001, Qt::UTC);
        int result = FileUtils::setModificationTime(f, wanted);
        FileUtils::setModificationTimeReader({});
        QCOMPARE(result, 0);
        QCOMPARE(storedSeconds(f), qint64(1600000001));
    }

    void listAndTreeSizes()
    {
        QTemporaryDir dir;
        QString tree = dir.filePath(QStringLiteral("tree"));
        // The sizes differ, so a wrong total points to the entry that was miscounted: 7 too many
        // means the hidden file, 9 the hidden folder, 5000 the folder behind the link.
        makeFile(tree + QStringLiteral("/a"), QByteArray(100, 'a'));
        makeFile(tree + QStringLiteral("/sub/b"), QByteArray(20, 'b'));
        makeFile(tree + QStringLiteral("/.hidden"), QByteArray(7, 'h'));
        makeFile(tree + QStringLiteral("/.hiddendir/c"), QByteArray(9, 'c'));
        makeFile(dir.filePath(QStringLiteral("outside/big")), QByteArray(5000, 'o'));
        QVERIFY(QFile::link(dir.filePath(QStringLiteral("outside")), tree + QStringLiteral("/toFolder")));
        QVERIFY(QFile::link(tree + QStringLiteral("/a"), tree + QStringLiteral("/toFile")));

        // Hidden entries are left out, links to folders are not entered, a link to a file counts its target.
        QCOMPARE(FileUtils::getDirSize(tree), qint64(100 + 20 + 100));
        QCOMPARE(FileUtils::getDirSize(dir.filePath(QStringLiteral("missing"))), qint64(0));
        // The dot entries add nothing. If they were measured, the result would depend on the
        // current directory.
        QCOMPARE(FileUtils::getListFileSize(
                     {QStringLiteral("."), QStringLiteral(".."), dir.filePath(QStringLiteral("missing"))}),
                 qint64(0));
        // A hidden file named in the list itself does count; hidden entries are skipped only while
        // a folder is walked. The tree gives 220 and the file 7.
        QCOMPARE(FileUtils::getListFileSize({tree, tree + QStringLiteral("/.hidden")}), qint64(220 + 7));
    }

    void copyReplacesAtomically()
    {
        QTemporaryDir dir;
        QString src = dir.filePath(QStringLiteral("src.bin"));
        QString dst = dir.filePath(QStringLiteral("dst.bin"));
        // 17 bytes over 3 MiB, so the copy has to handle a short last piece. The bytes need no
        // initial value because the loop sets every one.
        QByteArray content(3 * 1024 * 1024 + 17, Qt::Uninitialized);
        // i * 7 alone repeats every 256 bytes and would make all 4096-byte blocks alike. Adding i
        // / 4096 shifts each block by one, so swapped or repeated neighbouring blocks are noticed.
        for (int i = 0; i < content.size(); ++i)
            content[i] = char(i * 7 + i / 4096);
        makeFile(src, content);
        ::chmod(QFile::encodeName(src).constData(), 0640);
        makeFile(dst, "old destination");

        QVERIFY(FileUtils::copy(src, dst));
        QCOMPARE(readWholeFile(dst), content);
        QCOMPARE(readWholeFile(src), content);
        // The mode comes from the source, not from the file that was replaced.
        QCOMPARE(lstatOf(dst).st_mode & 0777, mode_t(0640));
        // Only the two known names remain, so the copy left no temporary file behind.
        QCOMPARE(entries(dir.path()), (QStringList{QStringLiteral("dst.bin"), QStringLiteral("src.bin")}));

        // Onto itself: the file is not destroyed first.
        QVERIFY(FileUtils::copy(src, src));
        QCOMPARE(readWholeFile(src), content);
        // To a new name.
        QVERIFY(FileUtils::copy(src, dir.filePath(QStringLiteral("new.bin"))));
        QCOMPARE(readWholeFile(dir.filePath(QStringLiteral("new.bin"))), content);
    }

    void failedCopyLeavesTheDestination_data()
    {
        QTest::addColumn<QString>("failure");
        QTest::newRow("missing source") << "missing";
        QTest::newRow("source is a folder") << "folder";
        QTest::newRow("failed sync") << "sync";
        QTest::newRow("failed rename") << "rename";
        QTest::newRow("destination is a link") << "link";
    }
    void failedCopyLeavesTheDestination()
    {
        QFETCH(QString, failure);
        QTemporaryDir dir;
        QString src = dir.filePath(QStringLiteral("src"));
        QString dst = dir.filePath(QStringLiteral("dst"));
        QString victim = dir.filePath(QStringLiteral("victim"));
        makeFile(dst, "old destination");
        makeFile(victim, "victim");
        if (failure == QLatin1String("folder"))
            QVERIFY(QDir().mkdir(src));
        else if (failure != QLatin1String("missing"))
            makeFile(src, "new content");
        if (failure == QLatin1String("link"))
        {
            // The destination becomes a link to another file. The copy must neither write through
            // it nor replace it.
            QFile::remove(dst);
            QVERIFY(QFile::link(victim, dst));
        }
        if (failure == QLatin1String("sync") || failure == QLatin1String("rename"))
        {
            AtomicFile::Step step = failure == QLatin1String("sync") ? AtomicFile::StepSync : AtomicFile::StepRename;
            // The injector is asked at each step and makes that step fail by returning true. The
            // step is captured by value, so the stored function does not refer to a local
            // variable.
            AtomicFile::setFailureInjector([step](AtomicFile::Step s, const QString &) { return s == step; });
        }
        // Taken after the whole setup, so any difference afterwards comes from the copy, be it a
        // leftover temporary file or a lost destination.
        QStringList before = entries(dir.path());
        bool ok = FileUtils::copy(src, dst);
        // The injector applies to every later AtomicFile operation, so it is cleared before the
        // first check that could end the test.
        AtomicFile::setFailureInjector({});

        QVERIFY(!ok);
        QCOMPARE(entries(dir.path()), before);
        // In the link case the file behind the link is the one in danger, so its content is read
        // instead of the destination's.
        QCOMPARE(readWholeFile(failure == QLatin1String("link") ? victim : dst),
                 QByteArray(failure == QLatin1String("link") ? "victim" : "old destination"));
    }

    // Runs in a child process inside a private mount namespace with a small volume mounted at the folder.
    void fullVolumeChild()
    {
        // As a private slot this also runs in a normal test run, where the variable is unset and
        // the slot skips itself.
        const QString volume = qEnvironmentVariable("BRELWICK_SMALL_VOLUME");
        if (volume.isEmpty())
            QSKIP("only run by fullVolumeKeepsTheDestination");
        const QString dst = volume + QStringLiteral("/dst");
        makeFile(dst, QByteArray(40 * 1024, 'o'));
        const QString src = QString::fromLocal8Bit(qgetenv("BRELWICK_BIG_SOURCE"));
        // Taken once the old destination is in place, so the final comparison shows that the
        // partly written copy was cleaned up.
        QStringList before = entries(volume);
        QVERIFY(!FileUtils::copy(src, dst));
        QCOMPARE(readWholeFile(dst), QByteArray(40 * 1024, 'o'));
        QCOMPARE(entries(volume), before);
    }

    void fullVolumeKeepsTheDestination()
    {
        if (::geteuid() != 0)
            QSKIP("mounting needs root");
        QTemporaryDir dir;
        QString volume = dir.filePath(QStringLiteral("small"));
        QVERIFY(QDir().mkdir(volume));
        QString src = dir.filePath(QStringLiteral("big"));
        // The source is far larger than the 40 KB destination: the volume has to hold the old file
        // but run out of space during the copy.
        makeFile(src, QByteArray(512 * 1024, 'n'));
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // The child gets both paths through the environment. The volume's variable also switches
        // its slot from skipping to testing.
        env.insert(QStringLiteral("BRELWICK_SMALL_VOLUME"), volume);
        env.insert(QStringLiteral("BRELWICK_BIG_SOURCE"), src);
        const brelwick_test::SmallVolumeRun run =
            brelwick_test::runOnSmallVolume(volume, 128, QStringLiteral("fullVolumeChild"), env);
        if (!run.skipped.isEmpty())
            QSKIP(qPrintable(run.skipped));
        QVERIFY2(run.finished && run.exitCode == 0, run.output.constData());
        // The exit code is not enough: a skipped slot also ends with 0. Only the PASS line proves
        // that the child really tried the copy.
        QVERIFY2(run.output.contains("PASS   : TestFileUtils::fullVolumeChild()"), run.output.constData());
    }

    void renameReplacesAtomically()
    {
        QTemporaryDir dir;
        QString src = dir.filePath(QStringLiteral("index.dat.tmp"));
        QString dst = dir.filePath(QStringLiteral("index.dat"));
        makeFile(src, "new index");
        makeFile(dst, "old index");
        QVERIFY(FileUtils::rename(src, dst));
        QCOMPARE(readWholeFile(dst), QByteArray("new index"));
        // The source name is gone after the move, so repeating the same call fails for lack of a
        // source.
        QVERIFY(!QFileInfo::exists(src));

        // A failed rename keeps the destination.
        QVERIFY(!FileUtils::rename(src, dst));
        QCOMPARE(readWholeFile(dst), QByteArray("new index"));
        makeFile(src, "x");
        // The other way to fail is a destination folder that does not exist. Here it is the source
        // that must keep its content.
        QVERIFY(!FileUtils::rename(src, dir.filePath(QStringLiteral("no/such/folder/f"))));
        QCOMPARE(readWholeFile(src), QByteArray("x"));
    }

    void renameAcrossVolumes()
    {
        QTemporaryDir here;
        QString otherBase = QStringLiteral("/dev/shm");
        // rename() of the system does not work between file systems, so the move needs another way
        // there. Comparing device numbers makes sure that the two folders really are on different
        // ones.
        if (!QFileInfo(otherBase).isDir() || lstatOf(otherBase).st_dev == lstatOf(here.path()).st_dev)
            QSKIP("no second volume to move to");
        QTemporaryDir there(otherBase + QStringLiteral("/brelwick-test-XXXXXX"));
        QVERIFY(there.isValid());
        QString src = here.filePath(QStringLiteral("moved.txt"));
        QString dst = there.filePath(QStringLiteral("moved.txt"));
        makeFile(src, "moving");
        makeFile(dst, "old");
        QVERIFY(FileUtils::rename(src, dst));
        QCOMPARE(readWholeFile(dst), QByteArray("moving"));
        QVERIFY(!QFileInfo::exists(src));
        // The old file was replaced and nothing else was left on the target volume, such as a
        // half-finished copy.
        QVERIFY(entries(there.path()) == QStringList{QStringLiteral("moved.txt")});
    }

    void temporaryFolderIsPrivate()
    {
        QTemporaryDir dir;
        // None of the three levels exists yet, so setTempPath() has to create the parents as well.
        QString fresh = dir.filePath(QStringLiteral("a/b/Brelwick"));
        QVERIFY(FileUtils::setTempPath(fresh + QStringLiteral("/")));
        // The trailing slash is dropped from the kept path, so callers can append "/name" to it.
        QCOMPARE(FileUtils::getTempPath(), fresh);
        QCOMPARE(lstatOf(fresh).st_mode & 0777, mode_t(0700));

        // Left over from an earlier run with open permissions: closed again.
        QString open = dir.filePath(QStringLiteral("open"));
        QVERIFY(QDir().mkdir(open));
        ::chmod(QFile::encodeName(open).constData(), 0777);
        QVERIFY(FileUtils::setTempPath(open));
        QCOMPARE(lstatOf(open).st_mode & 0777, mode_t(0700));

        // A planted link, a file in the way and a folder of another user are refused and not kept.
        QString target = dir.filePath(QStringLiteral("elsewhere"));
        QVERIFY(QDir().mkdir(target));
        ::chmod(QFile::encodeName(target).constData(), 0755);
        QString link = dir.filePath(QStringLiteral("link"));
        QVERIFY(QFile::link(target, link));
        // Accepting the link would mean tightening the mode of the folder behind it. The unchanged
        // 0755 below shows that the target was not touched.
        QVERIFY(!FileUtils::setTempPath(link));
        QCOMPARE(lstatOf(target).st_mode & 0777, mode_t(0755));
        QString file = dir.filePath(QStringLiteral("file"));
        makeFile(file, "x");
        QVERIFY(!FileUtils::setTempPath(file));
        // Only root can give a folder to another user, so for other users this case is left out.
        if (::geteuid() == 0)
        {
            QString foreign = dir.filePath(QStringLiteral("foreign"));
            QVERIFY(QDir().mkdir(foreign));
            QVERIFY(::chown(QFile::encodeName(foreign).constData(), 65534, 65534) == 0);
            QVERIFY(!FileUtils::setTempPath(foreign));
        }
        // The folder accepted last is still in use: a refused path does not replace it.
        QCOMPARE(FileUtils::getTempPath(), open);
    }

    void privateTemporaryLocation()
    {
        // The variable must name an existing folder closed to others before this test starts, or
        // the first comparison fails.
        const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
        QCOMPARE(FileUtils::privateTempPath(), QFile::decodeName(runtime) + QStringLiteral("/Brelwick"));
        const QString cacheFallback =
            QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation) + QStringLiteral("/Brelwick/temp");

        // A runtime folder that others can enter is not used.
        ::chmod(runtime.constData(), 0755);
        // The result is stored and the mode set back to 0700 before comparing, so a failure does
        // not leave the runtime folder open for the tests that follow.
        QString shared = FileUtils::privateTempPath();
        ::chmod(runtime.constData(), 0700);
        QCOMPARE(shared, cacheFallback);
        qunsetenv("XDG_RUNTIME_DIR");
        // Without the variable the choice is the same as with an open folder: the cache location.
        // The variable is restored before the comparison.
        QString unset = FileUtils::privateTempPath();
        qputenv("XDG_RUNTIME_DIR", runtime);
        QCOMPARE(unset, cacheFallback);
        QVERIFY(FileUtils::setTempPath(cacheFallback));
        QCOMPARE(lstatOf(cacheFallback).st_mode & 0777, mode_t(0700));
    }

    void privateFiles()
    {
        QTemporaryDir dir;
        QString f = dir.filePath(QStringLiteral("copy.txt"));
        // The file already exists with content and a mode that lets others read it. Creating it
        // again must both empty it and narrow the mode to 0600.
        makeFile(f, "stale");
        ::chmod(QFile::encodeName(f).constData(), 0644);
        QVERIFY(FileUtils::createPrivateFile(f));
        QCOMPARE(lstatOf(f).st_mode & 0777, mode_t(0600));
        QCOMPARE(QFileInfo(f).size(), qint64(0));

        QString victim = dir.filePath(QStringLiteral("victim"));
        makeFile(victim, "keep");
        QString link = dir.filePath(QStringLiteral("link"));
        QVERIFY(QFile::link(victim, link));
        // Following the link would empty the file behind it, so the call fails and the victim
        // keeps its content.
        QVERIFY(!FileUtils::createPrivateFile(link));
        QCOMPARE(readWholeFile(victim), QByteArray("keep"));
    }
};

BRELWICK_TEST_MAIN(TestFileUtils)
#include "tst_fileutils.moc"
