/*
 * Logs through ZELLogger and checks what comes out: a StdoutCapture is started, the statements
 * run, and stop() returns the lines printed, which recordPattern takes apart into time, level
 * letter, base name, line and text. The level is static state shared by the tests, so init() puts
 * it back to Info before each one. Writing to a log file is tested from outside:
 * fileIsAppendedAcrossRuns starts this same program as a child that runs only childWritesLog,
 * tells it the file through the environment and reads the file afterwards.
 */
#include "stdoutcapture.h"
#include "testmain.h"

#include "core/zellogger.h"

#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <thread>
#include <vector>

namespace
{
using brelwick_test::StdoutCapture;

// time, letter, base name, line, text
const QRegularExpression
    recordPattern(QStringLiteral("^(\\d\\d:\\d\\d:\\d\\d\\.\\d{3}) ([TDIWEF]) (\\S+) (\\d+) (.*)$"),
                  QRegularExpression::DotMatchesEverythingOption);

// Puts an unmatched line into the result, so a failed comparison shows what was printed instead of
// an empty text.
QString textOf(const QString &line)
{
    QRegularExpressionMatch m = recordPattern.match(line);
    return m.hasMatch() ? m.captured(5) : QStringLiteral("<no record prefix: %1>").arg(line);
}
} // namespace

class TestLogger : public QObject
{
    Q_OBJECT

private slots:
    void init() { ZELLogger::setLogLevel(ZELLogger::Info); }

    void recordLayout()
    {
        StdoutCapture cap;
        cap.start();
        // The warning must stay on the line directly below this one, or the expected number is
        // wrong.
        const int line = __LINE__ + 1;
        ZLOG_WARNING << "plain" << QStringLiteral("quoted \"x\"") << QByteArray("bytes") << 42;
        QStringList lines = cap.stop();
        QCOMPARE(lines.size(), 1);
        QRegularExpressionMatch m = recordPattern.match(lines[0]);
        QVERIFY2(m.hasMatch(), qPrintable(lines[0]));
        QCOMPARE(m.captured(2), QStringLiteral("W"));
        QCOMPARE(m.captured(3), QStringLiteral("tst_logger.cpp"));
        QCOMPARE(m.captured(4).toInt(), line);
        // Items separated by blanks, strings quoted with escaping, and the statement's trailing blank kept.
        QCOMPARE(m.captured(5), QStringLiteral("plain \"quoted \\\"x\\\"\" \"bytes\" 42 "));
    }

    void levelLetters()
    {
        ZELLogger::setLogLevel(ZELLogger::Trace);
        StdoutCapture cap;
        cap.start();
        // The levels run from 0 to 5 and index the letters below, so 3 is W. A Fatal record is
        // only written; it does not end the process.
        for (int level = ZELLogger::Trace; level <= ZELLogger::Fatal; ++level)
            ZELLogger::write(ZELLogger::LogLevel(level), __FILE__, __LINE__, Q_FUNC_INFO) << "level" << level;
        QStringList lines = cap.stop();
        QCOMPARE(lines.size(), 6);
        for (int level = 0; level < 6; ++level)
        {
            QRegularExpressionMatch m = recordPattern.match(lines[level]);
            QVERIFY2(m.hasMatch(), qPrintable(lines[level]));
            QCOMPARE(m.captured(2), QString(QLatin1Char("TDIWEF"[level])));
            QCOMPARE(m.captured(5), QStringLiteral("level %1 ").arg(level));
        }
    }

    void belowThresholdGivesNoOutput()
    {
        {
            StdoutCapture cap;
            cap.start();
            ZLOG_TRACE << "dropped";
            ZLOG_DEBUG << "dropped" << QStringLiteral("too");
            ZELLogger::write(ZELLogger::Debug, __FILE__, __LINE__, Q_FUNC_INFO, QStringLiteral("finished text"));
            ZLOG_DEBUG.debug() << "through the QDebug";
            QCOMPARE(cap.stop(), QStringList());
        }
        // The threshold itself is let through: at Debug a debug record is written and a trace
        // record is not.
        ZELLogger::setLogLevel(ZELLogger::Debug);
        StdoutCapture cap;
        cap.start();
        ZLOG_TRACE << "dropped";
        ZLOG_DEBUG << "kept";
        QStringList lines = cap.stop();
        QCOMPARE(lines.size(), 1);
        QCOMPARE(textOf(lines[0]), QStringLiteral("kept "));
    }

