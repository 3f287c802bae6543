#pragma once

// The vault-list scenarios' shared helpers: a window logged in over the drive's vault, vault folders as
// another run or another computer leaves them, and answers for the folder dialogs.

#include "windowfixture.h"

#include "core/atomicfile.h"
#include "vault/zelfolder.h"
#include "views/zelfilesystemmodel.h"

#include <QAbstractItemView>
#include <QAction>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QItemSelectionModel>
#include <QPushButton>
#include <QStackedWidget>
#include <QTest>
#include <QUuid>

namespace vaults_test
{
using window_test::readWholeFile;
using window_test::writeWholeFile;

const QString kPassword = QStringLiteral("Right-one7");

// Path and bytes of every file below a folder.
inline QMap<QString, QByteArray> snapshot(const QString &folder)
{
    QMap<QString, QByteArray> files;
    for (const QString &relative : window_test::listTree(folder))
        if (QFileInfo(folder + QLatin1Char('/') + relative).isFile())
            files.insert(relative, readWholeFile(folder + QLatin1Char('/') + relative));
    return files;
}

// A window after a login over the drive's own vault "USB Flash Drive".
inline MainWindow *loggedInWindow(window_test::NeighbourCalls *calls)
{
    window_test::shortenTimers();
    window_test::buildDriveVault(kPassword, true);
    window_test::writeConfig(window_test::configFile(), {{QStringLiteral("doNotShowHowTo"), true}});
    MainWindow *w = window_test::makeWindow(calls);
    if (w->init())
        qFatal("start-up refused");
    w->resize(900, 600);
    w->show();
    window_test::submitPassword(w, kPassword);
    if (w->isLocked())
        qFatal("login failed");
    return w;
}

// A vault folder as another computer leaves it: one folder "Inside", its version file naming it
// `storedName`, its key wrapped under `password`. Returns the vault's id.
inline QUuid makeVaultFolder(const QString &folder, const QString &storedName, const QString &password,
                             const QUuid &id = QUuid::createUuid())
{
    QDir().mkpath(folder);
    const ZELKey vaultKey;
    ZELVault v(nullptr, storedName, folder, ZELCipherAES128, vaultKey);
    v.SetId(id);
    v.setVaultType(ZELVaultLocalDisk);
    v.setLoaded(true);
    v.addFolder(QStringLiteral("Inside"));
    ZELKey wrapped = vaultKey;
    if (v.save() != 0 || v.saveVaultVersion() != 0 || wrapped.encrypt(ZELKey(password)) != 0 ||
        ZELKeyChain(v.getKeyFileName()).setKey(QString(), wrapped) != 0)
        qFatal("vault folder not written");
    return id;
}

inline ZELVault *vaultNamed(const QString &name)
{
    return ZELFileSystem::getInstance()->getVaultByName(name);
}

inline int entriesWithId(const QUuid &id)
{
    int n = 0;
    for (const ZELFileSystemEntry &entry : ZELFileSystem::getInstance()->vaultEntries())
        n += entry.id == id ? 1 : 0;
    return n;
}

inline QStringList entryNames(const ZELFileSystemEntryList &entries)
{
    QStringList names;
    for (const ZELFileSystemEntry &entry : entries)
        names << entry.name;
    names.sort();
    return names;
}

inline brelwick_test::ModalDriver::Matcher fileDialog()
{
    return [](QWidget *w) { return qobject_cast<QFileDialog *>(w) != nullptr; };
}

// Types a folder path (it need not exist) into a folder dialog and accepts it. *seen gets the dialog's
// caption, start folder and whether it was in save mode.
inline brelwick_test::ModalDriver::Action typeFolder(const QString &path, QStringList *seen = nullptr)
{
    return [path, seen](QWidget *w) -> QString {
        auto *dialog = qobject_cast<QFileDialog *>(w);
        auto *edit = w->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
        if (!dialog || !edit)
            return QStringLiteral("not a file dialog");
        if (seen)
            *seen << dialog->windowTitle() << dialog->directory().absolutePath()
                  << QString::number(dialog->acceptMode() == QFileDialog::AcceptSave)
                  << QString::number(dialog->fileMode() == QFileDialog::Directory);
        QString existing = path;
        while (!QFileInfo(existing).isDir())
            existing = QFileInfo(existing).path();
        dialog->setDirectory(existing);
        if (auto *list = w->findChild<QAbstractItemView *>(QStringLiteral("listView")))
            list->clearSelection();
        // Typed as the user types it; the accept button must take a name that does not exist yet.
        edit->clear();
        QTest::keyClicks(edit, path);
        auto *buttons = w->findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"));
        QPushButton *accept =
            buttons ? buttons->button(dialog->acceptMode() == QFileDialog::AcceptSave ? QDialogButtonBox::Save
                                                                                      : QDialogButtonBox::Open)
                    : nullptr;
        if (!accept)
            return QStringLiteral("no accept button");
        if (!accept->isEnabled())
            return QStringLiteral("the accept button is greyed for ") + path;
        accept->click();
        return dialog->isVisible() ? QStringLiteral("the dialog did not accept") : QString();
    };
}

// The texts of the message boxes the driver answered, in order.
inline QStringList boxTexts(const brelwick_test::ModalDriver &driver)
{
    QStringList texts;
    for (const brelwick_test::ModalDriver::Seen &seen : driver.seen())
        if (seen.className.contains(QLatin1String("MessageBox")))
            texts << seen.text;
    return texts;
}

inline QModelIndex indexOf(ZELItem *item)
{
    ZELFileSystemModel *model = ZELFileSystemModel::getInstance();
    for (int row = 0; row < model->rowCount(); ++row)
        if (model->itemFromIndex(model->index(row, 0)) == item)
            return model->index(row, 0);
    return QModelIndex();
}

// Shows the container and selects one of its items in the view in front, as a click does.
inline void selectIn(MainWindow *w, ZELItemContainer *container, ZELItem *item)
{
    w->updateView(container);
    const bool iconPage = w->findChild<QStackedWidget *>(QStringLiteral("zelViewStackedWidget"))->currentIndex() == 1;
    auto *view = w->findChild<QAbstractItemView *>(iconPage ? QStringLiteral("listView") : QStringLiteral("treeView"));
    view->setFocus();
    const QModelIndex index = indexOf(item);
    if (!index.isValid())
        qFatal("item not shown");
    view->selectionModel()->select(index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    view->selectionModel()->setCurrentIndex(index, QItemSelectionModel::NoUpdate);
    QCoreApplication::processEvents();
}

inline QAction *action(MainWindow *w, const char *name)
{
    return w->findChild<QAction *>(QString::fromLatin1(name));
}

// Makes every write of a file with that name fail at its first step; an empty name stops it.
inline void failWritesOf(const QString &fileName)
{
    if (fileName.isEmpty())
    {
        Cindral::AtomicFile::setFailureInjector({});
        return;
    }
    Cindral::AtomicFile::setFailureInjector([fileName](Cindral::AtomicFile::Step, const QString &target) {
        return QFileInfo(target).fileName() == fileName;
    });
}
} // namespace vaults_test
