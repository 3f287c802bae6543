#include "window/programneighbours.h"

#include "network/morvaneloginmanager.h"
#include "network/zelupdatecheck.h"
#include "network/zelupdatedownload.h"
#include "window/mainwindow.h"

ProgramNeighbours::~ProgramNeighbours() = default;

bool ProgramNeighbours::autoCheckUpdate(MainWindow *window)
{
    // Owned by the window, so the check and its download go with it.
    if (!m_updates)
    {
        m_updates = new ZELUpdateCheck(window);
        m_updates->downloader()->setMountPoint(MainWindow::mountPoint);
    }
    return m_updates->autoCheckUpdate();
}

void ProgramNeighbours::signOutCloud()
{
    // Revokes the tokens and forgets them, the account secret with them.
    MorVaneLoginManager::instance()->signOutAction();
}
