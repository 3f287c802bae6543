/*
 * Builds a small encrypted vault on disk for each test row, spoils it in one chosen way and checks
 * how opening it ends. Opening is tried twice on the same files: prove works from the folder and
 * the password's key alone and fills a Proof, then open brings a vault object to the loaded state.
 * The table gives the result expected of each of the two. The damage has to come after makeVault
 * and before the first snapshot of the files, because the last check compares that snapshot with
 * the files after both attempts.
 */
#include "testmain.h"

#include "core/zelcheckword.h"
#include "core/zelkeychain.h"
#include "testfiles.h"
#include "vault/zelfolder.h"
#include "vault/zelvault.h"
#include "vault/zelvaultopener.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>

#include <memory>

using brelwick_test::readWholeFile;
using brelwick_test::writeWholeFile;

// Without this, addColumn and QFETCH could not carry the result type through the test table.
Q_DECLARE_METATYPE(ZELVaultOpenResult)

// Found by QCOMPARE, so a failure names the results.
char *toString(const ZELVaultOpenResult &result)
{
    // QCOMPARE frees the returned text with delete[], so it must be a heap copy and not the name's
    // own storage.
    return qstrdup(ZELVaultOpener::name(result));
}

namespace
{
// A fixed id, so that the id read back from the files is compared with a known value and not just
// found to be set.
const QUuid kVaultId(QStringLiteral("{0a1b2c3d-4e5f-6071-8293-a4b5c6d7e8f9}"));
const char *const kPassword = "correct horse";

// How a test damages the freshly made vault folder before it is opened.
enum Damage
{
    // None and WrongPassword have no case in damage() and leave the files as they are; a wrong
    // password is a matter of the key the test passes in.
    None,
    NoFolder,
    NoKeyChain,
    IndexIsFolder,
    VersionGarbage,
    VersionShort,
    KeyChainGarbage,
    KeyUnderOtherName,
    IndexCutInPlainBlock,
    IndexPayloadCut,
    WrongPassword,
    IndexStoredPlain,
};
} // namespace

class TestVaultOpener : public QObject
{
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> m_dir;
    // Replaced by a new default-constructed key for each row. The checks after a failed open rely
    // on two such keys being different.
    ZELKey m_vaultKey;

    QString folder() const { return m_dir->path() + QStringLiteral("/Vault"); }
    QString file(const char *name) const { return folder() + QLatin1Char('/') + QLatin1String(name); }

    // A vault as the vault operations leave it: a folder with one subfolder, saved, its version file, and
    // its key wrapped with the password's key under the empty name.
    void makeVault()
    {
        // A failing QVERIFY or QCOMPARE leaves only this helper, so init has to ask afterwards
        // whether the test has failed.
        QVERIFY(QDir().mkpath(folder()));
        ZELVault v(nullptr, QStringLiteral("Private"), folder(), ZELCipherAES128, m_vaultKey);
        v.SetId(kVaultId);
        v.setVaultType(ZELVaultLocalDisk);
        v.setLoaded(true);
        ZELFolder *docs = v.addFolder(QStringLiteral("Docs"));
        docs->addFolder(QStringLiteral("Inner"));
        QCOMPARE(v.save(), 0);
        QCOMPARE(v.saveVaultVersion(), 0);
        // encrypt works in place, so a copy is wrapped and m_vaultKey stays plain for the later
        // comparisons.
        ZELKey wrapped = m_vaultKey;
        QCOMPARE(wrapped.encrypt(ZELKey(QString::fromLatin1(kPassword))), 0);
        ZELKeyChain chain(v.getKeyFileName());
        QCOMPARE(chain.setKey(QString(), wrapped), 0);
        v.unload();
    }

