#pragma once

#include "core/zelcipher.h"
#include "core/zelsettings.h"

#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QVariant>

// One key of the settings file: its name (the file holds it under "Settings/" + name), its value type and
// the value a missing key reads as. Every read and write of the key goes through it, on the process-wide
// store unless another is given (the settings file of another drive).
template <typename T> class ZELSettingKey
{
public:
    // Constant for the integer and bool keys, so statics may start from their values.
    constexpr ZELSettingKey(const char *name, T absent) : m_name(name), m_absent(absent) {}

    QString name() const { return QString::fromLatin1(m_name); }
    constexpr const T &absent() const { return m_absent; }

    T value(const ZELSettings *store = ZELSettings::getInstance()) const
    {
        return store->value(name(), QVariant::fromValue(m_absent)).template value<T>();
    }
    void setValue(const T &value, ZELSettings *store = ZELSettings::getInstance()) const
    {
        store->setValue(name(), QVariant::fromValue(value));
    }
    bool isStored(const ZELSettings *store = ZELSettings::getInstance()) const
    {
        return store->hasValue(ZELSettings::fullKey(name()));
    }

private:
    const char *m_name;
    T m_absent;
};

// The keys of the window, its dialogs and its actions, with their types and the values of missing keys.
namespace ZELSettingKeys
{
// Update-check interval: 1 weekly, 2 every two weeks, 3 monthly, 4 never; 0 not chosen yet.
inline constexpr ZELSettingKey<int> CheckUpdate{"CheckUpdate", 0};
// The date of the last update check.
inline const ZELSettingKey<QDate> DateCheckUpdate{"DateCheckUpdate", QDate()};
// Saved states of the pane splitters and of the two details headers.
inline const ZELSettingKey<QByteArray> splitterSizes{"splitterSizes", QByteArray()};
inline const ZELSettingKey<QByteArray> comp_splitterSizes{"comp_splitterSizes", QByteArray()};
inline const ZELSettingKey<QByteArray> treeHeader{"treeHeader", QByteArray()};
inline const ZELSettingKey<QByteArray> comp_treeHeader{"comp_treeHeader", QByteArray()};
// The cipher of new vaults.
inline const ZELSettingKey<int> encryptionMethod{"encryptionMethod", int(ZELCiphers::platform_preferred_cipher())};
// The interface language's code; used only when stored.
inline const ZELSettingKey<QString> Language{"Language", QString()};
inline const ZELSettingKey<QString> passwordhint{"passwordhint", QString()};
inline constexpr ZELSettingKey<bool> doNotShowHowTo{"doNotShowHowTo", false};
// Idle minutes before the automatic lock; 0 never locks.
inline constexpr ZELSettingKey<int> MinuteOfTimeOut{"MinuteOfTimeOut", 10};
inline const ZELSettingKey<QDateTime> LastChangedPasswordDate{"LastChangedPasswordDate", QDateTime()};
// Days between password-change reminders; 0 off.
inline constexpr ZELSettingKey<int> DayOfChangePasswordRemind{"DayOfChangePasswordRemind", 0};
// 0: backups in the application data location; other: in the Documents folder.
inline constexpr ZELSettingKey<int> BackupLocation{"BackupLocation", 0};
// Backups kept per vault.
inline constexpr ZELSettingKey<int> NumberOfBackups{"NumberOfBackups", 5};
// Remove older backups before a new one.
inline constexpr ZELSettingKey<bool> RetentionBackup{"RetentionBackup", false};
inline constexpr ZELSettingKey<int> MountType{"MountType", 0};
// Do not confirm deletions started by drops.
inline constexpr ZELSettingKey<bool> DoNotAsk{"DoNotAsk", false};
// The folders beside the vaults with a restore's names that the user has been told were kept.
inline const ZELSettingKey<QStringList> RestoreFoldersTold{"RestoreFoldersTold", QStringList()};
} // namespace ZELSettingKeys
