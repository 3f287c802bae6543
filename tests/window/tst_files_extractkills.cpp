// Extractions killed at random points, at a step of theirs (the record, a new file, its writing, a rename) or at a
// moment (inside a file's writing): every target holds what it held before or the whole extracted file, never a part
// of it, and once the next extraction into the same folder has run, nothing of the killed one is left there: no
// decrypted temporary, no record, no folder it made that stayed empty. A file that someone else made meanwhile under
// the name of one the killed extraction was to write stays.
//
// BRELWICK_EXTRACT_KILLS sets the number of kills (16 by default) and BRELWICK_EXTRACT_KILL_SEED the draws.

#include "filesfixture.h"

#include "core/atomicfile.h"
#include "core/operationrecord.h"
#include "killchild.h"
#include "testfiles.h"
#include "vault/zelextractbatch.h"

#include <QDirIterator>
#include <QElapsedTimer>
#include <QHash>
#include <QProcess>
#include <QRandomGenerator>
#include <QThread>

using namespace files_test;
using brelwick_test::ModalDriver;

namespace
{
// The extracted tree: two folders of small files, two large files (each on its own road), and an empty folder.
struct Entry
{
    QString path;
    QByteArray content;
};

QList<Entry> entries()
{
    QList<Entry> out;
    for (int i = 0; i < 24; ++i)
        out.append({QStringLiteral("A/a%1.txt").arg(i, 2, 10, QLatin1Char('0')),
                    QByteArray("small a ") + QByteArray(i * 97, char('a' + i % 26))});
    for (int i = 0; i < 16; ++i)
        out.append({QStringLiteral("B/C/c%1.txt").arg(i, 2, 10, QLatin1Char('0')),
                    QByteArray("small c ") + QByteArray(i * 211, char('A' + i % 26))});
    for (int i = 0; i < 2; ++i)
        out.append({QStringLiteral("B/large%1.bin").arg(i), QByteArray(1536 * 1024 + i, char('0' + i))});
    return out;
}

// The targets that are the user's own files before the extraction: each is replaced whole or kept.
const QStringList kMine{QStringLiteral("A/a03.txt"), QStringLiteral("B/large1.bin")};

// The vault's folder "Kill" holding the tree.
ZELFolder *buildTree(Fixture &f)
{
    ZELFolder *top = f.vault->addFolder(QStringLiteral("Kill"));
    top->addFolder(QStringLiteral("Empty"));
    QHash<QString, ZELFolder *> folders;
    for (const Entry &entry : entries())
    {
        ZELFolder *parent = top;
        const QStringList parts = entry.path.split(QLatin1Char('/'));
        QString walked;
        for (int i = 0; i + 1 < parts.size(); ++i)
        {
            walked += QLatin1Char('/') + parts.at(i);
            if (!folders.contains(walked))
                folders.insert(walked, parent->addFolder(parts.at(i)));
            parent = folders.value(walked);
        }
        f.addToVault(parent, parts.last(), entry.content);
    }
    return top;
}

void prepareTarget(const QString &out)
{
    QDir(out).removeRecursively();
    for (const QString &mine : kMine)
        brelwick_test::makeFile(out + QStringLiteral("/Kill/") + mine, "mine");
}

// The extraction, answering Yes to All to the first replace question and OK to the last box.
bool extract(Fixture &f, ZELFolder *top, const QString &out)
{
    ModalDriver driver;
    driver.expect(QStringLiteral("replace?"), ModalDriver::messageBox(), pressButtonAt(1));
    driver.answerMessageBox(QMessageBox::Ok);
    QList<ZELItem *> items{top};
    const bool done = f.window->decryptItems(items, out);
    return done && driver.ok() && driver.allAnswered();
}

struct Leftovers
{
    int temporaries = 0;
    qint64 bytes = 0;
    int records = 0;
};

// The files that the records left in `out` name, each with the id of its record.
QHash<QString, QString> namedByRecords(const QString &out)
{
    QHash<QString, QString> named;
    for (const QString &record : Cindral::OperationRecord::recordsIn(out, ZELExtractBatch::recordPrefix()))
    {
        Cindral::OperationRecord::Contents contents;
        if (Cindral::OperationRecord::read(record, &contents) == Cindral::OperationRecord::Read)
            for (const QString &file : qAsConst(contents.files))
                named.insert(file, contents.id);
    }
    return named;
}

// Counts the writing of each file as a step too; with BRELWICK_KILL_WRITES set, only that.
bool countsStep(Cindral::AtomicFile::Step step)
{
    if (qEnvironmentVariableIsSet("BRELWICK_KILL_WRITES"))
        return step == Cindral::AtomicFile::StepWrite;
    return step == Cindral::AtomicFile::StepCreate || step == Cindral::AtomicFile::StepWrite ||
           step == Cindral::AtomicFile::StepRename;
}
} // namespace

