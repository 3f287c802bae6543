#pragma once

#include "core/stritemtoencrypt.h"

#include <QList>
#include <QString>
#include <QStringList>

// General helpers, static only.
class Utils
{
public:
    Utils() = delete;

    // Appends one job per entry of `paths` and, below each folder, the jobs of everything in it (pre-order,
    // folders' contents sorted by name without regard to case, hidden entries left out). Targets are
    // formed below `targetFolder`; `sourceFolder` is put in front of entries that are bare names. False
    // when an entry names the root folder (the expansion of that list stops there) or a folder below
    // failed.
    static bool expandDirTree(const QStringList &paths, QList<strItemToEncrypt> &items, const QString &targetFolder,
                              const QString &sourceFolder);
};
