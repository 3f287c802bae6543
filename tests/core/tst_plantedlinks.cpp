// Anyone who can write the drive can put a link where the program writes its own files. Each writer of a
// file on the drive or in the Documents folder either refuses the link or replaces the link itself; the
// file the link points at keeps its bytes and its mode, and a link to a missing file creates nothing.

#include "testmain.h"

#include "core/linkfreefolder.h"
#include "core/zelcryptofile.h"
#include "core/zelkeychain.h"
#include "core/zellogger.h"
#include "core/zelsettings.h"
#include "testfiles.h"

#include <QLockFile>
#include <QTemporaryDir>

#include <cerrno>
#include <sys/stat.h>

using brelwick_test::readWholeFile;

namespace
{
const QByteArray kVictimBytes = "alias ls='ls --color'\n";

mode_t modeOf(const QString &path)
{
    struct stat st;
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0 ? st.st_mode : mode_t(0);
}

// Writes the program's file at `path` as the program does; the result is not looked at, only the victim.
void writeAt(const QString &writer, const QString &path)
{
    if (writer == QLatin1String("log"))
    {
        ZELLogger::setFileName(path);
        ZELLogger::setEnabled();
        ZLOG_WARNING << "$(touch PWNED-BY-LOG)";
    }
    else if (writer == QLatin1String("settings"))
    {
        ZELSettings settings;
        settings.setFileName(path);
        settings.setValue(QStringLiteral("Language"), QStringLiteral("en_US"));
        QCOMPARE(settings.write(), 1);
    }
    else if (writer == QLatin1String("key chain"))
    {
        ZELKeyChain chain(path);
        chain.putKey(QStringLiteral("Home"), ZELKey());
        QCOMPARE(chain.write(), 1);
    }
    else if (writer == QLatin1String("encrypted file"))
    {
        // The vault list, the indexes and the sync state are all written as encrypted files.
        ZELCryptoFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly, ZELCipherAES128, ZELKey(QStringLiteral("pw")), 1) != 0);
    }
    else if (writer == QLatin1String("lock"))
    {
        QLockFile lock(path);
        lock.setStaleLockTime(0);
        QVERIFY(!lock.tryLock(0));
    }
    else
        QFAIL("unknown writer");
}
} // namespace

class TestPlantedLinks : public QObject
{
    Q_OBJECT

private slots:
    void refusedWithoutTouchingTheTarget_data()
    {
        QTest::addColumn<QString>("writer");
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<bool>("dangling");
        const QList<QPair<QString, QString>> writers = {
            {QStringLiteral("log"), QStringLiteral("Brelwick.log")},
            {QStringLiteral("settings"), QStringLiteral("config.dat")},
            {QStringLiteral("key chain"), QStringLiteral("keychain.dat")},
            {QStringLiteral("encrypted file"), QStringLiteral("filesystem.dat")},
            {QStringLiteral("lock"), QStringLiteral("lock")}};
        for (const auto &w : writers)
        {
            QTest::newRow(qPrintable(w.first)) << w.first << w.second << false;
            QTest::newRow(qPrintable(w.first + QStringLiteral(", to a missing file"))) << w.first << w.second << true;
        }
    }
    void refusedWithoutTouchingTheTarget()
    {
        QFETCH(QString, writer);
        QFETCH(QString, fileName);
        QFETCH(bool, dangling);
        QTemporaryDir home;
        QTemporaryDir drive;
        const QString victim = home.filePath(QStringLiteral(".bashrc"));
        if (!dangling)
        {
            QVERIFY(brelwick_test::writeWholeFile(victim, kVictimBytes));
            QVERIFY(QFile::setPermissions(victim, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                      QFileDevice::ReadGroup | QFileDevice::ReadOther));
        }
        const mode_t modeBefore = modeOf(victim);
        const QString link = drive.filePath(fileName);
        QVERIFY(QFile::link(victim, link));

        writeAt(writer, link);

        if (dangling)
            QVERIFY(!QFileInfo::exists(victim));
        else
        {
            QCOMPARE(readWholeFile(victim), kVictimBytes);
            QCOMPARE(modeOf(victim), modeBefore);
        }
        QCOMPARE(QDir(home.path()).entryList(QDir::Files | QDir::Hidden).size(), dangling ? 0 : 1);
    }

    // A folder reached along a path with a link on it, at any depth, is refused (both by opening and by making
    // the missing folders on the way) and nothing is made behind the link; once open, the folder stays the one
    // opened even when its path is swapped for a link.
    void linkFreeFolderRefusesEveryLinkOnTheWay_data()
    {
        QTest::addColumn<QString>("relative");
        QTest::addColumn<bool>("opens");
        QTest::newRow("plain folders") << QStringLiteral("a/b") << true;
        QTest::newRow("a link at the end") << QStringLiteral("a/toOut") << false;
        QTest::newRow("a link on the way") << QStringLiteral("a/toOut/x") << false;
        QTest::newRow("a link to a folder inside") << QStringLiteral("toA/b") << false;
        QTest::newRow("a climb") << QStringLiteral("a/../a/b") << false;
    }
    void linkFreeFolderRefusesEveryLinkOnTheWay()
    {
        QFETCH(QString, relative);
        QFETCH(bool, opens);
        QTemporaryDir dir;
        const QString base = dir.path();
        QVERIFY(QDir().mkpath(base + QStringLiteral("/a/b")));
        QVERIFY(QDir().mkpath(base + QStringLiteral("/out/x")));
        QVERIFY(QFile::link(base + QStringLiteral("/out"), base + QStringLiteral("/a/toOut")));
        QVERIFY(QFile::link(base + QStringLiteral("/a"), base + QStringLiteral("/toA")));

        Cindral::LinkFreeFolder folder;
        QCOMPARE(folder.open(base + QLatin1Char('/') + relative), opens);
        if (!opens)
            QVERIFY(errno == ELOOP || errno == ENOTDIR || errno == EINVAL);
        QCOMPARE(folder.make(base, relative + QStringLiteral("/new")), opens);
        QCOMPARE(QFileInfo::exists(base + QLatin1Char('/') + relative + QStringLiteral("/new")), opens);
        QCOMPARE(QDir(base + QStringLiteral("/out/x")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
                 QStringList());
        QCOMPARE(QDir(base + QStringLiteral("/out")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
                 QStringList{QStringLiteral("x")});
        if (!opens)
            return;
        // Swapped after opening: what goes through the open folder lands where it was opened.
        QVERIFY(QFile::rename(base + QStringLiteral("/a/b"), base + QStringLiteral("/moved")));
        QVERIFY(QFile::link(base + QStringLiteral("/out"), base + QStringLiteral("/a/b")));
        QVERIFY(brelwick_test::writeWholeFile(folder.path(QStringLiteral("f.txt")), "F"));
        QVERIFY(QFileInfo::exists(base + QStringLiteral("/moved/new/f.txt")));
        QVERIFY(!folder.open(base + QStringLiteral("/a/b")));
    }
};

BRELWICK_TEST_MAIN(TestPlantedLinks)
#include "tst_plantedlinks.moc"
