#pragma once

#include "dialogs/zeldialog.h"

#include <QString>

#include <memory>

class QTreeWidgetItem;
class ZELItemContainer;
class ZELVault;

namespace Ui
{
class ZELBrowseFolderDialog;
}

// Picks the target folder of a move inside one vault: a tree whose only top-level row is the vault, with
// every folder of the vault nested below it (files are not shown). OK is enabled while a row is current.
class ZELBrowseFolderDialog : public ZELDialog
{
    Q_OBJECT

public:
    explicit ZELBrowseFolderDialog(QWidget *parent = nullptr);
    ~ZELBrowseFolderDialog() override;

    // Fills the tree with the vault and its folders, loading folder indexes as needed. A ZELException
    // from the item locks reaches the caller.
    void setTreeFolderVault(ZELVault *vault);
    // The item path of the current row ("Vault/A/B"); empty when no row is current.
    QString getSelectedFolderPath() const;

public slots:
    void accept() override;

protected:
    void changeEvent(QEvent *e) override;

private slots:
    void on_folderTreeView_itemSelectionChanged();
    void on_buttonBox_accepted();

private:
    QTreeWidgetItem *AddChild(QTreeWidgetItem *parent, const QString &name, const QString &itemPath);
    void addFolder(QTreeWidgetItem *row, ZELItemContainer *container);

    std::unique_ptr<Ui::ZELBrowseFolderDialog> ui;
    ZELVault *shownVault = nullptr;
};
