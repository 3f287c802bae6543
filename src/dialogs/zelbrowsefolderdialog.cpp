/*
 * Builds a folder tree from a vault and hands back the path of the row the user picks.
 * setTreeFolderVault() creates the vault's row and addFolder() walks down from it, with each
 * item's path stored in its row's UserRole data. getSelectedFolderPath() later reads that data, so
 * the caller gets a path and not an item pointer. OK follows the current row, which is also the
 * row whose path is returned.
 */
#include "dialogs/zelbrowsefolderdialog.h"

#include "dialogs/formfit.h"
#include "ui_zelbrowsefolderdialog.h"
#include "vault/zelitem.h"
#include "vault/zelitemcontainer.h"
#include "vault/zelvault.h"

#include <QCoreApplication>
#include <QIcon>
#include <QPushButton>
#include <QTreeWidgetItem>

ZELBrowseFolderDialog::ZELBrowseFolderDialog(QWidget *parent) : ZELDialog(parent), ui(new Ui::ZELBrowseFolderDialog)
{
    ui->setupUi(this);
    ui->buttonBox->button(QDialogButtonBox::Ok)->setText(QCoreApplication::translate("MainWindowClass", "OK"));
    ui->buttonBox->button(QDialogButtonBox::Cancel)->setText(QCoreApplication::translate("MainWindowClass", "Cancel"));
    ui->buttonBox->button(QDialogButtonBox::Ok)->setEnabled(false);
    fixSizeToFit(this, QSize(392, 303));
    setWindowFlags(Qt::Tool | Qt::WindowTitleHint | Qt::WindowMaximizeButtonHint | Qt::CustomizeWindowHint |
                   Qt::WindowCloseButtonHint);
}

ZELBrowseFolderDialog::~ZELBrowseFolderDialog() = default;

// Expects an empty tree, since the rows are added to whatever it already shows. A null vault adds
// no rows.
void ZELBrowseFolderDialog::setTreeFolderVault(ZELVault *vault)
{
    shownVault = vault;
    if (!vault)
        return;

    auto *top = new QTreeWidgetItem();
    top->setText(0, vault->GetFullDisplayPath());
    top->setData(0, Qt::UserRole, vault->GetFullPath());
    top->setIcon(0, QIcon(QStringLiteral(":/res/tulp_vault.png")));
    // The tree owns the row from here on, so an exception out of addFolder() does not leak it.
    ui->folderTreeView->addTopLevelItem(top);
    addFolder(top, vault);
}

// Goes depth first in container order: for a folder A that holds B, the row B is added below A
// before A's next sibling is read.
void ZELBrowseFolderDialog::addFolder(QTreeWidgetItem *row, ZELItemContainer *container)
{
    // One child at a time through the locked accessors: pool threads may be loading folder indexes.
    for (int i = 0; i < container->getItemCount(); ++i)
    {
        ZELItem *child = container->getItemAt(i);
        // A null child is skipped, as the count may be stale by now. Only folders pass, which is
        // what makes the cast to a container below valid.
        if (!child || child->GetClassID() != ZELItem::ClassFolder)
            continue;
        QTreeWidgetItem *childRow = AddChild(row, child->GetName(), child->GetFullPath());
        addFolder(childRow, static_cast<ZELItemContainer *>(child));
    }
}

QTreeWidgetItem *ZELBrowseFolderDialog::AddChild(QTreeWidgetItem *parent, const QString &name, const QString &itemPath)
{
    auto *row = new QTreeWidgetItem();
    row->setText(0, name);
    row->setData(0, Qt::UserRole, itemPath);
    row->setIcon(0, QIcon(QStringLiteral(":/res/closedfolder.png")));
    parent->addChild(row);
    return row;
}

QString ZELBrowseFolderDialog::getSelectedFolderPath() const
{
    const QTreeWidgetItem *row = ui->folderTreeView->currentItem();
    return row ? row->data(0, Qt::UserRole).toString() : QString();
}

void ZELBrowseFolderDialog::accept()
{
    emit userAction();
    QDialog::accept();
}

void ZELBrowseFolderDialog::changeEvent(QEvent *e)
{
    ZELDialog::changeEvent(e);
    if (e->type() == QEvent::LanguageChange)
    {
        // The title is the caller's (the window's), not the form's; the button texts keep what the
        // constructor set.
        const QString title = windowTitle();
        ui->retranslateUi(this);
        setWindowTitle(title);
    }
}

void ZELBrowseFolderDialog::on_folderTreeView_itemSelectionChanged()
{
    ui->buttonBox->button(QDialogButtonBox::Ok)->setEnabled(ui->folderTreeView->currentItem() != nullptr);
}

void ZELBrowseFolderDialog::on_buttonBox_accepted()
{
    QDialog::accept();
}
