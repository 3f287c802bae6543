#pragma once

#include "dialogs/zeldialog.h"

#include <QString>

#include <memory>

class ZELFolder;

namespace Ui
{
class ZelFolderProperty;
}

// The caption followed by a blank and the value: the Info tabs' lines.
QString addValue(const QString &caption, const QString &value);

// Read-only facts about one vault folder: name, path, number of files below it and their plain size.
class ZelFolderProperty : public ZELDialog
{
    Q_OBJECT
public:
    explicit ZelFolderProperty(QWidget *parent = nullptr);
    ~ZelFolderProperty() override;

    // Fills the labels; loads the sub-folders that are not loaded yet. Throws ZELException as the vault
    // layer does (a lock time-out, a damaged index): the opener catches it.
    void setFolder(ZELFolder *folder);

private slots:
    void on_btnClose_clicked();

private:
    std::unique_ptr<Ui::ZelFolderProperty> ui;
    ZELFolder *m_folder = nullptr;
};
