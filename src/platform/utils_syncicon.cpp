/*
 * Shows the number of files waiting for synchronization on an action, as its icon and tool tip.
 */
#include "platform/utils.h"

#include "platform/iconprovider.h"

#include <QAction>
#include <QIcon>

#include <climits>

void Utils::setSynchronizeIcon(QAction *action, unsigned int count)
{
    if (!action)
        return;
    const QString picture = QStringLiteral(":/res/refresh_32.png");
    if (count > 0)
    {
        action->setIcon(IconProvider::makeIcon(picture, count));
        // The plural form takes an int, so a count above INT_MAX is capped here instead of turning
        // negative.
        action->setToolTip(
            tr("There are %n file(s) to be synchronized.", nullptr, int(qMin<unsigned>(count, INT_MAX))));
    }
    else
    {
        action->setIcon(QIcon(picture));
        action->setToolTip(tr("Start synchronizing files now."));
    }
}
