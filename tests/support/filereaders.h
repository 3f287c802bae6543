#pragma once

#include "core/zelkey.h"

#include <QByteArray>
#include <QList>
#include <QString>

// Every reader of a stored or outside file, driven from bytes: the damaged-file table and the fuzzing
// harnesses share them. Good files are made by the program's own writers under one fixed key.
namespace brelwick_test
{
enum class Reader
{
    Settings,
    FolderIndex2,
    FolderIndex3,
    RootIndex,
    ContentHeader,
    MetadataStream,
    KeyChain,
    VersionFile,
    Registry,
    FolderArchive,
    MountTable,
    RenameJournal,
    SaveJournal,
};

// Results of runReader besides the reader's own (0 = read).
enum : int
{
    ReaderThrewVaultException = -2, // a ZELException, the vault layer's own report of a bad file
    ReaderThrewOther = -3,          // any other exception: never acceptable
};

struct ReaderSeed
{
    Reader reader;
    QString name;
    QByteArray bytes;
};

QList<Reader> allReaders();
QString readerName(Reader reader);
// The key the encrypted seeds are written under and read with.
const ZELKey &readerKey();

// One good file of every reader, written by the program under folder (root indexes in formats 1 and 3).
QList<ReaderSeed> makeReaderSeeds(const QString &folder);

// Writes bytes where the reader expects its file (under folder) and runs the reader on it.
int runReader(Reader reader, const QByteArray &bytes, const QString &folder);
} // namespace brelwick_test
