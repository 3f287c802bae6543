// Adding a large file to a vault and extracting it again, each against a plain 64 KiB-block copy of the
// same file in the same run (the copy is synced to the disk like the vault's files, so both pay the same
// write-back); and loading a vault of 100,000 files in 1,000 folders, one content file per file as a user's
// vault has them, in a fresh process, with its time and its peak memory above the process's memory before
// the load, beside the floor: reading, decrypting, decompressing and parsing the same index bytes without
// building any item. Each load process also times the unlock up to the first view: the password's key, the
// vault list, the vault's version file and root index, and the listing of its top and of its first folder
// (the window's models are not in it). The loads run three times each, with TZ unset and with
// TZ=":/etc/localtime" as the program sets it at start; min/median/max and the load average are printed.
//
//     bench_vault [MiB to add, default 1024] [folder for the scratch files, default the temporary folder]
//     bench_vault --build <folder>    builds the large vault only
//     bench_vault --loads <folder>    both loads of a large vault built with --build
//
// With --small-files DIR [scratch folder]: adds every file of DIR to one folder of a new vault through the
// file worker as the add batch does (one worker running the files as one run, the batch committed as it goes
// and at its end), and prints the time
// against "cp -r" of DIR followed by one sync of that file system, measured in the same run.
// With --small-series [scratch folder]: the same for 1,000 and 10,000 files of 4 KiB and 1,000 of 64 KiB,
// and the growth from 1,000 to 10,000 files.
#include "core/fileutils.h"
#include "core/zelcrypto.h"
#include "core/zelcryptofile.h"
#include "core/zelexception.h"
#include "core/zelfilesystementry.h"
#include "core/zelkey.h"
#include "core/zelkeychain.h"
#include "operations/zelcryptothread.h"
#include "vault/zelcontentbatch.h"
#include "vault/zelfile.h"
#include "vault/zelfilesystem.h"
#include "vault/zelfolder.h"
#include "vault/zelvault.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

#include <unistd.h>

namespace
{
const int kBlock = 64 * 1024;
const int kFolders = 1000;
const int kFilesPerFolder = 100;
// Stands in for the user's password: the child process opens the key chain with it, as the unlock does.
const char kPassword[] = "benchmark only";

[[noreturn]] void die(const char *what)
{
    std::fprintf(stderr, "bench_vault: %s\n", what);
    std::exit(1);
}

double seconds(const QElapsedTimer &t)
{
    return double(t.nsecsElapsed()) / 1e9;
}

void makeSource(const QString &path, qint64 bytes)
{
    QFile out(path);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate))
        die("cannot create the source file");
    QByteArray block(kBlock, Qt::Uninitialized);
    QRandomGenerator gen(42);
    for (qint64 done = 0; done < bytes; done += kBlock)
    {
        gen.fillRange(reinterpret_cast<quint32 *>(block.data()), kBlock / 4);
        const qint64 n = std::min<qint64>(kBlock, bytes - done);
        if (out.write(block.constData(), n) != n)
            die("cannot write the source file");
    }
}

// The baseline: read and write in 64 KiB blocks, then sync, as the vault's writer does.
double plainCopy(const QString &from, const QString &to)
{
    QFile::remove(to);
    QElapsedTimer t;
    t.start();
    QFile in(from), out(to);
    if (!in.open(QIODevice::ReadOnly | QIODevice::Unbuffered) ||
        !out.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Unbuffered))
        die("cannot open the plain copy");
    std::unique_ptr<char[]> buffer(new char[kBlock]);
    for (;;)
    {
        const qint64 n = in.read(buffer.get(), kBlock);
        if (n < 0)
            die("plain copy read failed");
        if (n == 0)
            break;
        if (out.write(buffer.get(), n) != n)
            die("plain copy write failed");
    }
    if (::fsync(out.handle()) != 0)
        die("plain copy sync failed");
    out.close();
    const double s = seconds(t);
    QFile::remove(to);
    return s;
}

