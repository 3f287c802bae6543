#include "window/programservices.h"

#include "network/morvaneloginmanager.h"
#include "network/zelupdatecheck.h"
#include "window/mainwindow.h"

ProgramServices::~ProgramServices() = default;

bool ProgramServices::autoCheckUpdate(MainWindow *window)
{
    // The window's own check, which its Check For Updates action uses too.
    return window->updateCheck()->autoCheckUpdate();
}

void ProgramServices::signOutCloud()
{
    // Revokes the tokens and forgets them, the account secret with them.
    MorVaneLoginManager::instance()->signOutAction();
}
