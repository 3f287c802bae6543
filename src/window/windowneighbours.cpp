/*
 * Answers the window's requests with a debug line alone and reports that no update took over.
 */
#include "window/windowneighbours.h"

#include "core/zellogger.h"

WindowNeighbours::~WindowNeighbours() = default;

bool PendingNeighbours::autoCheckUpdate(MainWindow *)
{
    ZLOG_DEBUG << "no scheduled update check in this build";
    return false;
}

void PendingNeighbours::signOutCloud()
{
    ZLOG_DEBUG << "no cloud account in this build";
}