void addAndExtract(const QString &scratch, qint64 bytes)
{
    const QString source = scratch + QStringLiteral("/source.bin");
    const QString copy = scratch + QStringLiteral("/copy.bin");
    const QString extracted = scratch + QStringLiteral("/extracted.bin");
    makeSource(source, bytes);
    QDir().mkpath(scratch + QStringLiteral("/vault"));
    ZELVault vault(nullptr, QStringLiteral("Bench"), scratch + QStringLiteral("/vault"), ZELCipherAES128, ZELKey());
    vault.setLoaded(true);

    double plain = 1e30, add = 1e30, extract = 1e30;
    for (int round = 0; round < 3; ++round)
    {
        const double p1 = plainCopy(source, copy);
        QElapsedTimer t;
        t.start();
        ZELFile *file = vault.addFile(source);
        file->encrypt(source);
        const double a = seconds(t);

        const double p2 = plainCopy(source, copy);
        t.start();
        file->decrypt(extracted);
        const double e = seconds(t);
        if (qEnvironmentVariableIsSet("BENCH_VAULT_VERBOSE"))
            std::fprintf(stderr, "round %d: plain %.2f s, add %.2f s, plain %.2f s, extract %.2f s\n", round, p1, a, p2,
                         e);
        plain = std::min({plain, p1, p2});
        add = std::min(add, a);
        extract = std::min(extract, e);
        if (QFileInfo(extracted).size() != bytes)
            die("the extracted file has the wrong size");
        QFile::remove(extracted);
        QFile::remove(file->getFullPhysicalFileName());
        vault.deleteItem(file->GetName());
    }
    std::printf("add: %.2f of plain copy\n", plain / add);
    std::printf("extract: %.2f of plain copy\n", plain / extract);
    std::fflush(stdout);
    QFile::remove(source);
}

// The content file of a vault file: its header and an encrypted body of its recorded size, as an add writes it.
void writeContent(ZELFile *file, const ZELKey &key, QByteArray &body)
{
    const QString path = file->getFullPhysicalFileName_imp();
    QFile out(path);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate))
        die("cannot write a content file");
    unsigned char iv[16] = {};
    QRandomGenerator::global()->fillRange(reinterpret_cast<quint32 *>(iv), 2);
    if (ZELCrypto::writeFileHeader(&out, iv, file->GetCreatedDate(), file->GetInternalPath_imp(), ZELCipherAES128,
                                   key) != 0)
        die("cannot write a content header");
    body.fill('\0', int(file->GetOriginalSize_imp()));
    ZELCrypto::encryptBlock(reinterpret_cast<unsigned char *>(body.data()), body.size(), 512, iv, ZELCipherAES128, key);
    if (out.write(body) != body.size())
        die("cannot write a content file");
}

QString vaultListOf(const QString &folder)
{
    return folder + QStringLiteral(".filesystem.dat");
}

// The large vault, with one content file per file, its key chain (the vault key wrapped with the password's key)
// and a vault list beside it that names it, as the unlock reads them.
void buildLargeVault(const QString &folder)
{
    QDir().mkpath(folder);
    const ZELKey vaultKey;
    ZELVault vault(nullptr, QStringLiteral("Large"), folder, ZELCipherAES128, vaultKey);
    vault.SetId(QUuid::createUuid());
    vault.setVaultType(ZELVaultLocalDisk);
    vault.setLoaded(true);
    const QDateTime when = QDateTime::currentDateTime();
    QByteArray body;
    for (int f = 0; f < kFolders; ++f)
    {
        ZELFolder *folderItem = vault.addFolder(QStringLiteral("Folder %1").arg(f, 4, 10, QLatin1Char('0')));
        for (int i = 0; i < kFilesPerFolder; ++i)
        {
            ZELFile *file = folderItem->addFile_imp();
            file->SetName_imp(QStringLiteral("Document number %1.txt").arg(i, 5, 10, QLatin1Char('0')));
            file->SetOriginalSize(quint64(1000 + i));
            file->SetCurrentSize(quint64(1512 + i));
            file->AssignModifiedDate(when.addSecs(-i));
            QDir().mkpath(QFileInfo(file->getFullPhysicalFileName_imp()).path());
            writeContent(file, vaultKey, body);
        }
    }
    if (vault.save() != 0 || vault.saveVaultVersion() != 0)
        die("cannot save the large vault");
    const ZELKey userKey(QString::fromLatin1(kPassword));
    ZELKey wrapped = vaultKey;
    ZELKeyChain chain(vault.getKeyFileName());
    if (wrapped.encrypt(userKey) != 0 || chain.setKey(QString(), wrapped) != 0 || chain.write() != 0)
        die("cannot write the key chain");
    ZELFileSystemEntry entry;
    entry.id = vault.GetId();
    entry.name = vault.GetName();
    entry.path = folder;
    entry.kind = ZELVaultLocalDisk;
    entry.cipher = ZELCipherAES128;
    entry.key = vaultKey;
    if (ZELFileSystem::getInstance()->saveToFile(vaultListOf(folder), ZELFileSystemEntryList{entry}, userKey) != 0)
        die("cannot write the vault list");
    vault.unload();
}