    void emptyStatementGivesNoRecord()
    {
        StdoutCapture cap;
        cap.start();
        ZLOG_INFO;
        ZELLogger::write(ZELLogger::Info, __FILE__, __LINE__, Q_FUNC_INFO) << "";
        QStringList lines = cap.stop();
        // The second statement has an item (an empty one), so it is a record of one blank.
        QCOMPARE(lines.size(), 1);
        QCOMPARE(textOf(lines[0]), QStringLiteral(" "));
    }

    void placeholdersInTextStayLiteral()
    {
        StdoutCapture cap;
        cap.start();
        // Text put together with QString::arg could have its own %1 replaced by a later argument;
        // the expected texts show that it is printed unchanged.
        ZLOG_INFO << "value %1 and %2" << QStringLiteral("%3");
        ZELLogger::write(ZELLogger::Error, __FILE__, __LINE__, Q_FUNC_INFO, QStringLiteral("%1%2 %5 done"));
        QStringList lines = cap.stop();
        QCOMPARE(lines.size(), 2);
        QCOMPARE(textOf(lines[0]), QStringLiteral("value %1 and %2 \"%3\" "));
        QCOMPARE(textOf(lines[1]), QStringLiteral("%1%2 %5 done"));
    }

    void lineBreaksStayInOneRecord()
    {
        StdoutCapture cap;
        cap.start();
        ZLOG_INFO << "first\nsecond\nthird";
        ZLOG_INFO << "next";
        QStringList lines = cap.stop();
        // Two records give 3 + 1 lines. Only the first line of a record has the prefix, so the
        // second and third are compared whole, and the trailing blank comes after the last.
        QCOMPARE(lines.size(), 4);
        QCOMPARE(textOf(lines[0]), QStringLiteral("first"));
        QCOMPARE(lines[1], QStringLiteral("second"));
        QCOMPARE(lines[2], QStringLiteral("third "));
        QCOMPARE(textOf(lines[3]), QStringLiteral("next "));
    }

    void nonAsciiTextSurvives()
    {
        StdoutCapture cap;
        cap.start();
        // The first item holds the UTF-8 bytes of two non-ASCII letters as a plain char string;
        // the second is a QString, which is quoted but keeps its letters instead of turning them
        // into escapes.
        ZLOG_INFO << "Gr\xc3\xbc\xc3\x9f" << QStringLiteral("\u00e9t\u00e9 \u4e2d");
        QStringList lines = cap.stop();
        QCOMPARE(lines.size(), 1);
        QCOMPARE(textOf(lines[0]), QStringLiteral("Gr\u00fc\u00df \"\u00e9t\u00e9 \u4e2d\" "));
    }

    void longStatementFlushesEarly()
    {
        // Too long for one record: the text is spread over several, each with a full prefix.
        // Joined again it must be the quote, 20000 letters, the quote and the blank, 20003
        // characters with nothing lost or doubled at the seams.
        const QString item(20000, QLatin1Char('x'));
        StdoutCapture cap;
        cap.start();
        ZLOG_INFO << item;
        QStringList lines = cap.stop();
        QVERIFY2(lines.size() > 1, qPrintable(QString::number(lines.size())));
        QString joined;
        for (const QString &l : lines)
        {
            QVERIFY2(recordPattern.match(l).hasMatch(), qPrintable(l.left(80)));
            joined += textOf(l);
        }
        QCOMPARE(joined, QLatin1Char('"') + item + QStringLiteral("\" "));
    }

    void threadsNeverInterleave()
    {
        // The pattern below reads the thread number as one digit, so more than 10 threads would
        // not match. Being constants, both can be used in the lambda without a capture.
        const int threads = 8, perThread = 1000;
        StdoutCapture cap;
        cap.start();
        std::vector<std::thread> pool;
        for (int t = 0; t < threads; ++t)
            pool.emplace_back([t] {
                for (int i = 0; i < perThread; ++i)
                    ZLOG_INFO << "thread" << t << "record" << i << QStringLiteral("payload");
            });
        // Joined before the capture stops, so no record can still be on its way.
        for (std::thread &th : pool)
            th.join();
        QStringList lines = cap.stop();
        QCOMPARE(lines.size(), threads * perThread);
        const QRegularExpression full(QStringLiteral(
            "^\\d\\d:\\d\\d:\\d\\d\\.\\d{3} I tst_logger\\.cpp \\d+ thread (\\d) record (\\d+) \"payload\" $"));
        // The record number expected next from each thread: thread 3 must bring 0, then 1,
        // whatever the others print in between.
        QVector<int> next(threads, 0);
        for (const QString &l : lines)
        {
            QRegularExpressionMatch m = full.match(l);
            QVERIFY2(m.hasMatch(), qPrintable(l));
            int t = m.captured(1).toInt();
            // Each thread's records arrive whole and in its own order.
            QCOMPARE(m.captured(2).toInt(), next[t]);
            ++next[t];
        }
    }

