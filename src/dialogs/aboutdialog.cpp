/*
 * Fills the generated form once, in the constructor: the picture, the links, and the version and
 * date strings that come from the two static getters. The closing action and the button box both
 * end the modal dialog through QDialog's own slots.
 */
#include "dialogs/aboutdialog.h"

#include "core/zellocale.h"
#include "dialogs/formfit.h"
#include "dialogs/lightsurface.h"
#include "dialogs/zelweblinks.h"
#include "platform/iconprovider.h"
#include "ui_aboutdialog.h"

#include <QAction>
#include <QCoreApplication>
#include <QPushButton>

QString AboutDialog::versionText()
{
    return QStringLiteral(BRELWICK_VERSION) + QLatin1Char('M');
}

QString AboutDialog::buildDateText()
{
    return QStringLiteral("20/09/2019");
}

AboutDialog::AboutDialog(QWidget *parent) : QDialog(parent), ui(new Ui::AboutDialog)
{
    ui->setupUi(this);
    keepLightForm(this);

    QAction *close = new QAction(this);
    close->setObjectName(QStringLiteral("actionclose"));
    close->setShortcut(QKeySequence(Qt::CTRL + Qt::Key_W));
    // With window scope the shortcut works whichever child has the focus, but only because the
    // action is then added to the dialog.
    close->setShortcutContext(Qt::WindowShortcut);
    connect(close, &QAction::triggered, this, &QDialog::close);
    addAction(close);

    ui->lblImage->setPixmap(IconProvider::fromFile(QStringLiteral(":/res/tulp_about.png")));

    ui->lblSLA->setText(ZELWebLinks::anchor(ZELWebLinks::privacyStatement(), tr("privacy statement")));
    const QUrl site = ZELWebLinks::webSite();
    // The visible text is the host alone, while the link keeps the full address.
    ui->lblURL->setText(ZELWebLinks::anchor(site, site.host()));

    ui->lblVersion->setText(QStringLiteral("%1 %2").arg(QStringLiteral("Brelwick"), versionText()));
    ui->lbReleaseDate->setText(QStringLiteral("%1: %2").arg(tr("Date"), ZELLocale::isolated(buildDateText())));
    // The translation is looked up in the MainWindowClass context, not in this dialog's own.
    ui->buttonBox->button(QDialogButtonBox::Ok)->setText(QCoreApplication::translate("MainWindowClass", "OK"));
    connect(ui->buttonBox, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(ui->buttonBox, &QDialogButtonBox::rejected, this, &QDialog::reject);
    setModal(true);
    // Measures the labels and buttons, so it has to follow every setText() above.
    letTextsFit(this);
}

AboutDialog::~AboutDialog() = default;
