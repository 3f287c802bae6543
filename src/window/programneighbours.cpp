#include "window/programneighbours.h"

#include "network/morvaneloginmanager.h"
#include "network/zelupdatecheck.h"
#include "window/mainwindow.h"

ProgramNeighbours::~ProgramNeighbours() = default;

bool ProgramNeighbours::autoCheckUpdate(MainWindow *window)
{
    // The window's own check, which its Check For Updates action uses too.
    return window->updateCheck()->autoCheckUpdate();
}

void ProgramNeighbours::signOutCloud()
{
    // Revokes the tokens and forgets them, the account secret with them.
    MorVaneLoginManager::instance()->signOutAction();
}
