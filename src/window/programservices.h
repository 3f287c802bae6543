#pragma once

#include "window/windowservices.h"

// The program's own services beside the window: the scheduled update check and the cloud sign-out are
// the real services.
class ProgramServices : public NoWindowServices
{
public:
    ~ProgramServices() override;

    bool autoCheckUpdate(MainWindow *window) override;
    void signOutCloud() override;
};