qint64 statusKiB(const char *field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith(field))
            return line.mid(int(qstrlen(field))).trimmed().split(' ').value(0).toLongLong();
    return -1;
}

qint64 countItems(ZELItemContainer *container)
{
    qint64 n = 0;
    for (ZELItem *child : container->children())
    {
        ++n;
        if (auto *sub = item_cast<ZELItemContainer *>(child))
            n += countItems(sub);
    }
    return n;
}

// A folder index carries a content header, the vault's root index does not.
QByteArray decryptIndex(const QString &path, const ZELKey &key, bool folderIndex = true)
{
    ZELCryptoFile file(path);
    ZELCipher cipher = ZELCipherAES128;
    unsigned int value = 0;
    const int opened = folderIndex ? file.open(QIODevice::ReadOnly, &cipher, key, &value, QStringLiteral("Load header"))
                                   : file.open(QIODevice::ReadOnly, &cipher, key, &value);
    if (opened != 0)
        die("the floor cannot open an index");
    const QByteArray bytes = file.readAll();
    file.close();
    QDataStream in(bytes);
    in.setVersion(QDataStream::Qt_5_9);
    QByteArray blob;
    in >> blob;
    return qUncompress(blob);
}

// Every record field read into plain values; the dates as their stored parts.
qint64 parseRecords(const QByteArray &records)
{
    QDataStream in(records);
    in.setVersion(QDataStream::Qt_5_9);
    qint64 n = 0;
    while (!in.atEnd() && in.status() == QDataStream::Ok)
    {
        qint32 classId = 0, hash = 0;
        QString parent, name;
        QUuid id;
        quint64 original = 0, current = 0;
        in >> classId >> parent >> name >> id >> original >> current;
        for (int d = 0; d < 2; ++d)
        {
            qint64 day = 0;
            quint32 msecs = 0;
            qint8 timeSpec = 0;
            qint32 offset = 0;
            in >> day >> msecs >> timeSpec;
            if (timeSpec == Qt::OffsetFromUTC)
                in >> offset;
        }
        in >> hash;
        ++n;
    }
    if (in.status() != QDataStream::Ok)
        die("the floor cannot parse an index");
    return n;
}

// The floor of a load: the same files read, decrypted, decompressed and parsed.
double floorSeconds(const QString &folder, const ZELKey &key, qint64 *records)
{
    QElapsedTimer t;
    t.start();
    if (decryptIndex(folder + QStringLiteral("/index.dat"), key, false).isEmpty())
        die("the floor cannot read the root index");
    *records = 0;
    QDirIterator it(folder + QStringLiteral("/idx"), QDir::Files);
    while (it.hasNext())
        *records += parseRecords(decryptIndex(it.next(), key));
    return seconds(t);
}

// The unlock up to the first view, as the login does it for one vault: the password's key, the vault list, the
// vault's version file and root index, then its top and its first folder listed.
double unlockToFirstView(const QString &folder)
{
    QElapsedTimer t;
    t.start();
    const ZELKey userKey(QString::fromLatin1(kPassword));
    ZELFileSystemEntryList entries;
    if (ZELFileSystem::readEntriesFromFile(vaultListOf(folder), userKey, &entries) != 0 || entries.size() != 1)
        die("cannot read the vault list");
    const ZELFileSystemEntry &entry = entries.first();
    ZELVault vault(nullptr, entry.name, entry.path, entry.cipher, entry.key);
    vault.setVaultType(entry.kind);
    ZELVault::finishInterruptedRestore(entry.path, entry.key);
    if (vault.readVaultVersion() != 0 || vault.load() != 0)
        die("cannot open the large vault");
    const QList<ZELItem *> top = vault.children();
    auto *first = top.isEmpty() ? nullptr : item_cast<ZELItemContainer *>(top.first());
    if (!first || first->children().size() != kFilesPerFolder)
        die("the first view is not complete");
    return seconds(t);
}

