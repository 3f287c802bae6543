/*
 * Keeps one shared pointer that install sets and current hands back.
 */
#include "sync/restorecloudsignin.h"

namespace
{
RestoreCloudSignIn *g_signIn = nullptr;
}

RestoreCloudSignIn *RestoreCloudSignIn::current()
{
    return g_signIn;
}

void RestoreCloudSignIn::install(RestoreCloudSignIn *signIn)
{
    // The object installed before is not deleted here.
    g_signIn = signIn;
}
