/*
 * Encrypts three small files into a temporary vault, extracts them through one ZELExtractBatch in
 * two commits, and reads the operation record on disk between the steps. The record has to shrink
 * from three names to one and then to none, in step with the commits. At the end the output folder
 * must hold the three files alone, with their plain content and without the operation's mark.
 */
#include "testfiles.h"
#include "testmain.h"

#include "core/operationrecord.h"
#include "vault/zelextractbatch.h"
#include "vault/zelfile.h"
#include "vault/zelfolder.h"
#include "vault/zelvault.h"

#include <QDir>
#include <QTemporaryDir>

#include <memory>
#include <sys/xattr.h>

using brelwick_test::makeFile;
using brelwick_test::readWholeFile;

class TestExtractBatch : public QObject
{
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<ZELVault> m_vault;

    // The files the extraction's record in `out` names now (it is claimed, so it is read by its name).
    QStringList namedByTheRecord(const QString &out)
    {
        // The record's full name is not known here, so it is looked up by its prefix, hidden files
        // included. A count other than one comes back as text such as "<2 records>", which matches
        // no expected list.
        const QStringList records =
            QDir(out).entryList({ZELExtractBatch::recordPrefix() + QLatin1Char('*')}, QDir::Files | QDir::Hidden);
        if (records.size() != 1)
            return {QStringLiteral("<%1 records>").arg(records.size())};
        Cindral::OperationRecord::Contents contents;
        if (Cindral::OperationRecord::read(out + QLatin1Char('/') + records.first(), &contents) !=
            Cindral::OperationRecord::Read)
            return {QStringLiteral("<unreadable>")};
        // Relative, sorted paths can be compared with plain names whatever order the record keeps.
        QStringList files;
        for (const QString &file : qAsConst(contents.files))
            files << QDir(out).relativeFilePath(file);
        files.sort();
        return files;
    }

private slots:
    void init()
    {
        m_dir = std::make_unique<QTemporaryDir>();
        QDir().mkpath(m_dir->path() + QStringLiteral("/vault"));
        m_vault = std::make_unique<ZELVault>(nullptr, QStringLiteral("V"), m_dir->path() + QStringLiteral("/vault"),
                                             ZELCipherAES128, ZELKey(QStringLiteral("extract batch")));
        m_vault->setLoaded(true);
    }
    // Drops the vault before the next init replaces m_dir, which deletes the folder the vault
    // works in.
    void cleanup() { m_vault.reset(); }

    // Each commit puts its files in place and the record stops naming them, so that a kill after it never takes
    // them for leftovers; the files not yet committed stay named, and the marks of those in place are gone.
    void recordNamesOnlyWhatIsNotInPlace()
    {
        const QString out = m_dir->path() + QStringLiteral("/out");
        QVERIFY(QDir().mkpath(out));
        // Files go in place under their own names only where the volume keeps marks.
        const QString probe = m_dir->path() + QStringLiteral("/probe");
        makeFile(probe, "p");
        if (::setxattr(QFile::encodeName(probe).constData(), "user.probe", "1", 1, 0) != 0)
            QSKIP("the temporary folder's volume keeps no extended attributes");
        const QStringList names{QStringLiteral("a.txt"), QStringLiteral("b.txt"), QStringLiteral("c.txt")};
        QStringList targets;
        QList<ZELFile *> files;
        for (const QString &name : names)
        {
            const QString source = m_dir->path() + QStringLiteral("/plain/") + name;
            makeFile(source, name.toUtf8() + " content");
            ZELFile *file = m_vault->addFile(source);
            file->encrypt(source);
            files << file;
            targets << out + QLatin1Char('/') + name;
        }
        ZELExtractBatch batch;
        // begin gets the full target list, so the record names the three files before one of them
        // is extracted.
        QVERIFY(batch.begin(out, {out}, {}, targets));
        QCOMPARE(namedByTheRecord(out), names);
        auto add = [&](int i) {
            return batch.add(files.at(i)->getFullPhysicalFileName(), ZELCipherAES128, m_vault->vaultKey(),
                             targets.at(i), i, nullptr, {}, files.at(i)->GetModifiedDate());
        };
        QCOMPARE(add(0), 0);
        QCOMPARE(add(1), 0);
        QCOMPARE(batch.commit(), 0);
        QCOMPARE(namedByTheRecord(out), QStringList{QStringLiteral("c.txt")});
        QCOMPARE(add(2), 0);
        QCOMPARE(batch.commit(), 0);
        // An empty list means that one readable record still exists and names nothing; a removed
        // record would give "<0 records>". It has to be gone after end(true), since the listing
        // below includes hidden files.
        QCOMPARE(namedByTheRecord(out), QStringList());
        batch.end(true);
        QCOMPARE(QDir(out).entryList(QDir::Files | QDir::Hidden, QDir::Name), names);
        for (int i = 0; i < names.size(); ++i)
        {
            QCOMPARE(readWholeFile(targets.at(i)), names.at(i).toUtf8() + " content");
            char value[64];
            // getxattr returns -1 for an attribute that is not there.
            QCOMPARE(::getxattr(QFile::encodeName(targets.at(i)).constData(), "user.brelwick.operation", value,
                                sizeof value),
                     ssize_t(-1));
        }
    }
};

BRELWICK_TEST_MAIN(TestExtractBatch)
#include "tst_extractbatch.moc"