// Runs in the child process: the unlock's steps, then a walk that loads every folder index; then the unlock up to
// the first view in a vault object of its own. Prints one line and its figures for the parent.
int loadInChild(const QString &folder)
{
    ZELKeyChain chain(folder + QStringLiteral("/keychain.dat"));
    ZELKey key;
    if (chain.read() != 0 || chain.getKey(QString(), &key) != 0 || key.decrypt(ZELKey(QString::fromLatin1(kPassword))))
        die("cannot read the key chain");
    const qint64 before = statusKiB("VmRSS:");
    QElapsedTimer t;
    t.start();
    ZELVault vault(nullptr, QStringLiteral("Large"), folder, ZELCipherAES128, key);
    if (vault.readVaultVersion() != 0 || vault.load() != 0)
        die("cannot load the large vault");
    const qint64 items = countItems(&vault);
    const double s = seconds(t);
    const qint64 peak = statusKiB("VmHWM:");
    if (items != qint64(kFolders) * (kFilesPerFolder + 1))
        die("the loaded vault has the wrong number of items");
    qint64 records = 0;
    const double floor = floorSeconds(folder, key, &records);
    if (records != qint64(kFolders) * kFilesPerFolder)
        die("the floor parsed the wrong number of records");
    const double unlock = unlockToFirstView(folder);
    const QByteArray tz = qgetenv("TZ");
    std::printf("load %lld items (TZ %s): %.2f s, %lld MB; floor %.2f s; load %.1fx the floor; unlock to the first "
                "view %.3f s\n",
                static_cast<long long>(items - kFolders), tz.isNull() ? "unset" : tz.constData(), s,
                static_cast<long long>((peak - before) / 1024), floor, s / floor, unlock);
    std::printf("figures %.4f %.4f %.4f\n", s, floor, unlock);
    std::fflush(stdout);
    return 0;
}

QString loadAverage()
{
    QFile file(QStringLiteral("/proc/loadavg"));
    if (!file.open(QIODevice::ReadOnly))
        return QStringLiteral("?");
    return QString::fromLatin1(file.readAll()).section(QLatin1Char(' '), 0, 2);
}

QString spread(std::vector<double> values, const char *format)
{
    std::sort(values.begin(), values.end());
    auto at = [format](double v) { return QString::asprintf(format, v); };
    return at(values.front()) + QLatin1Char('/') + at(values[values.size() / 2]) + QLatin1Char('/') + at(values.back());
}

// Each load in a fresh process, three times: with TZ unset, then with TZ as the program sets it at start.
void runLoads(const QString &large)
{
    const int runs = 3;
    for (const char *tz : {static_cast<const char *>(nullptr), ":/etc/localtime"})
    {
        const QString loadBefore = loadAverage();
        std::vector<double> ratios, loads, unlocks;
        for (int run = 0; run < runs; ++run)
        {
            QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
            env.remove(QStringLiteral("TZ"));
            if (tz)
                env.insert(QStringLiteral("TZ"), QString::fromLatin1(tz));
            QProcess child;
            child.setProcessEnvironment(env);
            child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
            child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--load"), large});
            if (!child.waitForFinished(-1) || child.exitStatus() != QProcess::NormalExit || child.exitCode() != 0)
                die("the load process failed");
            for (const QByteArray &line : child.readAllStandardOutput().split('\n'))
            {
                if (!line.startsWith("figures "))
                {
                    if (!line.isEmpty())
                        std::printf("%s\n", line.constData());
                    continue;
                }
                const QList<QByteArray> parts = line.split(' ');
                loads.push_back(parts.value(1).toDouble());
                ratios.push_back(parts.value(1).toDouble() / parts.value(2).toDouble());
                unlocks.push_back(parts.value(3).toDouble());
            }
        }
        if (loads.size() != size_t(runs))
            die("a load process gave no figures");
        std::printf("load (TZ %s), min/median/max of %d runs: %s s, %s x the floor; unlock to the first view %s s; "
                    "load average %s before, %s after\n",
                    tz ? tz : "unset", runs, qPrintable(spread(loads, "%.2f")), qPrintable(spread(ratios, "%.1f")),
                    qPrintable(spread(unlocks, "%.3f")), qPrintable(loadBefore), qPrintable(loadAverage()));
        std::fflush(stdout);
    }
}

