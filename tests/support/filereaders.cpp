/*
 * Feeds bytes to the program's file readers through one function, and makes valid sample bytes to
 * start from. makeReaderSeeds lets the program's own writers save a file and reads it back, except
 * for the archive and the mount table, which are built by hand. runReader puts given bytes where
 * the chosen reader looks for them, runs it and returns a number, turning exceptions into codes.
 * Writing and reading share the key and the fixed ids below, and the metadata stream's field
 * order, so a change on one side needs the same change on the other.
 */
#include "filereaders.h"

#include "core/atomicfile.h"
#include "core/foldercompressor.h"
#include "core/mounttable.h"
#include "core/zelcrypto.h"
#include "core/zelcryptofile.h"
#include "core/zelexception.h"
#include "core/zelfilesystementry.h"
#include "core/zelkeychain.h"
#include "core/zelrenamejournal.h"
#include "core/zelsettings.h"
#include "vault/zelfile.h"
#include "vault/zelfilesystem.h"
#include "vault/zelfolder.h"
#include "vault/zelsavejournal.h"
#include "vault/zelvault.h"

#include <QDataStream>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUuid>

#include <exception>
#include <memory>

namespace brelwick_test
{
namespace
{
// Fixed rather than random, so that the vault and folder built for reading have the ids of those
// that wrote the seed.
const QUuid kVaultId(QStringLiteral("{5a1c0e3b-2d4f-4e6a-9b8c-7d6e5f4a3b2c}"));
const QUuid kDocsId(QStringLiteral("{0d0c5000-1111-4222-8333-944455556666}"));
// In UTC, so the seeds do not depend on the time zone of the machine.
const QDateTime kTime(QDate(2024, 3, 9), QTime(10, 11, 12, 130), Qt::UTC);

// A file that cannot be opened gives an empty array, the value the seed functions also return on
// failure.
QByteArray fileBytes(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Creates the parent folders, so callers may name a path in a folder that does not exist yet.
// Truncating matters when the same path is used again: a shorter input must not keep the tail of a
// longer one. True means that all bytes were written and flushed.
bool putFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size() && f.flush();
}

// Builds a vault object without reading anything from the folder. Format and target format get the
// same number, so the two never differ in these vaults. The caller owns the vault and must keep it
// while it uses folders made from it.
std::unique_ptr<ZELVault> vaultAt(const QString &folder, uint format)
{
    QDir().mkpath(folder);
    auto v = std::make_unique<ZELVault>(nullptr, QStringLiteral("V"), folder, ZELCipherAES256, readerKey());
    v->SetId(kVaultId);
    v->setVaultType(ZELVaultLocalDisk);
    v->setFormatVersion(format);
    v->setTargetFormatVersion(format);
    return v;
}

// Adds only the index record; no content file is made. The current size is always 512 more than
// the original: 5 gives 517, and an empty file 512. The created date lies three days before the
// modified one.
void addRecord(ZELItemContainer *c, const QString &name, quint64 size)
{
    ZELFile *f = c->addFile_imp();
    f->SetName_imp(name);
    f->SetOriginalSize(size);
    f->SetCurrentSize(size + 512);
    f->SetCreatedDate(kTime.addDays(-3));
    f->AssignModifiedDate(kTime);
}

// The folder Docs of a vault, as its parent's index would name it.
ZELFolder *docsOf(ZELVault *v)
{
    // Built by hand because the id must be kDocsId both when the seed is written and when it is
    // read. It is set before the folder joins the vault.
    auto *docs = new ZELFolder(v, QStringLiteral("Docs"));
    docs->SetId(kDocsId);
    v->addItem_imp(docs);
    return docs;
}

// Saves the folder Docs alone and returns its index file. Between two file records, the second of
// size 0, it has a subfolder with a record of its own.
QByteArray folderIndexSeed(const QString &folder, uint format)
{
    auto v = vaultAt(folder, format);
    // Vault and folder are marked as loaded by hand, since their contents are made here and there
    // is nothing on disk to load.
    v->setLoaded(true);
    ZELFolder *docs = docsOf(v.get());
    docs->setLoaded(true);
    addRecord(docs, QStringLiteral("a.txt"), 5);
    ZELFolder *sub = docs->addFolder_imp(QStringLiteral("Sub"));
    addRecord(sub, QStringLiteral("b.bin"), 70000);
    addRecord(docs, QStringLiteral("c"), 0);
    docs->setSaveNeeded_imp();
    if (docs->save() != 0)
        return QByteArray();
    return fileBytes(docs->getIndexFilePhysicalName(false));
}

// Saves a whole vault tree and returns its root index: top.txt, A/b.txt, A/B/C/c.txt and the empty
// folder E. B has no file of its own, only a subfolder.
QByteArray rootIndexSeed(const QString &folder, uint format)
{
    auto v = vaultAt(folder, format);
    v->setLoaded(true);
    addRecord(v.get(), QStringLiteral("top.txt"), 3);
    ZELFolder *a = v->addFolder_imp(QStringLiteral("A"));
    addRecord(a, QStringLiteral("b.txt"), 4);
    // addFolder_imp returns the new folder, so the chain makes B in A, then C in B, and c is the
    // innermost one.
    ZELFolder *c = a->addFolder_imp(QStringLiteral("B"))->addFolder_imp(QStringLiteral("C"));
    addRecord(c, QStringLiteral("c.txt"), 5);
    v->addFolder_imp(QStringLiteral("E"));
    if (v->save() != 0)
        return QByteArray();
    return fileBytes(v->getVaultIdxFileName());
}

// Stores values of many types, so that reading the file back goes through the decoding of each:
// number, truth value, text, bytes, date, times, list and vault entries.
QByteArray settingsSeed(const QString &folder)
{
    QDir().mkpath(folder);
    ZELSettings s;
    s.setFileName(folder + QStringLiteral("/config.dat"));
    s.setValue(QStringLiteral("MinuteOfTimeOut"), 10);
    s.setValue(QStringLiteral("FirstRun"), false);
    s.setValue(QStringLiteral("Language"), QStringLiteral("de"));
    s.setValue(QStringLiteral("Geometry"), QByteArray("\x01\x02\x03", 3));
    s.setValue(QStringLiteral("LastCheck"), QDate(2026, 2, 28));
    s.setValue(QStringLiteral("PasswordDate"), kTime);
    // No time zone is named, so this one is local time, unlike kTime.
    s.setValue(QStringLiteral("LocalTime"), QDateTime(QDate(1999, 12, 31), QTime(23, 59, 59)));
    s.setValue(QStringLiteral("Recent"), QStringList{QStringLiteral("/a"), QStringLiteral("/b c")});
    // 1099511627776, too large for 32 bits. The cast comes before the shift, as an int cannot be
    // shifted by 40.
    s.setValue(QStringLiteral("Big"), qint64(1) << 40);
    ZELFileSystemEntry e;
    e.id = kVaultId;
    e.location = QStringLiteral("SIM-00000001");
    e.name = QStringLiteral("V");
    e.path = QStringLiteral("/V");
    e.kind = ZELVaultFlashDrive;
    e.key = readerKey();
    // The list is a type of the program, so it needs fromValue to be put in a QVariant.
    s.setValue(QStringLiteral("Vaults"), QVariant::fromValue(ZELFileSystemEntryList{e}));
    if (s.write() != 0)
        return QByteArray();
    return fileBytes(s.fileName());
}

// The file consists of the header alone, with no content after it.
QByteArray contentHeaderSeed(const QString &folder)
{
    const QString path = folder + QStringLiteral("/content.bin");
    QDir().mkpath(folder);
    QFile f(path);
    // The eight values not listed are zero. A fixed vector instead of a random one keeps this
    // input the same on each run.
    const unsigned char iv[16] = {1, 2, 3, 4, 5, 6, 7, 8};
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        ZELCrypto::writeFileHeader(&f, iv, kTime, QStringLiteral("report.pdf"), ZELCipherAES128, readerKey()) != 0)
        return QByteArray();
    // Closed first, so that buffered bytes are on disk when the file is read back.
    f.close();
    return fileBytes(path);
}

// Writes a text, a byte array and a 64-bit number. readMetadata must read the same three in this
// order and with the same stream version.
QByteArray metadataSeed(const QString &folder)
{
    const QString path = folder + QStringLiteral("/stream.dat");
    QDir().mkpath(folder);
    ZELCryptoFile f(path);
    if (f.open(QIODevice::WriteOnly, ZELCipherAES512, readerKey(), 5u, QStringLiteral("/Docs/")) != 0)
        return QByteArray();
    QDataStream out(&f);
    out.setVersion(QDataStream::Qt_5_9);
    out << QStringLiteral("folder index") << QByteArray(40, 'p') << quint64(0x0123456789ABCDEFull);
    // The stream is tested before the commit, so a file that was not written in full is not
    // committed.
    if (out.status() != QDataStream::Ok || f.commit() != 0)
        return QByteArray();
    return fileBytes(path);
}

QByteArray keyChainSeed(const QString &folder)
{
    const QString path = folder + QStringLiteral("/keychain.dat");
    QDir().mkpath(folder);
    ZELKeyChain chain(path);
    chain.setKey(QStringLiteral("V"), ZELKey(QStringLiteral("vault key")));
    chain.setKey(QStringLiteral("W"), ZELKey(QStringLiteral("other key")));
    if (chain.write() != 0)
        return QByteArray();
    return fileBytes(path);
}

// Writes only the version file, not the vault's indexes.
QByteArray versionSeed(const QString &folder)
{
    auto v = vaultAt(folder, 3);
    if (v->saveVaultVersion() != 0)
        return QByteArray();
    return fileBytes(v->getVersionFileName());
}

QByteArray registrySeed(const QString &folder)
{
    const QString path = folder + QStringLiteral("/filesystem.dat");
    QDir().mkpath(folder);
    ZELFileSystemEntry e;
    e.id = kVaultId;
    e.location = QStringLiteral("SIM-00000001");
    e.name = QStringLiteral("V");
    e.path = QStringLiteral("/V");
    e.kind = ZELVaultFlashDrive;
    e.key = ZELKey(QStringLiteral("vault key"));
    // The copy keeps location, name and key; id, kind and path are changed, so the list has one
    // flash drive and one local disk.
    ZELFileSystemEntry local = e;
    local.id = kDocsId;
    local.kind = ZELVaultLocalDisk;
    local.path = QStringLiteral("/home/u/W");
    if (ZELFileSystem::getInstance()->saveToFile(path, ZELFileSystemEntryList{e, local}, readerKey()) != 0)
        return QByteArray();
    return fileBytes(path);
}

// As the release tooling packs an update: files and a relative link.
QByteArray archiveSeed()
{
    // Entries follow one another without a count. A file is its path and its compressed content; a
    // link has the word "symlink" in between, and its target is compressed like a content. "MacOS"
    // is relative to the folder of the link.
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setVersion(QDataStream::Qt_5_9);
    out << QStringLiteral("/App/Contents/Info.plist") << qCompress(QByteArray("plist"));
    out << QStringLiteral("/App/Contents/MacOS/App") << qCompress(QByteArray(3000, 'x'));
    out << QStringLiteral("/App/Contents/Current") << QByteArray("symlink") << qCompress(QByteArray("MacOS"));
    return bytes;
}

// Lines in the form of Linux mountinfo. The optional fields before the lone dash vary in number:
// one, two or none, so a parser has to search for the dash. The last line has octal escapes: \134
// is a backslash and \040 a space, which makes the mount point "/media/u/My Disk". The third is a
// network share.
QByteArray mountSeed()
{
    return "21 1 8:1 / / rw,relatime shared:1 - ext4 /dev/sda1 rw\n"
           "30 21 8:17 / /media/u/STICK rw,nosuid shared:2 master:3 - vfat /dev/sdb1 rw,uid=1000\n"
           "32 21 0:50 / /media/u/NET rw - cifs //srv/share rw\n"
           "34 21 8:49 /sub\\134dir /media/u/My\\040Disk rw - msdos /dev/sdd1 rw\n";
}

// A password change's journal: the list and the settings replaced by their temporaries.
QByteArray renameJournalSeed(const QString &folder)
{
    QDir().mkpath(folder);
    const QString path = folder + QStringLiteral("/passwordchange.dat");
    // Each step leads from a temporary name to the final one, both in folder. The files themselves
    // are not made; only the journal is written and read back.
    QList<ZELRenameJournal::Step> steps;
    for (const QString &name : {QStringLiteral("filesystem.dat"), QStringLiteral("config.dat")})
        steps.append({folder + QLatin1Char('/') + Cindral::AtomicFile::temporaryNameFor(name),
                      folder + QLatin1Char('/') + name});
    if (!ZELRenameJournal::write(path, ZELRenameJournal::operationForm(), steps, nullptr))
        return QByteArray();
    return fileBytes(path);
}

// A vault save's journal, as a failed rename leaves it: content, indexes, and a removal.
QByteArray saveJournalSeed(const QString &folder)
{
    const QString content = folder + QStringLiteral("/ab/0123456789abcdef0123456789abcdef");
    // The targets exist with old contents before anything is staged, so there is something to
    // replace and to remove.
    putFile(content, "old content");
    putFile(folder + QStringLiteral("/index.dat"), "old index");
    putFile(folder + QStringLiteral("/idx/") + kDocsId.toString(QUuid::WithoutBraces), "gone");
    ZELSaveJournal journal(folder, readerKey());
    // Each new content is first written to a staged file, then the journal is told which target it
    // replaces. If either fails, there is no seed.
    for (const QString &target : {content, folder + QStringLiteral("/index.dat")})
    {
        QString staged;
        if (!Cindral::AtomicFile::stageFile(target, "new", &staged) || !journal.stageReplacement(staged, target))
            return QByteArray();
    }
    if (!journal.stageRemoval(folder + QStringLiteral("/idx/") + kDocsId.toString(QUuid::WithoutBraces)))
        return QByteArray();
    // Makes just the rename onto content fail. The commit is still expected to report success, and
    // the journal it leaves on disk is the seed.
    Cindral::AtomicFile::setFailureInjector([content](Cindral::AtomicFile::Step step, const QString &target) {
        return step == Cindral::AtomicFile::StepRename && target == content;
    });
    const bool committed = journal.commit();
    // The injector is not tied to this journal, so it is cleared right after the commit and before
    // any return; otherwise it would stay set for later writes.
    Cindral::AtomicFile::setFailureInjector({});
    if (!committed)
        return QByteArray();
    return fileBytes(ZELSaveJournal::journalPath(folder));
}

// An operation's journal read back, then asked of checks of both forms: nothing is renamed.
int readRenameJournal(const QString &folder, const QByteArray &bytes)
{
    const QString path = folder + QStringLiteral("/passwordchange.dat");
    putFile(path, bytes);
    QList<ZELRenameJournal::Step> steps;
    const ZELRenameJournal::Reading reading = ZELRenameJournal::read(path, ZELRenameJournal::operationForm(), &steps);
    // One is added so that no failed reading returns 0, not even the enumerator with the value 0.
    if (reading != ZELRenameJournal::Read)
        return int(reading) + 1;
    // These accept every path, so the checks are not cut short by a refusal from here. Their
    // verdict on the steps is dropped; it only matters that they run on whatever was read.
    const auto anyFile = [](const QString &) { return true; };
    const auto anySwap = [](const QString &, const QString &) { return true; };
    ZELRenameJournal::replacesFiles(anyFile)(steps);
    // first() must not be called on an empty list, which a journal that reads well may still give.
    if (!steps.isEmpty())
        ZELRenameJournal::swapsFolder(steps.first().from, anySwap)(steps);
    return 0;
}

// A vault folder's journal finished as opening the vault does, with the key its seed was written with: only files
// inside the folder change.
int readSaveJournal(const QString &folder, const QByteArray &bytes)
{
    // The seed's content file lies in the subfolder ab, so this folder has one too.
    QDir().mkpath(folder + QStringLiteral("/ab"));
    putFile(ZELSaveJournal::journalPath(folder), bytes);
    QStringList targets;
    const ZELKey key = readerKey();
    // 2 means that completing failed, 1 that it succeeded but named no targets, 0 that it named at
    // least one.
    if (!ZELSaveJournal::completePending(folder, &key, &targets))
        return 2;
    return targets.isEmpty() ? 1 : 0;
}

// Passes on the code of a failed open and adds two of its own: 10 if the three values cannot be
// read, 11 if bytes are left after them. cipher and value are filled in by open.
int readMetadata(const QString &path)
{
    ZELCryptoFile f(path);
    ZELCipher cipher = ZELCipherAES512;
    unsigned int value = 0;
    const int opened = f.open(QIODevice::ReadOnly, &cipher, readerKey(), &value, QStringLiteral("Load header"));
    if (opened != 0)
        return opened;
    QDataStream in(&f);
    in.setVersion(QDataStream::Qt_5_9);
    QString text;
    QByteArray bytes;
    quint64 number = 0;
    in >> text >> bytes >> number;
    // QDataStream keeps its first error, so one test after the three reads covers them all.
    if (in.status() != QDataStream::Ok)
        return 10;
    return in.atEnd() ? 0 : 11;
}

// Gives each kind of file its own subfolder, except that both folder index formats use the same
// one, and returns what the reader reports. Exceptions pass through to runReader.
int readUnchecked(Reader reader, const QByteArray &bytes, const QString &folder)
{
    switch (reader)
    {
    case Reader::Settings: {
        const QString path = folder + QStringLiteral("/settings/config.dat");
        putFile(path, bytes);
        ZELSettings s;
        s.setFileName(path);
        return s.read();
    }
    case Reader::FolderIndex2:
    case Reader::FolderIndex3: {
        auto v = vaultAt(folder + QStringLiteral("/index"), reader == Reader::FolderIndex2 ? 2 : 3);
        v->setLoaded(true);
        ZELFolder *docs = docsOf(v.get());
        // The path is asked of the folder object, as folderIndexSeed does, so that the bytes lie
        // where load() looks.
        putFile(docs->getIndexFilePhysicalName(false), bytes);
        return docs->load();
    }
    case Reader::RootIndex: {
        // The root index seeds of format 1 and format 3 both come here, and the vault is set to
        // format 3 for either.
        auto v = vaultAt(folder + QStringLiteral("/root"), 3);
        // The folder a format-3 vault watches; without it the load waits for it to appear.
        QDir().mkpath(folder + QStringLiteral("/root/idx"));
        putFile(v->getVaultIdxFileName(), bytes);
        return v->load();
    }
    case Reader::ContentHeader: {
        const QString path = folder + QStringLiteral("/header/content.bin");
        putFile(path, bytes);
        QDateTime created;
        QString name;
        ZELCipher cipher = ZELCipherNone;
        return ZELCrypto::readFileHeader(path, &created, &name, &cipher, readerKey());
    }
    case Reader::MetadataStream: {
        const QString path = folder + QStringLiteral("/stream/stream.dat");
        putFile(path, bytes);
        return readMetadata(path);
    }
    case Reader::KeyChain: {
        const QString path = folder + QStringLiteral("/keychain/keychain.dat");
        putFile(path, bytes);
        ZELKeyChain chain(path);
        return chain.read();
    }
    case Reader::VersionFile: {
        auto v = vaultAt(folder + QStringLiteral("/version"), 3);
        putFile(v->getVersionFileName(), bytes);
        return v->readVaultVersion();
    }
    case Reader::Registry: {
        const QString path = folder + QStringLiteral("/registry/filesystem.dat");
        putFile(path, bytes);
        // Uses the one instance of the process, whereas settings, key chain and vaults are made
        // anew for each call.
        return ZELFileSystem::getInstance()->readVaultFile(path, readerKey());
    }
    case Reader::FolderArchive: {
        const QString path = folder + QStringLiteral("/archive/update.pkg");
        putFile(path, bytes);
        FolderCompressor unpacker;
        return unpacker.decompressFolder(path, folder + QStringLiteral("/archive/out")) ? 0 : 1;
    }
    case Reader::MountTable: {
        const QList<MountEntry> entries = MountTable::parse(bytes);
        // The lookups run on whatever was parsed and their results are dropped. The path lies
        // below a mount point of mountSeed.
        MountTable::findEntry(entries, QStringLiteral("/media/u/STICK/x"));
        for (const MountEntry &e : entries)
            MountTable::isNetworkEntry(e);
        return entries.isEmpty() ? 1 : 0;
    }
    case Reader::RenameJournal:
        return readRenameJournal(folder + QStringLiteral("/rename-journal"), bytes);
    case Reader::SaveJournal:
        return readSaveJournal(folder + QStringLiteral("/save-journal"), bytes);
    }
    // Reached only with a value that is none of the cases above. The switch has no default, so a
    // compiler can warn when a new enumerator is not handled.
    return 1;
}
} // namespace

