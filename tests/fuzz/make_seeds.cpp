// Writes one good file of every reader, made by the program's own writers, into <folder>/<reader>/.
#include "filereaders.h"
#include "fuzzenv.h"

#include <QFile>

#include <cstdio>

int main(int argc, char **argv)
{
    if (argc != 2)
    {
        std::fprintf(stderr, "usage: %s <seed folder>\n", argv[0]);
        return 2;
    }
    const QString work = prepareFuzzEnvironment(argv[0]);
    const QString out = QString::fromLocal8Bit(argv[1]);
    int n = 0;
    for (const brelwick_test::ReaderSeed &s : brelwick_test::makeReaderSeeds(work + QStringLiteral("/seeds")))
    {
        const QString folder = out + QLatin1Char('/') + brelwick_test::readerName(s.reader);
        QDir().mkpath(folder);
        // The counter runs on across readers, so numbers are unique over the whole output but may
        // start above 0 in a folder.
        QFile f(folder + QStringLiteral("/seed%1").arg(n++));
        // An empty seed fails before a file is created. QFile buffers its writes, so a full disk
        // may show only in the flush.
        if (s.bytes.isEmpty() || !f.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
            f.write(s.bytes) != s.bytes.size() || !f.flush())
        {
            std::fprintf(stderr, "no seed for %s\n", qPrintable(s.name));
            return 1;
        }
    }
    return 0;
}