    // Turns the intact vault into the row's case by removing, replacing or shortening one of its
    // files, or the whole folder. The caller must check currentTestFailed, since a failed step
    // returns only from here.
    void damage(int kind)
    {
        switch (kind)
        {
        case NoFolder:
            QVERIFY(QDir(folder()).removeRecursively());
            break;
        case NoKeyChain:
            QVERIFY(QFile::remove(file("keychain.dat")));
            break;
        case IndexIsFolder:
            QVERIFY(QFile::remove(file("index.dat")));
            // The path still exists but is no longer a file, so a bare existence check would let
            // it through.
            QVERIFY(QDir().mkpath(file("index.dat")));
            break;
        case VersionGarbage:
            QVERIFY(writeWholeFile(file("version.dat"), QByteArray(40, '\x7f')));
            break;
        case VersionShort:
            QVERIFY(writeWholeFile(file("version.dat"), readWholeFile(file("version.dat")).left(10)));
            break;
        case KeyChainGarbage:
            // The length is given because the literal begins with a zero byte; without it the
            // array would end there and an empty file would be written.
            QVERIFY(writeWholeFile(file("keychain.dat"), QByteArray("\x00\x00\x00\x01\xff\xff\xff\xff", 8)));
            break;
        case KeyUnderOtherName: {
            // The old chain goes first, so that the new one holds the name "old" and nothing under
            // the empty name.
            QVERIFY(QFile::remove(file("keychain.dat")));
            ZELKeyChain chain(file("keychain.dat"));
            QCOMPARE(chain.setKey(QStringLiteral("old"), m_vaultKey), 0);
            break;
        }
        case IndexCutInPlainBlock:
            // The cipher number occupies bytes 8 to 11 of the index, so keeping ten bytes cuts it
            // in half.
            QVERIFY(writeWholeFile(file("index.dat"), readWholeFile(file("index.dat")).left(10)));
            break;
        case IndexPayloadCut: {
            const QByteArray whole = readWholeFile(file("index.dat"));
            QVERIFY(writeWholeFile(file("index.dat"), whole.left(whole.size() - 12)));
            break;
        }
        case IndexStoredPlain: {
            // The plain block names cipher 0: a file anyone can write without the key.
            QByteArray whole = readWholeFile(file("index.dat"));
            // Confirms that the plain block starts with the check word before a fixed offset into
            // it is overwritten; if the layout changed, the row would otherwise test something
            // else.
            QCOMPARE(qFromLittleEndian<quint32>(whole.constData()), ZELCheckWord);
            qToLittleEndian<quint32>(0, whole.data() + 8);
            QVERIFY(writeWholeFile(file("index.dat"), whole));
            break;
        }
        default:
            break;
        }
    }

    // Every vault file's bytes, to show that a failed open changed nothing.
    QList<QByteArray> vaultFiles() const
    {
        return {readWholeFile(file("index.dat")), readWholeFile(file("version.dat")),
                readWholeFile(file("keychain.dat"))};
    }

private slots:
    // Qt Test runs this before each data row, so no row sees the damage of the one before it.
    void init()
    {
        m_dir = std::make_unique<QTemporaryDir>();
        m_vaultKey = ZELKey();
        makeVault();
        QVERIFY(!QTest::currentTestFailed());
    }

