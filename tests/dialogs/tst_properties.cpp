/*
 * Runs the vault and folder property dialogs on vaults written to a temporary directory, and
 * compares label texts, tree rows and the bytes left on disk. QtTest calls init and cleanup around
 * each test function and data row, so no vault is shared between them. A test builds its vault
 * with vault(), which keeps ownership, and hands the dialog a raw pointer. Where a modal box is
 * expected, its answer has to be queued in a ModalDriver before the call that opens it, because
 * that call blocks until the box closes. Widgets are looked up by object name, so a renamed widget
 * shows up only at run time.
 */
#include "modaldriver.h"
#include "testfiles.h"
#include "testmain.h"
#include "vaultfixture.h"

#include "core/zelkeychain.h"
#include "core/zellocale.h"
#include "core/zelsettings.h"
#include "dialogs/pwdchecker.h"
#include "dialogs/zeldialoghost.h"
#include "dialogs/zelfolderproperty.h"
#include "platform/utils.h"
#include "sync/zelsync.h"
#include "sync/zelvaultproperty.h"

#include <QApplication>
#include <QInputDialog>
#include <QLabel>
#include <QPushButton>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTreeWidget>

using brelwick_test::ModalDriver;

namespace
{
// A missing label gives a marker text instead of a null dereference, so the caller's QCOMPARE
// fails with a message that shows the cause.
QString labelText(QWidget *w, const char *name)
{
    auto *l = w->findChild<QLabel *>(QLatin1String(name));
    return l ? l->text() : QStringLiteral("<no label>");
}

// Asks ZELSync for the list instead of a dialog, so it checks what was stored and not what is
// displayed. A nonzero return becomes a marker entry, which keeps a failed read apart from an
// empty list.
QStringList peersOnDisk(ZELVault *v)
{
    QList<ZELSyncEntry> list;
    if (ZELSync::readSyncList(&list, v))
        return {QStringLiteral("<unreadable>")};
    QStringList out;
    for (const ZELSyncEntry &e : list)
        out << e.hostName + "|" + e.diskFolder + "|" + e.vaultFolder;
    return out;
}

// Answers the next password prompt with a text.
void typePassword(ModalDriver &driver, const QString &text)
{
    // The lambda captures the text by value because it runs when the prompt opens, after
    // typePassword has returned.
    driver.expect("the vault password prompt", ModalDriver::named("vaultPasswordInput"), [text](QWidget *w) {
        // The cast is unchecked and relies on the object name matched above belonging to a
        // QInputDialog.
        auto *input = static_cast<QInputDialog *>(w);
        input->setTextValue(text);
        input->accept();
        return QString();
    });
}
} // namespace

class TestProperties : public QObject
{
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> m_dir;
    // Declared after m_dir, so it is destroyed first, while its folder still exists.
    std::unique_ptr<ZELVault> m_vault;

    // The returned pointer is valid until the next call or until cleanup, since reset() deletes
    // the previous vault.
    ZELVault *vault(uint format, const fixture::Files &files)
    {
        // The temporary directory is also the scratch folder, so the plain source files lie beside
        // the vault and not inside it.
        m_vault.reset(fixture::makeVault(m_dir->path() + "/vault", format, files, m_dir->path()));
        return m_vault.get();
    }

private slots:
    void init() { m_dir = std::make_unique<QTemporaryDir>(); }
    // The vault must go before the next init replaces m_dir, which deletes the directory. QtTest
    // also runs this after a failed test.
    void cleanup() { m_vault.reset(); }

