/*
 * Tests how a vault's key stays reachable through a password: wrapped in the vault's key chain,
 * staged anew beside it, and carried along when the password changes. Each test starts from files
 * that init() writes into a fresh temporary folder: a vault with its index and key chain, an empty
 * vault list, and settings with a hint. A test then damages a file or makes writes of one name
 * fail, calls ZELUserKeyStore, and reads the files back. List, key chain and hint must afterwards
 * agree on the password in force, or the outcome must name the vault left behind.
 */
#include "testmain.h"

#include "core/atomicfile.h"
#include "core/zelkeychain.h"
#include "core/zelsettings.h"
#include "testfiles.h"
#include "vault/zelfilesystem.h"
#include "vault/zeluserkeystore.h"
#include "vault/zelvault.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QUuid>

#include <memory>

using brelwick_test::readWholeFile;
using brelwick_test::writeWholeFile;

// The result is a column of test data below and travels in a QVariant, so the enum needs a
// metatype. The macro has to stand outside the namespace and ahead of the first addColumn with
// this type.
Q_DECLARE_METATYPE(ZELUserKeyStore::RewrapResult)

namespace
{
const QString kOldPassword = QStringLiteral("Old password 1!");
const QString kNewPassword = QStringLiteral("New password 2?");

// Every write of a file whose name ends so fails, until the guard goes.
class FailingWrites
{
public:
    // The injector keeps its own copy of the ending: it is called long after this constructor
    // returns, when a reference to the caller's string could dangle. The match is on the end of
    // the path, so "keychain.dat" hits the key chain of whichever folder is written. Steps other
    // than StepWrite go through.
    explicit FailingWrites(const QString &ending)
    {
        Cindral::AtomicFile::setFailureInjector([ending](Cindral::AtomicFile::Step step, const QString &path) {
            return step == Cindral::AtomicFile::StepWrite && path.endsWith(ending);
        });
    }
    ~FailingWrites() { Cindral::AtomicFile::setFailureInjector({}); }
    // A copy would lift the failure as soon as it was destroyed, while the first guard was still
    // meant to hold.
    FailingWrites(const FailingWrites &) = delete;
    FailingWrites &operator=(const FailingWrites &) = delete;
};

// The key chain's vault key unwrapped with the password's key; empty when there is none.
QString unwrappedHex(const QString &chainFile, const QString &password)
{
    ZELKey key;
    // The vault's key is kept under the empty name, so a chain holding a key under some other name
    // counts as having none. decrypt() works in place on the key that getKey() has just filled in,
    // and the short circuit skips it when nothing was found. Callers compare the hex with the
    // vault key they know, so an empty string fails just as a wrong key does.
    if (ZELKeyChain(chainFile).getKey(QString(), &key) != 0 || key.decrypt(ZELKey(password)) != 0)
        return QString();
    return key.toHex();
}
} // namespace

// Qt Test runs init() and cleanup() around every data row, not just around every function, so a
// row may remove or damage files without touching the next one.
class TestUserKeyStore : public QObject
{
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<ZELVault> m_vault;
    ZELKey m_vaultKey;

    QString vaultFolder() const { return m_dir->path() + QStringLiteral("/Vault"); }
    QString settingsFolder() const { return m_dir->path() + QStringLiteral("/Settings"); }
    QString chain() const { return vaultFolder() + QStringLiteral("/keychain.dat"); }
    QString index() const { return vaultFolder() + QStringLiteral("/index.dat"); }
    QString list() const { return settingsFolder() + QStringLiteral("/filesystem.dat"); }

