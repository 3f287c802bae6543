/*
 * Tells a full disk or quota from other write failures.
 */
#include "core/zelerrorcode.h"

#include <QString>

#include <cerrno>
#include <cstring>

bool ZELErrorCode::isDiskFull(int err)
{
    return err == ENOSPC || err == EDQUOT;
}

bool ZELErrorCode::isDiskFullText(const QString &error)
{
    // strerror follows the locale, so the text must have been made under the same one.
    return error == QString::fromLocal8Bit(std::strerror(ENOSPC)) ||
           error == QString::fromLocal8Bit(std::strerror(EDQUOT));
}

ZELErrorCode::Value ZELErrorCode::writeFailure(int err)
{
    return isDiskFull(err) ? DiskFull : WriteError;
}
