#pragma once

// The editing scenarios' shared pieces: a window showing real vaults (encrypted files on disk), fake
// desktop tools first on PATH, and answers for the name dialog and the folder picker.

#include "windowfixture.h"

#include "operations/zelfilewatcher.h"
#include "platform/sharedfilewatcher.h"
#include "vault/zelfile.h"
#include "vault/zelfilesystem.h"
#include "vault/zelfolder.h"
#include "vault/zelvault.h"
#include "views/zelfilesystemmodel.h"

#include <QAbstractItemView>
#include <QInputDialog>
#include <QStackedWidget>
#include <QTreeWidget>

#include <sys/stat.h>

namespace edit_test
{
using window_test::readWholeFile;
using window_test::writeWholeFile;

inline int modeOf(const QString &path)
{
    struct stat st;
    if (::lstat(QFile::encodeName(path).constData(), &st) != 0)
        return -1;
    return int(st.st_mode & 07777);
}

// Fake xdg-open (records its arguments, one per line, then writes the document as an editor would) and
// xdg-mime (names an application unless the file "no-default" exists beside it).
inline QString installFakeTools()
{
    const QString bin = brelwick_test::testRoot() + QStringLiteral("/fakebin");
    QDir().mkpath(bin);
    writeWholeFile(bin + QStringLiteral("/xdg-open"),
                   "#!/bin/sh\n"
                   "for a in \"$@\"; do printf '%s\\n' \"$a\" >> \"$(dirname \"$0\")/opened.log\"; done\n"
                   "printf 'edited by the fake editor' > \"$1\"\n");
    writeWholeFile(bin + QStringLiteral("/xdg-mime"),
                   "#!/bin/sh\n"
                   "[ -e \"$(dirname \"$0\")/no-default\" ] || echo fake-editor.desktop\n");
    QFile::setPermissions(bin + QStringLiteral("/xdg-open"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QFile::setPermissions(bin + QStringLiteral("/xdg-mime"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    qputenv("PATH", QFile::encodeName(bin) + ":" + qgetenv("PATH"));
    return bin;
}

// A loaded vault in the root of all vaults, in its own folder below `parent`, with real index files.
inline ZELVault *makeVault(const QString &name, const QString &folder)
{
    QDir().mkpath(folder);
    auto *vault = new ZELVault(ZELFileSystem::getInstance(), name, folder, ZELCipherAES128, ZELKey());
    vault->setLoaded(true);
    ZELFileSystem::getInstance()->addItem_imp(vault);
    if (vault->saveVaultVersion() != 0 || vault->save() != 0)
        qWarning("vault not written");
    return vault;
}

inline ZELFile *addFile(ZELItemContainer *container, const QString &name, const QByteArray &content)
{
    const QString source = brelwick_test::testRoot() + QStringLiteral("/sources/") + name;
    writeWholeFile(source, content);
    ZELFile *file = container->addFile(source);
    file->encrypt(source);
    return file;
}

// What a new vault object reading the vault's files from disk decrypts at a vault path ("Docs/a.txt").
inline QByteArray freshRead(const QString &folder, const ZELKey &key, const QString &path)
{
    ZELVault fresh(nullptr, QStringLiteral("fresh"), folder, ZELCipherAES128, key);
    if (fresh.load() != 0)
        return "<no load>";
    ZELItemContainer *container = &fresh;
    const QStringList parts = path.split(QLatin1Char('/'));
    for (int i = 0; i + 1 < parts.size() && container; ++i)
    {
        container = item_cast<ZELItemContainer *>(container->getItem(parts.at(i)));
        if (container && !container->isLoaded())
            container->ensureLoaded();
    }
    auto *file = container ? item_cast<ZELFile *>(container->getItem(parts.last())) : nullptr;
    if (!file)
        return "<no item>";
    const QString out = brelwick_test::testRoot() + QStringLiteral("/fresh.out");
    QFile::remove(out);
    file->decrypt(out);
    return readWholeFile(out);
}

// The file view showing a container, as after a login and a double-click.
inline void show(MainWindow *w, ZELItemContainer *container)
{
    w->findChild<QStackedWidget *>(QStringLiteral("centralStackedWidget"))->setCurrentIndex(1);
    w->updateView(container);
}

inline QModelIndex indexOf(ZELItem *item)
{
    ZELFileSystemModel *model = ZELFileSystemModel::getInstance();
    for (int row = 0; row < model->rowCount(); ++row)
        if (model->itemFromIndex(model->index(row, 0)) == item)
            return model->index(row, 0);
    return QModelIndex();
}

// Selects the items in the details view (and gives it the focus).
inline void select(MainWindow *w, const QList<ZELItem *> &items)
{
    // The view on show: the root of all vaults is shown in the icon view.
    const bool iconPage = w->findChild<QStackedWidget *>(QStringLiteral("zelViewStackedWidget"))->currentIndex() == 1;
    auto *view = w->findChild<QAbstractItemView *>(iconPage ? QStringLiteral("listView") : QStringLiteral("treeView"));
    view->setFocus();
    view->selectionModel()->clearSelection();
    for (ZELItem *item : items)
        view->selectionModel()->select(indexOf(item), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    if (!items.isEmpty())
        view->selectionModel()->setCurrentIndex(indexOf(items.first()), QItemSelectionModel::NoUpdate);
}

// Answers the name dialog with a text.
inline brelwick_test::ModalDriver::Action typeName(const QString &text)
{
    return [text](QWidget *widget) -> QString {
        auto *dialog = qobject_cast<QInputDialog *>(widget);
        if (!dialog)
            return QStringLiteral("not a name dialog");
        dialog->setTextValue(text);
        dialog->accept();
        return QString();
    };
}

inline brelwick_test::ModalDriver::Matcher nameDialog()
{
    return [](QWidget *w) { return qobject_cast<QInputDialog *>(w) != nullptr; };
}

// The opening scenarios' window: quick timers and working-copy watchers, the fake desktop tools first on
// PATH, the window started without settings and shown, and a vault "Home" with its files on disk.
class OpeningWindow
{
protected:
    window_test::NeighbourCalls calls;
    MainWindow *w = nullptr;
    QString bin;
    ZELVault *vault = nullptr;
    ZELKey key;
    QString vaultFolder;

    // For initTestCase; false when the window did not start.
    bool startWithHomeVault()
    {
        window_test::shortenTimers();
        ZELFileWatcher::setSettleMs(100);
        SharedFileWatcher::setPollInterval(100);
        bin = installFakeTools();
        window_test::writeConfig(window_test::configFile(), {});
        w = window_test::makeWindow(&calls);
        if (w->init())
            return false;
        w->show();
        vaultFolder = brelwick_test::testRoot() + QStringLiteral("/vaults/Home");
        vault = makeVault(QStringLiteral("Home"), vaultFolder);
        key = vault->vaultKey();
        return true;
    }

    // What the fake xdg-open was asked to open, one argument an entry.
    QStringList opened() const
    {
        QString text = QString::fromUtf8(readWholeFile(bin + QStringLiteral("/opened.log")));
        if (text.startsWith(QLatin1Char('<')))
            return {};
        text.chop(1);
        return text.split(QLatin1Char('\n'));
    }
};
} // namespace edit_test