    // Temporaries a write or a refused change left in a folder.
    static QStringList leftOver(const QString &folder)
    {
        // Hidden files are listed as well, so a temporary whose name starts with a dot is not
        // missed.
        QStringList out;
        for (const QString &name : QDir(folder).entryList(QDir::Files | QDir::Hidden))
            if (Cindral::AtomicFile::isTemporaryName(name))
                out << name;
        return out;
    }

private slots:
    // A saved vault whose key is wrapped under the old password, and an empty vault list under it.
    void init()
    {
        m_dir = std::make_unique<QTemporaryDir>();
        QVERIFY(m_dir->isValid());
        QVERIFY(QDir().mkpath(vaultFolder()));
        QVERIFY(QDir().mkpath(settingsFolder()));
        m_vaultKey = ZELKey();
        m_vault =
            std::make_unique<ZELVault>(nullptr, QStringLiteral("Private"), vaultFolder(), ZELCipherAES128, m_vaultKey);
        m_vault->setLoaded(true);
        QCOMPARE(m_vault->save(), 0);
        QVERIFY(ZELUserKeyStore::storeWrappedKey(m_vault.get(), ZELKey(kOldPassword)));
        QCOMPARE(ZELFileSystem::getInstance()->saveToFile(list(), ZELFileSystemEntryList(), ZELKey(kOldPassword)), 0);
        // The settings object is shared by the whole process and outlives the temporary folder, so
        // each test points it at its own config.dat. The hint is also written out, so that a
        // change which fails has an earlier value to keep, both in memory and on the drive.
        ZELSettings *settings = ZELSettings::getInstance();
        settings->setFileName(settingsFolder() + QStringLiteral("/config.dat"));
        settings->setValue(QStringLiteral("passwordhint"), QStringLiteral("old hint"));
        QCOMPARE(settings->write(), 0);
    }

    void cleanup()
    {
        // A test that stops at a failed check could leave an injector set, which would reach into
        // the next init() and its writes. The vault goes before the folder it lives in is deleted.
        Cindral::AtomicFile::setFailureInjector({});
        m_vault.reset();
        m_dir.reset();
    }

    void checkPassword_data()
    {
        QTest::addColumn<QString>("damage");
        QTest::addColumn<QString>("password");
        QTest::addColumn<bool>("opens");
        QTest::newRow("right key") << QString() << kOldPassword << true;
        QTest::newRow("wrong key") << QString() << kNewPassword << false;
        QTest::newRow("missing file") << QStringLiteral("remove") << kOldPassword << false;
        QTest::newRow("cut file") << QStringLiteral("cut") << kOldPassword << false;
    }
    void checkPassword()
    {
        QFETCH(QString, damage);
        QFETCH(QString, password);
        QFETCH(bool, opens);
        if (damage == QLatin1String("remove"))
            QVERIFY(QFile::remove(list()));
        else if (damage == QLatin1String("cut"))
            QVERIFY(writeWholeFile(list(), readWholeFile(list()).left(10)));
        const int result = ZELUserKeyStore::checkPassword(list(), ZELKey(password));
        // Only an intact file with the right password may give 0. For "cut file", 10 bytes are
        // left of the list, so opens is false but damage is not empty: the result has to be
        // neither 0 nor 4. "wrong key" leaves the file whole and must give exactly 4.
        QCOMPARE(result == 0, opens);
        // The unlock tells a wrong password from a file it cannot read by this code.
        QCOMPARE(result == 4, damage.isEmpty() && !opens);
        QCOMPARE(ZELUserKeyStore::checkPassword(index(), m_vaultKey), 0);
    }

    void storeWrappedKeyWritesTheWrappedKey()
    {
        QCOMPARE(unwrappedHex(chain(), kOldPassword), m_vaultKey.toHex());
        // Never the vault key itself.
        QVERIFY(!readWholeFile(chain()).contains(
            QByteArray(reinterpret_cast<const char *>(m_vaultKey.constData()), ZELKey::Size)));
    }

    // A key chain that cannot be written leaves the one before it usable.
    void storeWrappedKeyFailureKeepsTheOldKey()
    {
        const QByteArray before = readWholeFile(chain());
        {
            // The inner block ends the failure before the checks. The call gets the new password,
            // so a chain that had been replaced after all would no longer open with the old one.
            FailingWrites failing(QStringLiteral("keychain.dat"));
            QVERIFY(!ZELUserKeyStore::storeWrappedKey(m_vault.get(), ZELKey(kNewPassword)));
        }
        QCOMPARE(readWholeFile(chain()), before);
        QCOMPARE(unwrappedHex(chain(), kOldPassword), m_vaultKey.toHex());
        QCOMPARE(leftOver(vaultFolder()), QStringList());
    }

