#include "core/zelsettings.h"

#include "core/zelfilesystementry.h"

#include <QMetaType>

// The value types a settings file may hold besides Qt's own. Each is registered under its stored type name
// together with its stream operators; a file holding a value of an unregistered type reads as damaged.
void registerSettingsTypes()
{
    qRegisterMetaType<ZELFileSystemEntryList>("ZELFileSystemEntryList");
    qRegisterMetaTypeStreamOperators<ZELFileSystemEntryList>("ZELFileSystemEntryList");
}
