/*
 * Shows a folder's name, path, file count and size as read when setFolder() is called; later
 * changes to the folder appear only after another call.
 */
#include "dialogs/zelfolderproperty.h"

#include "core/fileutils.h"
#include "core/zellocale.h"
#include "ui_zelfolderproperty.h"
#include "vault/zelfolder.h"

// Joins caption and value with a space: "Folder name:" and "Docs" give "Folder name: Docs". The
// caption stays outside arg(), so a percent sign in a translation is left alone.
QString addValue(const QString &caption, const QString &value)
{
    return caption + QStringLiteral(" %1").arg(value);
}

ZelFolderProperty::ZelFolderProperty(QWidget *parent) : ZELDialog(parent), ui(new Ui::ZelFolderProperty)
{
    ui->setupUi(this);
    connect(ui->btnClose, &QPushButton::released, this, &ZELDialog::On_UserAction);
    connect(ui->tabWidget, &QTabWidget::currentChanged, this, &ZELDialog::On_UserAction);
    ui->tabWidget->setCurrentIndex(0);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    // This desktop's fonts may need more room than the designed size gives.
    resize(size().expandedTo(sizeHint()));
}

ZelFolderProperty::~ZelFolderProperty() = default;

// A null folder is stored but leaves the labels as they were.
void ZelFolderProperty::setFolder(ZELFolder *folder)
{
    m_folder = folder;
    if (!folder)
        return;
    const QString name = folder->GetName();
    ui->lbName->setText(addValue(tr("Folder name:"), ZELLocale::isolated(name)));
    ui->lbName->setToolTip(name);
    const QString path = folder->GetFullDisplayPath();
    ui->lbFullPath->setText(addValue(tr("Full path:"), ZELLocale::isolated(path)));
    ui->lbFullPath->setToolTip(path);
    ui->lbNumItem->setText(
        addValue(tr("Total number of files:"), ZELLocale::number(folder->getVaultItemCount(folder))));
    ui->lbTotalSpace->setText(
        addValue(tr("Total storage space:"), Cindral::FileUtils::FileSizeToString(folder->GetOriginalSize())));
}

void ZelFolderProperty::on_btnClose_clicked()
{
    // Closes with the Rejected result, as Escape does.
    reject();
}