// Kept by hand: a new reader has to be added here, in readerName and readUnchecked, and with a
// seed in makeReaderSeeds.
QList<Reader> allReaders()
{
    return {Reader::Settings,      Reader::FolderIndex2,   Reader::FolderIndex3, Reader::RootIndex,
            Reader::ContentHeader, Reader::MetadataStream, Reader::KeyChain,     Reader::VersionFile,
            Reader::Registry,      Reader::FolderArchive,  Reader::MountTable,   Reader::RenameJournal,
            Reader::SaveJournal};
}

// The two folder index formats have names of their own, while the root index has one for both its
// seeds. An unknown value gives a null string.
QString readerName(Reader reader)
{
    switch (reader)
    {
    case Reader::Settings:
        return QStringLiteral("settings");
    case Reader::FolderIndex2:
        return QStringLiteral("folder-index-2");
    case Reader::FolderIndex3:
        return QStringLiteral("folder-index-3");
    case Reader::RootIndex:
        return QStringLiteral("root-index");
    case Reader::ContentHeader:
        return QStringLiteral("content-header");
    case Reader::MetadataStream:
        return QStringLiteral("metadata-stream");
    case Reader::KeyChain:
        return QStringLiteral("keychain");
    case Reader::VersionFile:
        return QStringLiteral("version");
    case Reader::Registry:
        return QStringLiteral("registry");
    case Reader::FolderArchive:
        return QStringLiteral("folder-archive");
    case Reader::MountTable:
        return QStringLiteral("mount-table");
    case Reader::RenameJournal:
        return QStringLiteral("rename-journal");
    case Reader::SaveJournal:
        return QStringLiteral("save-journal");
    }
    return QString();
}

