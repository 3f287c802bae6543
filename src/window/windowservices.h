#pragma once

#include <QString>

class MainWindow;

// What the window asks of the parts of the program that stand beside it: the scheduled update check,
// the cloud account. The window holds one; until the real services are there it is the NoWindowServices
// below, which does nothing and reports no success. Tests substitute their own.
class WindowServices
{
public:
    virtual ~WindowServices();

    // The scheduled update check at start-up. True when an accepted update takes over and the program
    // must not start.
    virtual bool autoCheckUpdate(MainWindow *window) = 0;
    // Signs the cloud account out (the read-only device mode's lock).
    virtual void signOutCloud() = 0;
};

class NoWindowServices : public WindowServices
{
public:
    bool autoCheckUpdate(MainWindow *window) override;
    void signOutCloud() override;
};
