#include "dialogs/firstrunpage.h"

#include "platform/iconprovider.h"

#include <QDialog>
#include <QLabel>

void setUpFirstRunPage(QDialog *page, QLabel *titleIcon, const QString &iconPath, QLabel *logo)
{
    page->setWindowFlags(Qt::Tool | Qt::WindowTitleHint | Qt::WindowMaximizeButtonHint | Qt::CustomizeWindowHint |
                         Qt::WindowCloseButtonHint);
    page->setModal(true);
    titleIcon->setPixmap(IconProvider::fromFile(iconPath));
    logo->setPixmap(IconProvider::fromFile(QStringLiteral(":/res/pm_logo_morvane.png")));
}