    void vaultFacts_data()
    {
        QTest::addColumn<uint>("format");
        QTest::addColumn<int>("plainBytes"); // one file of that size; -1 none
        QTest::addColumn<bool>("removeIndex");
        QTest::addColumn<QString>("size");
        QTest::addColumn<bool>("upgradeShown");
        // The vault dialog counts stored bytes, 512 more per file than the plain ones: 1024 + 512
        // = 1536, or 1.50 KB, and in the next row 512 + 512 = 1024, a whole number shown without
        // decimals.
        QTest::newRow("format 3, 1.50 KB") << 3u << 1024 << false << "1.50 KB" << false;
        QTest::newRow("format 2, 1 KB") << 2u << 512 << false << "1 KB" << true;
        QTest::newRow("empty vault") << 3u << -1 << false << "0 KB" << false;
        // The vault object is still in memory when its index file is removed, so count and size
        // stay the same and only the encryption name is left out.
        QTest::newRow("no root index") << 3u << 1024 << true << "1.50 KB" << false;
    }

    void vaultFacts()
    {
        QFETCH(uint, format);
        QFETCH(int, plainBytes);
        QFETCH(bool, removeIndex);
        QFETCH(QString, size);
        QFETCH(bool, upgradeShown);
        fixture::Files files;
        if (plainBytes >= 0)
            files << qMakePair(QStringLiteral("/F/a.bin"), QByteArray(plainBytes, 'a'));
        ZELVault *v = vault(format, files);
        if (removeIndex)
            QVERIFY(QFile::remove(v->getVaultIdxFileName()));
        ZelVaultProperty dialog;
        dialog.setVault(v);
        QCOMPARE(labelText(&dialog, "lbVaultVersion"), QStringLiteral("Vault version: %1").arg(format));
        // The dialog is never shown, so isVisible() would be false for every button; isHidden()
        // tells whether this one was hidden explicitly.
        QCOMPARE(!dialog.findChild<QPushButton *>("btnUpgrade")->isHidden(), upgradeShown);
        QCOMPARE(labelText(&dialog, "lbencryption"),
                 removeIndex ? QStringLiteral("Type of encryption:") : QStringLiteral("Type of encryption: AES128"));
        // The bool is formatted as 1 or 0, which is the file count because a row has at most one
        // file.
        QCOMPARE(labelText(&dialog, "lbNumItem"), QStringLiteral("Total number of files: %1").arg(plainBytes >= 0));
        QCOMPARE(labelText(&dialog, "lbTotalSpace"), "Total storage space: " + size);
        QCOMPARE(labelText(&dialog, "lbFullPhysicalPath"), "Full Physical Path: " + v->getFullPhysicalVaultPath());
    }

