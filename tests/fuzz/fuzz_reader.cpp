// One reader fed whatever libFuzzer makes of its seeds. A crash, a sanitizer report, a hang (-timeout) or a
// huge allocation (-malloc_limit_mb) is a finding; so is an exception other than the vault's own report.
#include "filereaders.h"
#include "fuzzenv.h"

#include <QCryptographicHash>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace
{
brelwick_test::Reader g_reader;
QString g_folder;
} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***argv)
{
    g_folder = prepareFuzzEnvironment((*argv)[0]);
    bool found = false;
    for (brelwick_test::Reader r : brelwick_test::allReaders())
        if (brelwick_test::readerName(r) == QLatin1String(BRELWICK_FUZZ_READER))
        {
            g_reader = r;
            found = true;
        }
    if (!found)
        std::abort();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    QByteArray bytes(reinterpret_cast<const char *>(data), int(size));
    // A journal ends in a SHA-256 of the rest, which no mutation keeps: an input without a good one gets it,
    // so that what lies behind the trailer check is fuzzed too.
    if (g_reader == brelwick_test::Reader::RenameJournal || g_reader == brelwick_test::Reader::SaveJournal)
    {
        const int body = bytes.size() - 32;
        if (body < 0 || QCryptographicHash::hash(bytes.left(body), QCryptographicHash::Sha256) != bytes.mid(body))
            bytes.append(QCryptographicHash::hash(bytes, QCryptographicHash::Sha256));
    }
    if (brelwick_test::runReader(g_reader, bytes, g_folder) == brelwick_test::ReaderThrewOther)
    {
        std::fprintf(stderr, "an exception other than ZELException left the reader\n");
        std::abort();
    }
    return 0;
}
