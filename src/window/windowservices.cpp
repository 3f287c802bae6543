/*
 * The do-nothing answers: each call leaves one debug line, and false lets the program start.
 */
#include "window/windowservices.h"

#include "core/zellogger.h"

WindowServices::~WindowServices() = default;

bool NoWindowServices::autoCheckUpdate(MainWindow *)
{
    ZLOG_DEBUG << "no scheduled update check in this build";
    return false;
}

void NoWindowServices::signOutCloud()
{
    ZLOG_DEBUG << "no cloud account in this build";
}
