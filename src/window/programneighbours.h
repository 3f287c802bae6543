#pragma once

#include "window/windowneighbours.h"

class ZELUpdateCheck;

// The program's own neighbours of the window: the scheduled update check and the cloud sign-out are
// the real services. The sync engine's cancel and the adoption of found vault folders come with the
// vault-list actions and still do nothing and report no success.
class ProgramNeighbours : public PendingNeighbours
{
public:
    ~ProgramNeighbours() override;

    bool autoCheckUpdate(MainWindow *window) override;
    void signOutCloud() override;

private:
    ZELUpdateCheck *m_updates = nullptr;
};
