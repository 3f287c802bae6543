#include "testmain.h"

#include "testfiles.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>
#include <QStringList>
#include <QTemporaryDir>

namespace
{
// The folders of src/ from the bottom up: a folder may include its own headers and those of the folders
// before it, never one after it. Files directly in src/ (the program's entry) sit above them all.
const QStringList kLayers = {
    QStringLiteral("core"),    QStringLiteral("platform"),   QStringLiteral("vault"),
    QStringLiteral("views"),   QStringLiteral("dialogs"),    QStringLiteral("sync"),
    QStringLiteral("network"), QStringLiteral("operations"), QStringLiteral("window"),
};
const QString kTop = QStringLiteral("(src)");

// The window's actions live in operations, split from the window's own files by concern: both are
// MainWindow, so they form one layer.
const QHash<QString, QString> kSameLayer = {
    {QStringLiteral("operations"), QStringLiteral("window")},
};

int rank(const QString &folder)
{
    if (folder == kTop)
        return kLayers.size();
    return kLayers.indexOf(kSameLayer.value(folder, folder));
}

// Every include under root that runs upward or names a folder missing from the table, as
// "file: include" lines.
QStringList violations(const QString &root)
{
    static const QRegularExpression include(QStringLiteral("^\\s*#\\s*include\\s*\"([^\"]+)\""));
    QStringList found;
    QDirIterator it(root, {QStringLiteral("*.h"), QStringLiteral("*.cpp")}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
    {
        const QString path = it.next();
        const QString relative = QDir(root).relativeFilePath(path);
        const QString folder = relative.contains(QLatin1Char('/')) ? relative.section(QLatin1Char('/'), 0, 0) : kTop;
        if (rank(folder) < 0)
        {
            found << relative + QStringLiteral(": folder missing from the layer table");
            continue;
        }
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
        {
            found << relative + QStringLiteral(": unreadable");
            continue;
        }
        const QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
        for (const QString &line : lines)
        {
            const QRegularExpressionMatch m = include.match(line);
            if (!m.hasMatch())
                continue;
            const QString target = m.captured(1);
            // A bare name is a file beside the includer (or a generated form header).
            if (!target.contains(QLatin1Char('/')))
                continue;
            const QString targetFolder = target.section(QLatin1Char('/'), 0, 0);
            const bool allowed = rank(targetFolder) >= 0 && rank(targetFolder) <= rank(folder);
            if (!allowed)
                found << relative + QStringLiteral(": ") + target;
        }
    }
    found.sort();
    return found;
}

QString sourceRoot()
{
    return QStringLiteral(BRELWICK_SOURCE_ROOT);
}
} // namespace

class TestLayering : public QObject
{
    Q_OBJECT

private slots:
    void sourcesIncludeOnlyDownward()
    {
        QVERIFY2(QFileInfo(sourceRoot() + QStringLiteral("/core")).isDir(), qPrintable(sourceRoot()));
        const QStringList found = violations(sourceRoot());
        QVERIFY2(found.isEmpty(), qPrintable(QStringLiteral("\n") + found.join(QLatin1Char('\n'))));
    }

    // The check itself on a small tree: what it must report and what it must let through.
    void checkerReportsWhatRunsUpward()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString root = dir.path();
        const auto put = [&](const QString &name, const QByteArray &text) {
            brelwick_test::makeFile(root + QLatin1Char('/') + name, text);
        };
        put(QStringLiteral("core/a.cpp"), "#include \"core/a.h\"\n#include <QString>\n#include \"b.h\"\n"
                                          "  #  include \"vault/up.h\"\n"
                                          "#include \"window/mainwindow_shared.h\"\n");
        put(QStringLiteral("views/v.cpp"), "#include \"vault/v.h\"\n#include \"platform/p.h\"\n"
                                           "#include \"ui_form.h\"\n#include \"dialogs/d.h\"\n");
        put(QStringLiteral("window/mainwindow_shared.h"), "#include \"core/zelkey.h\"\n#include \"vault/x.h\"\n");
        put(QStringLiteral("main.cpp"), "#include \"window/mainwindow.h\"\n");
        put(QStringLiteral("extra/x.h"), "");
        QCOMPARE(violations(root), QStringList({
                                       QStringLiteral("core/a.cpp: vault/up.h"),
                                       QStringLiteral("core/a.cpp: window/mainwindow_shared.h"),
                                       QStringLiteral("extra/x.h: folder missing from the layer table"),
                                       QStringLiteral("views/v.cpp: dialogs/d.h"),
                                   }));
    }
};

BRELWICK_TEST_MAIN(TestLayering)
#include "tst_layering.moc"