    void eachWayItEnds_data()
    {
        // The damage travels as an int because the enum is not registered as a meta type, and the
        // streamed value must have exactly the column's type.
        QTest::addColumn<int>("kind");
        QTest::addColumn<ZELVaultOpenResult>("proved");
        QTest::addColumn<ZELVaultOpenResult>("opened");
        using R = ZELVaultOpenResult;
        QTest::newRow("intact vault") << int(None) << R::Opened << R::Opened;
        QTest::newRow("folder missing") << int(NoFolder) << R::NoVault << R::NoVault;
        QTest::newRow("key chain missing") << int(NoKeyChain) << R::NoVault << R::NoVault;
        QTest::newRow("root index is a folder") << int(IndexIsFolder) << R::NoVault << R::NoVault;
        QTest::newRow("version file garbage") << int(VersionGarbage) << R::Damaged << R::Damaged;
        QTest::newRow("version file cut short") << int(VersionShort) << R::Damaged << R::Damaged;
        QTest::newRow("key chain garbage") << int(KeyChainGarbage) << R::Damaged << R::Damaged;
        QTest::newRow("no key under the empty name") << int(KeyUnderOtherName) << R::Damaged << R::Damaged;
        QTest::newRow("root index cut in its plain block") << int(IndexCutInPlainBlock) << R::Damaged << R::Damaged;
        // The proof reads only the first block; the load finds the rest missing.
        QTest::newRow("root index payload cut") << int(IndexPayloadCut) << R::Opened << R::Damaged;
        QTest::newRow("wrong password") << int(WrongPassword) << R::WrongPassword << R::WrongPassword;
        QTest::newRow("root index stored plain") << int(IndexStoredPlain) << R::NotEncrypted << R::NotEncrypted;
    }
    void eachWayItEnds()
    {
        QFETCH(int, kind);
        QFETCH(ZELVaultOpenResult, proved);
        QFETCH(ZELVaultOpenResult, opened);
        damage(kind);
        if (QTest::currentTestFailed())
            return;
        const QList<QByteArray> before = vaultFiles();
        // The wrong password differs from the right one only in the case of its first letter.
        const ZELKey userKey(QString::fromLatin1(kind == WrongPassword ? "Correct horse" : kPassword));

        ZELVaultOpener::Proof proof;
        QCOMPARE(ZELVaultOpener::prove(folder(), userKey, &proof), proved);
        if (proved == ZELVaultOpenResult::Opened)
        {
            QCOMPARE(proof.vaultKey.toHex(), m_vaultKey.toHex());
            QCOMPARE(proof.id, kVaultId);
            QCOMPARE(proof.name, QStringLiteral("Private"));
            QCOMPARE(proof.cipher, ZELCipherAES128);
            QCOMPARE(proof.type, ZELVaultLocalDisk);
            // makeVault sets no format version, so 3 is what a newly made vault writes by itself.
            QCOMPARE(proof.formatVersion, 3u);
        }
        else
        {
            // A failed proof must hand out no id that a caller could take for a real vault's.
            QVERIFY(proof.id.isNull());
        }

        // The object as the vault list makes it before the key is known: placeholder key, cipher 0.
        const ZELKey placeholder;
        // Since both key and cipher start out wrong, the checks below can pass only if open sets
        // them from the files.
        ZELVault v(nullptr, QStringLiteral("Private"), folder(), ZELCipherNone, placeholder);
        QCOMPARE(ZELVaultOpener::open(&v, userKey), opened);
        if (opened == ZELVaultOpenResult::Opened)
        {
            QVERIFY(v.isLoaded());
            QCOMPARE(v.vaultKey().toHex(), m_vaultKey.toHex());
            QCOMPARE(v.cipher(), ZELCipherAES128);
            QCOMPARE(v.GetId(), kVaultId);
            auto *docs = item_cast<ZELFolder *>(v.getItem(QStringLiteral("Docs")));
            QVERIFY(docs);
            QVERIFY(docs->getItem(QStringLiteral("Inner")));
        }
        else
        {
            QVERIFY(!v.isLoaded());
            QVERIFY(v.children().isEmpty());
            // This matters most for the cut payload: the proof has already found the right key
            // there, yet the object must not keep it once the load fails.
            QVERIFY(v.vaultKey().toHex() != m_vaultKey.toHex());
        }
        // Opening never rewrites what it reads, whatever it found.
        QCOMPARE(vaultFiles(), before);
    }

    void noVaultObjectIsNoVault()
    {
        // The password is the right one, so the result comes from the null vault alone.
        QCOMPARE(ZELVaultOpener::open(nullptr, ZELKey(QString::fromLatin1(kPassword))), ZELVaultOpenResult::NoVault);
    }
};

BRELWICK_TEST_MAIN(TestVaultOpener)
#include "tst_vaultopener.moc"