    void stageRewrappedKey_data()
    {
        QTest::addColumn<QString>("damage");
        QTest::addColumn<QString>("oldPassword");
        QTest::addColumn<ZELUserKeyStore::RewrapResult>("expected");
        // Two refusals are told apart here: RewrapNoKey when the chain yields no key to work on,
        // and RewrapNotProven when one is there but cannot be confirmed, be it for a wrong
        // password or a missing index.
        QTest::newRow("proven") << QString() << kOldPassword << ZELUserKeyStore::RewrapDone;
        QTest::newRow("wrong password") << QString() << kNewPassword << ZELUserKeyStore::RewrapNotProven;
        QTest::newRow("missing key chain") << QStringLiteral("remove") << kOldPassword << ZELUserKeyStore::RewrapNoKey;
        QTest::newRow("damaged key chain") << QStringLiteral("garbage") << kOldPassword << ZELUserKeyStore::RewrapNoKey;
        QTest::newRow("key under another name")
            << QStringLiteral("renamed") << kOldPassword << ZELUserKeyStore::RewrapNoKey;
        QTest::newRow("missing index") << QStringLiteral("index") << kOldPassword << ZELUserKeyStore::RewrapNotProven;
        QTest::newRow("write fails") << QStringLiteral("write") << kOldPassword << ZELUserKeyStore::RewrapFailed;
    }
    // The key chain itself never changes: only a replacement staged beside it, under the new password.
    void stageRewrappedKey()
    {
        QFETCH(QString, damage);
        QFETCH(QString, oldPassword);
        QFETCH(ZELUserKeyStore::RewrapResult, expected);
        std::unique_ptr<FailingWrites> failing;
        if (damage == QLatin1String("remove"))
        {
            QVERIFY(QFile::remove(chain()));
        }
        else if (damage == QLatin1String("garbage"))
        {
            QVERIFY(writeWholeFile(chain(), QByteArray("\x00\x00\x00\x01\xff\xff\xff\xff", 8)));
        }
        else if (damage == QLatin1String("renamed"))
        {
            // The old chain goes first, so that the file holds just one key, under the name "old".
            // That key is the right one, yet the lookup under the empty name must not settle for
            // it.
            QVERIFY(QFile::remove(chain()));
            ZELKeyChain other(chain());
            QCOMPARE(other.setKey(QStringLiteral("old"), m_vaultKey), 0);
        }
        else if (damage == QLatin1String("index"))
        {
            QVERIFY(QFile::remove(index()));
        }
        else if (damage == QLatin1String("write"))
        {
            failing = std::make_unique<FailingWrites>(QStringLiteral("keychain.dat"));
        }
        // Read after the damage and not before it, as the damaged state is what the call has to
        // leave alone.
        const QByteArray before = readWholeFile(chain());
        QString staged;
        const ZELUserKeyStore::RewrapResult result =
            ZELUserKeyStore::stageRewrappedKey(chain(), index(), ZELKey(oldPassword), ZELKey(kNewPassword), &staged);
        failing.reset();
        QCOMPARE(result, expected);
        QCOMPARE(readWholeFile(chain()), before);
        // On success the staged file is the caller's to use or remove. The test removes it, so the
        // search for temporaries below shows what the call itself failed to clear away.
        if (result == ZELUserKeyStore::RewrapDone)
        {
            QCOMPARE(unwrappedHex(staged, kNewPassword), m_vaultKey.toHex());
            QVERIFY(QFile::remove(staged));
        }
        QCOMPARE(leftOver(vaultFolder()), QStringList());
    }

    // A key chain behind the password is wrapped anew only with the vault key that opens its index.
    void stageWrappedKeyNeedsTheVaultKey()
    {
        QString staged;
        // Here the caller brings the vault key, so no old password is asked for. A key that does
        // not open the index is refused, and the second call shows that the refusal does not stand
        // in the way of the right key.
        QCOMPARE(ZELUserKeyStore::stageWrappedKey(chain(), index(), ZELKey(), ZELKey(kNewPassword), &staged),
                 ZELUserKeyStore::RewrapNotProven);
        QCOMPARE(ZELUserKeyStore::stageWrappedKey(chain(), index(), m_vaultKey, ZELKey(kNewPassword), &staged),
                 ZELUserKeyStore::RewrapDone);
        QCOMPARE(unwrappedHex(staged, kNewPassword), m_vaultKey.toHex());
        QVERIFY(QFile::remove(staged));
    }

