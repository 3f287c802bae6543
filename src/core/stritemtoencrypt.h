#pragma once

#include <QString>

// One job of an add, extract or copy batch. `sourcePath` is always the path on the computer (read when
// adding or copying, written when extracting); `targetPath` is the other side of the job.
struct strItemToEncrypt
{
    QString sourcePath;
    QString targetPath;
    bool isDir = false;
    qint64 size = 0;

    // Batch order, for std::stable_sort: folders first, shorter targets first, so every folder exists
    // before anything goes into it; then files in descending order of their targets.
    bool operator<(const strItemToEncrypt &other) const
    {
        if (isDir != other.isDir)
            return isDir;
        if (isDir)
            return targetPath.size() < other.targetPath.size();
        return other.targetPath < targetPath;
    }
};
