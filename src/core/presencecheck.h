#pragma once

#include <QSet>
#include <QString>
#include <QStringList>

// Whether folders are there, asked away from the calling thread and with a time limit: on a network mount whose
// server stopped answering a look at a folder hangs for as long as the system call does, and the window's
// thread must not hang with it. A folder that has not answered in time counts as not there.
namespace PresenceCheck
{
// The absolute folder paths of `paths` that are folders now, each asked on a thread of its own, all at once.
// Waits at most limitMs, handling the calling thread's events meanwhile (so the caller must expect its own state
// to have changed); an application exit ends the wait at once. A path whose look from an earlier call still hangs
// is not asked again: it counts as not there at once, so a dead server never gathers threads.
QSet<QString> foldersPresent(const QStringList &paths, int limitMs);
// One folder.
bool folderPresent(const QString &path, int limitMs);
} // namespace PresenceCheck
