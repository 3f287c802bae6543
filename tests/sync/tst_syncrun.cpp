/*
 * Runs whole syncs between a temporary vault and a disk folder and checks what was copied, said,
 * proposed for deletion and kept in the state file. The common path is runOnce, which attaches
 * spies, calls ZELSync::syncFolders and gathers the signals in a RunResult; SyncFixture makes the
 * items on both sides and lists them afterwards. A run only proposes deletions, so the listings
 * still hold the proposed items. Faults come in through hooks and injectors that hold for the
 * whole process, or through files that are cut, removed or swapped; they are set before the run
 * that should meet them and taken away before one that should succeed. Tests that open a vault a
 * second time use a folder that outlives the first SyncFixture.
 */
#include "killchild.h"
#include "testmain.h"

#include "syncfixture.h"

#include "core/atomicfile.h"
#include "core/mounttable.h"
#include "core/zelexception.h"
#include "core/zeltimeouts.h"
#include "sync/zelsyncreplacements.h"
#include "vault/filecipher.h"
#include "vault/rwlock.h"
#include "vault/zellockorder.h"
#include "vault/zelsavejournal.h"

#include <QDirIterator>
#include <QLocalServer>
#include <QRegularExpression>
#include <QSemaphore>
#include <QSignalSpy>
#include <QThread>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <fcntl.h>
#include <memory>
#include <thread>
#include <utility>

#include <cstddef>
#include <fcntl.h>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

using namespace sync_test;

// The flushes this program asks of the kernel, counted on their way there: defined here, they stand in for the C
// library's for the whole program.
namespace
{
// Atomic because flushes may come from several threads at once. replacementsFlushTogether sets it
// to 0 just before the run it measures.
std::atomic<int> g_flushes{0};
}
// The same name and C linkage as the library's function make the linker take this one for calls
// from the program. It has to go on with the raw system call: a call to fsync from here would call
// itself without end. syscall() returns -1 and sets errno just as callers of fsync expect.
extern "C" int fsync(int fd)
{
    ++g_flushes;
    return int(::syscall(SYS_fsync, fd));
}
// Counted together with fsync, so moving from one to the other does not change the number the test
// sees.
extern "C" int fdatasync(int fd)
{
    ++g_flushes;
    return int(::syscall(SYS_fdatasync, fd));
}
// Flushes a whole file system and still counts as one, which is what lets a run with many files
// stay at a low count.
extern "C" int syncfs(int fd)
{
    ++g_flushes;
    return int(::syscall(SYS_syncfs, fd));
}

namespace
{
// What one run did, as seen through its signals. stopped is the return value of syncFolders and ok
// the verdict of syncFinished; they are kept apart because a test may check either or both.
struct RunResult
{
    QStringList fromVault; // relative to the peer folders
    QStringList fromDisk;
    QStringList lines;
    // Stays at -1 when the run handed nothing over, which differs from a hand-over with a total of
    // 0.
    qlonglong total = -1;
    int removals = 0;
    int percentages = 0;
    bool stopped = false;
    bool ok = false;
};

// The spies have to exist before syncFolders is called, as they record only what is sent after
// their creation. They are local, so each call starts counting from zero even with the same
// ZELSync.
RunResult runOnce(ZELSync &sync, SyncFixture &f)
{
    RunResult r;
    QSignalSpy removes(&sync, &ZELSync::syncItemRemove);
    QSignalSpy progress(&sync, &ZELSync::syncProgress);
    QSignalSpy finished(&sync, &ZELSync::syncFinished);
    // The text lines are sent by the vault and not by the ZELSync object.
    QSignalSpy lines(f.vault.get(), &ZELVault::itemSyncProgress);
    r.stopped = sync.syncFolders(f.vault.get());
    for (const auto &args : qAsConst(lines))
        r.lines.append(args.at(0).toString());
    r.removals = removes.count();
    r.percentages = progress.count();
    // A run counts as good only if it reported its end exactly once and with true; no report and
    // two reports both give false.
    r.ok = finished.count() == 1 && finished.at(0).at(1).toBool();
    // Without a hand-over there is no argument list to read, and the defaults stay. With one,
    // argument 1 is the total, 2 the paths in the vault and 3 the paths on the disk.
    if (!removes.isEmpty())
    {
        const QList<QVariant> args = removes.last();
        r.total = args.at(1).toLongLong();
        // A vault path starts with a slash: "/Sub/b.txt" becomes "Sub/b.txt", the form in which
        // the expected lists are written.
        for (const QString &p : args.at(2).toStringList())
            r.fromVault.append(p.mid(1));
        // Disk paths come in full and are cut to what follows the peer folder, so both lists read
        // alike.
        for (const QString &p : args.at(3).toStringList())
            r.fromDisk.append(QDir(f.disk()).relativeFilePath(p));
    }
    return r;
}

// Looks for a part of a line and minds the case. An empty list of lines gives false.
bool anyLineHas(const QStringList &lines, const QString &text)
{
    for (const QString &l : lines)
        if (l.contains(text))
            return true;
    return false;
}

// From now on, in every thread of this process, the kernel refuses a rename that may only take a free name
// (RENAME_NOREPLACE) with EIO, as a filter of system calls may. false when this kernel or machine cannot filter.
bool refuseNoReplaceRenames()
{
#if defined(__NR_renameat2) && __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__
    // The numbers at the end of a jump say how many instructions to skip when the test is true or
    // false. Another system call skips three and lands on ALLOW; a renameat2 without
    // RENAME_NOREPLACE skips one and lands there too. Only one with that flag reaches the return
    // with EIO. Reading the low half of the flags at the start of the argument holds on
    // little-endian machines, hence the condition above.
    struct sock_filter filter[] = {
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(struct seccomp_data, nr)),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, __NR_renameat2, 0, 3),
        // The flags, the fifth argument (its low half).
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(struct seccomp_data, args) + 4 * sizeof(__u64)),
        BPF_JUMP(BPF_JMP | BPF_JSET | BPF_K, RENAME_NOREPLACE, 0, 1),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ERRNO | EIO),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
    };
    struct sock_fprog program = {static_cast<unsigned short>(sizeof(filter) / sizeof(filter[0])), filter};
    // The kernel lets a process without privileges install a filter only after
    // PR_SET_NO_NEW_PRIVS. The TSYNC flag puts it on all threads; if one cannot take it, the call
    // returns that thread's id, so only 0 is success. A filter can never be removed again, which
    // is why this is called in a child process alone.
    return ::prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) == 0 &&
           ::syscall(SYS_seccomp, SECCOMP_SET_MODE_FILTER, SECCOMP_FILTER_FLAG_TSYNC, &program) == 0;
#else
    return false;
#endif
}

// Writes a table in the format of /proc/self/mountinfo with an ext4 root and, mounted below it at
// the given folder, a vfat disk. Pointing MountTable at it makes the peer folder look like FAT
// without a real FAT disk.
void writeFatMountTable(const QString &file, const QString &disk)
{
    brelwick_test::makeFile(file, QStringLiteral("25 1 8:2 / / rw - ext4 /dev/sda2 rw\n"
                                                 "60 25 8:33 / %1 rw - vfat /dev/sdc1 rw\n")
                                      .arg(disk)
                                      .toUtf8());
    MountTable::setPath(file);
}
} // namespace

