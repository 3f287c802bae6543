#include "testmain.h"

#include "core/fileutils.h"
#include "core/zelkeychain.h"
#include "localhttpsserver.h"
#include "modaldriver.h"
#include "network/cloudsettings.h"
#include "network/morvaneloginmanager.h"
#include "network/morvanerestoresignin.h"
#include "network/tlssettings.h"
#include "restoreopener.h"
#include "sync/backup.h"
#include "sync/restorewizard.h"
#include "testcertificates.h"
#include "testfiles.h"
#include "vault/zelfile.h"
#include "vault/zelfilesystem.h"
#include "vault/zelfolder.h"
#include "vault/zelrestorejournal.h"
#include "vault/zelvault.h"

#include "core/atomicfile.h"
#include "core/zelrenamejournal.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QDirIterator>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTreeWidget>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <memory>

using brelwick_test::fileTree;
using brelwick_test::makeFile;
using brelwick_test::ModalDriver;
using brelwick_test::readWholeFile;
using brelwick_test::setTimesAgo;
using sync_test::opener;

namespace
{
ZELFileSystem *root()
{
    return ZELFileSystem::getInstance();
}

void clearRoot()
{
    for (ZELItem *item : root()->children())
        root()->unloadRecursively(item->GetName());
    root()->setVaultEntries({});
}

// A saved vault folder with the given files (name -> content) in its top folder; its key wrapped with the
// user key in its key chain.
ZELVault *makeVault(const QString &name, const QString &folder, const ZELKey &key,
                    const QMap<QString, QByteArray> &files, bool reg = true)
{
    QDir().mkpath(folder);
    ZELVault *v = reg ? root()->addVault(name, folder, ZELCipherAES128, key)
                      : new ZELVault(nullptr, name, folder, ZELCipherAES128, key);
    v->SetId(QUuid::createUuid());
    v->setVaultType(ZELVaultLocalDisk);
    v->setLoaded(true);
    for (auto it = files.constBegin(); it != files.constEnd(); ++it)
    {
        const QString src = QFileInfo(folder).absolutePath() + QStringLiteral("/src-") + it.key();
        makeFile(src, it.value());
        v->addFile(src)->encrypt(src);
    }
    v->save();
    v->saveVaultVersion();
    ZELKey wrapped = key;
    wrapped.encrypt(opener().userKey);
    ZELKeyChain(v->getKeyFileName()).setKey(QString(), wrapped);
    if (reg)
        root()->addVaultItem(v);
    return v;
}

QString backupOf(const QString &folder, const QUuid &id, const QString &name, const ZELKey &key, const char *stamp)
{
    const QString target =
        opener().backupPath + QLatin1Char('/') + id.toString() + QLatin1Char('/') + QLatin1String(stamp);
    const int r = Backup().folderToFolder(folder, target, name, 1, key, opener().userKey);
    return r == 0 ? target : QString();
}

// The names of the files at the top of a vault folder opened afresh with the key.
QStringList filesOf(const QString &folder, const ZELKey &key)
{
    ZELVault v(nullptr, QStringLiteral("probe"), folder, ZELCipherAES128, key);
    if (v.readVaultVersion() != 0 || v.load() != 0)
        return {QStringLiteral("<does not open>")};
    QStringList names;
    for (ZELItem *item : v.children())
        names << item->GetName();
    names.sort();
    return names;
}

// A folder's files without the restore's id, which a restore writes into the folders it moves.
QMap<QString, QByteArray> withoutRestoreId(QMap<QString, QByteArray> tree)
{
    for (auto it = tree.begin(); it != tree.end();)
        it = ZELRestoreJournal::isMarkerName(QFileInfo(it.key()).fileName()) ? tree.erase(it) : std::next(it);
    return tree;
}

struct Wizard
{
    QPointer<RestoreWizard> w;
    explicit Wizard(bool cloud = false)
    {
        w = new RestoreWizard(nullptr, cloud, opener().session());
        w->addVaultToCombo();
        w->show();
    }
    ~Wizard()
    {
        if (w)
            delete w.data();
    }
    int page() const { return w->findChild<QStackedWidget *>(QStringLiteral("stackedWidget"))->currentIndex(); }
    QPushButton *button(const char *name) const { return w->findChild<QPushButton *>(QLatin1String(name)); }
    void click(const char *name) const { button(name)->click(); }
    QComboBox *combo() const { return w->findChild<QComboBox *>(QStringLiteral("cboListVault")); }
    QTreeWidget *list() const { return w->findChild<QTreeWidget *>(QStringLiteral("restoreTreeWidget")); }
    void choose(int comboRow) const
    {
        combo()->setCurrentIndex(comboRow);
        click("btnIntroNext");
    }
    void pickRow(int row) const
    {
        QTreeWidgetItem *item = list()->topLevelItem(row);
        list()->setCurrentItem(item);
        emit list()->itemClicked(item, 0);
        click("btnRestoreSelectedItem");
    }
    // Restores the first backup listed for the vault of comboRow.
    void restoreFirst(int comboRow) const
    {
        choose(comboRow);
        pickRow(0);
        click("btnRestore");
    }
    void typePassword(const QString &p) const
    {
        QLineEdit *e = w->findChild<QLineEdit *>(QStringLiteral("ledPassword"));
        e->setText(p);
        emit e->textEdited(p);
    }
};
} // namespace

class TestRestoreWizard : public QObject
{
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> m_dir;

    QString path(const QString &rel) const { return m_dir->filePath(rel); }

private slots:
    void init()
    {
        m_dir = std::make_unique<QTemporaryDir>();
        opener().userKey = ZELKey(QStringLiteral("user password"));
        opener().backupPath = path(QStringLiteral("Backup"));
        opener().vaultCipher = ZELCipherAES128;
        QDir().mkpath(opener().backupPath);
        clearRoot();
    }
    void cleanup()
    {
        clearRoot();
        m_dir.reset();
    }

