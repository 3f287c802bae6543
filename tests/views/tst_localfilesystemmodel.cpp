/*
 * Exercises LocalFileSystemModel against real folders: which entries become rows, their order, the
 * texts of the five columns, and the response to a new root path or a change on disk. initTestCase
 * builds one tree with chosen names, sizes and modification times; the listing tests share it and
 * leave it unchanged, while tests that alter a folder make their own. Rows are read back through
 * the model's index and data calls. Watching goes through the SharedFileWatcher singleton, so what
 * a test sets there outlasts it unless put back. The QAbstractItemModelTester attached in several
 * tests checks the model's signals and indexes alongside.
 */
#include "testmain.h"

#include "platform/sharedfilewatcher.h"
#include "views/localfilesystemmodel.h"

#include <QAbstractItemModelTester>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QIcon>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <utime.h>

namespace
{
// Writes size bytes and, when mtime is not zero, sets the file's times to that many seconds since
// the epoch. A failed check in here returns from this helper only; the failure is recorded, but
// the caller runs on.
void makeFile(const QString &path, qint64 size, qint64 mtime = 0)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(f.write(QByteArray(int(size), 'x')), size);
    // Closed before the time is set: bytes still buffered would be written later and renew the
    // modification time.
    f.close();
    if (mtime)
    {
        struct utimbuf t;
        t.actime = t.modtime = mtime;
        QCOMPARE(::utime(QFile::encodeName(path).constData(), &t), 0);
    }
}

// Keeps row order, so comparing the result checks the sorting as well as the contents.
QStringList names(const LocalFileSystemModel &m)
{
    QStringList out;
    for (int r = 0; r < m.rowCount(); ++r)
        out << m.index(r, 0).data().toString();
    return out;
}

// Finds the row by its name in column 0, so callers do not depend on the sort order. An absent
// name gives "<no row>", which differs from a cell that is rightly empty, such as a folder's size.
QString cell(const LocalFileSystemModel &m, const QString &name, int column, int role = Qt::DisplayRole)
{
    for (int r = 0; r < m.rowCount(); ++r)
        if (m.index(r, 0).data().toString() == name)
            return m.index(r, column).data(role).toString();
    return QStringLiteral("<no row>");
}
} // namespace

