#pragma once

#include "core/atomicfile.h"

#include <QByteArray>
#include <QProcessEnvironment>
#include <QString>

#include <functional>

// Kill campaigns: a test function runs again in a child process that the atomic writer's failure injector
// ends with _exit at its N-th step, as a SIGKILL would at that moment; the parent then looks at what is left
// with fresh objects, as the next start of the program would.
namespace brelwick_test
{
// Inside a child started by runKillChild (the parent's own run is not one).
bool isKillChild();
// The folder the parent gave the child for its files.
QString killFolder();
// Which of the injector's steps count towards the kill; by default every rename.
using KillFilter = std::function<bool(Cindral::AtomicFile::Step step, const QString &target)>;
// Child: arms the injector so that the N-th counted step ends the process with exit code 42 before it runs.
void armKill(KillFilter counts = KillFilter());
// Child: one more step of work the injector does not see (a chunk of a copy); ends the process likewise.
void countKillStep();
// Child: the work ran to its end without reaching the N-th step; exit code 0, no clean-up of any kind.
[[noreturn]] void endKillChild();

struct KillRun
{
    bool killed = false;    // ended at the armed step
    bool completed = false; // reached endKillChild
    QByteArray output;
};
// Runs testFunction of this program in a child armed for the killAt-th step, with its files under folder.
KillRun runKillChild(const QString &testFunction, const QString &folder, int killAt,
                     QProcessEnvironment env = QProcessEnvironment::systemEnvironment());
} // namespace brelwick_test
