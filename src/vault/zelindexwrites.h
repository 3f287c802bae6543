#pragma once

#include "core/atomicfile.h"
#include "core/zelcipher.h"
#include "core/zelkey.h"

#include <QByteArray>
#include <QString>

#include <functional>
#include <vector>

class ZELSaveJournal;

// The folder indexes of one save, compressed, encrypted and written as temporaries on several threads at once, then
// staged in the save's transaction in the order they were handed in: the order, and every byte, as one thread writing
// them one by one would give. Compressing them is most of what a save of many changed folders costs.
//
// One lives on the thread of the save that opened the transaction, for as long as that save gathers its indexes; the
// folders it saves there hand their indexes to it (current()) instead of writing each before the next. The gathered
// ones are written once they hold many bytes, and at flush(). The threads that write them take no lock of an item or
// a vault: the caller keeps holding its locks while it waits for them.
class ZELIndexWrites
{
public:
    // One folder's index, as the folder's save would write it.
    struct Index
    {
        // The records, as the index holds them before compression.
        QByteArray records;
        QString target;
        // The name the encrypted header carries (the folder's place in the vault).
        QString header;
        unsigned int format = 0;
        Cindral::AtomicFile::Target known = Cindral::AtomicFile::Target::Unknown;
        // Told by the transaction once it ended (committed or cancelled), as for any staged file.
        std::function<void(bool committed)> finished;
        // Told instead when its temporary could not be written or staged; the save then fails.
        std::function<void()> failed;
    };

    ZELIndexWrites(ZELSaveJournal *journal, ZELCipher cipher, const ZELKey &key);
    // Indexes handed in and never written are told failed.
    ~ZELIndexWrites();
    ZELIndexWrites(const ZELIndexWrites &) = delete;
    ZELIndexWrites &operator=(const ZELIndexWrites &) = delete;

    // The one living on this thread for `journal`'s transaction, or null.
    static ZELIndexWrites *current(const ZELSaveJournal *journal);

    void add(Index index);
    // Writes what was handed in and stages it. false when any index of this save could not be written or staged
    // (its `failed` was told): the caller cancels the transaction, which takes back the ones staged.
    bool flush();

private:
    bool writeGathered();

    ZELSaveJournal *m_journal;
    ZELCipher m_cipher;
    ZELKey m_key;
    ZELIndexWrites *m_previous;
    std::vector<Index> m_gathered;
    qint64 m_gatheredBytes = 0;
    bool m_failed = false;
};