class TestSyncRun : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this after each test function and each data row, also after one that ended at
    // a failed check, so these hooks and settings do not reach the next test.
    // vaultFolderAwayDuringTheRun also calls it directly between two runs.
    void cleanup()
    {
        ZELSync::setListingFailureHook({});
        MountTable::setPath(QString());
        ZELVault::setSaveStepHook({});
        ZELSyncReplacements::setBeforeCommitHook({});
        FileCipher::setReadFailureHook({});
        ZELTimeouts::reset();
    }

    // Each row: a tree on both sides, then a script of changes and runs; what the last run proposed and
    // what both sides hold at the end.
    void runs_data()
    {
        QTest::addColumn<QStringList>("setup");
        QTest::addColumn<QStringList>("script");
        QTest::addColumn<QStringList>("fromVault");
        QTest::addColumn<QStringList>("fromDisk");
        QTest::addColumn<QStringList>("diskAfter");
        QTest::addColumn<QStringList>("vaultAfter");
        QTest::addColumn<QString>("mustLine"); // in any run
        // in the last run
        QTest::addColumn<QString>("mustNotLine");

        // Two files on each side, one of each in a folder. After a first run both sides hold all
        // six entries of the list below.
        const QStringList base{"d:a.txt=A@10", "d:Sub/b.txt=B@20", "v:c.txt=C@30", "v:Pics/d.jpg=D@40"};
        const QStringList all{"Pics/", "Pics/d.jpg=D", "Sub/", "Sub/b.txt=B", "a.txt=A", "c.txt=C"};
        // The lists are passed by value, so base and all stay as they are for the other rows. The
        // result is sorted because the listings it is compared with are in sorted order.
        auto with = [](QStringList list, const QStringList &more) {
            list += more;
            list.sort();
            return list;
        };
        // Removing entries keeps the rest in order, so no sorting is needed.
        auto without = [](QStringList list, const QStringList &less) {
            for (const QString &s : less)
                list.removeAll(s);
            return list;
        };

        QTest::newRow("first run copies both ways")
            << base << QStringList{"run"} << QStringList() << QStringList() << all << all << QString() << QString();
        QTest::newRow("second run copies nothing")
            << base << QStringList{"run", "run"} << QStringList() << QStringList() << all << all << QString()
            << QStringLiteral("Copy ");
        // The state from the first run says that Sub was on both sides, so its absence on the disk
        // is a deletion. The file is proposed before its folder, which can only go once it is
        // empty. The vault still holds everything, as a run proposes and does not delete.
        QTest::newRow("deleted on disk: proposed in the vault, contents first")
            << base << QStringList{"run", "d-:Sub", "run"} << QStringList{"Sub/b.txt", "Sub"} << QStringList()
            << without(all, {"Sub/", "Sub/b.txt=B"}) << all << QString() << QString();
        QTest::newRow("deleted in the vault: proposed on disk")
            << base << QStringList{"run", "v-:Pics", "run"} << QStringList() << QStringList{"Pics/d.jpg", "Pics"} << all
            << without(all, {"Pics/", "Pics/d.jpg=D"}) << QString() << QString();
        // With no earlier state, a file on one side only cannot be told from a new one, so it is
        // copied and not proposed for deletion.
        QTest::newRow("without a state a missing file is copied back")
            << QStringList{"v:c.txt=C@30"} << QStringList{"run"} << QStringList() << QStringList()
            << QStringList{"c.txt=C"} << QStringList{"c.txt=C"} << QString() << QString();
        QTest::newRow("newer on disk goes into the vault")
            << base << QStringList{"run", "d:a.txt=A2@50", "run"} << QStringList() << QStringList()
            << with(without(all, {"a.txt=A"}), {"a.txt=A2"}) << with(without(all, {"a.txt=A"}), {"a.txt=A2"})
            << QString() << QString();
        QTest::newRow("newer in the vault goes to disk")
            << base << QStringList{"run", "v:c.txt=C2@60", "run"} << QStringList() << QStringList()
            << with(without(all, {"c.txt=C"}), {"c.txt=C2"}) << with(without(all, {"c.txt=C"}), {"c.txt=C2"})
            << QString() << QString();
        // Both have the time @10 but 5 and 11 characters. With no newer side there is no direction
        // to copy in, so both stay as they are.
        QTest::newRow("times within a second, sizes differ: left alone")
            << QStringList{"d:a.txt=short@10"} << QStringList{"run", "v:a.txt=much longer@10", "run"} << QStringList()
            << QStringList() << QStringList{"a.txt=short"} << QStringList{"a.txt=much longer"} << QString()
            << QStringLiteral("Copy ");

        // The older version gets the conflict name, built from its own time: @50 is 50 seconds
        // after the base time, hence 00-00-50. The newer one keeps the plain name.
        const QStringList conflict{"a (conflict 2020-01-01 00-00-50).txt=OLDER", "a.txt=NEWER"};
        // Both sides changed since the first run: the disk at @50, the vault at @60. The last run
        // has nothing more to propose, which shows that the conflict copy does not look like a
        // deletion.
        QTest::newRow("changed on both sides, vault newer: both kept")
            << QStringList{"d:a.txt=A@10"} << QStringList{"run", "d:a.txt=OLDER@50", "v:a.txt=NEWER@60", "run", "run"}
            << QStringList() << QStringList() << conflict << conflict << QStringLiteral("Changed on both sides")
            << QString();
        QTest::newRow("changed on both sides, disk newer: both kept")
            << QStringList{"d:a.txt=A@10"} << QStringList{"run", "v:a.txt=OLDER@50", "d:a.txt=NEWER@60", "run", "run"}
            << QStringList() << QStringList() << conflict << conflict << QStringLiteral("Changed on both sides")
            << QString();
        // The vault file is changed after the run read the disk's version and before that switches in (an edit saved
        // back, a file added over it): the change stays, and the next run sees both sides changed.
        QTest::newRow("changed in the vault while the run replaces it: kept, then both kept")
            << QStringList{"d:a.txt=A@10"}
            << QStringList{"run", "d:a.txt=OLDER@50", "vmid:a.txt=NEWER@60", "run", "run", "run"} << QStringList()
            << QStringList() << conflict << conflict << QStringLiteral("Changed on both sides") << QString();
        // Only the disk changed after the first run, so the vault's old content may simply be
        // replaced; no line may speak of a conflict.
        QTest::newRow("changed on one side only: plain copy")
            << QStringList{"d:a.txt=A@10"} << QStringList{"run", "d:a.txt=NEW@60", "run"} << QStringList()
            << QStringList() << QStringList{"a.txt=NEW"} << QStringList{"a.txt=NEW"} << QString()
            << QStringLiteral("conflict");

        // Both spellings fold to the same key, so the pair stays a pair: the vault keeps its own
        // spelling and nothing is proposed or copied anew.
        QTest::newRow("case-only rename on disk is no deletion")
            << QStringList{"d:foo.txt=F@10"} << QStringList{"run", "dmv:foo.txt>Foo.txt", "run", "run"} << QStringList()
            << QStringList() << QStringList{"Foo.txt=F"} << QStringList{"foo.txt=F"} << QString() << QString();
        // a.txt and A.txt share one folded key, so neither can be matched with a single vault file
        // and both are left out. x.txt shows that the rest of the folder goes on.
        QTest::newRow("case twins on disk: neither synced")
            << QStringList{"d:a.txt=1@10", "d:A.txt=2@20", "d:x.txt=X@10"} << QStringList{"run"} << QStringList()
            << QStringList() << QStringList{"A.txt=2", "a.txt=1", "x.txt=X"} << QStringList{"x.txt=X"}
            << QStringLiteral("letter case") << QString();
        // The twins have the same content, time and folded name, so their parts of the folder's
        // hash are equal and may cancel out. A's hash then looks unchanged, and the short cut for
        // unchanged folders must not hide them.
        QTest::newRow("case twins that cancel out in a folder's hash are still seen")
            << QStringList{"d:A/y.txt=Y@10"} << QStringList{"run", "reload", "d:A/x.txt=S@20", "d:A/X.txt=S@20", "run"}
            << QStringList() << QStringList() << QStringList{"A/", "A/X.txt=S", "A/x.txt=S", "A/y.txt=Y"}
            << QStringList{"A/", "A/y.txt=Y"} << QStringLiteral("letter case") << QString();
        QTest::newRow("a folder only on disk arrives with its files")
            << QStringList{"d:New/Deep/f.txt=F@10", "d:New/g.txt=G@10"} << QStringList{"run", "run"} << QStringList()
            << QStringList() << QStringList{"New/", "New/Deep/", "New/Deep/f.txt=F", "New/g.txt=G"}
            << QStringList{"New/", "New/Deep/", "New/Deep/f.txt=F", "New/g.txt=G"} << QString()
            << QStringLiteral("Copy ");
        // After the reload Box is known but not loaded. The run has to load it to copy what is
        // inside, or the disk would get an empty folder.
        QTest::newRow("an unloaded vault folder without disk counterpart arrives with its files")
            << QStringList{"v:Box/in.txt=I@10"} << QStringList{"reload", "run"} << QStringList() << QStringList()
            << QStringList{"Box/", "Box/in.txt=I"} << QStringList{"Box/", "Box/in.txt=I"} << QString() << QString();
        QTest::newRow("hidden vault items are left alone")
            << QStringList{"v:.secret=S@10", "d:x.txt=X@10"} << QStringList{"run", "run"} << QStringList()
            << QStringList() << QStringList{"x.txt=X"} << QStringList{".secret=S", "x.txt=X"} << QString() << QString();
        QTest::newRow("an unlistable disk folder proposes nothing below it")
            << base << QStringList{"run", "hide:Sub", "run"} << QStringList() << QStringList() << all << all
            << QString() << QString();
        // While Sub is hidden, the run cannot know what became of b.txt and has to carry its key
        // over. Only then does the last run see that the file was deleted; with the key lost, it
        // would be copied back from the vault.
        QTest::newRow("an unlistable folder's keys stay in the state")
            << base << QStringList{"run", "hide:Sub", "run", "unhide", "d-:Sub/b.txt", "run"}
            << QStringList{"Sub/b.txt"} << QStringList() << without(all, {"Sub/b.txt=B"}) << all << QString()
            << QString();
        // The second run skips Sub as unchanged, which the step "unloaded" confirms, and still has
        // to put the keys below it into the new state. Otherwise the last run would take x.txt for
        // new in the vault and bring it back.
        QTest::newRow("a deletion inside a subtree skipped as unchanged is proposed")
            << QStringList{"d:Sub/x.txt=X@10", "d:Sub/y.txt=Y@10"}
            << QStringList{"run", "reload", "run", "unloaded:Sub", "reload", "d-:Sub/x.txt", "run"}
            << QStringList{"Sub/x.txt"} << QStringList() << QStringList{"Sub/", "Sub/y.txt=Y"}
            << QStringList{"Sub/", "Sub/x.txt=X", "Sub/y.txt=Y"} << QString() << QString();
        // The step is split at its first colon only, so the file on the disk is really called
        // "a:b.txt".
        QTest::newRow("a disk name the vault cannot store is left alone")
            << QStringList{"d:a:b.txt=X@10", "d:ok.txt=OK@10"} << QStringList{"run", "run"} << QStringList()
            << QStringList() << QStringList{"a:b.txt=X", "ok.txt=OK"} << QStringList{"ok.txt=OK"}
            << QStringLiteral("cannot be stored in a vault") << QString();
        // Without a valid time in the vault nobody can say which side is newer, so the changed
        // disk file is not copied and neither side loses its content.
        QTest::newRow("an invalid time in the vault leaves the pair alone")
            << QStringList{"d:a.txt=A@10"} << QStringList{"run", "vnotime:a.txt", "d:a.txt=NEW@50", "run"}
            << QStringList() << QStringList() << QStringList{"a.txt=NEW"} << QStringList{"a.txt=A"}
            << QStringLiteral("not valid") << QStringLiteral("Copy ");
        const QString longName = QString(200, QChar(0xe9)); // 400 bytes in UTF-8
        // A file name on Linux may have 255 bytes. The name has 200 characters, so a limit counted
        // in characters would let it through and the write would fail later.
        QTest::newRow("a vault name too long for any disk stays in the vault")
            << QStringList{"v:long.txt=L@10", "v:ok.txt=OK@10"}
            << QStringList{QStringLiteral("vrename:long.txt>") + longName, "run", "run"} << QStringList()
            << QStringList() << QStringList{"ok.txt=OK"} << QStringList{"ok.txt=OK", longName + QStringLiteral("=L")}
            << QStringLiteral("cannot be used on this disk") << QString();
        // A name on FAT cannot end in a dot. The step "fat" has to come before the runs, as it
        // changes what kind of disk they believe they write to.
        QTest::newRow("FAT: a vault name FAT cannot hold stays in the vault")
            << QStringList{"v:trailing dot.=X@10", "v:ok.txt=OK@10"} << QStringList{"fat", "run", "run"}
            << QStringList() << QStringList() << QStringList{"ok.txt=OK"} << QStringList{"ok.txt=OK", "trailing dot.=X"}
            << QStringLiteral("cannot be used on this disk") << QString();
        // FAT keeps times in steps of two seconds. The vault holds @11; the touches give @12 and
        // @9, which are one and two seconds away, and neither may count as a change.
        QTest::newRow("FAT: a 2 s shift copies nothing")
            << QStringList{"d:a.txt=A@11"}
            << QStringList{"fat", "run", "dtouch:a.txt@12", "run", "dtouch:a.txt@9", "run"} << QStringList()
            << QStringList() << QStringList{"a.txt=A"} << QStringList{"a.txt=A"} << QString()
            << QStringLiteral("Copy ");
        // 4 GiB is 4294967296 bytes, so 5000000000 is over the limit. Only the size noted in the
        // item is changed; the content stays one letter, so the test needs no large file.
        QTest::newRow("FAT: a file over 4 GiB is skipped, the rest goes on, every run")
            << QStringList{"v:big.bin=B@10", "v:small.txt=S@10", "d:new.txt=N@10"}
            << QStringList{"vsize:big.bin@5000000000", "fat", "run", "run"} << QStringList() << QStringList()
            << QStringList{"new.txt=N", "small.txt=S"} << QStringList{"big.bin=B", "new.txt=N", "small.txt=S"}
            << QStringLiteral("larger than 4 GiB, which this disk cannot hold: big.bin") << QStringLiteral("Copy ");
        // Names that differ only in letter case were never one file: the first run keeps both versions.
        QTest::newRow("newer in the vault under another case: the disk's kept as a conflict")
            << QStringList{"d:NOTES.TXT=disk@10", "v:notes.txt=vault@50"} << QStringList{"run"} << QStringList()
            << QStringList() << QStringList{"NOTES (conflict 2020-01-01 00-00-10).TXT=disk", "NOTES.TXT=vault"}
            << QStringList{"notes.txt=vault"} << QStringLiteral("Changed on both sides") << QString();
        // The newer disk file takes the vault's place under its own spelling, and the vault's
        // version gets a conflict name from its time @10. The script has a single run, after which
        // the conflict copy is still in the vault alone.
        QTest::newRow("newer on disk under another case: the vault's kept as a conflict")
            << QStringList{"d:NOTES.TXT=disk@50", "v:notes.txt=vault@10"} << QStringList{"run"} << QStringList()
            << QStringList() << QStringList{"NOTES.TXT=disk"}
            << QStringList{"NOTES.TXT=disk", "notes (conflict 2020-01-01 00-00-10).txt=vault"}
            << QStringLiteral("Changed on both sides") << QString();
    }

    // Reads a row as a small script. Setup items starting with "d:" go to the disk and the others
    // to the vault; then each step is carried out in turn. One ZELSync serves all the runs of a
    // row, so whatever it keeps between runs is tested as well.
    void runs()
    {
        QFETCH(QStringList, setup);
        QFETCH(QStringList, script);
        QFETCH(QStringList, fromVault);
        QFETCH(QStringList, fromDisk);
        QFETCH(QStringList, diskAfter);
        QFETCH(QStringList, vaultAfter);
        QFETCH(QString, mustLine);
        QFETCH(QString, mustNotLine);

        SyncFixture f;
        QVERIFY(!f.addPeer().isEmpty());
        for (const QString &item : setup)
        {
            if (item.startsWith(QLatin1String("d:")))
                f.diskItem(item.mid(2));
            else
                f.vaultItem(item.mid(2));
        }
        ZELSync sync;
        RunResult last;
        QStringList allLines;
        QString hidden;
        // The hook reads the variable by reference, so the steps "hide" and "unhide" only change
        // the string. While it is empty no listing fails.
        ZELSync::setListingFailureHook([&hidden](const QString &path) { return !hidden.isEmpty() && path == hidden; });
        for (const QString &step : script)
        {
            // Only the first colon splits: "d:a:b.txt=X@10" gives "d" and "a:b.txt=X@10". A step
            // without a colon gives -1, with which left() and mid(0) both return the whole step.
            const int colon = step.indexOf(QLatin1Char(':'));
            const QString op = step.left(colon);
            const QString arg = step.mid(colon + 1);
            if (step == QLatin1String("run"))
            {
                last = runOnce(sync, f);
                allLines += last.lines;
                // Each run in a script has to end well and hand over exactly once, even if the
                // lists it hands over are empty. The collected lines are shown when it does not.
                QVERIFY2(last.ok, qPrintable(last.lines.join(QLatin1Char('\n'))));
                QCOMPARE(last.removals, 1);
            }
            else if (step == QLatin1String("reload"))
                f.reload();
            else if (step == QLatin1String("fat"))
                writeFatMountTable(f.root() + QStringLiteral("/mountinfo"), f.disk());
            else if (step == QLatin1String("unhide"))
                hidden.clear();
            else if (op == QLatin1String("unloaded"))
            {
                // The previous run took the short cut: the unchanged folder was not even read.
                auto *folder = item_cast<ZELItemContainer *>(f.vault->getItem_imp(arg));
                QVERIFY(folder && !folder->isLoaded());
            }
            else if (op == QLatin1String("vrename"))
            {
                const QStringList names = arg.split(QLatin1Char('>'));
                // Set directly on the item, so that the vault can hold a name that no disk would
                // take.
                f.vault->getItem_imp(names.at(0))->SetName_imp(names.at(1));
            }
            else if (op == QLatin1String("vsize"))
            {
                const QStringList parts = arg.split(QLatin1Char('@'));
                f.vault->getItem_imp(parts.at(0))->SetOriginalSize(parts.at(1).toULongLong());
            }
            else if (op == QLatin1String("vnotime"))
                f.vault->getItem_imp(arg)->AssignModifiedDate(QDateTime());
            else if (op == QLatin1String("hide"))
                hidden = f.disk() + QLatin1Char('/') + arg;
            else if (op == QLatin1String("d"))
                f.diskItem(arg);
            else if (op == QLatin1String("v"))
                f.vaultItem(arg);
            else if (op == QLatin1String("vmid"))
            {
                // Once, in the next run, between reading the disk's new contents and switching them in.
                auto done = std::make_shared<bool>(false);
                // The hook stays set for the later runs of the script, so a shared flag lets it
                // act only once: exchange() gives the old value, false at the first call and true
                // from then on. The flag is shared and not captured by reference, as it has to
                // outlive this step.
                ZELSyncReplacements::setBeforeCommitHook([&f, arg, done]() {
                    if (!std::exchange(*done, true))
                        f.vaultItem(arg);
                });
            }
            else if (op == QLatin1String("d-"))
            {
                // One step word removes files and folders alike; a folder goes with everything in
                // it.
                QFileInfo info(f.disk() + QLatin1Char('/') + arg);
                QVERIFY(info.isDir() ? QDir(info.filePath()).removeRecursively() : QFile::remove(info.filePath()));
            }
            else if (op == QLatin1String("v-"))
                QVERIFY(f.vault->deleteItemByPath(QLatin1Char('/') + arg));
            else if (op == QLatin1String("dmv"))
            {
                const QStringList names = arg.split(QLatin1Char('>'));
                QVERIFY(QFile::rename(f.disk() + QLatin1Char('/') + names.at(0),
                                      f.disk() + QLatin1Char('/') + names.at(1)));
            }
            else if (op == QLatin1String("dtouch"))
            {
                const QStringList parts = arg.split(QLatin1Char('@'));
                setTime(f.disk() + QLatin1Char('/') + parts.at(0), parts.at(1).toInt());
            }
            else
                QFAIL(qPrintable(QStringLiteral("unknown step ") + step));
        }
        const QString log = last.lines.join(QLatin1Char('\n'));
        QCOMPARE(last.fromVault, fromVault);
        QCOMPARE(last.fromDisk, fromDisk);
        QCOMPARE(f.diskListing(), diskAfter);
        QCOMPARE(f.vaultListing(), vaultAfter);
        // The wanted line may come from any run of the script, since a conflict is reported by the
        // run that meets it and not by the quiet one that follows. The unwanted text below is
        // looked for in the last run only.
        if (!mustLine.isEmpty())
            QVERIFY2(anyLineHas(allLines, mustLine), qPrintable(allLines.join(QLatin1Char('\n'))));
        if (!mustNotLine.isEmpty())
            QVERIFY2(!anyLineHas(last.lines, mustNotLine), qPrintable(log));
    }

    // The vault's folder moved away during a run and back after it (a drive pulled and put back): the vault is
    // not available, never damaged. Nothing is made at its place, no line speaks of damage or names a content
    // file, and once the folder is back the vault opens whole and the next run completes.
    void vaultFolderAwayDuringTheRun_data()
    {
        QTest::addColumn<QString>("when");
        QTest::newRow("before the run reads the vault") << "listing";
        QTest::newRow("as a new content is written beside its file") << "replace";
        QTest::newRow("before the new contents switch in") << "commit";
        QTest::newRow("as the switch-in saves") << "save";
    }
    // One vault folder is moved away at four different moments of a run. Whatever the moment, the
    // run has to fail with the same kind of message, leave nothing at the old place, and let the
    // vault open as it was before.
    void vaultFolderAwayDuringTheRun()
    {
        QFETCH(QString, when);
        SyncFixture f;
        f.addPeer();
        for (const char *item : {"a.txt=A@10", "Sub/b.txt=B@10"})
            f.diskItem(QString::fromLatin1(item));
        ZELSync sync;
        QVERIFY(runOnce(sync, f).ok);
        f.reload();
        for (const char *item : {"a.txt=NEW@60", "c.txt=C@60"})
            f.diskItem(QString::fromLatin1(item));
        f.vaultItem(QStringLiteral("v.txt=V@70"));
        // Everything is on the disk before the folder moves, so the listing taken now is what the
        // vault has to show when it is loaded again.
        QCOMPARE(f.vault->save(), 0);
        const QStringList vaultBefore = f.vaultListing();
        f.reload();

        const QString folder = f.root() + QStringLiteral("/vault");
        const QString away = f.root() + QStringLiteral("/away");
        // The hooks may be called many times in a run; the flag makes the first call the one that
        // moves the folder. It also proves at the end that the moment was reached at all.
        bool moved = false;
        auto moveAway = [&] {
            if (std::exchange(moved, true))
                return;
            // With RENAME_NOREPLACE the move fails if the target exists, so it cannot silently
            // replace something.
            QVERIFY(::renameat2(AT_FDCWD, QFile::encodeName(folder).constData(), AT_FDCWD,
                                QFile::encodeName(away).constData(), RENAME_NOREPLACE) == 0);
        };
        if (when == QLatin1String("listing"))
            ZELSync::setListingFailureHook([&](const QString &) {
                moveAway();
                // The hook serves only as a signal of the moment: false lets the listing itself go
                // on.
                return false;
            });
        else if (when == QLatin1String("replace"))
            FileCipher::setReadFailureHook([&, source = f.disk() + QStringLiteral("/a.txt")](const QString &path) {
                // Opened just before a.txt's new content is written beside its content file.
                if (path == source)
                    moveAway();
                // 0 injects no read error; the disk file is read as usual while the vault folder
                // is gone.
                return 0;
            });
        else if (when == QLatin1String("commit"))
            ZELSyncReplacements::setBeforeCommitHook(moveAway);
        else
            ZELVault::setSaveStepHook([&](ZELVault *, ZELVault::SaveStep step) {
                if (step == ZELVault::SaveStep::SwitchingLocks)
                    moveAway();
            });
        const RunResult r = runOnce(sync, f);
        // Takes the hooks away before the next run. They refer to local variables of this test and
        // would otherwise be called again by it.
        cleanup();
        QVERIFY(moved);
        const QString log = r.lines.join(QLatin1Char('\n'));
        QVERIFY2(!r.ok, qPrintable(log));
        QVERIFY2(anyLineHas(r.lines, QStringLiteral("is not available")), qPrintable(log));
        // The folder itself may be named in the message. With the slash added, the check catches a
        // line that names a file inside it.
        for (const QString &word : {QStringLiteral("invalid"), QStringLiteral("corrupt"), QStringLiteral("damaged"),
                                    folder + QLatin1Char('/')})
            QVERIFY2(!anyLineHas(r.lines, word), qPrintable(log));
        QVERIFY2(!QFileInfo::exists(folder), qPrintable(log));

        // This only succeeds if nothing was made at the old place in the meantime, which confirms
        // the check before it.
        QVERIFY(::renameat2(AT_FDCWD, QFile::encodeName(away).constData(), AT_FDCWD,
                            QFile::encodeName(folder).constData(), RENAME_NOREPLACE) == 0);
        // Unloading drops what is in memory, so the listing after load() shows what is really on
        // the disk.
        f.vault->unload();
        QCOMPARE(f.vault->load(), 0);
        QCOMPARE(f.vaultListing(), vaultBefore);
        const RunResult again = runOnce(sync, f);
        QVERIFY2(again.ok, qPrintable(again.lines.join(QLatin1Char('\n'))));
        // The changes that the failed run could not bring across are still there to copy: a.txt
        // and c.txt into the vault, v.txt to the disk.
        const QStringList both{"Sub/", "Sub/b.txt=B", "a.txt=NEW", "c.txt=C", "v.txt=V"};
        QCOMPARE(f.vaultListing(), both);
        QCOMPARE(f.diskListing(), both);
    }

    // A vault just opened holds only its root in memory. Its first scan counts, and its first run copies, every
    // level of every folder in both directions; the next run from a freshly opened vault then has nothing to do.
    void onlyTheRootLoadedStillSyncsEveryLevel()
    {
        SyncFixture f;
        f.addPeer();
        for (const char *item :
             {"Top/a.txt=A@10", "Top/Mid/b.txt=B@20", "Top/Mid/Deep/c.txt=C@30", "Top/Empty/", "Shared/In/v.txt=V@40"})
            f.vaultItem(QString::fromLatin1(item));
        // Shared/In gets a file from each side, so that folder has to be merged and not just
        // copied one way.
        for (const char *item : {"Shared/In/w.txt=W@50", "Shared/x.txt=X@60", "New/Sub/e.txt=E@70"})
            f.diskItem(QString::fromLatin1(item));
        const QStringList both{"New/",
                               "New/Sub/",
                               "New/Sub/e.txt=E",
                               "Shared/",
                               "Shared/In/",
                               "Shared/In/v.txt=V",
                               "Shared/In/w.txt=W",
                               "Shared/x.txt=X",
                               "Top/",
                               "Top/Empty/",
                               "Top/Mid/",
                               "Top/Mid/Deep/",
                               "Top/Mid/Deep/c.txt=C",
                               "Top/Mid/b.txt=B",
                               "Top/a.txt=A"};
        ZELSync sync;
        // Drops the loaded folders, so the scan starts from the root alone. It happens again
        // before each run below for the same reason.
        f.reload();
        QVERIFY(!sync.scanVault(f.vault.get()));
        // To the disk: Top and its 6 items, Shared/In/v.txt; to the vault: Shared/In/w.txt, Shared/x.txt, New and
        // its 2 items.
        QCOMPARE(f.vault->getItemsToSync(), 13u);

        f.reload();
        RunResult r = runOnce(sync, f);
        QVERIFY2(r.ok, qPrintable(r.lines.join(QLatin1Char('\n'))));
        QCOMPARE(f.diskListing(), both);
        QCOMPARE(f.vaultListing(), both);

        f.reload();
        r = runOnce(sync, f);
        QVERIFY(r.ok);
        // The state is one run old and the vault freshly opened. A level left out by the first run
        // would show up here as a copy or as a proposed deletion.
        QVERIFY2(!anyLineHas(r.lines, QStringLiteral("Copy ")), qPrintable(r.lines.join(QLatin1Char('\n'))));
        QCOMPARE(r.fromVault, QStringList());
        QCOMPARE(r.fromDisk, QStringList());
        QCOMPARE(f.diskListing(), both);
        QCOMPARE(f.vaultListing(), both);
    }

    // A link in the peer folder may lead anywhere. Runs follow none and say so once each; nothing is written
    // through one, nothing behind one comes into the vault, nothing there is proposed for deletion, and a vault
    // folder of a link's name stays as it is.
    void linksInThePeerFolderAreNotFollowed()
    {
        SyncFixture f;
        f.addPeer();
        const QString outside = f.root() + QStringLiteral("/outside");
        brelwick_test::makeFile(outside + QStringLiteral("/secret.txt"), "S");
        // One link leads to a folder and the next to a file; both targets lie outside the peer
        // folder but inside the test's own.
        QVERIFY(QFile::link(outside, f.disk() + QStringLiteral("/Out")));
        QVERIFY(QFile::link(outside + QStringLiteral("/secret.txt"), f.disk() + QStringLiteral("/note.txt")));
        f.diskItem(QStringLiteral("plain.txt=P@10"));
        // The vault has a real folder with the link's name. Copying v.txt to the disk would write
        // through the link, and treating the folder as absent from the disk could propose it for
        // deletion; neither may happen.
        f.vaultItem(QStringLiteral("Out/v.txt=V@20"));
        ZELSync sync;
        for (int run = 0; run < 2; ++run)
        {
            const RunResult r = runOnce(sync, f);
            QVERIFY2(r.ok, qPrintable(r.lines.join(QLatin1Char('\n'))));
            QCOMPARE(r.fromVault, QStringList());
            QCOMPARE(r.fromDisk, QStringList());
            // Exactly one line for all the links of a run, with their names in order, and again in
            // the second run although nothing has changed.
            const QStringList said = r.lines.filter(QStringLiteral("links are not followed"));
            QCOMPARE(said.size(), 1);
            QVERIFY2(said.first().endsWith(QStringLiteral(": Out, note.txt")), qPrintable(said.first()));
            f.reload();
        }
        // A file written through the link would appear here beside secret.txt; hidden entries are
        // listed too, so a leftover temporary would also show.
        QCOMPARE(QDir(outside).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 QStringList{QStringLiteral("secret.txt")});
        QCOMPARE(brelwick_test::readWholeFile(outside + QStringLiteral("/secret.txt")), QByteArray("S"));
        QCOMPARE(f.vaultListing(), (QStringList{"Out/", "Out/v.txt=V", "plain.txt=P"}));
        QVERIFY(QFileInfo(f.disk() + QStringLiteral("/Out")).isSymLink());
    }

    // What no vault can hold in the peer folder (a name that is not UTF-8, a pipe, a socket, a folder that cannot be
    // read) is named as skipped in every run, and stops none: every other file reaches the vault, and only the
    // files copied are said to be copied. A folder that cannot be read is not made in the vault.
    void whatNoVaultHoldsIsSkippedByName()
    {
        SyncFixture f;
        f.addPeer();
        f.diskItem(QStringLiteral("a.txt=A@10"));
        f.diskItem(QStringLiteral("Sub/b.txt=B@10"));
        f.diskItem(QStringLiteral("Closed/c.txt=C@10"));
        // The byte E9 followed by a dot is not valid UTF-8. The name is built as bytes because a
        // QString could not carry it to the disk unchanged.
        const QByteArray latin = QFile::encodeName(f.disk()) + "/latin\xe9.txt";
        // The temporary folder's own removal cannot name it.
        struct RemoveRaw
        {
            QByteArray path;
            ~RemoveRaw() { ::unlink(path.constData()); }
        } removeRaw{latin};
        // Made with the system call directly, so that the name's bytes reach the kernel as they
        // are. O_EXCL makes sure that the file is new.
        const int fd = ::open(latin.constData(), O_WRONLY | O_CREAT | O_EXCL, 0600);
        QVERIFY(fd >= 0);
        QCOMPARE(::write(fd, "latin", 5), ssize_t(5));
        ::close(fd);
        QCOMPARE(::mkfifo(QFile::encodeName(f.disk() + QStringLiteral("/Sub/pipe")).constData(), 0600), 0);
        // Listening on a full path creates a socket file there, which stays as long as the server
        // object lives and so through all the runs.
        QLocalServer server;
        QVERIFY(server.listen(f.disk() + QStringLiteral("/socket")));
        ZELSync::setListingFailureHook([](const QString &path) { return path.endsWith(QLatin1String("/Closed")); });
        ZELSync sync;
        // The second run has nothing to copy and still has to name each skipped entry: the reports
        // do not depend on a change.
        for (int run = 0; run < 2; ++run)
        {
            const RunResult r = runOnce(sync, f);
            const QString said = r.lines.join(QLatin1Char('\n'));
            QVERIFY2(r.ok, qPrintable(said));
            QVERIFY2(!anyLineHas(r.lines, QStringLiteral("Sync failed")), qPrintable(said));
            // The whole line has to match. The byte that is no text is shown as \xE9, so the user
            // can tell which file is meant.
            for (const QString &line : {QStringLiteral("Skipped latin\\xE9.txt: the name cannot be stored in a vault"),
                                        QStringLiteral("Skipped Sub/pipe: it is not a regular file or folder"),
                                        QStringLiteral("Skipped socket: it is not a regular file or folder"),
                                        QStringLiteral("Skipped Closed: the folder cannot be read")})
                QVERIFY2(r.lines.contains(line), qPrintable(line + QStringLiteral(" not in:\n") + said));
            const QStringList copies = r.lines.filter(QStringLiteral("Copy "));
            // The first run copies a.txt and Sub/b.txt. latin.txt, the pipe, the socket and Closed
            // must not be counted, and the second run copies nothing.
            QCOMPARE(copies.size(), run == 0 ? 2 : 0);
            QVERIFY2(!anyLineHas(copies, QStringLiteral("latin")), qPrintable(said));
            QCOMPARE(r.fromVault, QStringList());
            QCOMPARE(r.fromDisk, QStringList());
            f.reload();
        }
        ZELSync::setListingFailureHook({});
        // The folder that could not be read was not made in the vault as an empty one; once it can be, it comes whole.
        QCOMPARE(f.vaultListing(), (QStringList{"Sub/", "Sub/b.txt=B", "a.txt=A"}));
        // With the hook gone Closed can be listed, and this run brings it across together with
        // c.txt. Had an empty Closed been made in the vault earlier, its missing file could have
        // looked like a deletion.
        const RunResult r = runOnce(sync, f);
        QVERIFY2(r.ok, qPrintable(r.lines.join(QLatin1Char('\n'))));
        QCOMPARE(r.fromDisk, QStringList());
        QCOMPARE(f.vaultListing(), (QStringList{"Closed/", "Closed/c.txt=C", "Sub/", "Sub/b.txt=B", "a.txt=A"}));
    }

    // One item that cannot be read, among other changes on both sides: it is named with the reason and left where it
    // is, every other change arrives, and nothing is proposed for deletion because of it, in that run nor in the next.
    // Once it can be read, a run brings it across like any other. (The runner reads every file as root: for it, the
    // permissions are injected as the reader would meet them.)
    // A run that has many changed vault folders to read reads them together. One whose index is damaged is named and
    // left out, as it is alone, while the changes in the others go both ways; once it is mended, its own follow.
    void manyChangedVaultFoldersAreReadTogether()
    {
        SyncFixture f;
        f.addPeer();
        const int kFolders = 12;
        // Two digits with a leading zero, F00 to F11, so that no folder's name is the beginning of
        // another's.
        const auto folder = [](int i) { return QStringLiteral("F%1").arg(i, 2, 10, QLatin1Char('0')); };
        for (int i = 0; i < kFolders; ++i)
            f.diskItem(folder(i) + QStringLiteral("/a.txt=A@10"));
        ZELSync sync;
        QVERIFY(runOnce(sync, f).ok);
        QStringList both;
        // Each folder gets a new file on either side, so its hash differs from the vault's and the
        // run has to read all twelve. The list both collects the final contents, four entries a
        // folder.
        for (int i = 0; i < kFolders; ++i)
        {
            f.diskItem(folder(i) + QStringLiteral("/d.txt=D@60"));
            f.vaultItem(folder(i) + QStringLiteral("/v.txt=V@70"));
            both << folder(i) + QLatin1Char('/') << folder(i) + QStringLiteral("/a.txt=A")
                 << folder(i) + QStringLiteral("/d.txt=D") << folder(i) + QStringLiteral("/v.txt=V");
        }
        f.reload();
        // Makes sure that the folder is not in memory; otherwise the run would use the loaded
        // contents and never meet the index that is cut below.
        auto *damaged = item_cast<ZELItemContainer *>(f.vault->getItem(folder(5)));
        QVERIFY(damaged && !damaged->isLoaded());
        const QString index = damaged->getIndexFilePhysicalName(false);
        const QByteArray indexBytes = brelwick_test::readWholeFile(index);
        QVERIFY(brelwick_test::writeWholeFile(index, indexBytes.left(40)));

        RunResult r = runOnce(sync, f);
        QVERIFY2(r.ok, qPrintable(r.lines.join(QLatin1Char('\n'))));
        // The line gives the folder's name and an error number; the number itself is left open.
        QVERIFY(anyLineHas(r.lines, QStringLiteral("The vault folder F05 cannot be read (error ")));
        QCOMPARE(r.fromVault, QStringList());
        QCOMPARE(r.fromDisk, QStringList());
        // The damaged index still has its 40 bytes: a run that cannot read a folder must not write
        // over what might be mended.
        QCOMPARE(brelwick_test::readWholeFile(index), indexBytes.left(40));
        // The pattern drops each entry that begins with "F05/", the folder's own included. Put
        // back are the folder, a.txt and d.txt, which the disk had before; only v.txt is absent,
        // as it is known from the damaged index alone.
        QStringList without5 = both.filter(QRegularExpression(QStringLiteral("^(?!F05/).")));
        without5 << QStringLiteral("F05/") << QStringLiteral("F05/a.txt=A") << QStringLiteral("F05/d.txt=D");
        std::sort(without5.begin(), without5.end());
        QCOMPARE(f.diskListing(), without5);

        // With the old bytes back the folder reads as before, and its own two changes go across in
        // the run that follows.
        QVERIFY(brelwick_test::writeWholeFile(index, indexBytes));
        f.reload();
        r = runOnce(sync, f);
        QVERIFY2(r.ok, qPrintable(r.lines.join(QLatin1Char('\n'))));
        std::sort(both.begin(), both.end());
        QCOMPARE(f.diskListing(), both);
        QCOMPARE(f.vaultListing(), both);
    }

    // The first column names the fault that the test sets up and the second a part of the line
    // that has to be said; %1 stands for the disk folder.
    void anItemThatCannotBeReadStopsNothing_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::addColumn<QString>("said");
        QTest::newRow("new disk file 0000") << "new-0000"
                                            << "Skipped %1/bad.txt: it cannot be read (";
        QTest::newRow("changed disk file 0000") << "changed-0000"
                                                << "Skipped %1/a.txt: it cannot be read (";
        QTest::newRow("disk file 0000 changed on both sides") << "both-0000"
                                                              << "Skipped %1/a.txt: it cannot be read (";
        QTest::newRow("large new disk file with a read error") << "eio"
                                                               << "Skipped %1/big.bin: it cannot be read (";
        QTest::newRow("disk folder 0000") << "folder-0000"
                                          << "Skipped Closed: the folder cannot be read";
        QTest::newRow("damaged content file") << "damaged"
                                              << "Skipped /bad.txt: its content in the vault is damaged or missing";
        // A change inside it on the disk, so that the walk has to read it.
        QTest::newRow("vault folder index damaged") << "index"
                                                    << "The vault folder Closed cannot be read (error ";
        QTest::newRow("content file gone") << "gone"
                                           << "Skipped /bad.txt: its content in the vault is damaged or missing";
        // Removed by the user between the scan and the copy: moved aside as the run reaches it, back after each run.
        QTest::newRow("new disk file removed") << "removed-new"
                                               << "Skipped %1/bad.txt: it or its folder was removed from the disk";
        QTest::newRow("changed disk file removed") << "removed-changed"
                                                   << "Skipped %1/a.txt: it or its folder was removed from the disk";
        QTest::newRow("disk folder removed before its new file")
            << "removed-folder"
            << "Skipped %1/New/x.txt: it or its folder was removed";
        QTest::newRow("disk folder removed before a vault file reaches it")
            << "removed-to-disk"
            << "Skipped %1/Closed/y.txt: it or its folder was removed from the disk";
    }
    // A first run brings both sides into step. Then come harmless changes on each side and one
    // fault chosen by the row, and two runs that both have to end well and name the item. After
    // that the fault is taken away, the sides are checked, and a last run has to make them equal.
    void anItemThatCannotBeReadStopsNothing()
    {
        QFETCH(QString, fault);
        QFETCH(QString, said);
        SyncFixture f;
        f.addPeer();
        for (const char *item : {"a.txt=A@10", "Sub/b.txt=B@10", "Closed/c.txt=C@10"})
            f.diskItem(QString::fromLatin1(item));
        f.vaultItem(QStringLiteral("v.txt=V@10"));
        ZELSync sync;
        QVERIFY(runOnce(sync, f).ok);
        for (const char *item : {"Sub/b.txt=NEWB@60", "n.txt=N@60"})
            f.diskItem(QString::fromLatin1(item));
        for (const char *item : {"w.txt=W@70", "v.txt=NEWV@80"})
            f.vaultItem(QString::fromLatin1(item));
        // What both sides hold once the fault is gone. The branches below add or change the entry
        // of their own item.
        QStringList both{"Closed/", "Closed/c.txt=C", "Sub/",       "Sub/b.txt=NEWB",
                         "a.txt=A", "n.txt=N",        "v.txt=NEWV", "w.txt=W"};

        // The pattern is anchored at both ends, so only the entry that matches in full is
        // replaced, and escape() keeps the dot of a name from matching other characters.
        const auto replaced = [](QStringList list, const QString &from, const QString &to) {
            list.replaceInStrings(QRegularExpression(QStringLiteral("^") + QRegularExpression::escape(from) + '$'), to);
            return list;
        };
        QString unreadable;
        QString content;
        QByteArray contentBytes;
        // Root can open a file whatever its permissions are, so for root the same error has to
        // come from the hook.
        const bool root = ::geteuid() == 0;
        int injected = EACCES;
        QString removed; // moved to `aside` when the run reaches `reached`
        QString reached;
        const QString aside = f.root() + QStringLiteral("/aside");
        // Acts once per run: as long as the item lies aside, further calls do nothing. The loop
        // below puts it back, so the next run meets the same removal again.
        const auto removeNow = [&] {
            if (!QFile::exists(aside))
                QFile::rename(removed, aside);
        };
        // Gives the lambda connected to the vault's signal an object to belong to, so that it can
        // be cut off again before the last run.
        QObject guard;
        if (fault == QLatin1String("removed-new") || fault == QLatin1String("removed-changed"))
        {
            const bool isNew = fault == QLatin1String("removed-new");
            f.diskItem(isNew ? QStringLiteral("bad.txt=X@60") : QStringLiteral("a.txt=NEWA@60"));
            removed = reached = f.disk() + (isNew ? QStringLiteral("/bad.txt") : QStringLiteral("/a.txt"));
            both = isNew ? both << QStringLiteral("bad.txt=X")
                         : replaced(both, QStringLiteral("a.txt=A"), QStringLiteral("a.txt=NEWA"));
        }
        else if (fault == QLatin1String("removed-folder"))
        {
            f.diskItem(QStringLiteral("New/x.txt=X@60"));
            // Here the folder goes away when its file is about to be read, so two different paths
            // are needed.
            removed = f.disk() + QStringLiteral("/New");
            reached = removed + QStringLiteral("/x.txt");
            both << QStringLiteral("New/") << QStringLiteral("New/x.txt=X");
        }
        else if (fault == QLatin1String("removed-to-disk"))
        {
            f.vaultItem(QStringLiteral("Closed/y.txt=Y@70"));
            removed = f.disk() + QStringLiteral("/Closed");
            both << QStringLiteral("Closed/y.txt=Y");
            // The file goes from the vault to the disk, so no disk file is read that could trigger
            // the hook. The line that announces the copy marks the moment instead.
            connect(f.vault.get(), &ZELVault::itemSyncProgress, &guard, [&](const QString &text) {
                if (text.startsWith(QStringLiteral("Copy ")) && text.contains(QStringLiteral("Closed/y.txt")))
                    removeNow();
            });
        }
        if (!reached.isEmpty())
            FileCipher::setReadFailureHook([&](const QString &path) {
                if (path == reached)
                    removeNow();
                return 0;
            });
        if (fault == QLatin1String("new-0000") || fault == QLatin1String("changed-0000"))
        {
            const bool isNew = fault == QLatin1String("new-0000");
            f.diskItem(isNew ? QStringLiteral("bad.txt=X@60") : QStringLiteral("a.txt=NEWA@60"));
            unreadable = f.disk() + (isNew ? QStringLiteral("/bad.txt") : QStringLiteral("/a.txt"));
            both = isNew ? both << QStringLiteral("bad.txt=X")
                         : replaced(both, QStringLiteral("a.txt=A"), QStringLiteral("a.txt=NEWA"));
        }
        else if (fault == QLatin1String("both-0000"))
        {
            // The disk's version is the newer one, @90 against @75, so the run wants to copy it
            // into the vault and set the vault's version aside, and then cannot read it.
            f.diskItem(QStringLiteral("a.txt=NEWA@90"));
            f.vaultItem(QStringLiteral("a.txt=VA@75"));
            unreadable = f.disk() + QStringLiteral("/a.txt");
        }
        else if (fault == QLatin1String("eio"))
        {
            unreadable = f.disk() + QStringLiteral("/big.bin");
            // Two MiB, so the error meets a file that is much larger than the others in this test.
            brelwick_test::makeFile(unreadable, QByteArray(2 * 1024 * 1024, 'E'));
            setTime(unreadable, 60);
            both << QStringLiteral("big.bin=") + QString(2 * 1024 * 1024, QLatin1Char('E'));
            injected = EIO;
        }
        else if (fault == QLatin1String("folder-0000"))
        {
            const QString closed = f.disk() + QStringLiteral("/Closed");
            QVERIFY(QFile::setPermissions(closed, QFileDevice::Permissions()));
            // Without root the permissions alone stop the listing and the hook stays out of it.
            ZELSync::setListingFailureHook([closed, root](const QString &path) { return root && path == closed; });
        }
        else if (fault == QLatin1String("damaged") || fault == QLatin1String("gone"))
        {
            f.vaultItem(QStringLiteral("bad.txt=X@70"));
            // The physical file is found through the item, since its name in the vault folder does
            // not follow from "bad.txt".
            content = item_cast<ZELFile *>(f.vault->getItem(QStringLiteral("bad.txt")))->getFullPhysicalFileName();
            contentBytes = brelwick_test::readWholeFile(content);
            if (fault == QLatin1String("gone"))
                QVERIFY(QFile::remove(content));
            else
                QVERIFY(brelwick_test::writeWholeFile(content, contentBytes.left(20)));
            both << QStringLiteral("bad.txt=X");
        }
        QString index;
        QByteArray indexBytes;
        if (fault == QLatin1String("index"))
        {
            // Without a change inside, Closed would have the same hash on both sides and the run
            // would pass it by without ever opening the index.
            f.diskItem(QStringLiteral("Closed/d.txt=D@60"));
            both << QStringLiteral("Closed/d.txt=D");
            f.reload();
            auto *closed = item_cast<ZELItemContainer *>(f.vault->getItem(QStringLiteral("Closed")));
            QVERIFY(closed && !closed->isLoaded());
            index = closed->getIndexFilePhysicalName(false);
            indexBytes = brelwick_test::readWholeFile(index);
            QVERIFY(brelwick_test::writeWholeFile(index, indexBytes.left(40)));
        }
        if (!unreadable.isEmpty())
        {
            // EACCES comes from real permissions; the read error EIO cannot be made that way and
            // is injected for each user.
            if (injected == EACCES)
                QVERIFY(QFile::setPermissions(unreadable, QFileDevice::Permissions()));
            FileCipher::setReadFailureHook([unreadable, injected, root](const QString &path) {
                return path == unreadable && (root || injected != EACCES) ? injected : 0;
            });
        }
        // Undoes whatever the row did: the strings that are empty belong to faults that were not
        // chosen. Closed gets its permissions back in each case, which changes nothing where it
        // still had them.
        const auto mend = [&] {
            FileCipher::setReadFailureHook({});
            ZELSync::setListingFailureHook({});
            if (!unreadable.isEmpty())
                QFile::setPermissions(unreadable, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
            QFile::setPermissions(f.disk() + QStringLiteral("/Closed"),
                                  QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
            if (!content.isEmpty())
                QVERIFY(brelwick_test::writeWholeFile(content, contentBytes));
            if (!index.isEmpty())
                QVERIFY(brelwick_test::writeWholeFile(index, indexBytes));
        };

        // The second run shows that the first left no trace of the fault in the state: the item is
        // named again and still not proposed for deletion on either side.
        for (int run = 0; run < 2; ++run)
        {
            const RunResult r = runOnce(sync, f);
            const QString log = r.lines.join(QLatin1Char('\n'));
            QVERIFY2(r.ok, qPrintable(log));
            QVERIFY2(!anyLineHas(r.lines, QStringLiteral("Sync failed")), qPrintable(log));
            QVERIFY2(anyLineHas(r.lines, said.arg(f.disk())),
                     qPrintable(said.arg(f.disk()) + QStringLiteral(" not in:\n") + log));
            QCOMPARE(r.fromVault, QStringList());
            QCOMPARE(r.fromDisk, QStringList());
            // A path that leaves early because of the fault must still give back each lock it
            // took.
            QCOMPARE(ZELItemTryLocker::heldByCurrentThread(), 0);
            if (!index.isEmpty())
                QCOMPARE(brelwick_test::readWholeFile(index), indexBytes.left(40));
            if (!removed.isEmpty())
            {
                // Without this check the row would pass even if the item was never removed during
                // the run.
                QVERIFY2(QFile::exists(aside), "the run never reached the removed item");
                QVERIFY(QFile::rename(aside, removed));
            }
        }
        // mend() takes the other hooks away but not this connection, which would remove the folder
        // once more in the last run.
        QObject::disconnect(f.vault.get(), nullptr, &guard, nullptr);
        mend();
        // Both listings are taken before the last run, to see where the failed item was left.
        const QStringList disk = f.diskListing();
        const QStringList vault = f.vaultListing();
        // The item stayed on its side only (a changed file with its old version on the other); the rest arrived.
        std::sort(both.begin(), both.end());
        if (fault == QLatin1String("changed-0000") || fault == QLatin1String("removed-changed"))
        {
            QCOMPARE(disk, both);
            QCOMPARE(vault, replaced(both, QStringLiteral("a.txt=NEWA"), QStringLiteral("a.txt=A")));
        }
        else if (fault == QLatin1String("both-0000"))
        {
            // The vault's version kept its name: under a conflict name, the file would look deleted from the vault.
            QCOMPARE(vault, replaced(both, QStringLiteral("a.txt=A"), QStringLiteral("a.txt=VA")));
            // The disk keeps its newer version, since it could not be copied. The row ends here:
            // the list both still holds a.txt=A, which is no longer on either side.
            QCOMPARE(disk, replaced(both, QStringLiteral("a.txt=A"), QStringLiteral("a.txt=NEWA")));
            return;
        }
        else if (!content.isEmpty())
        {
            // The vault still lists the item, because its entry is whole even though the content
            // was not; the disk must not have received a damaged file.
            QCOMPARE(vault, both);
            QVERIFY(!disk.contains(QStringLiteral("bad.txt=X")));
        }
        else if (fault == QLatin1String("removed-to-disk"))
        {
            QCOMPARE(vault, both);
            // Only y.txt is absent from the disk. Closed itself was moved back after the run and
            // holds c.txt as before.
            QCOMPARE(disk.size(), both.size() - 1);
        }
        else if (fault != QLatin1String("folder-0000"))
        {
            QCOMPARE(disk, both);
            // One entry fewer in the vault: the new file that could not be read. In the row with
            // the removed folder New is there and only x.txt is absent.
            QCOMPARE(vault.size(), both.size() - 1);
        }
        // Nothing may be proposed even now. Had a skipped item been noted in the state as if it
        // were on both sides, this run would take it for deleted.
        const RunResult again = runOnce(sync, f);
        QVERIFY2(again.ok, qPrintable(again.lines.join(QLatin1Char('\n'))));
        QCOMPARE(again.fromVault, QStringList());
        QCOMPARE(again.fromDisk, QStringList());
        QCOMPARE(f.diskListing(), both);
        QCOMPARE(f.vaultListing(), both);
    }

    // A folder of the peer swapped for a link while the run writes into it gets nothing through the link: the
    // copy is refused at the moment of writing, and the next run treats the link as any other.
    void folderSwappedForALinkDuringTheRun()
    {
        SyncFixture f;
        f.addPeer();
        f.vaultItem(QStringLiteral("A/old.txt=O@10"));
        ZELSync sync;
        QVERIFY(runOnce(sync, f).ok);
        f.vaultItem(QStringLiteral("A/new.txt=N@20"));
        const QString outside = f.root() + QStringLiteral("/outside");
        QVERIFY(QDir().mkpath(outside));
        // Several lines may match during the two runs; the swap is done once and the flag is
        // checked afterwards, so the test cannot pass without it.
        bool swapped = false;
        QObject guard;
        // The line is sent before the file is written to the disk, so the folder is exchanged
        // after the run has looked at it and before it writes.
        connect(f.vault.get(), &ZELVault::itemSyncProgress, &guard, [&](const QString &text) {
            if (swapped || !text.startsWith(QStringLiteral("Copy ")) || !text.contains(QStringLiteral("A/new.txt")))
                return;
            // The folder moves out of the peer folder and a link takes its name. The link is made
            // only if the move worked.
            swapped = QFile::rename(f.disk() + QStringLiteral("/A"), outside + QStringLiteral("/A")) &&
                      QFile::link(outside + QStringLiteral("/A"), f.disk() + QStringLiteral("/A"));
        });
        RunResult r = runOnce(sync, f);
        QVERIFY(swapped);
        QVERIFY2(anyLineHas(r.lines, QStringLiteral("Skipped A/new.txt: the path leads outside")),
                 qPrintable(r.lines.join(QLatin1Char('\n'))));
        // The same folder, now outside, has to hold old.txt alone: no new.txt and no temporary.
        const QStringList untouched{QStringLiteral("old.txt")};
        QCOMPARE(QDir(outside + QStringLiteral("/A")).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 untouched);

        r = runOnce(sync, f);
        QVERIFY(r.ok);
        QCOMPARE(r.fromVault, QStringList());
        QCOMPARE(r.fromDisk, QStringList());
        QCOMPARE(QDir(outside + QStringLiteral("/A")).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 untouched);
        // The vault keeps both files. That A is now a link on the disk neither empties it nor
        // makes it look deleted.
        QCOMPARE(f.vaultListing(), (QStringList{"A/", "A/new.txt=N", "A/old.txt=O"}));
    }

    // A file named like a temporary of an interrupted copy, that no unfinished run of ours noted, may be the
    // user's: it stays, and is never synchronised.
    void aLookAlikeTemporaryStaysInPlace()
    {
        SyncFixture f;
        f.addPeer();
        f.diskItem(QStringLiteral("a.txt=A@10"));
        // The name starts with a dot and has the form of a copy's temporary. Only a note from an
        // unfinished run could show that it belongs to a sync, and there is none.
        const QString lookAlike = f.disk() + QStringLiteral("/.brelwick-a.txt.0123456789ab.tmp");
        brelwick_test::makeFile(lookAlike, "mine");
        ZELSync sync;
        QVERIFY(runOnce(sync, f).ok);
        QCOMPARE(brelwick_test::readWholeFile(lookAlike), QByteArray("mine"));
        QCOMPARE(f.vaultListing(), QStringList{QStringLiteral("a.txt=A")});
    }

    // The hand-over is sent even when there is nothing in it, so a listener can count on one for
    // each completed run. With no work to measure, no percentage is sent.
    void nothingToDoEmitsEmptyHandOverWithoutPercentages()
    {
        SyncFixture f;
        f.addPeer();
        f.diskItem(QStringLiteral("a.txt=A@10"));
        ZELSync sync;
        runOnce(sync, f);
        const RunResult second = runOnce(sync, f);
        QCOMPARE(second.removals, 1);
        QCOMPARE(second.total, 0);
        QCOMPARE(second.percentages, 0);
    }

    // If the state held the folded key of the twins, a later run that found only one of them, or
    // none, would compare it with a record that never stood for a synced pair.
    void twinsStayOutOfTheState()
    {
        SyncFixture f;
        const QString state = f.addPeer();
        f.diskItem(QStringLiteral("a.txt=1@10"));
        f.diskItem(QStringLiteral("A.txt=2@10"));
        f.diskItem(QStringLiteral("b.txt=3@10"));
        ZELSync sync;
        runOnce(sync, f);
        QHash<QString, int> table;
        QCOMPARE(ZELSync::readSyncDBList(state, f.vault.get(), table), 0);
        QStringList keys = table.keys();
        // Keys that start with the character U+0000 are marks of the state itself and no file
        // names. They are taken out before the rest is compared.
        keys.erase(std::remove_if(keys.begin(), keys.end(), [](const QString &k) { return k.startsWith(QChar(0)); }),
                   keys.end());
        QCOMPARE(keys, QStringList{QStringLiteral("b.txt")});
        // The value beside a file's key is its time in whole seconds since 1970, here the base
        // time plus 10.
        QCOMPARE(table.value(QStringLiteral("b.txt")), int(baseTime().addSecs(10).toSecsSinceEpoch()));
    }

    // The run's copies to the disk carry their items' dates, also in a zone other than UTC.
    void copiesToTheDiskCarryTheirDates_data()
    {
        QTest::addColumn<QByteArray>("zone");
        QTest::newRow("UTC") << QByteArray("UTC");
        // In a POSIX zone string the sign is turned round: the number is what has to be added to
        // local time to reach UTC. A zone that is 5:30 ahead is therefore written with a minus.
        QTest::newRow("UTC+5:30") << QByteArray("IST-5:30");
    }
    void copiesToTheDiskCarryTheirDates()
    {
        QFETCH(QByteArray, zone);
        // Has to come before the fixture, so that the vault and its items are made in the new
        // zone. It holds to the end of the function.
        const brelwick_test::ZoneScope inZone(zone);
        SyncFixture f;
        f.addPeer();
        // In UTC these are 2 January 1970, 9 September 2001 and 1 January 2100. The last is larger
        // than 2147483647 and so does not fit in a signed 32-bit number of seconds.
        const qint64 dates[] = {86400, 1000000000, 4102444800};
        for (int i = 0; i < 3; ++i)
            f.vaultItem(QStringLiteral("d%1.txt=dated@0").arg(i));
        for (int i = 0; i < 3; ++i)
            f.vault->getItem(QStringLiteral("d%1.txt").arg(i))
                ->AssignModifiedDate(QDateTime::fromSecsSinceEpoch(dates[i], Qt::LocalTime));
        ZELSync sync;
        QVERIFY(runOnce(sync, f).ok);
        for (int i = 0; i < 3; ++i)
            QCOMPARE(brelwick_test::modifiedSeconds(f.disk() + QStringLiteral("/d%1.txt").arg(i)), dates[i]);
    }

    // A disk folder that is gone stops the run before anything is compared: no hand-over, no state.
    void missingDiskFolderStopsTheRun()
    {
        SyncFixture f;
        const QString state = f.addPeer();
        f.vaultItem(QStringLiteral("a.txt=A@10"));
        QVERIFY(QDir(f.disk()).removeRecursively());
        ZELSync sync;
        const RunResult r = runOnce(sync, f);
        // This is stopped and not merely failed: the run ends before it compares. A lost folder
        // must not look like one with all its files deleted, which would propose the whole vault.
        QVERIFY(r.stopped);
        QVERIFY(!r.ok);
        QCOMPARE(r.removals, 0);
        QVERIFY(r.lines.contains(QStringLiteral("Sync failed: the peer does not exist")));
        QCOMPARE(r.lines.last(), QStringLiteral("Done"));
        // addPeer gave the path of the state file; no run has completed, so nothing may have been
        // written there.
        QVERIFY(!QFileInfo::exists(state));
    }

    // A state file that cannot be read skips its peer and is left exactly as it was.
    void damagedStateFileSkipsThePeer_data()
    {
        // The number of bytes that are left of the state file.
        QTest::addColumn<int>("keep");
        QTest::newRow("cut short") << 30;
        QTest::newRow("nothing but the header") << 12;
        QTest::newRow("empty") << 0;
    }
    // The first run writes a good state, which is then cut. The peer is passed over because a
    // state taken for empty would treat each file as new.
    void damagedStateFileSkipsThePeer()
    {
        QFETCH(int, keep);
        SyncFixture f;
        const QString state = f.addPeer();
        f.diskItem(QStringLiteral("a.txt=A@10"));
        f.diskItem(QStringLiteral("b.txt=B@10"));
        ZELSync sync;
        runOnce(sync, f);
        QByteArray bytes = brelwick_test::readWholeFile(state);
        // Makes sure that the cut really removes something.
        QVERIFY(bytes.size() > keep);
        bytes.truncate(keep);
        QVERIFY(brelwick_test::writeWholeFile(state, bytes));
        // A run that went on with an empty state would copy a.txt back from the vault. The listing
        // at the end, with b.txt alone, shows that it did not.
        QVERIFY(QFile::remove(f.disk() + QStringLiteral("/a.txt")));

        const RunResult r = runOnce(sync, f);
        QVERIFY(!r.ok);
        QCOMPARE(r.removals, 0);
        QVERIFY(r.lines.contains(QStringLiteral("Failed to read sync state file")));
        QCOMPARE(brelwick_test::readWholeFile(state), bytes);
        QVERIFY(f.diskListing() == QStringList{QStringLiteral("b.txt=B")});
    }

    // A vault file that another thread holds is waited for: copied once it is free, a clear failure (and no
    // new state) when it stays busy past the lock's time limit.
    void busyVaultFileIsWaitedFor_data()
    {
        QTest::addColumn<int>("holdMs");
        QTest::addColumn<bool>("copied");
        QTest::newRow("freed soon") << 300 << true;
        QTest::newRow("busy past the limit") << -1 << false; // held until the run has ended
    }
    // A second thread holds the lock of the vault file while the run wants to copy it. The run has
    // to wait, and the lock's time limit decides whether it gets through.
    void busyVaultFileIsWaitedFor()
    {
        QFETCH(int, holdMs);
        QFETCH(bool, copied);
        SyncFixture f;
        const QString state = f.addPeer();
        f.diskItem(QStringLiteral("b.txt=B@10"));
        ZELSync sync;
        QVERIFY(runOnce(sync, f).ok);
        const QByteArray before = brelwick_test::readWholeFile(state);
        f.vaultItem(QStringLiteral("a.txt=A@20"));
        ZELItem *item = f.vault->getItem(QStringLiteral("a.txt"));
        QVERIFY(item);

        const int oldTimeout = ZELTimeouts::lockTimeoutMs();
        // Well above the short hold, so a slow machine still frees the file in time.
        ZELTimeouts::setLockTimeoutMs(brelwick_test::scaledMs(1000));
        // held tells this thread that the lock is taken, so the run cannot start too early.
        // runEnded keeps the lock in place until the run is over in the row that expects a
        // failure.
        QSemaphore held;
        QSemaphore runEnded;
        std::thread holder([&] {
            ZELItemTryLocker locker(item, true, -1);
            held.release();
            if (holdMs < 0)
                runEnded.acquire();
            else
                QThread::msleep(ulong(holdMs));
        });
        held.acquire();
        const RunResult r = runOnce(sync, f);
        // Released in both rows; the thread that held the file for a short time does not wait for
        // it.
        runEnded.release();
        holder.join();
        ZELTimeouts::setLockTimeoutMs(oldTimeout);

        QCOMPARE(ZELItemTryLocker::heldByCurrentThread(), 0);
        if (copied)
        {
            QVERIFY2(r.ok, qPrintable(r.lines.join('\n')));
            QCOMPARE(f.diskListing(), (QStringList{"a.txt=A", "b.txt=B"}));
        }
        else
        {
            QVERIFY(!r.ok);
            QVERIFY2(anyLineHas(r.lines, QStringLiteral("Sync failed: ")), qPrintable(r.lines.join('\n')));
            QCOMPARE(f.diskListing(), QStringList{"b.txt=B"});
            // The state has the same bytes as before: the failed run must not note a.txt as
            // synced, or the next one would take its absence on the disk for a deletion.
            QCOMPARE(brelwick_test::readWholeFile(state), before);
        }
    }

    // A run that gives vault files the newer content of their disk files knows each content file and index it
    // replaces to be there: each new one goes straight over the old one. With every rename onto a name that must be
    // free refused by the kernel, the run still switches them all in, and no journal is left for later.
    void replacementsGoStraightOver()
    {
        // The test function runs in two processes: the parent below starts this program again for
        // the same function, and the child takes this branch. The filter on system calls cannot be
        // undone, so it must not be set in the parent.
        if (brelwick_test::isKillChild())
        {
            // true opens the vault that the parent has left in the folder, while false, as below,
            // makes a new one.
            SyncFixture f(brelwick_test::killFolder(), true);
            // Set after the vault is open and before the run, so it is the run's renames that meet
            // it.
            if (!refuseNoReplaceRenames())
            {
                std::printf("no system-call filter\n");
                brelwick_test::endKillChild();
            }
            ZELSync sync;
            const RunResult r = runOnce(sync, f);
            const bool left = QFile::exists(ZELSaveJournal::journalPath(f.vault->getFullPhysicalVaultPath()));
            // The parent sees only this output. The first words give the result it searches for,
            // and the run's own lines follow to explain a failure.
            std::printf("%s, %s\n%s\n", r.ok ? "done" : "failed", left ? "journal left" : "no journal",
                        qPrintable(r.lines.join(QLatin1Char('\n'))));
            // The text goes through a buffer when the output is no terminal, so it is pushed out
            // before the child ends.
            std::fflush(stdout);
            brelwick_test::endKillChild();
        }
        // The folder belongs to the parent and outlives the inner block, so that the child and the
        // last check can open the same vault.
        QTemporaryDir dir;
        {
            SyncFixture f(dir.path(), false);
            QVERIFY(!f.addPeer().isEmpty());
            f.diskItem(QStringLiteral("a.txt=a@10"));
            f.diskItem(QStringLiteral("Sub/b.txt=b@10"));
            ZELSync sync;
            QVERIFY(runOnce(sync, f).ok);
            f.diskItem(QStringLiteral("a.txt=new a@50"));
            f.diskItem(QStringLiteral("Sub/b.txt=new b@50"));
            // The child reads the vault from the disk, so all that is only in memory has to be
            // written before the fixture goes.
            QCOMPARE(f.vault->save(), 0);
            QCOMPARE(f.vault->saveVaultVersion(), 0);
        }
        const brelwick_test::KillRun run =
            brelwick_test::runKillChild(QStringLiteral("replacementsGoStraightOver"), dir.path(), 1 << 30);
        // A kernel without the filter says nothing about the renames, so the test is skipped and
        // not failed.
        if (run.output.contains("no system-call filter"))
            QSKIP("this kernel filters no system calls for the test");
        QVERIFY2(run.completed && run.output.contains("done, no journal"), run.output.constData());
        SyncFixture after(dir.path(), true);
        QCOMPARE(after.vaultListing(), QStringList({"Sub/", "Sub/b.txt=new b", "a.txt=new a"}));
    }

    // A run that gives many vault files, spread over folders, the newer content of their disk files makes them
    // durable with the indexes that name them in a few flushes of the disk, as many for five times the files and
    // folders; and the next opening of the vault finds every new content whole.
    void replacementsFlushTogether()
    {
        // Gives the number of flushes in the run that replaces the files, or -1 when any part of
        // it goes wrong, which the checks below cannot mistake for a good count.
        const auto flushesOfRun = [](int files, int folders) {
            QTemporaryDir dir;
            QStringList expected;
            int flushes = -1;
            {
                SyncFixture f(dir.path(), false);
                if (f.addPeer().isEmpty())
                    return -1;
                // Files go round the folders by i % folders: 12 files over 3 folders and 60 over
                // 15 both make 4 files a folder.
                for (int i = 0; i < files; ++i)
                    f.diskItem(QStringLiteral("d%1/f%2.txt=old %2@10").arg(i % folders).arg(i));
                ZELSync sync;
                if (!runOnce(sync, f).ok)
                    return -1;
                for (int i = 0; i < files; ++i)
                {
                    f.diskItem(QStringLiteral("d%1/f%2.txt=new %2@50").arg(i % folders).arg(i));
                    expected << QStringLiteral("d%1/f%2.txt=new %2").arg(i % folders).arg(i);
                }
                for (int d = 0; d < folders; ++d)
                    expected << QStringLiteral("d%1/").arg(d);
                expected.sort();
                // Set to zero after the first run and after the new disk files are made, so only
                // the second run is counted.
                g_flushes = 0;
                const bool ok = runOnce(sync, f).ok;
                // Read straight after the run, before saveVaultVersion can add flushes of its own.
                flushes = g_flushes;
                if (!ok || f.vault->saveVaultVersion() != 0)
                    return -1;
            }
            // Opened after the inner block has ended the first fixture, so it reads what reached
            // the disk and not what was in memory.
            SyncFixture after(dir.path(), true);
            return after.vaultListing() == expected ? flushes : -1;
        };
        const int few = flushesOfRun(12, 3);
        const int many = flushesOfRun(60, 15);
        // More than 0 shows that the counting functions above are really in use; fewer than 12
        // shows that the files are not flushed one by one.
        QVERIFY2(few > 0 && few < 12, qPrintable(QStringLiteral("%1 flushes for 12 files").arg(few)));
        // Exact equality: a single flush added for each file or folder would already make the
        // second number larger.
        QCOMPARE(many, few);
    }

    // The vault's background save comes due while a run replaces vault files with newer disk versions (one at
    // the vault's top, one in a folder): each time the save is held back until the run is about to save them.
    // Neither waits for the other for ever, and no lock is taken in the wrong order.
    void replaceMeetsTheBackgroundSave()
    {
        // Long enough for a slow machine and still an end: when two threads wait for each other,
        // the test reports it after a minute and does not hang.
        const int limitMs = 60000;
        SyncFixture f;
        QVERIFY(!f.addPeer().isEmpty());
        f.vaultItem(QStringLiteral("a.txt=A0@10"));
        f.vaultItem(QStringLiteral("d/b.txt=B0@10"));
        ZELSync sync;
        QVERIFY(runOnce(sync, f).ok);
        ZELLockOrder::resetViolations();
        // With no delay a marked save is due at once, and with a beat of one hour (3600000 ms) the
        // timer does not fire by itself. The save starts when the test calls heartbeat().
        ZELTimeouts::setSaveDelayMs(0);
        ZELTimeouts::setHeartbeatMs(3600000);
        f.vault->startHeartbeat();

        ZELVault *vault = f.vault.get();
        // The two semaphores make the threads meet: the run gives runAtSave when it is about to
        // save, the background save waits for it and answers with saveGoes, and only then do both
        // go for their locks.
        QSemaphore runAtSave;
        QSemaphore saveGoes;
        std::atomic<int> armed{0};
        std::atomic<int> met{0};
        // The hook is called for every vault in the process and on the thread that saves, so it
        // first looks at the vault and then at who is calling.
        ZELVault::setSaveStepHook([&](ZELVault *v, ZELVault::SaveStep step) {
            if (v != vault)
                return;
            if (step == ZELVault::SaveStep::BackgroundSaveLocks)
            {
                // Until the run holds the vault and is about to save.
                if (runAtSave.tryAcquire(1, limitMs))
                    ++met;
                // Given even if the wait above ran out, so the run is not held up for another
                // minute. Such a round is missing from met and fails the check after it.
                saveGoes.release();
            }
            else if (QThread::currentThread() != thread() && armed.exchange(0) == 1)
            {
                // This is the run's own thread: it is not the test's, and armed goes from 1 to 0
                // at its first step, so later steps in the round pass straight through.
                runAtSave.release();
                saveGoes.tryAcquire(1, limitMs);
            }
        });

        const int rounds = 12;
        for (int round = 1; round <= rounds; ++round)
        {
            const QString a = QStringLiteral("A%1").arg(round);
            const QString b = QStringLiteral("B%1").arg(round);
            // The time grows with the round, @101, @102 and so on, so the disk's version is the
            // newer one each time and the run has something to replace.
            f.diskItem(QStringLiteral("a.txt=%1@%2").arg(a).arg(100 + round));
            f.diskItem(QStringLiteral("d/b.txt=%1@%2").arg(b).arg(100 + round));
            // Set before the background save starts, as the run may reach its first step at any
            // moment after that.
            armed = 1;
            // Marked again at each try: the watcher's late look at the last round's index writes may reload the
            // root, which takes back a mark that stands for no change of the tree.
            BRELWICK_TRY_VERIFY_WITH_TIMEOUT((f.vault->setSaveNeeded(), f.vault->heartbeat(), f.vault->isSaveRunning()),
                                             limitMs);

            std::atomic<bool> done{false};
            // The run gets a thread of its own so that this one can watch the clock and keep its
            // event loop going.
            std::thread runner([&] {
                sync.syncFolders(vault);
                done = true;
            });
            QElapsedTimer waited;
            waited.start();
            // qWait handles events while it waits; work that is queued to this thread would
            // otherwise stand still and could look like a deadlock.
            while (!done && waited.elapsed() < limitMs)
                QTest::qWait(5);
            if (!done)
                // Both threads are stuck for good: nothing can be cleaned up.
                qFatal("round %d: the run and the background save wait for each other", round);
            runner.join();
            BRELWICK_TRY_VERIFY_WITH_TIMEOUT(!f.vault->isSaveRunning(), limitMs);
            // One meeting for each round so far. Without this check a round in which the two
            // missed each other would pass without testing anything.
            QCOMPARE(met.load(), round);
            QCOMPARE(f.vaultListing(), (QStringList{"a.txt=" + a, "d/", "d/b.txt=" + b}));
        }
        ZELVault::setSaveStepHook({});
        // The lock order is recorded as locks are taken, so a wrong order is found here even if it
        // did not lead to a deadlock this time.
        QCOMPARE(ZELLockOrder::violations(), 0);
    }

    void changedFilesSwitchInTogether_data()
    {
        QTest::addColumn<bool>("switchFails");
        QTest::newRow("the switch succeeds") << false;
        QTest::newRow("the switch fails") << true;
    }

    // Vault files that take new content from the disk in one run switch in with one save of the vault, not one save
    // each. A switch that fails leaves every file as it was and out of the new state: the next run copies them
    // again, with no conflict copy and no deletion proposed.
    void changedFilesSwitchInTogether()
    {
        QFETCH(bool, switchFails);
        SyncFixture f;
        QVERIFY(!f.addPeer().isEmpty());
        // Number 0 is top.txt in the root, odd numbers lie in a and even ones in b: 3 gives
        // a/f3.txt and 4 gives b/f4.txt. The save then has to cover three folders at once.
        const auto path = [](int i) {
            return i == 0 ? QStringLiteral("top.txt") : QStringLiteral("%1/f%2.txt").arg(i % 2 ? "a" : "b").arg(i);
        };
        for (int i = 0; i < 20; ++i)
            f.diskItem(QStringLiteral("%1=old %2@10").arg(path(i)).arg(i));
        ZELSync sync;
        QVERIFY(runOnce(sync, f).ok);
        const QStringList before = f.vaultListing();
        for (int i = 0; i < 20; ++i)
            f.diskItem(QStringLiteral("%1=new %2@50").arg(path(i)).arg(i));
        const QStringList changed = f.diskListing();
        // All twenty disk files were really rewritten, so the single save counted below stands for
        // twenty replacements.
        QCOMPARE(changed.filter(QStringLiteral("=new ")).size(), 20);

        ZELVault *vault = f.vault.get();
        std::atomic<int> saves{0};
        ZELVault::setSaveStepHook([&](ZELVault *v, ZELVault::SaveStep step) {
            // Counted at the step that takes the locks for switching files in, which tells how
            // many such saves the run made.
            if (v == vault && step == ZELVault::SaveStep::SwitchingLocks)
                ++saves;
        });
        int journals = 0;
        // Only the first rename onto journal.dat fails. The count goes up only after the step and
        // the name have matched, so other renames do not use it up.
        if (switchFails)
            Cindral::AtomicFile::setFailureInjector([&](Cindral::AtomicFile::Step step, const QString &target) {
                return step == Cindral::AtomicFile::StepRename && target.endsWith(QLatin1String("/journal.dat")) &&
                       ++journals == 1;
            });
        RunResult r = runOnce(sync, f);
        Cindral::AtomicFile::setFailureInjector({});
        ZELVault::setSaveStepHook({});
        // One save whether it succeeds or not: after the failure the run does not try again or
        // fall back to saving file by file.
        QCOMPARE(saves.load(), 1);
        if (switchFails)
        {
            QVERIFY(!r.ok);
            QVERIFY2(anyLineHas(r.lines, QStringLiteral("Sync failed: ")), qPrintable(r.lines.join('\n')));
            // Not a single file may show its new content: either all of them switch in or none
            // does.
            QCOMPARE(f.vaultListing(), before);
            // The new contents were written under temporary names before the switch; after the
            // failure these must be gone, hidden ones included.
            QDirIterator files(f.root() + QStringLiteral("/vault"), QDir::Files | QDir::Hidden,
                               QDirIterator::Subdirectories);
            while (files.hasNext())
                QVERIFY2(!Cindral::AtomicFile::isTemporaryName(QFileInfo(files.next()).fileName()),
                         qPrintable(files.filePath()));
            // The injector is gone, so this run can succeed. The vault still has the old files and
            // the old state, and so it sees a change on the disk only and no conflict.
            r = runOnce(sync, f);
            QVERIFY2(!anyLineHas(r.lines, QStringLiteral("Changed on both sides")), qPrintable(r.lines.join('\n')));
        }
        QVERIFY2(r.ok, qPrintable(r.lines.join('\n')));
        QCOMPARE(r.fromVault, QStringList());
        QCOMPARE(r.fromDisk, QStringList());
        QCOMPARE(f.vaultListing(), changed);
        QCOMPARE(f.diskListing(), changed);
    }

    // A run says it copied a file into the vault once the copy is in: a run whose commit fails says none.
    void copiesIntoTheVaultAreSaidOnceIn_data()
    {
        QTest::addColumn<bool>("commitFails");
        QTest::newRow("the commits succeed") << false;
        QTest::newRow("the commits fail") << true;
    }
    // A line that came at the start of a copy would be wrong when the commit fails afterwards. The
    // test therefore compares the exact set of lines for a run that works and for one that does
    // not.
    void copiesIntoTheVaultAreSaidOnceIn()
    {
        QFETCH(bool, commitFails);
        SyncFixture f;
        f.addPeer();
        f.diskItem(QStringLiteral("a.txt=A@10"));
        ZELSync sync;
        QVERIFY(runOnce(sync, f).ok);
        // A new content of a vault file, which switches in on its own, and new files, which join a batch.
        for (const char *item : {"a.txt=NEWA@50", "n.txt=N@50", "Sub/m.txt=M@50"})
            f.diskItem(QString::fromLatin1(item));
        // In sorted order, capitals first, to match the sorted lines of the run: the order in
        // which the copies finish is not checked.
        const QStringList copies{QStringLiteral("Copy %1/Sub/m.txt from disk to vault /Sub/m.txt").arg(f.disk()),
                                 QStringLiteral("Copy %1/a.txt from disk to vault /a.txt").arg(f.disk()),
                                 QStringLiteral("Copy %1/n.txt from disk to vault /n.txt").arg(f.disk())};
        // Each rename onto the journal fails, not just the first, so neither the replaced file nor
        // the new ones can get in.
        if (commitFails)
            Cindral::AtomicFile::setFailureInjector([](Cindral::AtomicFile::Step step, const QString &target) {
                return step == Cindral::AtomicFile::StepRename && target.endsWith(QLatin1String("/journal.dat"));
            });
        RunResult r = runOnce(sync, f);
        Cindral::AtomicFile::setFailureInjector({});
        QStringList said = r.lines.filter(QRegularExpression(QStringLiteral("^Copy .* from disk to vault ")));
        said.sort();
        QCOMPARE(r.ok, !commitFails);
        QCOMPARE(said, commitFails ? QStringList() : copies);
        if (!commitFails)
            return;
        QVERIFY2(anyLineHas(r.lines, QStringLiteral("Sync failed: ")), qPrintable(r.lines.join('\n')));
        // The run after the failure says all three lines: nothing that was refused before is taken
        // for copied.
        r = runOnce(sync, f);
        QVERIFY2(r.ok, qPrintable(r.lines.join('\n')));
        said = r.lines.filter(QRegularExpression(QStringLiteral("^Copy .* from disk to vault ")));
        said.sort();
        QCOMPARE(said, copies);
    }

    // a.txt is deleted on the disk and five files are new when the run is cancelled. Neither the
    // deletion may be proposed nor the state be replaced, or the next run would start from
    // something that was only half done.
    void cancelLeavesTheStateAndHandsNothingOver()
    {
        SyncFixture f;
        const QString state = f.addPeer();
        f.diskItem(QStringLiteral("a.txt=A@10"));
        ZELSync sync;
        runOnce(sync, f);
        const QByteArray before = brelwick_test::readWholeFile(state);
        // These copies give the run work to report, and so the signal that cancels it.
        for (int i = 0; i < 5; ++i)
            f.diskItem(QStringLiteral("n%1.txt=N@20").arg(i));
        QVERIFY(QFile::remove(f.disk() + QStringLiteral("/a.txt")));
        // A direct connection calls Cancel inside the signal, while the run is still at work. A
        // queued one would only arrive after syncFolders had returned.
        connect(&sync, &ZELSync::syncProgress, &sync, &ZELSync::Cancel, Qt::DirectConnection);
        const RunResult r = runOnce(sync, f);
        QVERIFY(r.stopped);
        QVERIFY(!r.ok);
        QCOMPARE(r.removals, 0);
        QCOMPARE(brelwick_test::readWholeFile(state), before);
        // Cancelled for good: a later run stops at its first cancel point.
        QVERIFY(runOnce(sync, f).stopped);
    }

    // The peer of another host is left alone here, and its line is not even mentioned. The one
    // whose vault folder is gone can never be synced again by any host, so it leaves the list
    // together with its state file.
    void peersOfOtherHostsAndMissingVaultFolders()
    {
        SyncFixture f;
        f.diskItem(QStringLiteral("a.txt=A@10"));
        QCOMPARE(ZELSync::addSyncPeer(f.vault.get(), QStringLiteral("elsewhere"), f.disk(), QStringLiteral("/")), 0);
        f.vaultItem(QStringLiteral("Gone/"));
        QCOMPARE(ZELSync::addSyncPeer(f.vault.get(), QStringLiteral("elsewhere"), f.disk(), QStringLiteral("/Gone")),
                 0);
        QList<ZELSyncEntry> peers;
        QVERIFY(!ZELSync::readSyncList(&peers, f.vault.get()));
        // The second peer added is the one for /Gone. Its path is worked out now, because the
        // entry with its id disappears in the run.
        const QString goneState = ZELSync::syncStateFilePath(f.vault.get(), peers.at(1).id);
        brelwick_test::makeFile(goneState, "x");
        QVERIFY(f.vault->deleteItemByPath(QStringLiteral("/Gone")));

        ZELSync sync;
        const RunResult r = runOnce(sync, f);
        QCOMPARE(r.removals, 0);
        QVERIFY(!anyLineHas(r.lines, QStringLiteral("elsewhere")));
        // a.txt lies in the disk folder of both peers; an empty vault shows that the run did not
        // take them for its own.
        QCOMPARE(f.vaultListing(), QStringList());
        QVERIFY(!ZELSync::readSyncList(&peers, f.vault.get()));
        QCOMPARE(peers.size(), 1);
        QCOMPARE(peers.at(0).vaultFolder, QStringLiteral("/"));
        // As in the peer list tests, the state file may be removed by a task on the thread pool.
        QThreadPool::globalInstance()->waitForDone();
        QVERIFY(!QFileInfo::exists(goneState));
    }

    // Names from an index (a vault adopted from elsewhere) never lead a write outside the peer folder.
    void hostileVaultNamesStayInside()
    {
        SyncFixture f;
        f.addPeer();
        f.vaultItem(QStringLiteral("ok.txt=OK@10"));
        auto *file = item_cast<ZELFile *>(f.vault->getItem(QStringLiteral("ok.txt")));
        f.vaultItem(QStringLiteral("Sub/"));
        auto *sub = item_cast<ZELItemContainer *>(f.vault->getItem(QStringLiteral("Sub")));
        // Both items were looked up before this, as they cannot be found by their old names any
        // more. The names are set directly, as an index could bring them.
        file->SetName_imp(QStringLiteral(".."));
        // Put after the peer folder, this path goes into a, back out, and up one more level, which
        // would end in the test's root folder. The check below looks for it there.
        sub->SetName_imp(QStringLiteral("a/../../escape"));
        ZELSync sync;
        const RunResult r = runOnce(sync, f);
        QVERIFY(r.ok);
        QCOMPARE(f.diskListing(), QStringList());
        QVERIFY(!QFileInfo::exists(f.root() + QStringLiteral("/escape")));
        QVERIFY(anyLineHas(r.lines, QStringLiteral("cannot be used on a disk")));
    }

    void peerFolderOverlappingTheVaultIsSkipped()
    {
        SyncFixture f;
        f.vaultItem(QStringLiteral("a.txt=A@10"));
        // The root folder contains the vault's own folder. Syncing it would copy the vault's files
        // into the vault, so the peer has to be refused before anything is written.
        QCOMPARE(ZELSync::addSyncPeer(f.vault.get(), Utils::getHostName(), f.root(), QStringLiteral("/")), 0);
        ZELSync sync;
        const RunResult r = runOnce(sync, f);
        QVERIFY(!r.ok);
        QCOMPARE(r.removals, 0);
        QVERIFY(!QFileInfo::exists(f.root() + QStringLiteral("/a.txt")));
    }

    // A vault that is not open, or a peer folder not loaded yet, must never look empty or missing.
    void unloadedVaultAndFoldersNeverLookEmpty()
    {
        SyncFixture f;
        f.vaultItem(QStringLiteral("Sub/a.txt=A@10"));
        // The peer is bound to /Sub and not to the vault's root, so the folder itself may be
        // unloaded when a run begins.
        QCOMPARE(ZELSync::addSyncPeer(f.vault.get(), Utils::getHostName(), f.disk(), QStringLiteral("/Sub")), 0);
        ZELSync sync;
        QVERIFY(runOnce(sync, f).ok);
        QCOMPARE(f.diskListing(), QStringList{QStringLiteral("a.txt=A")});
        const QByteArray peers = brelwick_test::readWholeFile(f.vault->getVaultSyncFileName());

        // Sub is now known but not loaded. If it counted as empty, a.txt would look deleted in the
        // vault and be proposed for deletion on the disk.
        f.reload();
        RunResult r = runOnce(sync, f);
        QVERIFY(r.ok);
        QCOMPARE(r.fromDisk, QStringList());

        QCOMPARE(f.vault->save(), 0);
        // With the vault closed no folder can be found at all. The run has to fail, and the peer
        // must not be dropped from the list as one whose vault folder is gone.
        f.vault->unload();
        r = runOnce(sync, f);
        QVERIFY(!r.ok);
        QCOMPARE(r.removals, 0);
        QCOMPARE(brelwick_test::readWholeFile(f.vault->getVaultSyncFileName()), peers);
    }

    // New files are written several at a time; one that cannot be written ends the run there: the state stays, no
    // temporary is left behind, and the next run copies every file once.
    void fileThatCannotBeWrittenEndsTheRun()
    {
        SyncFixture f;
        const QString state = f.addPeer();
        f.diskItem(QStringLiteral("a.txt=A@10"));
        ZELSync sync;
        runOnce(sync, f);
        const QByteArray before = brelwick_test::readWholeFile(state);
        // Many more files than can be written at one time, so some are finished, some in progress
        // and some not begun when the failure comes.
        for (int i = 0; i < 150; ++i)
            f.diskItem(QStringLiteral("new/f%1.txt=content %1@20").arg(i, 3, 10, QLatin1Char('0')));
        int creates = 0;
        // Matches a content file of the vault: a folder of two hex digits and a name of 32.
        // Indexes and other files of the vault do not count.
        const QRegularExpression content(QStringLiteral("/[0-9a-f]{2}/[0-9a-f]{32}$"));
        // The hundredth content file cannot be created. By then others have been written, and they
        // must not leave temporaries behind.
        Cindral::AtomicFile::setFailureInjector([&](Cindral::AtomicFile::Step step, const QString &path) {
            return step == Cindral::AtomicFile::StepCreate && content.match(path).hasMatch() && ++creates == 100;
        });
        const RunResult r = runOnce(sync, f);
        Cindral::AtomicFile::setFailureInjector({});
        QVERIFY(!r.ok);
        QVERIFY2(anyLineHas(r.lines, QStringLiteral("Sync failed: ")), qPrintable(r.lines.join('\n')));
        QCOMPARE(brelwick_test::readWholeFile(state), before);
        QDirIterator files(f.root() + QStringLiteral("/vault"), QDir::Files | QDir::Hidden,
                           QDirIterator::Subdirectories);
        while (files.hasNext())
            QVERIFY2(!Cindral::AtomicFile::isTemporaryName(QFileInfo(files.next()).fileName()),
                     qPrintable(files.filePath()));

        const RunResult again = runOnce(sync, f);
        QVERIFY2(again.ok, qPrintable(again.lines.join('\n')));
        QCOMPARE(f.vaultListing(), f.diskListing());
        // The 150 files, their folder and a.txt make 152: a file copied by both runs would make
        // the number larger.
        QCOMPARE(f.vaultListing().size(), 152);
    }

    void stateWriteFailureIsReportedAndKeepsTheOldFile()
    {
        SyncFixture f;
        const QString state = f.addPeer();
        f.diskItem(QStringLiteral("a.txt=A@10"));
        ZELSync sync;
        runOnce(sync, f);
        const QByteArray before = brelwick_test::readWholeFile(state);
        f.diskItem(QStringLiteral("b.txt=B@10"));
        // Only the rename of a state file fails. The copies are already in the vault, so this is
        // the last step that can go wrong, and the old state has to survive it.
        Cindral::AtomicFile::setFailureInjector([](Cindral::AtomicFile::Step step, const QString &path) {
            return step == Cindral::AtomicFile::StepRename && path.endsWith(QLatin1String(".sync"));
        });
        const RunResult r = runOnce(sync, f);
        Cindral::AtomicFile::setFailureInjector({});
        QVERIFY(!r.ok);
        QVERIFY(r.lines.contains(QStringLiteral("Failed to write sync state file")));
        QCOMPARE(brelwick_test::readWholeFile(state), before);
    }

    // A rename of the run's save fails once the save's journal is written: the save is decided, and the journal
    // holds what is left to rename. The run then fails at its state: what the run leaves for that journal stays, and
    // the next opening of the vault finishes the save with every new content whole.
    void failedRunLeavesWhatAPendingSaveNames()
    {
        // The folder outlives the inner block, so the vault can be opened a second time with its
        // journal still there.
        QTemporaryDir dir;
        QString journal;
        {
            SyncFixture f(dir.path(), false);
            QVERIFY(!f.addPeer().isEmpty());
            f.diskItem(QStringLiteral("a.txt=a@10"));
            f.diskItem(QStringLiteral("Sub/b.txt=b@10"));
            ZELSync sync;
            QVERIFY(runOnce(sync, f).ok);
            f.diskItem(QStringLiteral("a.txt=new a@50"));
            f.diskItem(QStringLiteral("Sub/b.txt=new b@50"));
            QCOMPARE(f.vault->saveVaultVersion(), 0);
            // Worked out while the first fixture exists; after the block only the path is needed.
            journal = ZELSaveJournal::journalPath(f.vault->getFullPhysicalVaultPath());
            int contentRenames = 0;
            const QRegularExpression content(QStringLiteral("/[0-9a-f]{2}/[0-9a-f]{32}$"));
            // Two failures in one run: the first rename of a content file, which comes after the
            // journal is written, and then the state file's. The counter rises only for content
            // files, so the renames of the later ones go through.
            Cindral::AtomicFile::setFailureInjector([&](Cindral::AtomicFile::Step step, const QString &path) {
                return step == Cindral::AtomicFile::StepRename &&
                       ((content.match(path).hasMatch() && ++contentRenames == 1) ||
                        path.endsWith(QLatin1String(".sync")));
            });
            const RunResult r = runOnce(sync, f);
            Cindral::AtomicFile::setFailureInjector({});
            QVERIFY(!r.ok);
            // The journal must still be there, although the run has failed: it is the only record
            // of the renames that are left to do.
            QVERIFY2(QFile::exists(journal), qPrintable(r.lines.join('\n')));
        }
        // Opening the vault carries out what the journal lists and then removes it. Both files
        // have their new content, so the run must not have deleted the temporaries that the
        // journal names.
        SyncFixture after(dir.path(), true);
        QVERIFY(!QFile::exists(journal));
        QCOMPARE(after.vaultListing(), QStringList({"Sub/", "Sub/b.txt=new b", "a.txt=new a"}));
    }

    void scanCountsRecordsAndStoresTables()
    {
        SyncFixture f;
        f.addPeer();
        f.diskItem(QStringLiteral("a.txt=A@10"));
        f.diskItem(QStringLiteral("S/b.txt=B@10"));
        f.vaultItem(QStringLiteral("c.txt=C@10"));
        ZELSync sync;
        QSignalSpy scans(f.vault.get(), &ZELVault::itemSyncScan);
        QVERIFY(!sync.scanVault(f.vault.get()));
        QCOMPARE(scans.count(), 1);
        // Four items: a.txt, S and S/b.txt for the vault and c.txt for the disk. A folder counts
        // as an item of its own.
        QCOMPARE(scans.at(0).at(0).toUInt(), 4u);
        QCOMPARE(f.vault->itemsToVault().size(), 3);
        QCOMPARE(f.vault->itemsToDisk().keys(), QStringList{QStringLiteral("c.txt")});
        QCOMPARE(f.diskListing().size(), 3); // a scan copies nothing

        // A vault without peers still sends the signal, with 0, so whoever waits for the result of
        // a scan gets an answer.
        SyncFixture empty;
        QSignalSpy none(empty.vault.get(), &ZELVault::itemSyncScan);
        QVERIFY(!sync.scanVault(empty.vault.get()));
        QCOMPARE(none.count(), 1);
        QCOMPARE(none.at(0).at(0).toUInt(), 0u);
    }
};

BRELWICK_TEST_MAIN(TestSyncRun)
#include "tst_syncrun.moc"
