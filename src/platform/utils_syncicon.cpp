#include "platform/utils.h"

#include "platform/iconprovider.h"

#include <QAction>
#include <QIcon>

void Utils::setSynchronizeIcon(QAction *action, unsigned int count)
{
    if (!action)
        return;
    const QString picture = QStringLiteral(":/res/refresh_32.png");
    if (count > 0)
    {
        action->setIcon(IconProvider::makeIcon(picture, count));
        action->setToolTip(tr("There are %1 file(s) to be synchronized.").arg(count));
    }
    else
    {
        action->setIcon(QIcon(picture));
        action->setToolTip(tr("Start synchronizing files now."));
    }
}
