/*
 * Lets the user pick the interval between update checks and run a check at once. The constructor
 * turns the stored interval into a radio button, and OK turns the chosen button back into
 * updateInterval without storing it. The immediate check stores its date itself, then shows either
 * the offer or a message. Accepting the offer is passed on through confirmUpdate, so whoever
 * opened the dialog decides how to download.
 */
#include "network/updateconfigdialog.h"

#include "core/zelsettingkeys.h"
#include "core/zelsettings.h"
#include "dialogs/aboutdialog.h"
#include "network/updateavailabledialog.h"
#include "network/updatedialogtitle.h"
#include "network/zelupdatecheck.h"
#include "ui_updateconfigdialog.h"

#include <QCoreApplication>
#include <QDate>
#include <QEvent>
#include <QMessageBox>

namespace
{
QString productTitle()
{
    return QStringLiteral("Brelwick") + QChar(0x2122);
}
} // namespace

UpdateConfigDialog::UpdateConfigDialog(const ZELUpdateValues &values, QWidget *parent)
    : QDialog(parent), ui(new Ui::UpdateConfigDialog), m_values(values)
{
    ui->setupUi(this);
    setButtonTexts();
    // Weekly is offered while no interval has been stored.
    switch (ZELSettingKeys::CheckUpdate.isStored() ? ZELSettingKeys::CheckUpdate.value() : 1)
    {
    case 1:
        ui->radOneWeek->setChecked(true);
        break;
    case 2:
        ui->radEveryTwoWeek->setChecked(true);
        break;
    case 3:
        ui->radOneaMonth->setChecked(true);
        break;
    // Takes 4 and also any stored value outside 1 to 3.
    default:
        ui->radNeverNot->setChecked(true);
        break;
    }
    setWindowFlags(Qt::Tool | Qt::WindowTitleHint | Qt::WindowMaximizeButtonHint | Qt::CustomizeWindowHint |
                   Qt::WindowCloseButtonHint);
}

UpdateConfigDialog::~UpdateConfigDialog() = default;

void UpdateConfigDialog::setButtonTexts()
{
    // Looked up in the main window's translation context, not in this dialog's, so its
    // translations must stay under that name.
    ui->btnApply->setText(QCoreApplication::translate("MainWindowClass", "OK"));
    ui->btnClose->setText(QCoreApplication::translate("MainWindowClass", "Cancel"));
    ui->btnCheckUpdateNow->setText(tr("Check for updates now"));
}

void UpdateConfigDialog::accept()
{
    QDialog::accept();
}

void UpdateConfigDialog::onUpdate()
{
    emit confirmUpdate();
}

// Fills updateInterval before accepting, because the opener reads it once exec() has returned.
// Cancel leaves it at 0, so the opener has to look at the dialog's result first.
void UpdateConfigDialog::on_btnApply_clicked()
{
    if (ui->radOneWeek->isChecked())
        updateInterval = 1;
    else if (ui->radEveryTwoWeek->isChecked())
        updateInterval = 2;
    else if (ui->radOneaMonth->isChecked())
        updateInterval = 3;
    else if (ui->radNeverNot->isChecked())
        updateInterval = 4;
    else
        updateInterval = 0;
    accept();
}

void UpdateConfigDialog::on_btnClose_clicked()
{
    reject();
}

void UpdateConfigDialog::on_btnCheckUpdateNow_clicked()
{
    ZELSettings *settings = ZELSettings::getInstance();
    // Stored before the request goes out, so the check counts for the schedule whatever its
    // result. With the weekly interval, the next one at start-up is then due 8 days from today.
    ZELSettingKeys::DateCheckUpdate.setValue(QDate::currentDate(), settings);
    settings->write();

    // Blocks in a local event loop until the check ends. On 0 it has written the offer's texts
    // into m_values, although that is const here, and the dialog below reads the release note from
    // it.
    const int result = ZELUpdateCheck::checkUpdate(m_values);
    if (result == 0)
    {
        UpdateAvailableDialog *offer = new UpdateAvailableDialog(this);
        offer->setWindowTitle(productTitle() + tr(" - New Version Available"));
        offer->SetReleaseNotes(m_values.releaseNote);
        // The signal is emitted inside the button's click handler, so directly connected receivers
        // of confirmUpdate finish before exec() below returns.
        connect(offer, &UpdateAvailableDialog::Update, this, &UpdateConfigDialog::onUpdate);
        offer->exec();
        offer->deleteLater();
    }
    else if (result == 2)
    {
        QMessageBox box(QMessageBox::Information, productTitle(),
                        tr("Thank you for using %1\nYou are using %1 %2. There are currently no updates "
                           "available.\nPlease try again later.")
                            .arg(productTitle(), AboutDialog::versionText()),
                        QMessageBox::Close);
        box.exec();
    }
}

void UpdateConfigDialog::changeEvent(QEvent *event)
{
    QDialog::changeEvent(event);
    retranslateKeepingTitle(this, event, [this] {
        ui->retranslateUi(this);
        setButtonTexts();
    });
}
