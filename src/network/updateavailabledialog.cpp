/*
 * Shows release notes and turns the two buttons into a dialog result, with Update also raising a
 * signal. The caller sets the title and the notes before running the dialog. A change of language
 * renews the form's texts but leaves that title alone.
 */
#include "network/updateavailabledialog.h"
#include "network/updatedialogtitle.h"

#include "ui_updateavailabledialog.h"

#include <QEvent>
#include <QTextDocument>

UpdateAvailableDialog::UpdateAvailableDialog(QWidget *parent) : QDialog(parent), ui(new Ui::UpdateAvailableDialog)
{
    ui->setupUi(this);
    setButtonTexts();
    setWindowFlags(Qt::Tool | Qt::WindowTitleHint | Qt::WindowMaximizeButtonHint | Qt::CustomizeWindowHint |
                   Qt::WindowCloseButtonHint);
}

// Defined here because the unique_ptr needs the complete Ui type to delete it.
UpdateAvailableDialog::~UpdateAvailableDialog() = default;

void UpdateAvailableDialog::setButtonTexts()
{
    ui->btnUpdate->setText(tr("Update"));
    ui->btnCancel->setText(tr("Cancel"));
}

void UpdateAvailableDialog::SetReleaseNotes(const QString &notes)
{
    if (Qt::mightBeRichText(notes))
        ui->txtReleaseNotes->setHtml(notes);
    else
        ui->txtReleaseNotes->setPlainText(notes);
}

void UpdateAvailableDialog::accept()
{
    QDialog::accept();
}

void UpdateAvailableDialog::on_btnUpdate_clicked()
{
    accept();
    emit Update();
}

void UpdateAvailableDialog::on_btnCancel_clicked()
{
    reject();
}

void UpdateAvailableDialog::changeEvent(QEvent *event)
{
    QDialog::changeEvent(event);
    retranslateKeepingTitle(this, event, [this] {
        ui->retranslateUi(this);
        // Must follow retranslateUi, which puts the form's own button texts back.
        setButtonTexts();
    });
}