class TestFilesExtractKills : public QObject
{
    Q_OBJECT

    Fixture f;
    ZELFolder *m_top = nullptr;

    // What is below out/Kill, checked against what may be there: each target old or whole, nothing else of ours
    // but temporaries and records. Empty when the state is good.
    QString badState(const QString &out, Leftovers *left)
    {
        QHash<QString, QByteArray> expected;
        for (const Entry &entry : entries())
            expected.insert(entry.path, entry.content);
        QDirIterator it(out, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                        QDirIterator::Subdirectories);
        const QDir base(out + QStringLiteral("/Kill"));
        while (it.hasNext())
        {
            const QString path = it.next();
            const QFileInfo info(path);
            const QString name = info.fileName();
            if (name.startsWith(QLatin1String(".brelwick-extract.")))
            {
                ++left->records;
                continue;
            }
            if (Cindral::AtomicFile::isTemporaryName(name))
            {
                ++left->temporaries;
                left->bytes += info.size();
                continue;
            }
            if (info.isDir())
                continue;
            const QString relative = base.relativeFilePath(path);
            if (!expected.contains(relative))
                return QStringLiteral("a stranger: ") + relative;
            const QByteArray found = brelwick_test::readWholeFile(path);
            if (found == expected.value(relative) || (kMine.contains(relative) && found == "mine"))
                continue;
            return QStringLiteral("%1 holds %2 bytes, neither the old nor the whole file")
                .arg(relative)
                .arg(found.size());
        }
        return QString();
    }

    // A child extracting into `folder`/out, ended by SIGKILL `delayMs` after it begins to extract.
    bool killByTime(const QString &folder, int delayMs)
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("BRELWICK_KILL_AT"), QStringLiteral("0"));
        env.insert(QStringLiteral("BRELWICK_KILL_FOLDER"), folder);
        QProcess child;
        child.setProcessEnvironment(env);
        child.setProcessChannelMode(QProcess::MergedChannels);
        child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("killedExtractions"), "-silent"});
        const QString started = folder + QStringLiteral("/started");
        QElapsedTimer clock;
        clock.start();
        while (!QFileInfo::exists(started) && child.state() != QProcess::NotRunning &&
               clock.elapsed() < brelwick_test::scaledMs(60000))
            child.waitForFinished(5);
        QThread::msleep(ulong(delayMs));
        child.kill();
        child.waitForFinished(brelwick_test::scaledMs(60000));
        return child.exitStatus() == QProcess::CrashExit;
    }