    // In German and Arabic the figures are written as those languages write numbers, and in Arabic the path
    // stays one left-to-right run (its leading "/" would otherwise end up at the far side).
    void vaultFactsInTheInterfaceLanguage_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<bool>("rightToLeft");
        QTest::addColumn<QString>("size");
        QTest::addColumn<QString>("count");
        QTest::newRow("German") << "de_DE" << false << "1,50 KB"
                                << "1";
        // The escapes are the Arabic-Indic digits 1, 5 and 0 with the Arabic decimal separator, so
        // this is 1.50; the unit stays in Latin letters.
        QTest::newRow("Arabic") << "ar_AR" << true << QString::fromUtf8("\u0661\u066b\u0665\u0660 KB")
                                << QString::fromUtf8("\u0661");
    }
    void vaultFactsInTheInterfaceLanguage()
    {
        QFETCH(QString, language);
        QFETCH(bool, rightToLeft);
        QFETCH(QString, size);
        QFETCH(QString, count);
        ZELVault *v = vault(3, {qMakePair(QStringLiteral("/F/a.bin"), QByteArray(1024, 'a'))});
        // The language must be set before the dialog is built and filled, as the figures are
        // formatted into the label texts at that point.
        ZELLocale::apply(language);
        QApplication::setLayoutDirection(rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
        // Locale and layout direction apply to the whole process. The guard resets them even when
        // a QCOMPARE returns early, so later tests still see C number formats.
        const auto restore = qScopeGuard([] {
            QLocale::setDefault(QLocale::c());
            QApplication::setLayoutDirection(Qt::LeftToRight);
        });
        ZelVaultProperty dialog;
        dialog.setVault(v);
        QCOMPARE(labelText(&dialog, "lbTotalSpace"), "Total storage space: " + size);
        QCOMPARE(labelText(&dialog, "lbNumItem"), "Total number of files: " + count);
        const QString path = v->getFullPhysicalVaultPath();
        // U+2066 opens a left-to-right isolate and U+2069 closes it; the invisible characters are
        // part of the label text, so the comparison must include them.
        const QString shown = rightToLeft ? QChar(0x2066) + path + QChar(0x2069) : path;
        QCOMPARE(labelText(&dialog, "lbFullPhysicalPath"), "Full Physical Path: " + shown);
    }

    // Peers are written through the sync list operations and shown as the list holds them.
    void peers()
    {
        ZELVault *v = vault(3, {{"/a.txt", "a"}});
        const QString peer = m_dir->path() + "/peer";
        QDir().mkpath(peer);
        ZelVaultProperty dialog;
        dialog.setVault(v);
        auto *tree = dialog.findChild<QTreeWidget *>("treeWidget");
        const QString host = Utils::getHostName();

        {
            // No answer is queued, since neither the first add nor the repeat should open a box.
            ModalDriver quiet;
            // The return value tells the outcomes apart: 0 for an added folder, 2 for one already
            // listed, and 4 further down for a nested one.
            QCOMPARE(dialog.addPeerFolder(peer), 0);
            QCOMPARE(dialog.addPeerFolder(peer), 2);
            BRELWICK_VERIFY_DRIVER(quiet);
        }
        QCOMPARE(tree->topLevelItemCount(), 1);
        QCOMPARE(peersOnDisk(v), QStringList{host + "|" + peer + "|/"});

        // A folder that holds the vault, or lies inside it, would copy the vault into itself.
        for (const QString &nested :
             {v->getFullPhysicalVaultPath(), m_dir->path(), v->getFullPhysicalVaultPath() + "/idx"})
        {
            // Each round has its own driver, so each of the three folders must bring up its own
            // message box.
            ModalDriver refused;
            refused.answerMessageBox(QMessageBox::Ok);
            QCOMPARE(dialog.addPeerFolder(nested), 4);
            BRELWICK_VERIFY_DRIVER(refused);
        }
        QCOMPARE(peersOnDisk(v).size(), 1);

        // Another dialog lists it; minus with nothing selected does nothing, with the row selected removes it.
        ZelVaultProperty reopened;
        reopened.setVault(v);
        auto *rows = reopened.findChild<QTreeWidget *>("treeWidget");
        QCOMPARE(rows->topLevelItemCount(), 1);
        // Column 1 holds the disk folder.
        QCOMPARE(rows->topLevelItem(0)->text(1), peer);
        // Clears any current row the dialog may have chosen itself, so the remove really runs
        // without a selection.
        rows->setCurrentItem(nullptr);
        reopened.on_btnRemove_clicked();
        QCOMPARE(peersOnDisk(v).size(), 1);
        rows->setCurrentItem(rows->topLevelItem(0));
        reopened.on_btnRemove_clicked();
        QCOMPARE(rows->topLevelItemCount(), 0);
        QCOMPARE(peersOnDisk(v), QStringList());

        // An unreadable list is never rewritten.
        brelwick_test::makeFile(v->getVaultSyncFileName(), QByteArray("\x00\x00\x00\x05garbage", 11));
        // The array was built with its length, 4 + 7 = 11, because its first byte is zero and
        // would otherwise end the string at once. This copy is the reference for the comparison
        // after the refused add.
        const QByteArray damaged = brelwick_test::readWholeFile(v->getVaultSyncFileName());
        ZelVaultProperty broken;
        broken.setVault(v);
        QCOMPARE(broken.findChild<QTreeWidget *>("treeWidget")->topLevelItemCount(), 0);
        QVERIFY(broken.addPeerFolder(peer) != 0);
        QCOMPARE(brelwick_test::readWholeFile(v->getVaultSyncFileName()), damaged);

        // The button's part is to emit the signal once; the test connects nothing but the spy.
        QSignalSpy sync(&dialog, &ZelVaultProperty::syncNow);
        dialog.on_btnSyncNow_clicked();
        QCOMPARE(sync.count(), 1);
    }

    // The key-chain entry unwraps with the trimmed password, and a login no longer counts it among the key
    // chains left behind under an earlier user password; a key that does not open the index, or a
    // password beyond Latin-1 (which the key derivation cannot hold), is refused.
    void setVaultPassword()
    {
        ZELVault *v = vault(3, {{"/a.txt", "a"}});
        ZELSettings *settings = ZELSettings::getInstance();
        const QString settingsFile = settings->fileName();
        // The settings object is shared by the whole process, so it is pointed at a file in the
        // temporary directory for this part and set back below.
        settings->setFileName(m_dir->path() + "/config.dat");
        // This id belongs to no vault here. It must stay in the list when the vault's own id is
        // taken out.
        const QString other = QUuid::createUuid().toString();
        settings->setValue("KeyChainsBehind", QStringList{other, v->GetId().toString()});
        ZelVaultProperty dialog;
        dialog.setVault(v);
        {
            ModalDriver driver;
            typePassword(driver, "  new secret  ");
            dialog.on_btnCopyKey_clicked();
            BRELWICK_VERIFY_DRIVER(driver);
        }
        ZELKey stored;
        QCOMPARE(ZELKeyChain(v->getKeyFileName()).getKey(QString(), &stored), 0);
        // The key chain holds the vault key wrapped with the password. Unwrapping it with the
        // trimmed text must give back the vault's own key, which shows that the password changed
        // and the key did not.
        stored.decrypt(ZELKey(QStringLiteral("new secret")));
        QCOMPARE(stored.toHex(), v->vaultKey().toHex());
        QCOMPARE(settings->value("KeyChainsBehind").toStringList(), QStringList{other});
        // The shortened list must already be saved, not just changed in memory.
        QVERIFY(!settings->isDirty());
        settings->setFileName(settingsFile);

        // Taken after the successful change; the refusals that compare against it must leave the
        // file byte for byte the same.
        const QByteArray chain = brelwick_test::readWholeFile(v->getKeyFileName());
        {
            ModalDriver spaces;
            // Three spaces trim to nothing, so this counts as no password at all.
            typePassword(spaces, "   ");
            spaces.answerMessageBox(QMessageBox::Ok);
            dialog.on_btnCopyKey_clicked();
            BRELWICK_VERIFY_DRIVER(spaces);
            QCOMPARE(spaces.seen().last().text, QStringLiteral("Please try again and enter a password"));
        }
        {
            ModalDriver beyond;
            // The ö still fits in Latin-1 but the Cyrillic letters do not, so one text holds both
            // accepted and refused characters.
            typePassword(beyond, QStringLiteral("Pass-wörd1пароль"));
            beyond.answerMessageBox(QMessageBox::Ok);
            dialog.on_btnCopyKey_clicked();
            BRELWICK_VERIFY_DRIVER(beyond);
            QCOMPARE(beyond.seen().last().text, PwdChecker::useEnglishCharactersText());
            QCOMPARE(brelwick_test::readWholeFile(v->getKeyFileName()), chain);
        }

        // After a lock in the read-only device mode the loaded key is a random stand-in.
        v->setVaultKey(ZELKey());
        // Only a message box is queued and no password, since the key is to be refused before the
        // prompt opens.
        ModalDriver refused;
        refused.answerMessageBox(QMessageBox::Ok);
        dialog.on_btnCopyKey_clicked();
        BRELWICK_VERIFY_DRIVER(refused);
        QCOMPARE(brelwick_test::readWholeFile(v->getKeyFileName()), chain);
    }

    // No keeps the dialog open and the vault as it is; Yes upgrades and closes.
    void upgrade()
    {
        ZELVault *v = vault(2, {{"/F/a.txt", "a"}});
        const QByteArray version = brelwick_test::readWholeFile(v->getVersionFileName());
        // Declared before the dialog, so the host outlives the dialog that points to it.
        ZELDialogHost host;
        ZelVaultProperty dialog;
        dialog.setDialogHost(&host);
        dialog.setVault(v);
        // Needed for the isVisible() checks, which would be false from the start on a dialog that
        // was never shown.
        dialog.show();
        {
            ModalDriver no;
            no.answerMessageBox(QMessageBox::No);
            dialog.findChild<QPushButton *>("btnUpgrade")->click();
            BRELWICK_VERIFY_DRIVER(no);
        }
        QVERIFY(dialog.isVisible());
        QCOMPARE(brelwick_test::readWholeFile(v->getVersionFileName()), version);

        ModalDriver yes;
        yes.answerMessageBox(QMessageBox::Yes);
        dialog.findChild<QPushButton *>("btnUpgrade")->click();
        BRELWICK_VERIFY_DRIVER(yes);
        QVERIFY(!dialog.isVisible());
        // The result is Rejected although the upgrade was done, so a caller cannot tell from it
        // whether the vault changed.
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
        QCOMPARE(v->formatVersion(), 3u);
        // isEmpty() is also true for a folder that does not exist, so this covers a missing idx
        // folder too.
        QVERIFY(!QDir(v->getFullPhysicalVaultPath() + "/idx").isEmpty());
        // inspect opens the vault again from disk, so this proves that the upgraded files can be
        // read and decrypted, not just that the object in memory changed.
        QCOMPARE(fixture::inspect(v->getFullPhysicalVaultPath(), m_dir->path()), (QStringList{"/F/", "/F/a.txt=a"}));
    }

    void folderFacts_data()
    {
        QTest::addColumn<QList<int>>("sizes");
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("size");
        // 2000 / 1024 = 1.953, shown as 1.95 KB; the sub-folder adds nothing to the count of 2.
        QTest::newRow("two files and an empty sub-folder") << QList<int>{1000, 1000} << 2 << "1.95 KB";
        QTest::newRow("empty") << QList<int>{} << 0 << "0 KB";
        QTest::newRow("1024 bytes") << QList<int>{1024} << 1 << "1 KB";
        // One byte over a whole KB brings the decimals back, even though they round to 1.00.
        QTest::newRow("1025 bytes") << QList<int>{1025} << 1 << "1.00 KB";
    }

    // The plain size of the files below, not the stored one (which is 512 bytes per file larger).
    void folderFacts()
    {
        QFETCH(QList<int>, sizes);
        QFETCH(int, count);
        QFETCH(QString, size);
        // The sub-folder entry also creates Top, so the folder exists in the row without files.
        fixture::Files files{{"/Top/Sub/", {}}};
        for (int i = 0; i < sizes.size(); ++i)
            files << qMakePair(QStringLiteral("/Top/f%1.bin").arg(i), QByteArray(sizes[i], 'x'));
        ZELVault *v = vault(3, files);
        // A second vault object reads the folder from disk, so the totals come from saved data and
        // not from the objects that encrypted the files.
        auto reopened = fixture::openVault(v->getFullPhysicalVaultPath());
        auto *top = item_cast<ZELFolder *>(reopened->getItem(QStringLiteral("Top")));
        QVERIFY(top);
        ZelFolderProperty dialog;
        dialog.setFolder(top);
        QCOMPARE(labelText(&dialog, "lbName"), QStringLiteral("Folder name: Top"));
        QCOMPARE(labelText(&dialog, "lbFullPath"), "Full path: " + top->GetFullDisplayPath());
        QCOMPARE(labelText(&dialog, "lbNumItem"), QStringLiteral("Total number of files: %1").arg(count));
        QCOMPARE(labelText(&dialog, "lbTotalSpace"), "Total storage space: " + size);
        // For the first row this is 2000 + 2 * 512 = 3024 stored bytes.
        QCOMPARE(top->GetCurrentSize(), top->GetOriginalSize() + 512 * quint64(count));
    }
};

BRELWICK_TEST_MAIN(TestProperties)
#include "tst_properties.moc"
