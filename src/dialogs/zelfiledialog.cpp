/*
 * Sets up Qt's own file dialog for picking several entries and puts a proxy model in front of its
 * file list that rewrites two columns in the interface language. Input is reported as in
 * ZELDialog, repeated here because the class derives from QFileDialog instead.
 */
#include "dialogs/zelfiledialog.h"

#include "core/zellocale.h"
#include "dialogs/zeldialog.h"

#include <QFileSystemModel>
#include <QIdentityProxyModel>
#include <QListView>
#include <QTreeView>

namespace
{
// Qt's file list writes dates and sizes in the process's locale; the program's dialogs speak the interface
// language.
class InterfaceLanguageFiles : public QIdentityProxyModel
{
public:
    using QIdentityProxyModel::QIdentityProxyModel;

    // Column 1 is the size and column 3 the modification date. Folder sizes, invalid dates and
    // other roles keep the source model's answer.
    QVariant data(const QModelIndex &index, int role) const override
    {
        auto *files = qobject_cast<QFileSystemModel *>(sourceModel());
        if (role != Qt::DisplayRole || !files || !index.isValid())
            return QIdentityProxyModel::data(index, role);
        const QModelIndex source = mapToSource(index);
        if (index.column() == 3)
        {
            const QDateTime modified = files->lastModified(source);
            if (modified.isValid())
                return ZELLocale::dateTimeText(modified);
        }
        else if (index.column() == 1 && !files->isDir(source))
        {
            return QLocale().formattedDataSize(files->size(source));
        }
        return QIdentityProxyModel::data(index, role);
    }
};
} // namespace

ZELFileDialog::ZELFileDialog(QWidget *parent, const QString &caption, const QString &directory, const QString &filter)
    : QFileDialog(parent, caption, directory, filter)
{
    // Comes first: a native dialog would use neither the proxy model nor the child views looked up
    // below.
    setOption(QFileDialog::DontUseNativeDialog, true);
    setProxyModel(new InterfaceLanguageFiles(this));
    if (QListView *list = findChild<QListView *>(QStringLiteral("listView")))
        list->setSelectionMode(QAbstractItemView::ExtendedSelection);
    if (QTreeView *tree = findChild<QTreeView *>())
        tree->setSelectionMode(QAbstractItemView::ExtendedSelection);
    setFileMode(QFileDialog::ExistingFiles);
}

void ZELFileDialog::accept()
{
    const QStringList files = selectedFiles();
    // With nothing selected the dialog stays open and no signal goes out.
    if (files.isEmpty())
        return;
    emit filesSelected(files);
    // Skips QFileDialog::accept(), which would enter a selected folder and leave the dialog open.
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
