#pragma once

#include <QString>

class QWidget;

// How the restore wizard's cloud mode gets the cloud account's secret: the network layer signs the user in
// and installs its implementation at start-up, so the wizard needs nothing of that layer.
class RestoreCloudSignIn
{
public:
    virtual ~RestoreCloudSignIn() = default;
    // Checks the connection, signs the user in (a modal dialog with `parent`) and returns the account's
    // secret; empty when the service is unreachable or the user gave up.
    virtual QString secret(QWidget *parent) = 0;

    // The process-wide implementation (not owned); null until one is installed.
    static RestoreCloudSignIn *current();
    static void install(RestoreCloudSignIn *signIn);
};
