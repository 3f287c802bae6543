/*
 * Shows the how-to page and remembers whether it should appear again. showUnlessHidden() is the
 * way in: it reads the stored flag, runs the page modally on the stack, and stores the box only
 * after an acceptance that changed it.
 */
#include "dialogs/morvane_howto.h"

#include "core/zelsettingkeys.h"
#include "core/zelsettings.h"
#include "dialogs/firstrunpage.h"
#include "dialogs/formfit.h"
#include "dialogs/lightsurface.h"
#include "platform/iconprovider.h"
#include "ui_morvane_howto.h"

morvane_howto::morvane_howto(QWidget *parent) : QDialog(parent), ui(new Ui::morvane_howto)
{
    ui->setupUi(this);
    keepLightForm(this);
    setUpFirstRunPage(this, ui->lblIcon, QStringLiteral(":/res/folder_lock_32.png"), ui->lblLogo);
    ui->lblFileAdd->setPixmap(IconProvider::fromFile(QStringLiteral(":/res/file_add.png")));
    ui->lblDragPicture->setPixmap(pointingPixmap(this, QStringLiteral(":/res/arrow_green.png")));
    for (QLabel *arrow : {ui->lblArrow1, ui->lblArrow2, ui->lblArrow3, ui->lblArrow4})
        arrow->setPixmap(pointingPixmap(this, QStringLiteral(":/res/arrow_right_green.png")));
    fixSizeToFit(this, QSize(549, 378));
}

morvane_howto::~morvane_howto() = default;

void morvane_howto::setDoNotShow(bool doNotShow)
{
    ui->checkBox->setChecked(doNotShow);
}

bool morvane_howto::getDoNotShow() const
{
    return ui->checkBox->isChecked();
}

void morvane_howto::on_btnNext_clicked()
{
    accept();
}

bool morvane_howto::showUnlessHidden(const QString &title)
{
    ZELSettings *settings = ZELSettings::getInstance();
    const bool hidden = ZELSettingKeys::doNotShowHowTo.value(settings);
    if (hidden)
        return true;
    // From here on hidden is false, so the box starts unticked to match the stored flag.
    morvane_howto page;
    page.setWindowTitle(title);
    page.setDoNotShow(false);
    // Closing the page without Next discards a tick. With hidden false, accepting an unticked box
    // also ends here, and neither case touches the settings file.
    if (page.exec() != QDialog::Accepted || page.getDoNotShow() == hidden)
        return hidden;
    ZELSettingKeys::doNotShowHowTo.setValue(page.getDoNotShow(), settings);
    if (settings->isDirty())
        settings->write();
    return page.getDoNotShow();
}
