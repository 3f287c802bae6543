#pragma once

#include "core/stritemtoencrypt.h"

#include <QList>
#include <QString>

class ZELItem;

// Turns selected vault items into the jobs of an extraction below `destination`, in pre-order (every
// folder before its contents), adding the files' plain sizes to `total`. False for an item of an unknown
// kind, or one whose name cannot be used as a path component; the records made so far stay.
bool ItemsToPaths(const QList<ZELItem *> &items, QList<strItemToEncrypt> &jobs, const QString &destination,
                  qint64 &total);
