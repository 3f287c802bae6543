#include "testfiles.h"
#include "testmain.h"

#include "core/zelprogramfile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

class TestProgramFile : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

    // A program folder as the launcher finds it: the program, the launcher, and a qt.conf when given.
    QString makeProgramFolder(const QString &name, const QByteArray &qtConf)
    {
        const QString folder = m_dir.filePath(name);
        brelwick_test::makeFile(folder + QStringLiteral("/brelwick"), "program");
        brelwick_test::makeFile(folder + QStringLiteral("/brelwick.sh"), "#!/bin/sh\n");
        QDir().mkpath(folder + QStringLiteral("/plugins/platforms"));
        if (!qtConf.isNull())
            brelwick_test::makeFile(folder + QStringLiteral("/qt.conf"), qtConf);
        return folder;
    }

private slots:
    void cleanup()
    {
        qunsetenv("BRELWICK_PROGRAM");
        ZELProgramFile::takeLauncherPath();
    }

    // Started through the loader, the program is where the launcher says, and the variable does not reach
    // the programs it starts; a name that leads nowhere changes nothing.
    void launcherPath_data()
    {
        QTest::addColumn<QString>("given");
        QTest::addColumn<bool>("taken");
        QTest::newRow("program on the drive") << QStringLiteral("Brelwick/brelwick") << true;
        QTest::newRow("through a link") << QStringLiteral("link/brelwick") << true;
        QTest::newRow("missing file") << QStringLiteral("Brelwick/gone") << false;
        QTest::newRow("a folder") << QStringLiteral("Brelwick") << false;
        QTest::newRow("empty") << QString() << false;
    }
    void launcherPath()
    {
        QFETCH(QString, given);
        QFETCH(bool, taken);
        const QString folder = makeProgramFolder(QStringLiteral("Brelwick"), QByteArray());
        QFile::link(folder, m_dir.filePath(QStringLiteral("link")));
        const QString executable = QCoreApplication::applicationFilePath();
        qputenv("BRELWICK_PROGRAM", given.isEmpty() ? QByteArray() : QFile::encodeName(m_dir.filePath(given)));

        ZELProgramFile::takeLauncherPath();
        QVERIFY(!qEnvironmentVariableIsSet("BRELWICK_PROGRAM"));
        const QString program = QFileInfo(folder + QStringLiteral("/brelwick")).canonicalFilePath();
        QCOMPARE(ZELProgramFile::path(), taken ? program : executable);
        QCOMPARE(ZELProgramFile::inProgramFolder(), taken);
    }

    // The running executable itself, named by the variable, is no start through the loader.
    void launcherNamingTheExecutable()
    {
        qputenv("BRELWICK_PROGRAM", QFile::encodeName(QCoreApplication::applicationFilePath()));
        ZELProgramFile::takeLauncherPath();
        QCOMPARE(ZELProgramFile::path(), QCoreApplication::applicationFilePath());
        QVERIFY(!ZELProgramFile::inProgramFolder());
    }

    void pluginFolder_data()
    {
        QTest::addColumn<QByteArray>("qtConf");
        QTest::addColumn<QString>("expected"); // relative to the program folder; empty: none
        QTest::newRow("the folder's own")
            << QByteArray("[Paths]\nPrefix = .\nPlugins = plugins\n") << QStringLiteral("plugins");
        QTest::newRow("defaults") << QByteArray("[Paths]\n") << QStringLiteral("plugins");
        QTest::newRow("prefix below") << QByteArray("[Paths]\nPrefix = plugins\nPlugins = platforms\n")
                                      << QStringLiteral("plugins/platforms");
        QTest::newRow("missing folder") << QByteArray("[Paths]\nPlugins = elsewhere\n") << QString();
        QTest::newRow("no qt.conf") << QByteArray() << QString();
    }
    void pluginFolder()
    {
        QFETCH(QByteArray, qtConf);
        QFETCH(QString, expected);
        const QString folder = makeProgramFolder(QString::fromLatin1(QTest::currentDataTag()), qtConf);
        qputenv("BRELWICK_PROGRAM", QFile::encodeName(folder + QStringLiteral("/brelwick")));
        ZELProgramFile::takeLauncherPath();
        const QString base = QFileInfo(folder).canonicalFilePath();
        QCOMPARE(ZELProgramFile::bundledPluginFolder(),
                 expected.isEmpty() ? QString() : base + QLatin1Char('/') + expected);
        if (expected.isEmpty())
            return;
        const QStringList before = QCoreApplication::libraryPaths();
        ZELProgramFile::useBundledPlugins();
        QCOMPARE(QCoreApplication::libraryPaths(), QStringList{base + QLatin1Char('/') + expected});
        QCoreApplication::setLibraryPaths(before);
    }
};

BRELWICK_TEST_MAIN(TestProgramFile)
#include "tst_programfile.moc"
