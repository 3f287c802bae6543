#pragma once

#include <QFileInfo>
#include <QList>
#include <QMessageBox>
#include <QString>
#include <QStringList>

class ZELItem;
class ZELItemContainer;

// Everything the vault and computer-pane views (and their drag and drop) ask of the main window. The
// views are built and tested before the window exists, so they hold this interface, never the window;
// MainWindow implements it and tests substitute a fake that records the calls. Every message box of the
// views goes through showMessage, so nothing in a view blocks on a modal box of its own.
class ViewHost
{
public:
    virtual ~ViewHost() = default;

    // A modal box that stays on top and closes itself when the application locks. Returns the index of
    // the clicked button in buttons, or -1 when the box was closed without one.
    virtual int showMessage(QMessageBox::Icon icon, const QString &title, const QString &text,
                            const QStringList &buttons) = 0;

    // Re-roots both vault content views on the container and refreshes the title, actions, navigation
    // and status bar.
    virtual void updateView(ZELItemContainer *container) = 0;
    // Saves what changed below the container at this item path and shows it; ignored for a path that
    // names nothing or names a file.
    virtual void updateFSnView(const QString &itemPath) = 0;
    // Saves the vault (or, for the root of all vaults, the vault list and every modified vault), starts
    // a sync scan, re-roots the folder tree and rebuilds the name index. Shows its own errors.
    virtual void onFileSystemChanged(ZELItemContainer *container) = 0;
    // Expands the folder tree to the container the content views show and makes it current.
    virtual void syncDirView() = 0;
    // Lists the computer file list's folder again; the argument is not used.
    virtual void onLocalFileSystemChanged(QString path) = 0;
    // Ends a batch of file operations: when the application locked itself meanwhile, unloads the vaults.
    virtual void onCrytoWorkerCompleted() = 0;

    // Encrypts the local files and folders into the container at targetPath under a progress dialog.
    // True when the sources could be listed and nothing stopped the batch.
    virtual bool encryptItems(const QString &targetPath, QStringList &paths) = 0;
    // Extracts the vault items (folders with their content) into the local folder target. True when the
    // extraction ran to its end without a failure and was not cancelled.
    virtual bool decryptItems(QList<ZELItem *> &items, QString target) = 0;
    // Copies (or, with move, moves) local files and folders into target under a progress dialog. True
    // when the batch ran.
    virtual bool copyDir(const QStringList &sources, QString target, bool move) = 0;
    // Asks whether the local sources of a moving drop may be deleted; true at once when the user chose
    // not to be asked again. `folder`: the one source is a folder, and the question says so.
    virtual bool confirmFileDelete(bool folder = false) = 0;
    // Completes a move into the vault: saves the vault holding targetPath, and only once that save went
    // through removes those local sources (files, and folders left empty) whose items the last batch into
    // targetPath wrote and the saved vault holds. False when nothing could be removed (the save failed,
    // or the vault went meanwhile).
    virtual bool removeMovedSources(const QString &targetPath, const QStringList &sources) = 0;
    // Whether a new entry can be created in the local folder (false for a file).
    virtual bool canAddFile(const QFileInfo &info) const = 0;

    // The main window's title, which the views' message boxes carry.
    virtual QString hostWindowTitle() const = 0;
    // Brings the main window to the front, as files dropped from elsewhere are about to be encrypted.
    virtual void activateAndRaise() = 0;
};
