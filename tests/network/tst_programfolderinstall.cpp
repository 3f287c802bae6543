/*
 * Checks that installing a program folder over an older one is all or nothing. The test builds a
 * new and an old folder in a temporary directory and runs the install with a copy step that can be
 * told to fail at one file. It then compares text listings of the whole drive folder from before
 * and after. Because the listing starts one level above the installed folder, leftovers beside it
 * show up as well as wrong contents inside it.
 */
#include "testfiles.h"
#include "testmain.h"

#include "network/programfolderinstall.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

namespace
{
// Every entry below a folder with its content, hidden ones included.
QStringList listing(const QString &folder)
{
    QStringList out;
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
    {
        const QString path = it.next();
        const QString content =
            QFileInfo(path).isDir() ? QString() : QString::fromLatin1(brelwick_test::readWholeFile(path));
        // Paths are relative to the listed folder, so a file reads "/Brelwick/brelwick=old
        // program" and a folder reads "/Brelwick/lib=" with nothing after the sign.
        out << path.mid(folder.size()) + QLatin1Char('=') + content;
    }
    // QDirIterator promises no order, so two listings can only be compared once sorted.
    out.sort();
    return out;
}
} // namespace

class TestProgramFolderInstall : public QObject
{
    Q_OBJECT

private slots:
    // A copy that stops at any file leaves the installed folder as it was and nothing of the copy beside it;
    // one that ends puts exactly the new folder in place.
    void stopsOrReplacesWhole_data()
    {
        QTest::addColumn<QString>("failingFile"); // empty: none fails
        QTest::newRow("complete") << QString();
        QTest::newRow("first file") << QStringLiteral("brelwick");
        QTest::newRow("file in a subfolder") << QStringLiteral("libQt5Core.so.5");
    }
    void stopsOrReplacesWhole()
    {
        QFETCH(QString, failingFile);
        QTemporaryDir dir;
        const QString source = dir.filePath(QStringLiteral("new/Brelwick"));
        brelwick_test::makeFile(source + QStringLiteral("/brelwick"), "new program");
        brelwick_test::makeFile(source + QStringLiteral("/lib/libQt5Core.so.5"), "new library");
        // A link to a folder is not followed: it may lead anywhere.
        QVERIFY(QFile::link(dir.path(), source + QStringLiteral("/lib/up")));
        const QString drive = dir.filePath(QStringLiteral("drive"));
        brelwick_test::makeFile(drive + QStringLiteral("/Brelwick/brelwick"), "old program");
        brelwick_test::makeFile(drive + QStringLiteral("/Brelwick/lib/libold.so.1"), "old library");
        const QStringList before = listing(drive);

        const ProgramFolderInstall::Result r = ProgramFolderInstall::install(
            source, drive + QStringLiteral("/Brelwick"), [&](const QString &from, const QString &to) {
                // The slash makes the whole file name count: "brelwick" matches
                // ".../Brelwick/brelwick" but no file whose name merely ends that way.
                if (!failingFile.isEmpty() && from.endsWith(QLatin1Char('/') + failingFile))
                    return int(ProgramFolderInstall::WriteFailed);
                return ProgramFolderInstall::copyFile(from, to);
            });
        if (!failingFile.isEmpty())
        {
            QCOMPARE(r.code, int(ProgramFolderInstall::WriteFailed));
            // The reported path has to name the place in the installed folder, not the source file
            // or an intermediate place.
            QVERIFY2(r.failedPath.startsWith(drive + QStringLiteral("/Brelwick/")), qPrintable(r.failedPath));
            QVERIFY(r.failedPath.endsWith(failingFile));
            QCOMPARE(listing(drive), before);
            return;
        }
        QCOMPARE(r.code, int(ProgramFolderInstall::Installed));
        QVERIFY(r.replaced);
        // Neither the old library nor the link "lib/up" is listed, so a merged folder or a copied
        // link fails the comparison.
        QStringList expected{QStringLiteral("/Brelwick="), QStringLiteral("/Brelwick/brelwick=new program"),
                             QStringLiteral("/Brelwick/lib="),
                             QStringLiteral("/Brelwick/lib/libQt5Core.so.5=new library")};
        expected.sort();
        QCOMPARE(listing(drive), expected);
    }
};

BRELWICK_TEST_MAIN(TestProgramFolderInstall)
#include "tst_programfolderinstall.moc"