    // The page machine: empty lists, the key paths and Back.
    void pageTable()
    {
        const ZELKey key;
        ZELVault *a = makeVault(QStringLiteral("A"), path(QStringLiteral("A")), key, {{QStringLiteral("a.txt"), "a"}});
        ZELVault *b = makeVault(QStringLiteral("B"), path(QStringLiteral("B")), ZELKey(), {});
        QVERIFY(!backupOf(path(QStringLiteral("A")), a->GetId(), QStringLiteral("A"), key, "2026-01-01_10-00-00")
                     .isEmpty());
        makeFile(opener().backupPath + QLatin1Char('/') + b->GetId().toString() + QStringLiteral("/archive/x"), "x");
        // An unlisted vault whose backup was made under another password.
        const ZELKey otherUser(QStringLiteral("old password"));
        const ZELKey saved = opener().userKey;
        opener().userKey = otherUser;
        ZELVault *gone = makeVault(QStringLiteral("Gone"), path(QStringLiteral("Gone")), ZELKey(), {}, false);
        QVERIFY(!backupOf(path(QStringLiteral("Gone")), gone->GetId(), QStringLiteral("Gone"), gone->vaultKey(),
                          "2026-01-01_10-00-00")
                     .isEmpty());
        delete gone;
        opener().userKey = saved;

        Wizard w;
        QCOMPARE(w.page(), 0);
        QCOMPARE(w.combo()->count(), 4);
        QVERIFY(!w.button("btnIntroNext")->isEnabled());
        w.choose(2); // B: only "archive"
        QCOMPARE(w.page(), 6);
        w.click("btnRestoreErrorBack");
        QCOMPARE(w.page(), 0);
        w.choose(1); // A
        QCOMPARE(w.page(), 1);
        QCOMPARE(w.list()->topLevelItemCount(), 1);
        QCOMPARE(w.list()->topLevelItem(0)->text(0), QStringLiteral("A"));
        QVERIFY(!w.button("btnRestoreSelectedItem")->isEnabled());
        w.pickRow(0); // the vault's own key: straight to the question
        QCOMPARE(w.page(), 4);
        QVERIFY(
            w.w->findChild<QLabel *>(QStringLiteral("lblRestoreTarget"))->text().contains(path(QStringLiteral("A"))));
        w.click("btnRestoreBack");
        QCOMPARE(w.page(), 1);
        w.click("btnSelectVaultBack");
        w.choose(3); // Other unlisted vault
        QCOMPARE(w.page(), 1);
        QCOMPARE(w.list()->topLevelItem(0)->text(0), QStringLiteral("Gone"));
        w.pickRow(0);
        QCOMPARE(w.page(), 2);
        QVERIFY(!w.button("btnPasswordNext")->isEnabled());
        w.typePassword(QStringLiteral("wrong"));
        QVERIFY(w.button("btnPasswordNext")->isEnabled());
        w.click("btnPasswordNext");
        QCOMPARE(w.page(), 3);
        w.click("btnIncorrectPassword");
        QCOMPARE(w.page(), 2);
        QVERIFY(!w.button("btnPasswordNext")->isEnabled());
        w.typePassword(QStringLiteral("old password"));
        w.click("btnPasswordNext");
        QCOMPARE(w.page(), 4);
        // The unlisted restore replaces the first vault: the question names it.
        QVERIFY(w.w->findChild<QLabel *>(QStringLiteral("lblRestoreTarget"))->text().contains(QStringLiteral("\"A\"")));
        w.click("btnRestoreCancel");
        QTest::qWait(0);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(w.w.isNull());
    }

    // Return and Enter press the focused button as Space does.
    void enterPressesTheFocusedButton()
    {
        ZELVault *b = makeVault(QStringLiteral("B"), path(QStringLiteral("B")), ZELKey(), {});
        makeFile(opener().backupPath + QLatin1Char('/') + b->GetId().toString() + QStringLiteral("/archive/x"), "x");
        Wizard w;
        QVERIFY(QTest::qWaitForWindowExposed(w.w.data()));
        w.combo()->setCurrentIndex(1);
        w.button("btnIntroNext")->setFocus();
        QTest::keyClick(w.button("btnIntroNext"), Qt::Key_Return);
        QCOMPARE(w.page(), 6);
        w.button("btnRestoreErrorBack")->setFocus();
        QTest::keyClick(w.button("btnRestoreErrorBack"), Qt::Key_Enter);
        QCOMPARE(w.page(), 0);
    }

    void ageLabels_data()
    {
        QTest::addColumn<int>("daysAgo");
        QTest::addColumn<QString>("label");
        QTest::newRow("future") << -2 << QStringLiteral("Today");
        QTest::newRow("today") << 0 << QStringLiteral("Today");
        QTest::newRow("yesterday") << 1 << QStringLiteral("Yesterday");
        QTest::newRow("three days") << 3 << QStringLiteral("3 Days ago");
    }

    void ageLabels()
    {
        QFETCH(int, daysAgo);
        QFETCH(QString, label);
        const ZELKey key;
        ZELVault *a = makeVault(QStringLiteral("A"), path(QStringLiteral("A")), key, {});
        // Noon of that calendar day (TZ is UTC in tests), in the backup's name; the folder's own time, which
        // every change inside moves, says nothing.
        const QDateTime noon(QDate::currentDate().addDays(-daysAgo), QTime(12, 0));
        const QString b = backupOf(path(QStringLiteral("A")), a->GetId(), QStringLiteral("A"), key,
                                   noon.toString(QStringLiteral("yyyy-MM-dd_hh-mm-ss")).toLatin1().constData());
        setTimesAgo(b, 400 * 86400);
        Wizard w;
        w.choose(1);
        QCOMPARE(w.list()->topLevelItem(0)->text(1), label);
        QCOMPARE(w.list()->topLevelItem(0)->text(3), noon.toString(QStringLiteral("dd/MM/yyyy HH mm ss AP")));
    }