    void platformReport()
    {
        StdoutCapture cap;
        cap.start();
        ZELLogger::LogPlatformInfo();
        QStringList lines = cap.stop();
        QCOMPARE(lines.size(), 6);
        // Only the beginnings are compared, since folders differ between machines. The first one
        // ties this test to Linux.
        const QStringList starts = {QStringLiteral("Linux"),
                                    QStringLiteral("Application name: \"Brelwick\""),
                                    QStringLiteral("Organisation : \"Korrivan\""),
                                    QStringLiteral("Home folder:"),
                                    QStringLiteral("Data location:"),
                                    QStringLiteral("Document location:")};
        for (int i = 0; i < 6; ++i)
        {
            QVERIFY2(recordPattern.match(lines[i]).captured(2) == QLatin1String("I"), qPrintable(lines[i]));
            QVERIFY2(textOf(lines[i]).startsWith(starts[i]), qPrintable(lines[i]));
        }
    }

    void enablingNeedsAFileName()
    {
        ZELLogger::setFileName(QString());
        // The call does not enable the log without a name, so a caller has to set the name first.
        ZELLogger::setEnabled();
        QVERIFY(!ZELLogger::isEnabled());
    }

    // Each run (a child process) enables the file and logs; runs accumulate after what was there.
    void fileIsAppendedAcrossRuns()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("Brelwick.log"));
        {
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("an earlier line\n");
            // As an earlier version left it, readable by everyone.
            QVERIFY(f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadOther |
                                     QFileDevice::ReadGroup));
        }
        const QString fresh = dir.filePath(QStringLiteral("new.log"));
        for (int run = 1; run <= 3; ++run)
        {
            QProcess child;
            QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
            // Runs 1 and 2 append to the existing file; run 3 gets a new one, to check the
            // permissions of a file the logger makes itself.
            env.insert(QStringLiteral("BRELWICK_LOG_CHILD"), run <= 2 ? path : fresh);
            env.insert(QStringLiteral("BRELWICK_LOG_RUN"), QString::number(run));
            child.setProcessEnvironment(env);
            // Naming the test function on the command line makes Qt Test run just that one in the
            // child.
            child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("childWritesLog")});
            QVERIFY(child.waitForFinished(brelwick_test::scaledMs(60000)));
            QVERIFY2(child.exitCode() == 0, child.readAll().constData());
        }
        // The log names item paths: it is the owner's alone, whether made now or by an earlier version.
        const QFileDevice::Permissions ownerOnly =
            QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadUser | QFileDevice::WriteUser;
        // On Unix QFile reports the rights of the current user beside those of the owner, hence
        // four flags for what is mode 0600.
        QCOMPARE(QFile::permissions(fresh), ownerOnly);
        QCOMPARE(QFile::permissions(path), ownerOnly);
        QFile f(path);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QStringList lines = QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        // One earlier line and two records from each of runs 1 and 2; run 3 wrote to the other
        // file and the trace records are dropped.
        QCOMPARE(lines.size(), 5);
        QCOMPARE(lines[0], QStringLiteral("an earlier line"));
        QCOMPARE(textOf(lines[1]), QStringLiteral("run 1 enabled true "));
        QCOMPARE(textOf(lines[2]), QStringLiteral("debug of run 1 "));
        QCOMPARE(textOf(lines[3]), QStringLiteral("run 2 enabled true "));
        QCOMPARE(textOf(lines[4]), QStringLiteral("debug of run 2 "));
    }

    // The body of one run of the test above; does nothing in a normal test run.
    void childWritesLog()
    {
        const QString path = qEnvironmentVariable("BRELWICK_LOG_CHILD");
        if (path.isEmpty())
            QSKIP("runs only as the child of fileIsAppendedAcrossRuns");
        const QString run = qEnvironmentVariable("BRELWICK_LOG_RUN");
        ZELLogger::setFileName(path);
        ZELLogger::setLogLevel(ZELLogger::Debug);
        ZELLogger::setEnabled();
        // Puts the state into the record itself, so the parent can see from the file that enabling
        // worked.
        ZLOG_INFO << "run" << run.toInt() << "enabled" << ZELLogger::isEnabled();
        ZLOG_DEBUG << "debug of run" << run.toInt();
        ZLOG_TRACE << "never written";
    }
};

BRELWICK_TEST_MAIN(TestLogger)
#include "tst_logger.moc"
