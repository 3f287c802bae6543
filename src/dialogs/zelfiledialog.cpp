#include "dialogs/zelfiledialog.h"

#include "dialogs/zeldialog.h"

#include <QListView>
#include <QTreeView>

ZELFileDialog::ZELFileDialog(QWidget *parent, const QString &caption, const QString &directory, const QString &filter)
    : QFileDialog(parent, caption, directory, filter)
{
    setOption(QFileDialog::DontUseNativeDialog, true);
    if (QListView *list = findChild<QListView *>(QStringLiteral("listView")))
        list->setSelectionMode(QAbstractItemView::ExtendedSelection);
    if (QTreeView *tree = findChild<QTreeView *>())
        tree->setSelectionMode(QAbstractItemView::ExtendedSelection);
    setFileMode(QFileDialog::ExistingFiles);
}

void ZELFileDialog::accept()
{
    const QStringList files = selectedFiles();
    if (files.isEmpty())
        return;
    emit filesSelected(files);
    QDialog::accept();
}

void ZELFileDialog::On_UserAction()
{
    emit userAction();
}

bool ZELFileDialog::event(QEvent *e)
{
    if (isUserActivityEvent(e->type()))
        emit userAction();
    return QFileDialog::event(e);
}