    // "Work" and "work": only the chosen one is restored; it comes back as its backup was, without sync state.
    void registeredRestoreTouchesOnlyTheChosenVault()
    {
        const ZELKey keyW, keyw;
        makeVault(QStringLiteral("Work"), path(QStringLiteral("Work")), keyW, {{QStringLiteral("W.txt"), "W"}});
        // The vault layer keeps names apart without regard to case; a registry can still hold both.
        ZELVault *w2 =
            makeVault(QStringLiteral("work"), path(QStringLiteral("work")), keyw, {{QStringLiteral("old.txt"), "old"}});
        w2->SetName_imp(QStringLiteral("work"));
        ZELFileSystemEntryList entries = root()->vaultEntries();
        entries.last().name = QStringLiteral("work");
        root()->setVaultEntries(entries);
        const QUuid id = w2->GetId();
        const QString b =
            backupOf(path(QStringLiteral("work")), id, QStringLiteral("work"), keyw, "2026-01-01_10-00-00");
        // A link in the backup must lead nowhere. It takes the shape of a content folder's name, one that the
        // backup's own random ids left free.
        makeFile(path(QStringLiteral("outside/victim")), "victim");
        QString linkName = QStringLiteral("ff");
        for (int i = 255; i >= 0 && QFileInfo::exists(b + QLatin1Char('/') + linkName); --i)
            linkName = QStringLiteral("%1").arg(i, 2, 16, QLatin1Char('0'));
        QVERIFY(QFile::link(path(QStringLiteral("outside")), b + QLatin1Char('/') + linkName));
        // Since the backup: a new file, sync state, a foreign file.
        const QString src = path(QStringLiteral("new.txt"));
        makeFile(src, "new");
        w2->addFile(src)->encrypt(src);
        QCOMPARE(w2->save(), 0);
        makeFile(path(QStringLiteral("work/0123456789abcdef0123456789abcdef.sync")), "state");
        makeFile(path(QStringLiteral("work/readme.txt")), "foreign");
        const QMap<QString, QByteArray> workBefore = fileTree(path(QStringLiteral("Work")));
        const QMap<QString, QByteArray> outsideBefore = fileTree(path(QStringLiteral("outside")));

        Wizard w;
        QSignalSpy changed(w.w.data(), &RestoreWizard::fileSystemChanged);
        w.choose(2);
        QCOMPARE(w.list()->topLevelItemCount(), 1);
        w.pickRow(0);
        QCOMPARE(w.page(), 4);
        w.click("btnRestore");
        QCOMPARE(w.page(), 7);
        QCOMPARE(changed.count(), 1);
        QSignalSpy done(w.w.data(), &RestoreWizard::updateRestore);
        w.click("btnClose");
        QCOMPARE(done.count(), 1);
        QThreadPool::globalInstance()->waitForDone();

        QCOMPARE(fileTree(path(QStringLiteral("Work"))), workBefore);
        QCOMPARE(fileTree(path(QStringLiteral("outside"))), outsideBefore);
        QCOMPARE(filesOf(path(QStringLiteral("work")), keyw), QStringList{QStringLiteral("src-old.txt")});
        QVERIFY(!QFileInfo::exists(path(QStringLiteral("work/0123456789abcdef0123456789abcdef.sync"))));
        QCOMPARE(readWholeFile(path(QStringLiteral("work/readme.txt"))), QByteArray("foreign"));
        QVERIFY(!QFileInfo(path(QStringLiteral("work/") + linkName)).exists());
        QStringList left = QDir(m_dir->path()).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
        left.sort();
        QCOMPARE(left, (QStringList{QStringLiteral("Backup"), QStringLiteral("Work"), QStringLiteral("outside"),
                                    QStringLiteral("work")}));
        const QList<ZELItem *> vaults = root()->children();
        QCOMPARE(vaults.size(), 2);
        QCOMPARE(vaults.last()->GetName(), QStringLiteral("work"));
        QCOMPARE(vaults.last()->GetId(), id);
        QCOMPARE(root()->vaultEntries().last().name, QStringLiteral("work"));
        QCOMPARE(root()->vaultEntries().last().id, id);
        QCOMPARE(root()->vaultEntries().size(), 2);
    }

    // A backup that does not load, or one whose content file is missing, cut short or has a header the key
    // does not open (a backup half removed): the current vault stays as it was, registered and opening
    // with its key.
    void damagedBackupChangesNothing_data()
    {
        QTest::addColumn<QString>("damage");
        QTest::newRow("index does not load") << "index";
        QTest::newRow("content file missing") << "missing";
        QTest::newRow("content file cut short") << "short";
        QTest::newRow("content header damaged") << "header";
    }

    void damagedBackupChangesNothing()
    {
        QFETCH(QString, damage);
        const ZELKey key;
        ZELVault *v = makeVault(QStringLiteral("V"), path(QStringLiteral("V")), key,
                                {{QStringLiteral("v.txt"), "v"}, {QStringLiteral("w.txt"), QByteArray(5000, 'w')}});
        const QUuid id = v->GetId();
        const QString b = backupOf(path(QStringLiteral("V")), id, QStringLiteral("V"), key, "2026-01-01_10-00-00");
        auto *w2 = item_cast<ZELFile *>(v->getItem(QStringLiteral("src-w.txt")));
        QVERIFY(w2);
        const QString content =
            b + QLatin1Char('/') + QDir(path(QStringLiteral("V"))).relativeFilePath(w2->getFullPhysicalFileName());
        QVERIFY(QFileInfo(content).isFile());
        if (damage == QLatin1String("index"))
            makeFile(b + QStringLiteral("/index.dat"), "damaged");
        else if (damage == QLatin1String("missing"))
            QVERIFY(QFile::remove(content));
        else if (damage == QLatin1String("short"))
            QVERIFY(QFile::resize(content, 3000));
        else
        {
            QByteArray bytes = readWholeFile(content);
            for (int i = 8; i < 64; ++i)
                bytes[i] = char(bytes[i] ^ 0x5a);
            QVERIFY(brelwick_test::writeWholeFile(content, bytes));
        }
        const QMap<QString, QByteArray> before = fileTree(path(QStringLiteral("V")));

        Wizard w;
        ModalDriver driver;
        driver.answerMessageBox(QMessageBox::Ok, QStringLiteral("restoreFailedBox"));
        w.choose(1);
        w.pickRow(0);
        w.click("btnRestore");
        BRELWICK_VERIFY_DRIVER(driver);
        QCOMPARE(w.page(), 4);
        QCOMPARE(fileTree(path(QStringLiteral("V"))), before);
        QCOMPARE(QDir(m_dir->path()).entryList(QDir::Dirs | QDir::NoDotAndDotDot),
                 (QStringList{QStringLiteral("Backup"), QStringLiteral("V")}));
        QCOMPARE(root()->children().size(), 1);
        QCOMPARE(root()->vaultEntries().size(), 1);
        QCOMPARE(root()->vaultEntries().first().id, id);
        QCOMPARE(filesOf(path(QStringLiteral("V")), key), (QStringList{"src-v.txt", "src-w.txt"}));
        if (damage != QLatin1String("index"))
            QVERIFY2(driver.seen().first().text.contains(QStringLiteral("src-w.txt")),
                     qPrintable(driver.seen().first().text));
    }