    void changePassword_data()
    {
        QTest::addColumn<QString>("failing");
        QTest::addColumn<QString>("oldPassword");
        QTest::addColumn<int>("expected");
        QTest::addColumn<bool>("chainFollows");
        QTest::newRow("changed") << QString() << kOldPassword << int(ZELUserKeyStore::Changed) << true;
        QTest::newRow("wrong old password") << QString() << kNewPassword << int(ZELUserKeyStore::ListNotRead) << false;
        QTest::newRow("list not written")
            << QStringLiteral("filesystem.dat") << kOldPassword << int(ZELUserKeyStore::ListNotWritten) << false;
        QTest::newRow("hint not stored") << QStringLiteral("config.dat") << kOldPassword
                                         << int(ZELUserKeyStore::HintNotStored) << false;
        QTest::newRow("journal not written")
            << QStringLiteral("passwordchange.dat") << kOldPassword << int(ZELUserKeyStore::NotRecorded) << false;
        // The change goes on without it; the vault's key stays under the old password and is named.
        QTest::newRow("key chain not written")
            << QStringLiteral("keychain.dat") << kOldPassword << int(ZELUserKeyStore::Changed) << false;
    }
    void changePassword()
    {
        QFETCH(QString, failing);
        QFETCH(QString, oldPassword);
        QFETCH(int, expected);
        QFETCH(bool, chainFollows);
        ZELUserKeyStore::PasswordChange change;
        change.settingsFolder = settingsFolder();
        change.defaultVaultFolder = vaultFolder();
        change.oldKey = ZELKey(oldPassword);
        change.newKey = ZELKey(kNewPassword);
        change.fromDrive = true;
        change.previousHint = QStringLiteral("old hint");
        change.hint = QStringLiteral("new hint");

        ZELUserKeyStore::ChangeOutcome outcome;
        {
            std::unique_ptr<FailingWrites> failure;
            if (!failing.isEmpty())
                failure = std::make_unique<FailingWrites>(failing);
            outcome = ZELUserKeyStore::changePassword(change);
        }
        QCOMPARE(int(outcome.result), expected);
        // The checks below follow from this and chainFollows. With "list not written", changed is
        // false: list, chain and hint stay with the old password and notRewrapped is empty. With
        // "key chain not written", changed is true and chainFollows false: list and hint are new,
        // the chain still opens with the old password, and one name is reported.
        const bool changed = outcome.result == ZELUserKeyStore::Changed;
        if (outcome.result == ZELUserKeyStore::ListNotRead)
            QCOMPARE(outcome.listError, 4);
        QCOMPARE(ZELUserKeyStore::checkPassword(list(), ZELKey(changed ? kNewPassword : kOldPassword)), 0);
        QCOMPARE(unwrappedHex(chain(), chainFollows ? kNewPassword : kOldPassword), m_vaultKey.toHex());
        // The name reported for the default vault matches its folder, "Vault", and not the
        // "Private" that init() gave the object; the saved list is empty and has no name for it.
        QCOMPARE(outcome.notRewrapped, changed && !chainFollows ? QStringList{QStringLiteral("Vault")} : QStringList());
        // The hint in memory and on the drive is the one of the password in force.
        const QString hint = changed ? QStringLiteral("new hint") : QStringLiteral("old hint");
        QCOMPARE(ZELSettings::getInstance()->value(QStringLiteral("passwordhint")).toString(), hint);
        // A second settings object reads the file afresh, so a hint changed just in memory would
        // show.
        ZELSettings onDrive;
        onDrive.setFileName(settingsFolder() + QStringLiteral("/config.dat"));
        QCOMPARE(onDrive.read(), 0);
        QCOMPARE(onDrive.value(QStringLiteral("passwordhint")).toString(), hint);
        // A chain that could not be written follows the password once there is room; none else is behind.
        QCOMPARE(onDrive.value(QStringLiteral("KeyChainsBehind")).toStringList(), QStringList());
        QCOMPARE(leftOver(settingsFolder()), QStringList());
        QCOMPARE(leftOver(vaultFolder()), QStringList());
        QVERIFY(!QFileInfo::exists(ZELUserKeyStore::passwordJournal(settingsFolder())));
    }