// Built on first use, so it does not depend on the order in which static objects are set up. The
// reference stays valid until the program ends.
const ZELKey &readerKey()
{
    static const ZELKey key(QStringLiteral("seed password"));
    return key;
}

// Gives 14 seeds for the 13 readers, because the root index comes in two formats. Each writer has
// its own subfolder, so none finds files of another. A seed whose writer failed is added too, with
// empty bytes, so the caller should check for that before using it as valid input.
QList<ReaderSeed> makeReaderSeeds(const QString &folder)
{
    QList<ReaderSeed> seeds;
    auto add = [&seeds](Reader r, const QString &name, const QByteArray &bytes) {
        seeds.append(ReaderSeed{r, name, bytes});
    };
    add(Reader::Settings, QStringLiteral("config.dat"), settingsSeed(folder + QStringLiteral("/s")));
    add(Reader::FolderIndex2, QStringLiteral("folder index, format 2"),
        folderIndexSeed(folder + QStringLiteral("/f2"), 2));
    add(Reader::FolderIndex3, QStringLiteral("folder index, format 3"),
        folderIndexSeed(folder + QStringLiteral("/f3"), 3));
    add(Reader::RootIndex, QStringLiteral("root index, format 1"), rootIndexSeed(folder + QStringLiteral("/r1"), 1));
    add(Reader::RootIndex, QStringLiteral("root index, format 3"), rootIndexSeed(folder + QStringLiteral("/r3"), 3));
    add(Reader::ContentHeader, QStringLiteral("content header"), contentHeaderSeed(folder + QStringLiteral("/h")));
    add(Reader::MetadataStream, QStringLiteral("metadata stream"), metadataSeed(folder + QStringLiteral("/m")));
    add(Reader::KeyChain, QStringLiteral("keychain.dat"), keyChainSeed(folder + QStringLiteral("/k")));
    add(Reader::VersionFile, QStringLiteral("version.dat"), versionSeed(folder + QStringLiteral("/v")));
    add(Reader::Registry, QStringLiteral("filesystem.dat"), registrySeed(folder + QStringLiteral("/g")));
    add(Reader::FolderArchive, QStringLiteral("folder archive"), archiveSeed());
    add(Reader::MountTable, QStringLiteral("mountinfo"), mountSeed());
    add(Reader::RenameJournal, QStringLiteral("rename journal"), renameJournalSeed(folder + QStringLiteral("/j")));
    add(Reader::SaveJournal, QStringLiteral("save journal"), saveJournalSeed(folder + QStringLiteral("/w")));
    return seeds;
}

// Lets no C++ exception out, so a caller can run many inputs in a row. ZELException is caught
// first to keep it apart from all others; after the general handler it would never be reached. A
// crash is not an exception and still ends the process.
int runReader(Reader reader, const QByteArray &bytes, const QString &folder)
{
    try
    {
        return readUnchecked(reader, bytes, folder);
    }
    catch (const ZELException &)
    {
        return ReaderThrewVaultException;
    }
    catch (...)
    {
        return ReaderThrewOther;
    }
}
} // namespace brelwick_test