    // A user's file whose name is not UTF-8 (made on another system) in the vault folder cannot be carried over
    // by a name Qt reads: the restore is refused before anything changes, and the files stay with their bytes.
    void namesThatAreNotUtf8StayWithTheirBytes_data()
    {
        QTest::addColumn<QList<QByteArray>>("names");
        QTest::newRow("in a subfolder") << QList<QByteArray>{QByteArray("docs/caf\xe9.txt")};
        QTest::newRow("in a subfolder and at the top")
            << QList<QByteArray>{QByteArray("docs/caf\xe9.txt"), QByteArray("note\xff.txt")};
    }

    void namesThatAreNotUtf8StayWithTheirBytes()
    {
        QFETCH(QList<QByteArray>, names);
        const ZELKey key;
        ZELVault *v = makeVault(QStringLiteral("V"), path(QStringLiteral("V")), key, {{QStringLiteral("v.txt"), "v"}});
        const QUuid id = v->GetId();
        makeFile(path(QStringLiteral("V/docs/plain.txt")), "plain");
        QVERIFY(!backupOf(path(QStringLiteral("V")), id, QStringLiteral("V"), key, "2026-01-01_10-00-00").isEmpty());
        const QByteArray folder = QFile::encodeName(path(QStringLiteral("V")));
        auto bytesOf = [](const QByteArray &file) {
            QByteArray bytes;
            const int fd = ::open(file.constData(), O_RDONLY | O_CLOEXEC);
            if (fd < 0)
                return QByteArray("<missing>");
            char buffer[256];
            ssize_t n;
            while ((n = ::read(fd, buffer, sizeof buffer)) > 0)
                bytes.append(buffer, int(n));
            ::close(fd);
            return bytes;
        };
        for (const QByteArray &name : names)
        {
            const int fd = ::open((folder + '/' + name).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
            QVERIFY(fd >= 0);
            QCOMPARE(::write(fd, name.constData(), size_t(name.size())), ssize_t(name.size()));
            ::close(fd);
        }

        Wizard w;
        ModalDriver driver;
        driver.answerMessageBox(QMessageBox::Ok, QStringLiteral("restoreFailedBox"));
        w.choose(1);
        w.pickRow(0);
        w.click("btnRestore");
        QThreadPool::globalInstance()->waitForDone();
        for (const QByteArray &name : names)
            QCOMPARE(bytesOf(folder + '/' + name), name);
        QCOMPARE(bytesOf(folder + "/docs/plain.txt"), QByteArray("plain"));
        BRELWICK_VERIFY_DRIVER(driver);
        QCOMPARE(driver.seen().first().text,
                 RestoreWizard::tr("The files of the vault folder could not be carried over. Nothing was changed."));
        QCOMPARE(w.page(), 4);
        QCOMPARE(QDir(m_dir->path()).entryList(QDir::Dirs | QDir::NoDotAndDotDot),
                 (QStringList{QStringLiteral("Backup"), QStringLiteral("V")}));
        QCOMPARE(root()->vaultEntries().size(), 1);
        QCOMPARE(root()->vaultEntries().first().id, id);
        QCOMPARE(filesOf(path(QStringLiteral("V")), key), QStringList{QStringLiteral("src-v.txt")});
    }

    // A user's file in a folder of the vault folder that was made after the backup comes along with its folder,
    // instead of going with the vault set aside.
    void fileInAFolderNewerThanTheBackupIsCarriedOver()
    {
        const ZELKey key;
        ZELVault *v = makeVault(QStringLiteral("V"), path(QStringLiteral("V")), key, {{QStringLiteral("v.txt"), "v"}});
        const QUuid id = v->GetId();
        QVERIFY(!backupOf(path(QStringLiteral("V")), id, QStringLiteral("V"), key, "2026-01-01_10-00-00").isEmpty());
        makeFile(path(QStringLiteral("V/notes/deeper/mine.txt")), "mine");

        Wizard w;
        w.choose(1);
        w.pickRow(0);
        w.click("btnRestore");
        QCOMPARE(w.page(), 7);
        w.click("btnClose");
        QThreadPool::globalInstance()->waitForDone();
        QCOMPARE(readWholeFile(path(QStringLiteral("V/notes/deeper/mine.txt"))), QByteArray("mine"));
        QCOMPARE(filesOf(path(QStringLiteral("V")), key), QStringList{QStringLiteral("src-v.txt")});
        QCOMPARE(QDir(m_dir->path()).entryList(QDir::Dirs | QDir::NoDotAndDotDot),
                 (QStringList{QStringLiteral("Backup"), QStringLiteral("V")}));
    }

    // The restored vault cannot be saved: the wizard says so and stays on its progress page, and the
    // vault as it was before comes back. Everything working on the old vault was told to stop while it
    // was still loaded.
    void restoredVaultNotSavedBringsTheOldOneBack()
    {
        const ZELKey key;
        ZELVault *v = makeVault(QStringLiteral("V"), path(QStringLiteral("V")), key, {{QStringLiteral("v.txt"), "v"}});
        const QUuid id = v->GetId();
        QVERIFY(!backupOf(path(QStringLiteral("V")), id, QStringLiteral("V"), key, "2026-01-01_10-00-00").isEmpty());
        const QString src = path(QStringLiteral("since.txt"));
        makeFile(src, "since the backup");
        v->addFile(src)->encrypt(src);
        QCOMPARE(v->save(), 0);
        const QMap<QString, QByteArray> before = fileTree(path(QStringLiteral("V")));
        const QString index = QDir::cleanPath(path(QStringLiteral("V/index.dat")));
        Cindral::AtomicFile::setFailureInjector([index](Cindral::AtomicFile::Step step, const QString &target) {
            return step == Cindral::AtomicFile::StepRename && QDir::cleanPath(target) == index;
        });

        Wizard w;
        QList<bool> loadedWhenLeaving;
        connect(w.w.data(), &RestoreWizard::vaultLeaving, this,
                [&loadedWhenLeaving](ZELVault *leaving) { loadedWhenLeaving << leaving->isLoaded(); });
        ModalDriver driver;
        driver.answerMessageBox(QMessageBox::Ok);
        w.choose(1);
        w.pickRow(0);
        w.click("btnRestore");
        Cindral::AtomicFile::setFailureInjector({});
        BRELWICK_VERIFY_DRIVER(driver);
        QCOMPARE(driver.seen().first().text,
                 QStringLiteral("Unable to write vault structure. This program cannot continue."));
        QCOMPARE(w.page(), 5);
        QCOMPARE(loadedWhenLeaving, QList<bool>{true});
        QThreadPool::globalInstance()->waitForDone();
        QCOMPARE(fileTree(path(QStringLiteral("V"))), before);
        QCOMPARE(QDir(m_dir->path()).entryList(QDir::Dirs | QDir::NoDotAndDotDot),
                 (QStringList{QStringLiteral("Backup"), QStringLiteral("V")}));
        QCOMPARE(root()->children().size(), 1);
        QVERIFY(item_cast<ZELVault *>(root()->children().first())->isLoaded());
        QCOMPARE(root()->vaultEntries().size(), 1);
        QCOMPARE(root()->vaultEntries().first().id, id);
        QCOMPARE(filesOf(path(QStringLiteral("V")), key),
                 (QStringList{QStringLiteral("since.txt"), QStringLiteral("src-v.txt")}));
    }

    // Folders beside a vault that carry a restore's names are a user's until a restore's record and its id
    // prove otherwise: the login keeps them, says which they are, and swaps in nothing that the vault's key
    // does not open.
    void leftoversAreKeptWithoutProof_data()
    {
        QTest::addColumn<QString>("journal"); // none, "earlier form", "with an id"
        QTest::newRow("a user's folders") << QString();
        QTest::newRow("a planted journal of the earlier form, a fake copy") << QStringLiteral("earlier form");
        QTest::newRow("a planted journal with an id, a fake copy") << QStringLiteral("with an id");
    }
    void leftoversAreKeptWithoutProof()
    {
        QFETCH(QString, journal);
        const ZELKey key;
        QMap<QString, QByteArray> files;
        for (int i = 0; i < 44; ++i)
            files.insert(QStringLiteral("f%1.txt").arg(i), QByteArray::number(i));
        makeVault(QStringLiteral("Home"), path(QStringLiteral("Home")), key, files);
        const QString home = QDir::cleanPath(path(QStringLiteral("Home")));
        makeFile(home + QStringLiteral(".replaced/taxes/2025.txt"), "taxes");
        makeFile(home + QStringLiteral(".restoring_2/notes.txt"), "notes");
        QStringList expectKept{home + QStringLiteral(".replaced"), home + QStringLiteral(".restoring_2")};
        if (!journal.isEmpty())
        {
            // Any folder with an index of random bytes and a version file.
            const QString fake = home + QStringLiteral(".restoring");
            QByteArray noise(600, '\0');
            for (char &c : noise)
                c = char(QRandomGenerator::global()->generate());
            makeFile(fake + QStringLiteral("/index.dat"), noise);
            makeFile(fake + QStringLiteral("/version.dat"), readWholeFile(home + QStringLiteral("/version.dat")));
            expectKept.insert(1, fake);
            const QString aside = home + QStringLiteral(".replaced_1");
            if (journal == QLatin1String("earlier form"))
            {
                QString why;
                QVERIFY(ZELRenameJournal::write(ZELVault::restoreJournalPath(home), ZELRenameJournal::operationForm(),
                                                {{home, aside}, {fake, home}}, &why));
            }
            else
            {
                ZELRestoreJournal planted = ZELRestoreJournal::begin(home, fake, aside);
                QVERIFY(planted.write(ZELRestoreJournal::Swapping));
            }
        }
        const QMap<QString, QByteArray> before = fileTree(m_dir->path());

        QCOMPARE(ZELVault::finishInterruptedRestore(home, key), expectKept);
        QCOMPARE(fileTree(m_dir->path()), before);
        QCOMPARE(filesOf(home, key).size(), 44);
    }

    // The restored vault cannot be saved and the old one cannot be put back in its folder either: the wizard
    // says where the old vault is kept rather than that nothing changed, and the next login puts it back.
    void oldVaultNotPutBackIsReported()
    {
        const ZELKey key;
        ZELVault *v = makeVault(QStringLiteral("V"), path(QStringLiteral("V")), key, {{QStringLiteral("v.txt"), "v"}});
        QVERIFY(!backupOf(path(QStringLiteral("V")), v->GetId(), QStringLiteral("V"), key, "2026-01-01_10-00-00")
                     .isEmpty());
        const QString src = path(QStringLiteral("since.txt"));
        makeFile(src, "since the backup");
        v->addFile(src)->encrypt(src);
        QCOMPARE(v->save(), 0);
        const QMap<QString, QByteArray> before = fileTree(path(QStringLiteral("V")));
        const QString folder = QDir::cleanPath(path(QStringLiteral("V")));
        const QString index = folder + QStringLiteral("/index.dat");
        // The save of the restored vault fails, and so does the second rename into the vault folder: the
        // swap's first, the back-out's one.
        int intoFolder = 0;
        Cindral::AtomicFile::setFailureInjector(
            [index, folder, &intoFolder](Cindral::AtomicFile::Step step, const QString &target) {
                if (step != Cindral::AtomicFile::StepRename)
                    return false;
                const QString clean = QDir::cleanPath(target);
                return clean == index || (clean == folder && ++intoFolder == 2);
            });

        Wizard w;
        ModalDriver driver;
        driver.answerMessageBox(QMessageBox::Ok);
        driver.answerMessageBox(QMessageBox::Ok, QStringLiteral("restoreFailedBox"));
        w.choose(1);
        w.pickRow(0);
        w.click("btnRestore");
        Cindral::AtomicFile::setFailureInjector({});
        BRELWICK_VERIFY_DRIVER(driver);
        QThreadPool::globalInstance()->waitForDone();
        QCOMPARE(intoFolder, 2);
        const QString aside = folder + QStringLiteral(".replaced");
        QCOMPARE(driver.seen().size(), 2);
        QCOMPARE(driver.seen().at(1).text, RestoreWizard::tr("The restore could not be taken back completely. Your "
                                                             "previous vault is kept in the folder %1.")
                                               .arg(QDir::toNativeSeparators(aside)));
        QCOMPARE(w.page(), 4);
        QCOMPARE(withoutRestoreId(fileTree(aside)), before);
        QVERIFY(QFileInfo::exists(ZELVault::restoreJournalPath(folder)));

        // The next login finishes the back-out: the old vault is in its folder, nothing beside it.
        QCOMPARE(ZELVault::finishInterruptedRestore(folder, key), QStringList());
        QCOMPARE(fileTree(folder), before);
        QCOMPARE(QDir(m_dir->path()).entryList(QDir::Dirs | QDir::NoDotAndDotDot),
                 (QStringList{QStringLiteral("Backup"), QStringLiteral("V")}));
    }

    // A restore under another key whose vault list never took that key (the list's save failed, the program ended
    // first): the login puts the old vault back, the one the list's key opens, and the restored copy, which was in
    // the vault's place and may hold the user's work since, stays beside it.
    void restoredCopyThatWasInPlaceIsKeptWhenTakenBack()
    {
        const ZELKey oldKey;
        const ZELKey newKey;
        const QString folder = QDir::cleanPath(path(QStringLiteral("V")));
        const QString incoming = folder + QStringLiteral(".restoring");
        const QString aside = folder + QStringLiteral(".replaced");
        const std::unique_ptr<ZELVault> v(
            makeVault(QStringLiteral("V"), folder, oldKey, {{QStringLiteral("v.txt"), "v"}}, false));
        const std::unique_ptr<ZELVault> r(
            makeVault(QStringLiteral("R"), incoming, newKey, {{QStringLiteral("r.txt"), "r"}}, false));
        const QMap<QString, QByteArray> old = fileTree(folder);
        const QMap<QString, QByteArray> restored = fileTree(incoming);
        ZELRestoreJournal journal = ZELRestoreJournal::begin(folder, incoming, aside);
        QVERIFY(journal.write(ZELRestoreJournal::Copying));
        QVERIFY(journal.writeMarker(incoming));
        QVERIFY(journal.writeMarker(folder));
        QVERIFY(journal.swap());
        QCOMPARE(filesOf(folder, newKey), QStringList{QStringLiteral("src-r.txt")});

        ZELVault::finishInterruptedRestore(folder, oldKey);
        QCOMPARE(withoutRestoreId(fileTree(folder)), old);
        QCOMPARE(withoutRestoreId(fileTree(incoming)), restored);
        QCOMPARE(filesOf(incoming, newKey), QStringList{QStringLiteral("src-r.txt")});
        // Once more: the kept copy is no restore's leftover now.
        ZELVault::finishInterruptedRestore(folder, oldKey);
        QCOMPARE(withoutRestoreId(fileTree(incoming)), restored);
    }

    // The restored copy cannot be renamed into the vault folder once the vault is aside: the vault goes back
    // through the restore's journal. When that rename fails too, the wizard says where the vault is kept (not
    // that nothing changed), and the next login puts it back.
    void swapNotFinishedPutsTheVaultBack_data()
    {
        QTest::addColumn<int>("failures"); // of renames into the vault folder
        QTest::newRow("the copy cannot go in") << 1;
        QTest::newRow("nor the vault back") << 2;
    }
    void swapNotFinishedPutsTheVaultBack()
    {
        QFETCH(int, failures);
        const ZELKey key;
        ZELVault *v = makeVault(QStringLiteral("V"), path(QStringLiteral("V")), key, {{QStringLiteral("v.txt"), "v"}});
        QVERIFY(!backupOf(path(QStringLiteral("V")), v->GetId(), QStringLiteral("V"), key, "2026-01-01_10-00-00")
                     .isEmpty());
        const QMap<QString, QByteArray> before = fileTree(path(QStringLiteral("V")));
        const QString folder = QDir::cleanPath(path(QStringLiteral("V")));
        const QString journal = ZELVault::restoreJournalPath(folder);
        int intoFolder = 0;
        Cindral::AtomicFile::setFailureInjector(
            [folder, failures, &intoFolder](Cindral::AtomicFile::Step step, const QString &target) {
                return step == Cindral::AtomicFile::StepRename && QDir::cleanPath(target) == folder &&
                       ++intoFolder <= failures;
            });

        Wizard w;
        ModalDriver driver;
        driver.answerMessageBox(QMessageBox::Ok, QStringLiteral("restoreFailedBox"));
        w.restoreFirst(1);
        Cindral::AtomicFile::setFailureInjector({});
        BRELWICK_VERIFY_DRIVER(driver);
        QThreadPool::globalInstance()->waitForDone();
        // The swap's rename and the back-out's.
        QCOMPARE(intoFolder, 2);
        QCOMPARE(w.page(), 4);
        QCOMPARE(driver.seen().size(), 1);
        const QString aside = folder + QStringLiteral(".replaced");
        if (failures == 1)
        {
            QCOMPARE(driver.seen().first().text,
                     RestoreWizard::tr("The vault folder could not be replaced. Nothing was changed."));
            QVERIFY(!QFileInfo::exists(journal));
        }
        else
        {
            QCOMPARE(driver.seen().first().text, RestoreWizard::tr("The restore could not be taken back completely. "
                                                                   "Your previous vault is kept in the folder %1.")
                                                     .arg(QDir::toNativeSeparators(aside)));
            QCOMPARE(withoutRestoreId(fileTree(aside)), before);
            QVERIFY(QFileInfo::exists(journal));
            // The next login finishes the back-out.
            QCOMPARE(ZELVault::finishInterruptedRestore(folder, key), QStringList());
        }
        QCOMPARE(fileTree(folder), before);
        QVERIFY(!QFileInfo::exists(journal));
        QCOMPARE(QDir(m_dir->path()).entryList(QDir::Dirs | QDir::NoDotAndDotDot),
                 (QStringList{QStringLiteral("Backup"), QStringLiteral("V")}));
    }

    // The vault folder is moved away while the backup is copied and comes back afterwards (mv -T): the restore
    // makes no folder at its place and changes nothing, and the id it had written into the vault goes with the
    // next login once the folder is back, then the restore's record.
    void vaultMovedAwayDuringTheRestore()
    {
        const ZELKey key;
        ZELVault *v = makeVault(QStringLiteral("V"), path(QStringLiteral("V")), key, {{QStringLiteral("v.txt"), "v"}});
        QVERIFY(!backupOf(path(QStringLiteral("V")), v->GetId(), QStringLiteral("V"), key, "2026-01-01_10-00-00")
                     .isEmpty());
        const QString folder = QDir::cleanPath(path(QStringLiteral("V")));
        const QString away = path(QStringLiteral("away"));
        const QString journal = ZELVault::restoreJournalPath(folder);
        // The vault goes as the restore records its switch of folders.
        bool moved = false;
        Cindral::AtomicFile::setFailureInjector(
            [folder, away, journal, &moved](Cindral::AtomicFile::Step step, const QString &target) {
                if (!moved && step == Cindral::AtomicFile::StepCreate && QDir::cleanPath(target) == journal &&
                    QFileInfo::exists(folder + QStringLiteral("/.brelwick-restore.id")))
                    moved = QDir().rename(folder, away);
                return false;
            });

        Wizard w;
        ModalDriver driver;
        driver.answerMessageBox(QMessageBox::Ok, QStringLiteral("restoreFailedBox"));
        w.restoreFirst(1);
        Cindral::AtomicFile::setFailureInjector({});
        BRELWICK_VERIFY_DRIVER(driver);
        QThreadPool::globalInstance()->waitForDone();
        QVERIFY(moved);
        QCOMPARE(driver.seen().first().text,
                 RestoreWizard::tr("The vault folder could not be replaced. Nothing was changed."));
        QVERIFY(!QFileInfo::exists(folder));
        QVERIFY(QFileInfo::exists(journal));

        QVERIFY(QDir().rename(away, folder));
        QCOMPARE(ZELVault::finishInterruptedRestore(folder, key), QStringList());
        QVERIFY(!QFileInfo::exists(folder + QStringLiteral("/.brelwick-restore.id")));
        QVERIFY(!QFileInfo::exists(journal));
        // Beside the vault only what was there before (the vault's source file).
        QCOMPARE(QDir(m_dir->path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 (QStringList{QStringLiteral("Backup"), QStringLiteral("src-v.txt"), QStringLiteral("V")}));
        QCOMPARE(filesOf(folder, key), QStringList{QStringLiteral("src-v.txt")});
    }

    // A file system that loses a folder's contents when the folder is renamed: the restored copy arrives
    // empty, and so does the vault put back. The wizard says that the vault did not come back, where the
    // backup is and what can bring it back, never that nothing was changed.
    void vaultThatDoesNotComeBackIsTold()
    {
        const ZELKey key;
        ZELVault *v = makeVault(QStringLiteral("V"), path(QStringLiteral("V")), key, {{QStringLiteral("v.txt"), "v"}});
        const QString backup =
            backupOf(path(QStringLiteral("V")), v->GetId(), QStringLiteral("V"), key, "2026-01-01_10-00-00");
        QVERIFY(!backup.isEmpty());
        const QString folder = QDir::cleanPath(path(QStringLiteral("V")));
        const QStringList sources{folder + QStringLiteral(".restoring"), folder + QStringLiteral(".replaced")};
        int intoFolder = 0;
        Cindral::AtomicFile::setFailureInjector(
            [folder, sources, &intoFolder](Cindral::AtomicFile::Step step, const QString &target) {
                if (step != Cindral::AtomicFile::StepRename || QDir::cleanPath(target) != folder ||
                    intoFolder >= sources.size())
                    return false;
                QDirIterator it(sources.at(intoFolder++), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
                while (it.hasNext())
                    if (!ZELRestoreJournal::isMarkerName(QFileInfo(it.next()).fileName()))
                        QFile::remove(it.filePath());
                return false;
            });

        Wizard w;
        ModalDriver driver;
        driver.answerMessageBox(QMessageBox::Ok, QStringLiteral("restoreFailedBox"));
        w.restoreFirst(1);
        Cindral::AtomicFile::setFailureInjector({});
        BRELWICK_VERIFY_DRIVER(driver);
        QThreadPool::globalInstance()->waitForDone();
        QCOMPARE(intoFolder, 2);
        QCOMPARE(w.page(), 4);
        QCOMPARE(driver.seen().size(), 1);
        const QString text = driver.seen().first().text;
        QVERIFY2(text.startsWith(RestoreWizard::tr("The restored vault could not be opened.") + QLatin1Char(' ') +
                                 RestoreWizard::tr("Your previous vault did not open again in the folder %1. The "
                                                   "backup is still in %2.")
                                     .arg(QDir::toNativeSeparators(folder), QDir::toNativeSeparators(backup))),
                 qPrintable(text));
        QVERIFY2(text.endsWith(
                     RestoreWizard::tr("\"Repair vault\" in the vault's properties or another restore can bring the "
                                       "vault back.")),
                 qPrintable(text));
        QVERIFY(!text.contains(QStringLiteral("Nothing was changed")));
        // The backup is whole: another restore brings the vault back.
        QCOMPARE(filesOf(backup, key), QStringList{QStringLiteral("src-v.txt")});
    }

    // Runs in a child on a small tmpfs holding the vault: the copy of a big backup fills it.
    void fullVolumeChild()
    {
        const QString volume = qEnvironmentVariable("BRELWICK_SMALL_VOLUME");
        if (volume.isEmpty())
            QSKIP("only run by fullVolumeDuringRestoreChangesNothing");
        const ZELKey key;
        const QString folder = volume + QStringLiteral("/V");
        ZELVault *v = makeVault(QStringLiteral("V"), folder, key, {{QStringLiteral("v.txt"), "v"}});
        const QString b = backupOf(folder, v->GetId(), QStringLiteral("V"), key, "2026-01-01_10-00-00");
        QVERIFY(!b.isEmpty());
        makeFile(b + QStringLiteral("/ff/ffffffffffffffffffffffffffffffff"), QByteArray(400 * 1024, 'f'));
        const QMap<QString, QByteArray> before = fileTree(volume);
        Wizard w;
        ModalDriver driver;
        driver.answerMessageBox(QMessageBox::Ok, QStringLiteral("restoreFailedBox"));
        w.choose(1);
        w.pickRow(0);
        w.click("btnRestore");
        BRELWICK_VERIFY_DRIVER(driver);
        QCOMPARE(w.page(), 4);
        QCOMPARE(fileTree(volume), before);
        QCOMPARE(root()->vaultEntries().size(), 1);
        QCOMPARE(filesOf(folder, key), QStringList{QStringLiteral("src-v.txt")});
    }

    void fullVolumeDuringRestoreChangesNothing()
    {
        if (::geteuid() != 0)
            QSKIP("mounting needs root");
        const QString volume = path(QStringLiteral("small"));
        QVERIFY(QDir().mkdir(volume));
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("BRELWICK_SMALL_VOLUME"), volume);
        const brelwick_test::SmallVolumeRun run =
            brelwick_test::runOnSmallVolume(volume, 256, QStringLiteral("fullVolumeChild"), env);
        if (!run.skipped.isEmpty())
            QSKIP(qPrintable(run.skipped));
        QVERIFY2(run.finished && run.exitCode == 0, run.output.constData());
        QVERIFY2(run.output.contains("PASS   : TestRestoreWizard::fullVolumeChild()"), run.output.constData());
    }

    // Escape during the copy (half-way, and before the first per cent) is ignored; the restore completes.
    void escapeDuringTheCopyIsIgnored()
    {
        const ZELKey key;
        ZELVault *v = makeVault(QStringLiteral("V"), path(QStringLiteral("V")), key, {});
        const QString b =
            backupOf(path(QStringLiteral("V")), v->GetId(), QStringLiteral("V"), key, "2026-01-01_10-00-00");
        makeFile(b + QStringLiteral("/ff/ffffffffffffffffffffffffffffffff"), QByteArray(2 * 1024 * 1024, 'f'));
        Wizard w;
        w.choose(1);
        w.pickRow(0);
        QProgressBar *bar = w.w->findChild<QProgressBar *>(QStringLiteral("progressBar"));
        bool pressed = false, stillOpen = false, early = false, openEarly = false;
        connect(w.w->findChild<Backup *>(), &Backup::progress, this, [&]() {
            if (!early) // below one per cent: still a running restore
            {
                early = true;
                QTest::keyClick(w.w.data(), Qt::Key_Escape);
                openEarly = w.w && w.w->isVisible();
            }
            if (!pressed && bar->value() >= 40 && bar->value() <= 60)
            {
                pressed = true;
                QTest::keyClick(w.w.data(), Qt::Key_Escape);
                w.w->close();
                stillOpen = w.w && w.w->isVisible();
            }
        });
        w.click("btnRestore");
        QVERIFY(pressed);
        QVERIFY(stillOpen);
        QVERIFY(openEarly);
        QCOMPARE(w.page(), 7);
        QTest::keyClick(w.w.data(), Qt::Key_Escape);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(w.w.isNull());
    }

    // Cloud mode: sign-in at the local HTTPS service, the secret opens an unlisted backup, which becomes a
    // new vault in the chosen folder under a cleaned name, beside a taken one.
    void cloudUnlistedRestoreIntoChosenFolder()
    {
        const brelwick_test::TestCertificates &certs = brelwick_test::TestCertificates::get();
        QVERIFY2(certs.isValid(), qPrintable(certs.error));
        TlsSettings::addTrustedCertificates({certs.ca});
        std::unique_ptr<brelwick_test::LocalHttpsServer> server = brelwick_test::startLocalServer(certs.server);
        server->route("/", brelwick_test::LocalHttpsServer::reply(200, "OK", "up"));
        server->route(
            "/v9/identity/tokens",
            brelwick_test::LocalHttpsServer::reply(
                200, "OK", R"({"access_token":"AT","refresh_token":"RT","id_token":"IT","expires_in":3600})"));
        server->route("/v9/secrets", brelwick_test::LocalHttpsServer::reply(200, "OK", R"({"secret":"S3cret"})"));
        CloudSettings::Values values;
        values.serviceUrl = server->url(QStringLiteral("/v9/")).toString();
        values.stagingUrl = values.serviceUrl;
        values.checkUrl = server->url(QStringLiteral("/")).toString();
        values.resetUrl = QStringLiteral("https://reset.example/page");
        values.clientId = QStringLiteral("1234");
        values.secretDomain = QStringLiteral("d");
        CloudSettings::setForTesting(values);
        MorvaneRestoreSignIn::installDefault();

        // A backup made under the account's secret, with a hostile name in its header.
        const ZELKey saved = opener().userKey;
        opener().userKey = ZELKey(QStringLiteral("S3cret"));
        ZELVault *gone = makeVault(QStringLiteral("x"), path(QStringLiteral("x")), ZELKey(),
                                   {{QStringLiteral("c.txt"), "c"}}, false);
        const ZELKey goneKey = gone->vaultKey();
        QVERIFY(!backupOf(path(QStringLiteral("x")), gone->GetId(), QStringLiteral("../../evil"), goneKey,
                          "2026-01-01_10-00-00")
                     .isEmpty());
        delete gone;
        QVERIFY(QDir(path(QStringLiteral("x"))).removeRecursively());
        opener().userKey = saved;
        const QString chosen = path(QStringLiteral("chosen"));
        makeFile(chosen + QStringLiteral("/Vault/taken"), "someone else's");

        Wizard w(true);
        ModalDriver driver;
        driver.expect(
            QStringLiteral("login dialog"), ModalDriver::named(QStringLiteral("MorvaneLoginDialog")), [](QWidget *d) {
                d->findChild<QLineEdit *>(QStringLiteral("lneUser"))->setText(QStringLiteral("a@b.c"));
                d->findChild<QLineEdit *>(QStringLiteral("lnePassw"))->setText(QStringLiteral("pw"));
                d->findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"))->button(QDialogButtonBox::Ok)->click();
                return QString();
            });
        w.choose(1); // Other unlisted vault (nothing registered)
        QCOMPARE(w.page(), 1);
        w.pickRow(0);
        BRELWICK_VERIFY_DRIVER(driver);
        QCOMPARE(w.page(), 4);
        driver.expect(QStringLiteral("folder dialog"), ModalDriver::named(QStringLiteral("restoreTargetDialog")),
                      ModalDriver::chooseFiles({chosen}));
        w.click("btnRestore");
        BRELWICK_VERIFY_DRIVER(driver);
        QCOMPARE(w.page(), 7);
        QCOMPARE(readWholeFile(chosen + QStringLiteral("/Vault/taken")), QByteArray("someone else's"));
        QCOMPARE(filesOf(chosen + QStringLiteral("/Vault_1"), goneKey), QStringList{QStringLiteral("src-c.txt")});
        QVERIFY(!QFileInfo::exists(path(QStringLiteral("evil"))));
        QVERIFY(!QFileInfo::exists(m_dir->path() + QStringLiteral("/../evil")));
        QCOMPARE(root()->children().size(), 1);
        QCOMPARE(root()->vaultEntries().size(), 1);
        RestoreCloudSignIn::install(nullptr);
    }
};

BRELWICK_TEST_MAIN(TestRestoreWizard)
#include "tst_restorewizard.moc"