    // A vault's folder is away (moved, its drive pulled) while the password changes: the user hears of it, and
    // the next login that finds the folder again wraps its key chain under the new password. A chain under a
    // password of its own stays as it is.
    void chainOfAnAwayVaultFollowsAtTheNextLogin()
    {
        ZELFileSystem *root = ZELFileSystem::getInstance();
        struct Other
        {
            QString name;
            QString chainPassword;
            ZELKey key;
            ZELVault *vault = nullptr;
        };
        QList<Other> others{{QStringLiteral("Away"), kOldPassword, ZELKey()},
                            {QStringLiteral("Own"), QStringLiteral("Own password 3"), ZELKey()}};
        for (Other &other : others)
        {
            const QString folder = m_dir->path() + QLatin1Char('/') + other.name;
            QVERIFY(QDir().mkpath(folder));
            other.vault = root->addVault(other.name, folder, ZELCipherAES128, other.key);
            other.vault->SetId(QUuid::createUuid());
            other.vault->setLoaded(true);
            QCOMPARE(other.vault->save(), 0);
            QVERIFY(ZELUserKeyStore::storeWrappedKey(other.vault, ZELKey(other.chainPassword)));
            root->addVaultItem(other.vault);
        }
        QCOMPARE(root->saveToFile(list(), ZELKey(kOldPassword)), 0);
        for (const Other &other : others)
            QVERIFY(QDir().rename(m_dir->path() + QLatin1Char('/') + other.name,
                                  m_dir->path() + QStringLiteral("/moved-") + other.name));

        ZELUserKeyStore::PasswordChange change;
        change.settingsFolder = settingsFolder();
        change.defaultVaultFolder = vaultFolder();
        change.oldKey = ZELKey(kOldPassword);
        change.newKey = ZELKey(kNewPassword);
        change.fromDrive = true;
        change.previousHint = change.hint = QStringLiteral("old hint");
        const ZELUserKeyStore::ChangeOutcome outcome = ZELUserKeyStore::changePassword(change);
        QCOMPARE(int(outcome.result), int(ZELUserKeyStore::Changed));
        // Both are named, "Own" as well: with the folder gone, nothing can tell that its chain
        // never used the old password.
        QCOMPARE(outcome.notRewrapped, (QStringList{QStringLiteral("Away"), QStringLiteral("Own")}));

        // The folders come back; the next login re-wraps what followed the password.
        for (const Other &other : others)
            QVERIFY(QDir().rename(m_dir->path() + QStringLiteral("/moved-") + other.name,
                                  m_dir->path() + QLatin1Char('/') + other.name));
        // The call gets the new password alone. Its empty answer means no vault is reported, even
        // though "Own" is not re-wrapped.
        QCOMPARE(ZELUserKeyStore::rewrapKeyChainsBehind(ZELKey(kNewPassword)), QStringList());
        const QString away = m_dir->path() + QStringLiteral("/Away/keychain.dat");
        const QString own = m_dir->path() + QStringLiteral("/Own/keychain.dat");
        QCOMPARE(unwrappedHex(away, kNewPassword), others.at(0).key.toHex());
        QCOMPARE(unwrappedHex(own, QStringLiteral("Own password 3")), others.at(1).key.toHex());
        ZELSettings onDrive;
        onDrive.setFileName(settingsFolder() + QStringLiteral("/config.dat"));
        QCOMPARE(onDrive.read(), 0);
        // Both lists must end empty. "Own" is dropped too: its chain was found again and did not
        // follow the password, so nothing is left to retry.
        QCOMPARE(onDrive.value(QStringLiteral("KeyChainsBehind")).toStringList(), QStringList());
        QCOMPARE(onDrive.value(QStringLiteral("KeyChainsAway")).toStringList(), QStringList());
        // The file system object is shared by the whole process, so the vaults added here are
        // taken out before cleanup() deletes their folders.
        for (const Other &other : others)
            root->unloadRecursively(other.vault->GetName());
        root->setVaultEntries({});
    }
};

BRELWICK_TEST_MAIN(TestUserKeyStore)
#include "tst_userkeystore.moc"
