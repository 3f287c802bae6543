#pragma once

#include <QString>

// The window's values that the update check, its settings dialog and the download read and fill, each at
// the moment it needs them: the interface language the check sends, and the texts of the last offer (its
// release notes, version and package address), which a successful check replaces.
struct ZELUpdateValues
{
    const QString &language;
    QString &releaseNote;
    QString &version;
    QString &link;
};
