#pragma once

#include <QDialog>

#include <memory>

namespace Ui
{
class MorvaneRegisterDialog;
}

// Welcome page of the first run on a new drive.
class MorvaneRegisterDialog : public QDialog
{
    Q_OBJECT
public:
    explicit MorvaneRegisterDialog(QWidget *parent = nullptr);
    ~MorvaneRegisterDialog() override;

private slots:
    void on_btnNext_clicked();

private:
    std::unique_ptr<Ui::MorvaneRegisterDialog> ui;
};
