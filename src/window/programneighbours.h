#pragma once

#include "window/windowneighbours.h"

// The program's own neighbours of the window: the scheduled update check and the cloud sign-out are
// the real services.
class ProgramNeighbours : public PendingNeighbours
{
public:
    ~ProgramNeighbours() override;

    bool autoCheckUpdate(MainWindow *window) override;
    void signOutCloud() override;
};
