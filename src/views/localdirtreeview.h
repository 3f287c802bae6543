#pragma once

#include "views/zelitemviewbase.h"

#include <QFileInfo>
#include <QHash>
#include <QTreeView>

class ViewHost;
class QFileSystemModel;

// The folder tree of the computer pane, "fsDirView", over a read-only QFileSystemModel of folders. A
// folder can be dragged out as a file URL; vault items dropped on a folder are extracted into it (and
// with Shift removed from their vault once they arrived complete); local files dropped on it are copied
// or, with Shift, moved there.
class LocalDirTreeView : public ZELGestureView<QTreeView>
{
    Q_OBJECT

public:
    explicit LocalDirTreeView(QWidget *parent = nullptr);

    void setModel(QAbstractItemModel *model) override;
    // Starts the drag of the current folder; never of the file-system root.
    void startDrag() override;

    // Decided by each drop that reaches a writable folder: whether it is a move.
    bool moveAction = false;
    // The main window, assigned right after its form is built.
    ViewHost *mainWindow = nullptr;

protected:
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dragLeaveEvent(QDragLeaveEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    QFileInfo folderAt(const QPoint &pos) const;
    // The window's writability probe creates a folder, so it is asked once per folder and drag.
    bool canAddCached(const QFileInfo &folder);
    void dropItems(QDropEvent *event, const QString &folder);
    void dropFiles(QDropEvent *event, const QString &folder);

    QHash<QString, bool> m_canAdd;
};
