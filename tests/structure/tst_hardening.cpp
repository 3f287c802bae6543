// The built program carries the hardening the build asks for: stack canaries, the checked forms of the C
// library's copying calls, and relocations made read-only before it runs. Read from its ELF headers.

#include "testmain.h"

#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>

namespace
{
QByteArray readelf(const QStringList &arguments)
{
    const QString tool = QStandardPaths::findExecutable(QStringLiteral("readelf"));
    if (tool.isEmpty())
        return QByteArray();
    QProcess p;
    p.start(tool, QStringList{QStringLiteral("-W")} + arguments + QStringList{QStringLiteral(BRELWICK_PROGRAM)});
    if (!p.waitForFinished(120000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        return QByteArray();
    return p.readAllStandardOutput();
}
} // namespace

class TestHardening : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY2(!QStandardPaths::findExecutable(QStringLiteral("readelf")).isEmpty(),
                 "readelf (binutils) is needed: scripts/install-deps.sh installs it");
    }

    void relocationsReadOnlyBeforeStart()
    {
        const QByteArray segments = readelf({QStringLiteral("--program-headers")});
        QVERIFY2(segments.contains("GNU_RELRO"), "no GNU_RELRO segment: link with -z relro");
        const QByteArray dynamic = readelf({QStringLiteral("--dynamic")});
        // -z now shows as BIND_NOW in FLAGS, or NOW in FLAGS_1, depending on the linker.
        const QRegularExpression bindNow(QStringLiteral("\\(FLAGS\\)[^\\n]*BIND_NOW|\\(FLAGS_1\\)[^\\n]*\\bNOW\\b"));
        QVERIFY2(bindNow.match(QString::fromLatin1(dynamic)).hasMatch(), "no BIND_NOW: link with -z now");
    }

    void stackProtectorAndFortifiedCalls()
    {
        const QString symbols = QString::fromLatin1(readelf({QStringLiteral("--dyn-syms")}));
        QVERIFY2(symbols.contains(QStringLiteral("__stack_chk_fail")),
                 "no __stack_chk_fail: compile with -fstack-protector-strong");
        if (!BRELWICK_FORTIFIED)
            return;
        const QRegularExpression checked(QStringLiteral("\\b__\\w+_chk\\b"));
        QStringList found;
        for (auto it = checked.globalMatch(symbols); it.hasNext();)
        {
            const QString name = it.next().captured();
            if (name != QLatin1String("__stack_chk_fail") && !found.contains(name))
                found << name;
        }
        QVERIFY2(!found.isEmpty(), "no checked C library calls (__*_chk): compile with -D_FORTIFY_SOURCE=2");
    }
};

BRELWICK_TEST_MAIN(TestHardening)
#include "tst_hardening.moc"
