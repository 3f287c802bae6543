#pragma once

#include "core/zelkey.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

// The record of one restore over a vault folder, kept beside it as "<vault>.restore.dat" for as long as
// anything of the restore is on the disk. It is written before the restore creates anything and names the
// restore's three places: the vault folder, the folder the backup is copied into, and the name the current
// vault is put aside under; and a random id that the restore also writes into each of those folders.
//
// Folders are switched only towards a vault that opens with the key the vault list holds, and a folder is
// removed as the restore's own only when this record names it, it holds the record's id, and the vault in
// place has opened with that key. Anything else beside the vault is left where it is.
class ZELRestoreJournal
{
public:
    enum Stage : quint8
    {
        Copying = 1,    // the backup is being copied; the vault folder is untouched
        Swapping = 2,   // decided: the current vault goes aside and the copy into its place
        TakingBack = 3, // decided: the copy goes out again and the current vault back
    };

    // A record for a restore over `vault` with a fresh id, in stage Copying; nothing written yet.
    static ZELRestoreJournal begin(const QString &vault, const QString &incoming, const QString &aside);
    static QString pathFor(const QString &vault);

    const QString &vault() const { return m_vault; }
    const QString &incoming() const { return m_incoming; }
    const QString &aside() const { return m_aside; }
    Stage stage() const { return m_stage; }

    // Writes the record atomically with the stage given. Its temporary carries the id of an operation record
    // written first, so that finish() proves and removes what a kill at the rename leaves.
    bool write(Stage stage, QString *error = nullptr);
    // Removes the record, when the file still is this restore's (same id).
    bool remove() const;

    // The file with the id, in a folder the restore creates or sets aside.
    bool writeMarker(const QString &folder, QString *error = nullptr) const;
    bool holdsMarker(const QString &folder) const;
    // Removes the marker of this restore from the folder (the vault folder once it is settled). false when the
    // marker may still be there: it could not be removed, or the folder is not there to look into (it may be
    // away, marker and all). The record stays until it is true.
    bool removeMarker(const QString &folder) const;
    // Removes a folder of this restore that holds its id: its contents first and the marker last, so that a
    // removal cut off half-way is still proven the next time.
    bool removeOwnFolder(const QString &folder) const;
    static bool isMarkerName(const QString &fileName);

    // The switch of folders: the vault aside, the copy in. false when a rename failed or the vault folder is gone
    // (nothing is made in its place); `stage()` then says what was decided (Copying: nothing moved).
    bool swap(QString *error = nullptr);
    // The way back: the copy out to its folder, the vault back in its place. false when the vault is not
    // back yet (a decided way back is finished at the next login).
    bool takeBack(QString *error = nullptr);

    // At login, before the vault is opened with the key the list holds for it: finishes a restore that was
    // cut off, towards whichever vault opens with that key, and removes what is proven the restore's own.
    // Returns the folders beside the vault that a restore may have left and that were kept.
    static QStringList finish(const QString &vault, const ZELKey &key);

    // Whether a folder holds a vault whose index opens with the key.
    static bool opensWith(const QString &folder, const ZELKey &key);
    // Whether a path beside the vault carries the name a restore gives its copies or the vault it sets
    // aside ("<vault>.restoring", "<vault>.replaced", "_N" added when taken). A name proves nothing: these
    // are only told to the user.
    static bool hasRestoreName(const QString &vault, const QString &path);

private:
    enum Reading
    {
        Absent,
        Read,
        NotOurs,
        Unreadable,
    };
    static Reading read(const QString &vault, ZELRestoreJournal *journal);
    bool settle(const ZELKey &key);
    static bool move(const QString &from, const QString &to, QString *error);

    QString m_vault, m_incoming, m_aside;
    QByteArray m_id;
    Stage m_stage = Copying;
};