struct SmallFigures
{
    int files = 0;
    double add = 0;
    double copy = 0;
};

// cp -r of the folder and one sync of its file system, then the same files added through the file worker as
// the add batch does: one worker for the batch, the files one run, the batch committed at its end.
SmallFigures addSmallFiles(const QString &sourceFolder, const QString &scratchBase)
{
    const QString source = QFileInfo(sourceFolder).absoluteFilePath();
    QTemporaryDir scratch(scratchBase + QStringLiteral("/bench_vault-XXXXXX"));
    if (!scratch.isValid())
        die("cannot create the scratch folder");
    const QStringList names = QDir(source).entryList(QDir::Files, QDir::Name);
    if (names.isEmpty())
        die("the folder holds no files");

    QElapsedTimer copyTimer;
    copyTimer.start();
    if (QProcess::execute(QStringLiteral("cp"),
                          {QStringLiteral("-r"), source, scratch.path() + QStringLiteral("/copy")}) != 0 ||
        QProcess::execute(QStringLiteral("sync"), {QStringLiteral("-f"), scratch.path()}) != 0)
        die("cp -r or sync failed");
    const double copy = seconds(copyTimer);

    const QString folder = scratch.path() + QStringLiteral("/vault");
    QDir().mkpath(folder);
    ZELVault *vault =
        ZELFileSystem::getInstance()->addVault(QStringLiteral("Bench"), folder, ZELCipherAES128, ZELKey(kPassword));
    vault->setLoaded(true);
    vault->addFolder(QStringLiteral("Small"));
    if (vault->save() != 0)
        die("cannot save the new vault");

    QElapsedTimer addTimer;
    addTimer.start();
    {
        ZELContentBatch batch;
        ZELCryptoThread worker;
        worker.setBatch(&batch);
        ZELCryptoRequest list;
        list.mode = ZELCryptoMode::EncryptRun;
        for (const QString &name : names)
        {
            const QString path = source + QLatin1Char('/') + name;
            list.runJobs << strItemToEncrypt{path, QLatin1Char('/') + name, false, Cindral::FileUtils::size(path)};
            list.runFolders << QStringLiteral("Bench/Small");
        }
        worker.submit(list);
        worker.wait();
        if (worker.result != 0 || worker.runDone != names.size())
            die("a file could not be added");
        QElapsedTimer commitTimer;
        commitTimer.start();
        ZELCryptoRequest commit;
        commit.mode = ZELCryptoMode::Commit;
        worker.submit(commit);
        worker.wait();
        if (worker.result != 0)
            die("the batch could not be committed");
        if (qEnvironmentVariableIsSet("BENCH_VAULT_VERBOSE"))
            std::fprintf(stderr, "%d files: the last commit took %.2f s of %.2f s\n", int(names.size()),
                         seconds(commitTimer), seconds(addTimer));
    }
    const double add = seconds(addTimer);
    auto *small =
        item_cast<ZELItemContainer *>(ZELFileSystem::getInstance()->findItemByPath(QStringLiteral("Bench/Small")));
    if (!small || small->getItemCount() != names.size())
        die("the vault does not list every file");
    ZELFileSystem::getInstance()->removeAll();
    return {int(names.size()), add, copy};
}

void printSmall(const char *what, const SmallFigures &f)
{
    std::printf("%s %d files: %.2f s (cp -r and sync: %.2f s, ratio %.2f of cp)\n", what, f.files, f.add, f.copy,
                f.add > 0 ? f.copy / f.add : 0.0);
    std::fflush(stdout);
}

