#pragma once

#include <QDataStream>
#include <QMap>
#include <QString>
#include <QVariant>

// Registers the value types that a settings file may hold (with their stream operators), so that such a
// file reads and writes whole. Safe to call more than once.
void registerSettingsTypes();

// Reads one value in Qt's variant stream form, of the types a settings file holds only: bool, integers,
// strings, string lists, byte arrays, dates, dates with times in local time or UTC, and the vault entry
// list. False (value invalid, why says what) for any other type or a damaged value; every count is
// bounded by the bytes left, so neither an allocation nor the reading time grows beyond the file.
bool readSettingsValue(QDataStream &in, QVariant *value, QString *why);

// The application's configuration: values under "Settings/" + name, kept in a plain data stream file
// ("config.dat" in the drive's settings folder). Used on the GUI thread only.
class ZELSettings
{
public:
    // The process-wide store, created on first use and never deleted.
    static ZELSettings *getInstance();

    // A separate store, for writing the settings file of another drive.
    ZELSettings();

    void setFileName(const QString &name);
    QString fileName() const { return m_fileName; }

    // 0 when the file was read (a damaged file gives what could be read, possibly nothing) or does not
    // exist; 1 when it could not be opened.
    int read();
    // 0 when the whole map reached the disk under the file's name; 1 otherwise, the old file kept.
    int write();
    // Like write(), but the complete, synced replacement is left beside the file under a temporary name,
    // given in *stagedPath, for the caller to rename; the store stays dirty as it was.
    int stage(QString *stagedPath);

    bool isDirty() const { return m_dirty; }
    // Whether a settings file at the path reads whole, undamaged.
    static bool readsWhole(const QString &path);

    void setValue(const QString &name, const QVariant &value);
    QVariant value(const QString &name) const;
    QVariant value(const QString &name, const QVariant &fallback) const;
    // Takes the full key ("Settings/Language"), unlike value() and setValue().
    bool hasValue(const QString &key) const;

    static QString fullKey(const QString &name) { return QStringLiteral("Settings/") + name; }

private:
    enum ReadResult
    {
        Read,
        Unreadable,
        Damaged
    };
    ReadResult readFrom(const QString &path, QMap<QString, QVariant> &map, QString *problem) const;
    void recoverInterruptedWrite();
    int writeOut(QString *stagedPath);

    QMap<QString, QVariant> m_values;
    QString m_fileName;
    bool m_dirty = false;
};
