#pragma once

class QString;

// The codes of the ZELException message table; the encryption worker's results share them, so a code means
// the same whether it arrives as an exception or as a worker result. The values are stored nowhere, but
// every layer compares them, so they never change. 6 has no entry of its own.
struct ZELErrorCode
{
    enum Value : int
    {
        NoError = 0,
        GeneralError = 1,
        DiskFull = 2,
        InvalidFileName = 3,
        FileExists = 4,
        CannotEncrypt = 5,
        CannotCopy = 7,
        ItemNotFound = 8,
        DestinationNotFound = 9,
        InvalidPointer = 10,
        WriteProtected = 11,
        WrongKey = 12,
        ItemLocked = 13,
        WriteError = 14,
        ReadError = 15,
        ActionCancelled = 16,
        VaultNotFound = 17,
        EncryptionError = 18,
        AccessDenied = 19,
        FileNotFound = 20,
        // A source that changed while it was read, and again when it was read once more.
        SourceChanged = 21
    };

    // A full disk or a full quota: the errno of a failed write (ENOSPC, EDQUOT), or its text as
    // Cindral::AtomicFile::error() keeps it.
    static bool isDiskFull(int err);
    static bool isDiskFullText(const QString &error);
    // The code of a write that failed with this errno: DiskFull for a full disk or quota, else WriteError.
    static Value writeFailure(int err);
};