int smallFiles(const QString &source, const QString &scratchBase)
{
    printSmall("small files", addSmallFiles(source, scratchBase));
    return 0;
}

void makeSmallSources(const QString &folder, int count, int bytes)
{
    QDir().mkpath(folder);
    QByteArray block(bytes, Qt::Uninitialized);
    QRandomGenerator gen(7);
    for (int i = 0; i < count; ++i)
    {
        gen.fillRange(reinterpret_cast<quint32 *>(block.data()), bytes / 4);
        QFile out(folder + QStringLiteral("/file %1.dat").arg(i, 6, 10, QLatin1Char('0')));
        if (!out.open(QIODevice::WriteOnly) || out.write(block) != bytes)
            die("cannot write a source file");
    }
}

// 1,000 and 10,000 files of 4 KiB and 1,000 of 64 KiB, each against cp -r and sync; the growth from 1,000 to
// 10,000 files is linear at 10.
int smallFileSeries(const QString &scratchBase)
{
    QTemporaryDir sources(scratchBase + QStringLiteral("/bench_vault-sources-XXXXXX"));
    if (!sources.isValid())
        die("cannot create the source folder");
    const QString k1 = sources.path() + QStringLiteral("/1000x4k");
    const QString k10 = sources.path() + QStringLiteral("/10000x4k");
    const QString k64 = sources.path() + QStringLiteral("/1000x64k");
    makeSmallSources(k1, 1000, 4096);
    makeSmallSources(k10, 10000, 4096);
    makeSmallSources(k64, 1000, 65536);
    QProcess::execute(QStringLiteral("sync"), {QStringLiteral("-f"), sources.path()});
    const SmallFigures one = addSmallFiles(k1, scratchBase);
    const SmallFigures ten = addSmallFiles(k10, scratchBase);
    const SmallFigures big = addSmallFiles(k64, scratchBase);
    printSmall("add 4 KiB,", one);
    printSmall("add 4 KiB,", ten);
    printSmall("add 64 KiB,", big);
    std::printf("growth from 1,000 to 10,000 files: %.1f (linear: 10)\n", one.add > 0 ? ten.add / one.add : 0.0);
    std::fflush(stdout);
    return 0;
}
} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    try
    {
        // The adds run as in the program, which sets TZ at start (every local-time conversion would otherwise
        // read the zone file again).
        if (args.size() >= 2 && args.at(1).startsWith(QLatin1String("--small-")) && !qEnvironmentVariableIsSet("TZ"))
            qputenv("TZ", ":/etc/localtime");
        if (args.size() >= 2 && args.at(1) == QLatin1String("--small-series"))
            return smallFileSeries(args.size() > 2 ? args.at(2) : QDir::tempPath());
        if (args.size() >= 3 && args.at(1) == QLatin1String("--small-files"))
            return smallFiles(args.at(2), args.size() > 3 ? args.at(3) : QDir::tempPath());
        if (args.size() == 3 && args.at(1) == QLatin1String("--load"))
            return loadInChild(args.at(2));
        // Both loads of a large vault built earlier with --build.
        if (args.size() == 3 && args.at(1) == QLatin1String("--loads"))
        {
            runLoads(args.at(2));
            return 0;
        }
        // For profiling the load alone: build the large vault once, then run --load on it.
        if (args.size() == 3 && args.at(1) == QLatin1String("--build"))
        {
            buildLargeVault(args.at(2));
            return 0;
        }

        const qint64 mib = args.size() > 1 ? args.at(1).toLongLong() : 1024;
        if (mib <= 0)
            die("the size must be a positive number of MiB");
        QTemporaryDir scratch(args.size() > 2 ? args.at(2) + QStringLiteral("/bench_vault-XXXXXX")
                                              : QDir::tempPath() + QStringLiteral("/bench_vault-XXXXXX"));
        if (!scratch.isValid())
            die("cannot create the scratch folder");
        addAndExtract(scratch.path(), mib * 1024 * 1024);

        const QString large = scratch.path() + QStringLiteral("/large vault");
        buildLargeVault(large);
        runLoads(large);
    }
    catch (const ZELException &e)
    {
        std::fprintf(stderr, "bench_vault: %s\n", e.what());
        return 1;
    }
    return 0;
}
