#include "vault/zelindexwrites.h"

#include "core/boundedinflate.h"
#include "core/parallelsteps.h"
#include "core/zelcryptofile.h"
#include "core/zellogger.h"
#include "vault/zelsavejournal.h"

#include <QDataStream>
#include <QFile>
#include <QThread>

#include <exception>
#include <mutex>

namespace
{
thread_local ZELIndexWrites *t_current = nullptr;

// Gathered indexes are written once they hold this much: a save of the whole tree keeps no more at once.
const qint64 kGatheredBytes = 16 * 1024 * 1024;
// A few are written on the saving thread alone: threads cost more than they save there.
const int kOnThreads = 4;

int writerCount()
{
    static const int count = qBound(1, QThread::idealThreadCount(), 8);
    return count;
}

// The index as a temporary beside its target, complete and not yet synced (the commit syncs it with the others);
// empty when it could not be written. The temporaries are made one at a time under `creating`: the indexes share a
// folder, whose lock the kernel holds while it makes a file there, and the writers that wait for it would spin on it
// instead of sleeping.
QString writeTemporary(const ZELIndexWrites::Index &index, ZELCipher cipher, const ZELKey &key, std::mutex &creating)
{
    const QByteArray compressed = index.format >= 3 ? Cindral::compressBlock(index.records, 6) : QByteArray();
    ZELCryptoFile file(index.target);
    int opened;
    {
        std::lock_guard<std::mutex> guard(creating);
        opened = file.open(QIODevice::WriteOnly | QIODevice::Truncate, cipher, key, index.format, index.header);
    }
    if (opened != ZELCryptoFile::Opened)
    {
        ZLOG_ERROR << "could not write index list" << opened << file.errorString();
        return QString();
    }
    bool wrote;
    if (index.format >= 3)
    {
        QDataStream out(&file);
        out.setVersion(QDataStream::Qt_5_9);
        out << compressed;
        wrote = out.status() == QDataStream::Ok;
    }
    else
    {
        wrote = file.write(index.records) == index.records.size();
    }
    QString staged;
    const int prepared = file.prepare(&staged, false);
    if (!wrote || prepared != 0)
    {
        if (prepared == 0)
            QFile::remove(staged);
        ZLOG_ERROR << "could not write index list" << index.target << "the previous index is kept";
        return QString();
    }
    return staged;
}
} // namespace

ZELIndexWrites::ZELIndexWrites(ZELSaveJournal *journal, ZELCipher cipher, const ZELKey &key)
    : m_journal(journal), m_cipher(cipher), m_key(key), m_previous(t_current)
{
    t_current = this;
}

ZELIndexWrites::~ZELIndexWrites()
{
    t_current = m_previous;
    for (const Index &index : m_gathered)
        if (index.failed)
            index.failed();
}

ZELIndexWrites *ZELIndexWrites::current(const ZELSaveJournal *journal)
{
    return t_current && t_current->m_journal == journal ? t_current : nullptr;
}

void ZELIndexWrites::add(Index index)
{
    m_gatheredBytes += index.records.size();
    m_gathered.push_back(std::move(index));
    if (m_gatheredBytes >= kGatheredBytes && !writeGathered())
        m_failed = true;
}

bool ZELIndexWrites::flush()
{
    if (!writeGathered())
        m_failed = true;
    return !m_failed;
}

bool ZELIndexWrites::writeGathered()
{
    std::vector<Index> gathered;
    gathered.swap(m_gathered);
    m_gatheredBytes = 0;
    if (gathered.empty())
        return true;
    std::vector<QString> staged(gathered.size());
    // The temporaries carry the tag of the operation running here, as the ones written here do.
    const QString tag = Cindral::AtomicFile::TagScope::current();
    std::mutex creating;
    (void)Cindral::runSteps(int(gathered.size()), writerCount(), kOnThreads, [&](int i) {
        Cindral::AtomicFile::TagScope tagged(tag);
        try
        {
            staged[size_t(i)] = writeTemporary(gathered[size_t(i)], m_cipher, m_key, creating);
        }
        catch (const std::exception &e)
        {
            ZLOG_ERROR << "could not write index list" << gathered[size_t(i)].target << e.what();
        }
        gathered[size_t(i)].records = QByteArray();
        // One that failed fails the save: the rest need not be written.
        return !staged[size_t(i)].isEmpty();
    });
    // Staged in the order they came, each as its folder's save would have.
    bool ok = true;
    for (size_t i = 0; i < gathered.size(); ++i)
    {
        Index &index = gathered[i];
        const bool accepted =
            !staged[i].isEmpty() &&
            m_journal->stageReplacement(staged[i], index.target, index.finished, false, false, index.known);
        if (!accepted)
        {
            ok = false;
            if (index.failed)
                index.failed();
        }
    }
    return ok;
}