class TestLocalFileSystemModel : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // Kept without a trailing slash; the model reports the same folder with one.
    QString m_root;

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        m_root = m_dir.filePath(QStringLiteral("x"));
        QVERIFY(QDir().mkpath(m_root + QStringLiteral("/Beta")));
        QVERIFY(QDir().mkpath(m_root + QStringLiteral("/alpha")));
        // Modification times put the files in the reverse of their name order.
        makeFile(m_root + QStringLiteral("/a0"), 0, 1600000500);
        // The digits in these names are sizes in bytes, chosen around the points where the size
        // text changes.
        makeFile(m_root + QStringLiteral("/B1"), 1, 1600000400);
        makeFile(m_root + QStringLiteral("/c1023"), 1023, 1600000300);
        makeFile(m_root + QStringLiteral("/D1024"), 1024, 1600000200);
        makeFile(m_root + QStringLiteral("/e2048"), 2048, 1600000100);
        makeFile(m_root + QStringLiteral("/.hidden"), 5);
        // The links and .hidden are there to be left out: none of them appears in the lists
        // expected below.
        QVERIFY(QFile::link(m_root + QStringLiteral("/a0"), m_root + QStringLiteral("/link")));
        QVERIFY(QFile::link(m_root + QStringLiteral("/alpha"), m_root + QStringLiteral("/dirlink")));
    }

    void startsEmptyAndWatchesNothing()
    {
        LocalFileSystemModel m;
        QAbstractItemModelTester tester(&m, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QCOMPARE(m.rowCount(), 0);
        QCOMPARE(m.columnCount(), 5);
        QVERIFY(m.rootPath().isEmpty());
        QVERIFY(!m.index(0, 0).isValid());
        QVERIFY(m.fileInfo(QModelIndex()).filePath().isEmpty());
    }

    void listsPlainEntriesInBothOrders()
    {
        LocalFileSystemModel m;
        QAbstractItemModelTester tester(&m, QAbstractItemModelTester::FailureReportingMode::QtTest);
        m.setRootPath(m_root);
        QCOMPARE(m.rootPath(), m_root + QLatin1Char('/'));
        // Names sort without regard to case, with folders ahead of files; descending is the exact
        // reverse, so the folders then come last.
        QCOMPARE(names(m), (QStringList{"alpha", "Beta", "a0", "B1", "c1023", "D1024", "e2048"}));

        m.sort(0, Qt::DescendingOrder);
        QCOMPARE(names(m), (QStringList{"e2048", "D1024", "c1023", "B1", "a0", "Beta", "alpha"}));

        // Both date columns sort by modification time, folders first when ascending.
        m.sort(2, Qt::AscendingOrder);
        const QStringList byCreated = names(m);
        m.sort(3, Qt::AscendingOrder);
        QCOMPARE(names(m), byCreated);
        // Ascending by date starts with the newest file, a0 at 1600000500, and ends with the
        // oldest, e2048. The two folders are cut off because their own times are not set by
        // initTestCase.
        QCOMPARE(byCreated.mid(2), (QStringList{"a0", "B1", "c1023", "D1024", "e2048"}));

        m.sort(4, Qt::DescendingOrder);
        // Descending by size starts with the smallest file, a0 at 0 bytes, and leaves the folders
        // to the last two of the seven rows.
        QCOMPARE(names(m).mid(0, 5), (QStringList{"a0", "B1", "c1023", "D1024", "e2048"}));
    }

    void showsColumnsAndToolTips()
    {
        LocalFileSystemModel m;
        m.setRootPath(m_root);
        const QStringList headers = {"Name", "Type", "Date Created", "Date", "Size"};
        for (int c = 0; c < 5; ++c)
            QCOMPARE(m.headerData(c, Qt::Horizontal).toString(), headers[c]);
        QVERIFY(!m.headerData(5, Qt::Horizontal).isValid());
        QVERIFY(!m.headerData(0, Qt::Vertical).isValid());
        QVERIFY(!m.headerData(0, Qt::Horizontal, Qt::ToolTipRole).isValid());

        const QList<QPair<QString, QString>> sizes = {{"a0", "0 KB"},    {"B1", "1 KB"},    {"c1023", "1 KB"},
                                                      {"D1024", "2 KB"}, {"e2048", "3 KB"}, {"alpha", ""}};
        for (const auto &s : sizes)
            QCOMPARE(cell(m, s.first, 4), s.second);
        QCOMPARE(cell(m, "alpha", 1), QStringLiteral("Folder"));
        QCOMPARE(cell(m, "a0", 1), QStringLiteral("File"));

        for (int r = 0; r < m.rowCount(); ++r)
        {
            const QString name = m.index(r, 0).data().toString();
            for (int c = 0; c < 5; ++c)
                QCOMPARE(m.index(r, c).data(Qt::ToolTipRole).toString(), name);
            QCOMPARE(m.fileInfo(m.index(r, 3)).fileName(), name);
            QVERIFY(!m.index(r, 0).data(Qt::DecorationRole).value<QIcon>().isNull());
            QVERIFY(!m.index(r, 1).data(Qt::DecorationRole).isValid());
            QVERIFY(!m.index(r, 0).data(Qt::EditRole).isValid());
            QVERIFY(m.index(r, 0).flags() & Qt::ItemIsEnabled);
            QVERIFY(!(m.index(r, 0).flags() & Qt::ItemIsEditable));
        }
        const QModelIndex b1 = m.index(names(m).indexOf("B1"), 0);
        QCOMPARE(m.index(b1.row(), 3).data().toDateTime().toSecsSinceEpoch(), qint64(1600000400));
        // Only validity is checked, since makeFile sets access and modification times but no
        // creation time.
        QVERIFY(m.index(b1.row(), 2).data().toDateTime().isValid());
        QVERIFY(!m.index(m.rowCount(), 0).isValid());
        QVERIFY(!m.index(0, 5).isValid());
        QCOMPARE(m.rowCount(b1), 0);
    }

    void settingTheSamePathReadsItAgain()
    {
        LocalFileSystemModel m;
        QAbstractItemModelTester tester(&m, QAbstractItemModelTester::FailureReportingMode::QtTest);
        m.setRootPath(m_root + QLatin1Char('/'));
        const QString watched = m_root + QLatin1Char('/');
        QVERIFY(SharedFileWatcher::instance()->isWatched(watched));
        // Attached after the first load, so the count starts with the second setRootPath: one
        // reset for the repeated path, a second for the empty one.
        QSignalSpy resets(&m, &QAbstractItemModel::modelReset);
        const int before = m.rowCount();
        m.setRootPath(m_root);
        QCOMPARE(resets.count(), 1);
        QCOMPARE(m.rowCount(), before);
        // Reading the folder again must leave it watched; only the empty path below gives the
        // watch up.
        QVERIFY(SharedFileWatcher::instance()->isWatched(watched));

        m.setRootPath(QString());
        QCOMPARE(m.rowCount(), 0);
        QCOMPARE(resets.count(), 2);
        QVERIFY(!SharedFileWatcher::instance()->isWatched(watched));
    }

    void followsChangesOnDisk()
    {
        QTemporaryDir dir;
        const QString folder = dir.filePath(QStringLiteral("watched"));
        QVERIFY(QDir().mkpath(folder));
        LocalFileSystemModel m;
        QAbstractItemModelTester tester(&m, QAbstractItemModelTester::FailureReportingMode::QtTest);
        m.setRootPath(folder);
        QCOMPARE(m.rowCount(), 0);
        makeFile(folder + QStringLiteral("/new.txt"), 3);
        // The model learns of the file through its watch and not from this code, so the comparison
        // has to allow for a delay.
        BRELWICK_TRY_COMPARE(names(m), QStringList{"new.txt"});
        QVERIFY(QFile::rename(folder + QStringLiteral("/new.txt"), folder + QStringLiteral("/renamed.txt")));
        BRELWICK_TRY_COMPARE(names(m), QStringList{"renamed.txt"});
        // Changes below a subfolder are not this list's business; the folder's removal is.
        QVERIFY(QDir(folder).removeRecursively());
        BRELWICK_TRY_COMPARE(m.rowCount(), 0);
    }

    void otherFoldersDoNotRefresh()
    {
        QTemporaryDir a;
        QTemporaryDir b;
        LocalFileSystemModel ma;
        LocalFileSystemModel mb;
        ma.setRootPath(a.path());
        mb.setRootPath(b.path());
        QSignalSpy resetsA(&ma, &QAbstractItemModel::modelReset);
        makeFile(b.filePath(QStringLiteral("f")), 1);
        // Waiting until mb shows the file proves that the change was noticed, which gives the zero
        // count for ma its meaning.
        BRELWICK_TRY_COMPARE(mb.rowCount(), 1);
        QCOMPARE(resetsA.count(), 0);
    }

    void unreadableRootGivesNoRows()
    {
        LocalFileSystemModel m;
        m.setRootPath(m_dir.filePath(QStringLiteral("missing")));
        QCOMPARE(m.rowCount(), 0);
        // A root that exists but is a plain file is treated like a missing folder.
        m.setRootPath(m_root + QStringLiteral("/a0"));
        QCOMPARE(m.rowCount(), 0);
    }

    // Zero stays "0 KB"; the other texts are whole kilobytes plus one. 1023 gives 0 + 1 = 1, 1024
    // gives 1 + 1 = 2, and 5 GiB gives 5242880 + 1. The last row also needs more than 32 bits.
    void sizeTexts_data()
    {
        QTest::addColumn<qint64>("bytes");
        QTest::addColumn<QString>("text");
        QTest::newRow("0") << qint64(0) << "0 KB";
        QTest::newRow("1") << qint64(1) << "1 KB";
        QTest::newRow("1023") << qint64(1023) << "1 KB";
        QTest::newRow("1024") << qint64(1024) << "2 KB";
        QTest::newRow("2048") << qint64(2048) << "3 KB";
        QTest::newRow("5 GiB") << qint64(5) * 1024 * 1024 * 1024 << "5242881 KB";
    }
    void sizeTexts()
    {
        QFETCH(qint64, bytes);
        QFETCH(QString, text);
        QCOMPARE(LocalFileSystemModel::sizeText(bytes), text);
    }

    void networkFolderIsPolled()
    {
        QTemporaryDir dir;
        // The trailing slash is needed because the test function below matches the exact path
        // under which the folder is watched.
        const QString folder = dir.path() + QLatin1Char('/');
        SharedFileWatcher::setNetworkTest([folder](const QString &p) { return p == folder; });
        SharedFileWatcher::setPollInterval(20);
        {
            LocalFileSystemModel m;
            m.setRootPath(folder);
            QVERIFY(SharedFileWatcher::instance()->isPolled(folder));
            makeFile(folder + QStringLiteral("remote.txt"), 1);
            BRELWICK_TRY_COMPARE(names(m), QStringList{"remote.txt"});
        }
        // The inner block has destroyed the model by now, and its watch must have gone with it.
        QVERIFY(!SharedFileWatcher::instance()->isWatched(folder));
        SharedFileWatcher::setNetworkTest(nullptr);
        SharedFileWatcher::setPollInterval(0);
    }
};

BRELWICK_TEST_MAIN(TestLocalFileSystemModel)
#include "tst_localfilesystemmodel.moc"
