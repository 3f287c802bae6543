/*
 * Runs the licence page: the constructor joins the two text parts into one view and adds the
 * privacy link, the consent box switches the picture of the Next button, and the click handler
 * decides whether the dialog is accepted.
 */
#include "dialogs/morvane_eula.h"

#include "dialogs/firstrunpage.h"
#include "dialogs/formfit.h"
#include "dialogs/lightsurface.h"
#include "dialogs/zelweblinks.h"
#include "ui_morvane_eula.h"

#include <QTextCursor>
#include <QTextDocumentFragment>

morvane_eula::morvane_eula(QWidget *parent) : QDialog(parent), ui(new Ui::morvane_eula)
{
    ui->setupUi(this);
    keepLightForm(this);
    setUpFirstRunPage(this, ui->lblIcon, QStringLiteral(":/res/contract_32.png"), ui->lblLogo);

    // The agreement is kept in two parts; the user reads them as one text.
    ui->txtTULP_EULA_2->hide();
    // The inserted block starts the second part in a paragraph of its own, and the fragment
    // carries its formatting along. The view then returns to the start.
    QTextCursor end(ui->txtTULP_EULA->document());
    end.movePosition(QTextCursor::End);
    end.insertBlock();
    end.insertFragment(QTextDocumentFragment(ui->txtTULP_EULA_2->document()));
    ui->txtTULP_EULA->moveCursor(QTextCursor::Start);

    ui->lblRead->setText(tr("I have read and agree to the License Agreement and ") +
                         ZELWebLinks::anchor(ZELWebLinks::privacyStatement(), tr("Privacy Statement")));
    fixSizeToFit(this, QSize(787, 378));
}

morvane_eula::~morvane_eula() = default;

void morvane_eula::on_checkBox_stateChanged(int state)
{
    // The picture is swapped by replacing its path inside the button's style sheet, so the sheet
    // must contain exactly one of these paths or nothing changes.
    QString style = ui->btnNext->styleSheet();
    if (state != 0)
        style.replace(QStringLiteral(":/res/grayballon.png"), QStringLiteral(":/res/greenballon2.png"));
    else
        style.replace(QStringLiteral(":/res/greenballon2.png"), QStringLiteral(":/res/grayballon.png"));
    ui->btnNext->setStyleSheet(style);
    // The new style sheet's padding is measured anew: the button grows with it, or its label is clipped.
    ui->btnNext->ensurePolished();
    // qMax lets the width only grow, so switching back and forth does not shrink the button.
    ui->btnNext->setMinimumWidth(qMax(ui->btnNext->minimumWidth(), ui->btnNext->minimumSizeHint().width()));
}

void morvane_eula::on_btnNext_clicked()
{
    // The handlers here never disable the button, so a click without consent arrives and is
    // ignored.
    if (ui->checkBox->isChecked())
        accept();
}
