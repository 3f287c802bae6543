#pragma once

// Shared pieces of the password-change scenarios: a drive with two vaults, the change-password dialog
// filled as a user fills it, and byte snapshots of folders.

#include "windowfixture.h"

#include "core/atomicfile.h"
#include "vault/zelvaultopener.h"

#include <QAction>
#include <QDialogButtonBox>
#include <QMap>

namespace password_test
{
using namespace window_test;

inline QString secondVaultFolder()
{
    return drive() + QStringLiteral("Second Vault");
}

// The drive as earlier runs leave it: its own vault and a second vault made with New Vault on it, both with
// a folder "Kept folder", both keys wrapped under the password, and the vault list under it.
inline void buildDrive(const QString &password)
{
    ZELStickManager::update();
    ZELFileSystem *root = ZELFileSystem::getInstance();
    QList<ZELVault *> made;
    const QList<QPair<QString, QString>> vaults{{QStringLiteral("USB Flash Drive"), vaultFolder()},
                                                {QStringLiteral("Second"), secondVaultFolder()}};
    for (const auto &nameAndFolder : vaults)
    {
        QVERIFY(QDir().mkpath(nameAndFolder.second));
        const ZELKey vaultKey;
        ZELVault *vault = root->addVault(nameAndFolder.first, nameAndFolder.second, ZELCipherAES128, vaultKey);
        vault->setLoaded(true);
        vault->addFolder(QStringLiteral("Kept folder"));
        ZELKey wrapped = vaultKey;
        QCOMPARE(wrapped.encrypt(ZELKey(password)), 0);
        QCOMPARE(ZELKeyChain(vault->getKeyFileName()).setKey(QString(), wrapped), 0);
        QCOMPARE(root->addNewVault(vault), 0);
        QCOMPARE(vault->save(), 0);
        made << vault;
    }
    QVERIFY(QDir().mkpath(settingsFolder()));
    QCOMPARE(root->saveToFile(vaultList(), ZELKey(password)), 0);
    for (ZELVault *vault : made)
        vault->unload();
    root->removeAll();
    root->setVaultEntries({});
}

// Every file below a folder with its bytes; the lock file is left out (it names the running process).
inline QMap<QString, QByteArray> snapshot(const QString &folder)
{
    QMap<QString, QByteArray> files;
    const QDir base(folder);
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext())
    {
        const QString path = it.next();
        if (it.fileName() == QLatin1String("lock"))
            continue;
        QFile file(path);
        files.insert(base.relativeFilePath(path), file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("?"));
    }
    return files;
}

inline QStringList differences(const QMap<QString, QByteArray> &before, const QMap<QString, QByteArray> &after)
{
    QStringList changed;
    for (auto it = before.cbegin(); it != before.cend(); ++it)
        if (after.value(it.key(), QByteArray("<gone>")) != it.value())
            changed << it.key();
    for (auto it = after.cbegin(); it != after.cend(); ++it)
        if (!before.contains(it.key()))
            changed << it.key() + QStringLiteral(" (new)");
    return changed;
}

// What each of the dialog's fields holds.
struct DialogFields
{
    QString current, fresh, again, hint;
    bool operator==(const DialogFields &o) const
    {
        return current == o.current && fresh == o.fresh && again == o.again && hint == o.hint;
    }
};

inline DialogFields fieldsOf(QWidget *dialog)
{
    auto text = [dialog](const char *name) {
        auto *edit = dialog->findChild<QLineEdit *>(QString::fromLatin1(name));
        return edit ? edit->text() : QStringLiteral("<missing>");
    };
    return {text("lneCurPwd"), text("lnePassword"), text("lneRePassword"), text("passwordHint")};
}

inline brelwick_test::ModalDriver::Matcher changePasswordDialog()
{
    return brelwick_test::ModalDriver::named(QStringLiteral("ChangePasswordDialog"));
}

// Types the passwords (the new one twice) and the hint, as given, and presses OK.
inline brelwick_test::ModalDriver::Action fillAndAccept(const QString &current, const QString &fresh,
                                                        const QString &hint = QString())
{
    return [=](QWidget *dialog) -> QString {
        auto *buttons = dialog->findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"));
        if (!buttons)
            return QStringLiteral("not the change-password dialog");
        dialog->findChild<QLineEdit *>(QStringLiteral("lneCurPwd"))->setText(current);
        dialog->findChild<QLineEdit *>(QStringLiteral("lnePassword"))->setText(fresh);
        dialog->findChild<QLineEdit *>(QStringLiteral("lneRePassword"))->setText(fresh);
        if (auto *hintEdit = dialog->findChild<QLineEdit *>(QStringLiteral("passwordHint")); hintEdit->isVisible())
            hintEdit->setText(hint);
        QPushButton *ok = buttons->button(QDialogButtonBox::Ok);
        if (!ok->isEnabled())
            return QStringLiteral("OK not enabled");
        ok->click();
        return QString();
    };
}

// The targets of the atomic writes, in the order they were committed, while it lives.
class WriteRecorder
{
public:
    WriteRecorder()
    {
        Cindral::AtomicFile::setFailureInjector([this](Cindral::AtomicFile::Step step, const QString &target) {
            if (step == Cindral::AtomicFile::StepRename)
                m_targets << QFileInfo(target).dir().dirName() + QLatin1Char('/') + QFileInfo(target).fileName();
            return false;
        });
    }
    ~WriteRecorder() { Cindral::AtomicFile::setFailureInjector({}); }
    QStringList targets() const { return m_targets; }

private:
    QStringList m_targets;
};

// Which password opens the vault list in a settings folder: the index in the list, or -1 when none or
// more than one does.
inline int passwordOpeningList(const QString &listFile, const QStringList &passwords)
{
    int opening = -1;
    for (int i = 0; i < passwords.size(); ++i)
        if (MainWindow::checkPassword(listFile, ZELKey(passwords.at(i))) == 0)
        {
            if (opening != -1)
                return -1;
            opening = i;
        }
    return opening;
}

inline ZELVaultOpenResult proveVault(const QString &folder, const QString &password)
{
    ZELVaultOpener::Proof proof;
    return ZELVaultOpener::prove(folder, ZELKey(password), &proof);
}

// What a child test process said about its failure, without its log.
inline QString failureOf(const QByteArray &output)
{
    QStringList said;
    for (const QByteArray &line : output.split('\n'))
        if (line.startsWith("FAIL!") || line.contains("Loc: [") || line.contains("Actual  ") ||
            line.contains("Expected  ") || line.contains("Received a fatal"))
            said << QString::fromUtf8(line.trimmed());
    return said.isEmpty() ? QString::fromUtf8(output.right(2000)) : said.join(QLatin1Char('\n'));
}
} // namespace password_test