private slots:
    void initTestCase()
    {
        f.open();
        m_top = buildTree(f);
    }

    void killedExtractions()
    {
        if (brelwick_test::isKillChild())
        {
            const QString out = brelwick_test::killFolder() + QStringLiteral("/out");
            brelwick_test::armKill([out](Cindral::AtomicFile::Step step, const QString &target) {
                return countsStep(step) && target.startsWith(out + QLatin1Char('/'));
            });
            brelwick_test::makeFile(brelwick_test::killFolder() + QStringLiteral("/started"), "");
            if (!extract(f, m_top, out))
                qFatal("the extraction did not complete");
            brelwick_test::endKillChild();
        }
        const int rounds = qEnvironmentVariableIsSet("BRELWICK_EXTRACT_KILLS")
                               ? qEnvironmentVariableIntValue("BRELWICK_EXTRACT_KILLS")
                               : 16;
        const quint32 seed = qEnvironmentVariableIsSet("BRELWICK_EXTRACT_KILL_SEED")
                                 ? quint32(qEnvironmentVariableIntValue("BRELWICK_EXTRACT_KILL_SEED"))
                                 : QRandomGenerator::global()->generate();
        qInfo("kill campaign: %d rounds, seed %u", rounds, seed);
        QRandomGenerator draw(seed);
        // The counted steps of one extraction: its record, and a new file, its writing and (for a file replaced) a
        // rename per file.
        const int steps = 1 + 2 * entries().size() + kMine.size();
        int kills = 0;
        int states = 0;
        Leftovers found;
        int withLeftovers = 0;
        for (int round = 0; round < rounds; ++round)
        {
            const QString folder = f.dir.path() + QStringLiteral("/kill%1").arg(round);
            const QString out = folder + QStringLiteral("/out");
            prepareTarget(out);
            bool killed = false;
            QString how;
            if (round % 2 == 0)
            {
                const int at = int(draw.bounded(1, steps + 1));
                how = QStringLiteral("at step %1").arg(at);
                const brelwick_test::KillRun run =
                    brelwick_test::runKillChild(QStringLiteral("killedExtractions"), folder, at);
                QVERIFY2(run.killed || run.completed, run.output.constData());
                killed = run.killed;
            }
            else
            {
                const int ms = int(draw.bounded(0, 150));
                how = QStringLiteral("%1 ms in").arg(ms);
                killed = killByTime(folder, ms);
            }
            const QString where = QStringLiteral("round %1, killed %2: ").arg(round).arg(how);
            Leftovers left;
            const QString bad = badState(out, &left);
            ++states;
            QVERIFY2(bad.isEmpty(), qPrintable(where + bad));
            if (!killed)
            {
                QDir(folder).removeRecursively();
                continue;
            }
            ++kills;
            found.temporaries += left.temporaries;
            found.bytes += left.bytes;
            found.records += left.records;
            withLeftovers += left.temporaries > 0 ? 1 : 0;

            // The next extraction into the same folder: whole, and nothing of the killed one left.
            QVERIFY2(extract(f, m_top, out), qPrintable(where + QStringLiteral("the next extraction failed")));
            Leftovers after;
            const QString badAfter = badState(out, &after);
            ++states;
            QVERIFY2(badAfter.isEmpty(), qPrintable(where + badAfter));
            QVERIFY2(
                after.temporaries == 0 && after.records == 0,
                qPrintable(
                    where +
                    QStringLiteral("%1 temporaries and %2 records stay").arg(after.temporaries).arg(after.records)));
            for (const Entry &entry : entries())
                QCOMPARE(brelwick_test::readWholeFile(out + QStringLiteral("/Kill/") + entry.path), entry.content);
            QVERIFY(QFileInfo(out + QStringLiteral("/Kill/Empty")).isDir());
            QDir(folder).removeRecursively();
        }
        qInfo("kill campaign: %d kills, %d states checked, 0 bad; the kills left %d decrypted temporaries (%lld "
              "bytes, after %d of the kills) and %d records, all gone once the next extraction ran",
              kills, states, found.temporaries, found.bytes, withLeftovers, found.records);
        // Most draws land inside the extraction.
        QVERIFY2(kills >= rounds / 2, qPrintable(QString::number(kills)));
    }

    // Killed while a new file is being written (small files of a window, and a large file): nothing of it is under
    // its name, which it takes only once it is whole; the files written whole before it that were not yet made durable
    // go with the next extraction there, and a file that the user made meanwhile under the name of one still to come
    // stays.
    void killedWhileWritingNewFiles()
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("BRELWICK_KILL_WRITES"), QStringLiteral("1"));
        const QList<int> killAt{1, 9, 30, 41};
        int kept = 0, edited = 0;
        for (int round = 0; round < killAt.size(); ++round)
        {
            const QString folder = f.dir.path() + QStringLiteral("/writing%1").arg(round);
            const QString out = folder + QStringLiteral("/out");
            prepareTarget(out);
            const brelwick_test::KillRun run =
                brelwick_test::runKillChild(QStringLiteral("killedExtractions"), folder, killAt.at(round), env);
            const QString where = QStringLiteral("killed at writing %1: ").arg(killAt.at(round));
            QVERIFY2(run.killed, qPrintable(where + QString::fromLocal8Bit(run.output)));
            Leftovers left;
            const QString bad = badState(out, &left);
            QVERIFY2(bad.isEmpty(), qPrintable(where + bad));
            // The first file not there: the one the kill met, or one after it.
            QString missing;
            for (const Entry &entry : entries())
                if (missing.isEmpty() && !QFileInfo::exists(out + QStringLiteral("/Kill/") + entry.path))
                    missing = out + QStringLiteral("/Kill/") + entry.path;
            QVERIFY2(!missing.isEmpty(), qPrintable(where));
            const bool madeMeanwhile = round % 2 == 1;
            if (madeMeanwhile)
                brelwick_test::makeFile(missing, "made meanwhile");
            // A file the kill left whole, which the user then changed in place (same file, mark and all).
            QString changed;
            for (const Entry &entry : entries())
                if (changed.isEmpty() && QFileInfo::exists(out + QStringLiteral("/Kill/") + entry.path))
                    changed = out + QStringLiteral("/Kill/") + entry.path;
            if (!changed.isEmpty())
            {
                QFile edit(changed);
                QVERIFY(edit.open(QIODevice::Append));
                QVERIFY(edit.write(" and the user's words") > 0);
                edit.close();
            }
            const QByteArray changedBytes = changed.isEmpty() ? QByteArray() : brelwick_test::readWholeFile(changed);
            // What the next extraction there does first.
            ZELExtractBatch::removeLeftovers(out);
            QVERIFY2(namedByRecords(out).isEmpty(), qPrintable(where + QStringLiteral("a record stays")));
            if (madeMeanwhile)
            {
                QCOMPARE(brelwick_test::readWholeFile(missing), QByteArray("made meanwhile"));
                ++kept;
            }
            if (!changed.isEmpty())
            {
                QVERIFY2(QFileInfo::exists(changed), qPrintable(where + changed + QStringLiteral(" was removed")));
                QCOMPARE(brelwick_test::readWholeFile(changed), changedBytes);
                ++edited;
            }

            QVERIFY2(extract(f, m_top, out), qPrintable(where + QStringLiteral("the next extraction failed")));
            Leftovers after;
            QCOMPARE(badState(out, &after), QString());
            QVERIFY(after.temporaries == 0 && after.records == 0);
            for (const Entry &entry : entries())
                QCOMPARE(brelwick_test::readWholeFile(out + QStringLiteral("/Kill/") + entry.path), entry.content);
            QDir(folder).removeRecursively();
        }
        QCOMPARE(kept, 2);
        QVERIFY(edited >= 2);
    }

    // Killed while its record's next version was staged: the clean-up takes that version with the record, and
    // leaves a file of another record's id alone.
    void stagedRecordVersionGoesWithTheRecord()
    {
        const QString out = f.dir.path() + QStringLiteral("/staged");
        QVERIFY(QDir().mkpath(out));
        Cindral::OperationRecord::Contents contents;
        contents.id = QStringLiteral("5aee53");
        contents.files << QStringLiteral("a.txt");
        const QString record =
            out + QLatin1Char('/') + ZELExtractBatch::recordPrefix() + contents.id + QStringLiteral(".rec");
        QVERIFY(Cindral::OperationRecord::write(record, contents));
        QString staged;
        contents.files.clear();
        QVERIFY(Cindral::OperationRecord::stage(record, contents, &staged));
        QVERIFY(QFileInfo::exists(staged));
        const QString other =
            out + QLatin1Char('/') +
            Cindral::AtomicFile::temporaryNameFor(QFileInfo(record).fileName(), QStringLiteral("77aa11000001"));
        brelwick_test::makeFile(other, "not this record's");
        ZELExtractBatch::removeLeftovers(out);
        QVERIFY(!QFileInfo::exists(record));
        QVERIFY2(!QFileInfo::exists(staged), qPrintable(staged));
        QCOMPARE(brelwick_test::readWholeFile(other), QByteArray("not this record's"));
    }
};

BRELWICK_TEST_MAIN(TestFilesExtractKills)
#include "tst_files_extractkills.moc"
