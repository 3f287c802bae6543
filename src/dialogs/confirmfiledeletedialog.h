#pragma once

#include "dialogs/zeldialog.h"

#include <memory>

namespace Ui
{
class ConfirmFileDeleteDialog;
}

// Asks once per moving drop whether the dropped sources may be deleted, with a "don't ask again" box.
class ConfirmFileDeleteDialog : public ZELDialog
{
    Q_OBJECT
public:
    explicit ConfirmFileDeleteDialog(QWidget *parent = nullptr);
    ~ConfirmFileDeleteDialog() override;

    bool getDoNotCheck() const;
    // The question names a folder instead of a file.
    void askAboutFolder();
    // Stores DoNotAsk = true and writes the settings file at once.
    void saveSetting();

private slots:
    void on_btnYes_clicked();
    void on_btnNo_clicked();

private:
    std::unique_ptr<Ui::ConfirmFileDeleteDialog> ui;
};
