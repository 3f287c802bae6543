#pragma once

#include "sync/restorecloudsignin.h"

// The restore wizard's cloud sign-in: the cloud login dialog, then the secret of the account's client.
class MorvaneRestoreSignIn : public RestoreCloudSignIn
{
public:
    QString secret(QWidget *parent) override;
    // The one instance, installed as the wizard's sign-in.
    static void installDefault();
};
