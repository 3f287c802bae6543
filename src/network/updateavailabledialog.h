#pragma once

#include <QDialog>
#include <QString>

#include <memory>

class QEvent;

namespace Ui
{
class UpdateAvailableDialog;
}

// The release notes of an offered version, with Update and Cancel. Update accepts the dialog first and
// then emits Update(), so the receivers run while the dialog is already hidden and accepted.
class UpdateAvailableDialog : public QDialog
{
    Q_OBJECT
public:
    explicit UpdateAvailableDialog(QWidget *parent = nullptr);
    ~UpdateAvailableDialog() override;

    // Shown as rich text when it looks like markup, as plain text otherwise.
    void SetReleaseNotes(const QString &notes);

public slots:
    void accept() override;

signals:
    void Update();

protected:
    void changeEvent(QEvent *event) override;

private slots:
    void on_btnUpdate_clicked();
    void on_btnCancel_clicked();

private:
    void setButtonTexts();
    std::unique_ptr<Ui::UpdateAvailableDialog> ui;
};
