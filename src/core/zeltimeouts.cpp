/*
 * Keeps the program's waiting times, in milliseconds, as process-wide values that can be changed
 * while it runs. Each duration has a default constant, an atomic that starts from it, a getter and
 * a setter, and reset() puts the defaults back through the setters. The atomics are the only
 * state, so threads may read and change them without a lock. A getter hands out a plain int, so a
 * change reaches code that asks again and not a number already taken.
 */
#include "core/zeltimeouts.h"

namespace
{
// These defaults are used twice, for the starting values below and in reset(), so changing a
// constant here changes both together.
const int kHeartbeatMs = 1000;
const int kSaveDelayMs = 5000;
// One second above kSaveDelayMs (6000 against 5000). The two are independent values and nothing
// here keeps that distance when one of them is set.
const int kSaveRestartMs = 6000;
const int kMissingGraceMs = 5000;
const int kAppearWaitMs = 500;
const int kSplashMs = 1000;
const int kMountPollMs = 5000;
// 60 x 1000, a real minute by default; since it can be set like the rest, code using it should not
// assume 60000.
const int kIdleMinuteMs = 60000;
const int kHttpRequestMs = 60000;
const int kUpdateCheckMs = 30000;
const int kStartupUpdateCheckMs = 5000;
const int kDownloadTransferMs = 60000;
const int kDownloadStartMs = 30000;
const int kNetworkTransferMs = 30000;
const int kCloudRequestMs = 30000;
// By default this spans 20000 / 5 = 4000 lock steps, or 20000 / 50 = 400 task lock slices.
// Changing one of the three values changes these ratios.
const int kLockTimeoutMs = 20000;
const int kLockStepMs = 5;
const int kTaskLockSliceMs = 50;
const int kProblemReportMs = 60000;
const int kLoginPauseStepMs = 600;
// 600 x 1000, ten minutes, the longest default here.
const int kMoveOutWatchMs = 600000;
// A look at a healthy share is a round trip or two, well under a second even over a slow line; an automounted
// share that needs longer to come is found by the poll after its mount event.
const int kPresenceCheckMs = 3000;
} // namespace

// A new duration needs its constant, a definition here, a getter, a setter and a line in reset().
// Without that last line a changed value would outlive a reset.
QAtomicInt ZELTimeouts::s_heartbeat{kHeartbeatMs};
QAtomicInt ZELTimeouts::s_saveDelay{kSaveDelayMs};
QAtomicInt ZELTimeouts::s_saveRestart{kSaveRestartMs};
QAtomicInt ZELTimeouts::s_missingGrace{kMissingGraceMs};
QAtomicInt ZELTimeouts::s_appearWait{kAppearWaitMs};
QAtomicInt ZELTimeouts::s_splash{kSplashMs};
QAtomicInt ZELTimeouts::s_mountPoll{kMountPollMs};
QAtomicInt ZELTimeouts::s_idleMinute{kIdleMinuteMs};
QAtomicInt ZELTimeouts::s_httpRequest{kHttpRequestMs};
QAtomicInt ZELTimeouts::s_updateCheck{kUpdateCheckMs};
QAtomicInt ZELTimeouts::s_startupUpdateCheck{kStartupUpdateCheckMs};
QAtomicInt ZELTimeouts::s_downloadTransfer{kDownloadTransferMs};
QAtomicInt ZELTimeouts::s_downloadStart{kDownloadStartMs};
QAtomicInt ZELTimeouts::s_networkTransfer{kNetworkTransferMs};
QAtomicInt ZELTimeouts::s_cloudRequest{kCloudRequestMs};
QAtomicInt ZELTimeouts::s_lockTimeout{kLockTimeoutMs};
QAtomicInt ZELTimeouts::s_lockStep{kLockStepMs};
QAtomicInt ZELTimeouts::s_taskLockSlice{kTaskLockSliceMs};
QAtomicInt ZELTimeouts::s_problemReport{kProblemReportMs};
QAtomicInt ZELTimeouts::s_loginPauseStep{kLoginPauseStepMs};
QAtomicInt ZELTimeouts::s_moveOutWatch{kMoveOutWatchMs};
QAtomicInt ZELTimeouts::s_presenceCheck{kPresenceCheckMs};

// The acquire load pairs with the release store in the setter: a thread that reads the new value
// also sees what the setting thread wrote before it. The other getters work the same way.
int ZELTimeouts::heartbeatMs()
{
    return s_heartbeat.loadAcquire();
}
int ZELTimeouts::saveDelayMs()
{
    return s_saveDelay.loadAcquire();
}
int ZELTimeouts::saveRestartMs()
{
    return s_saveRestart.loadAcquire();
}
// Reads s_missingGrace, whose name lacks the "Index" of the method; indexAppearWaitMs() and
// s_appearWait differ in the same way.
int ZELTimeouts::missingIndexGraceMs()
{
    return s_missingGrace.loadAcquire();
}
int ZELTimeouts::indexAppearWaitMs()
{
    return s_appearWait.loadAcquire();
}
int ZELTimeouts::splashMs()
{
    return s_splash.loadAcquire();
}
int ZELTimeouts::mountPollMs()
{
    return s_mountPoll.loadAcquire();
}
int ZELTimeouts::idleMinuteMs()
{
    return s_idleMinute.loadAcquire();
}
int ZELTimeouts::httpRequestMs()
{
    return s_httpRequest.loadAcquire();
}
// Separate from startupUpdateCheckMs(), which has its own atomic and a default of 5000 against
// 30000 here.
int ZELTimeouts::updateCheckMs()
{
    return s_updateCheck.loadAcquire();
}
int ZELTimeouts::downloadTransferMs()
{
    return s_downloadTransfer.loadAcquire();
}
int ZELTimeouts::networkTransferMs()
{
    return s_networkTransfer.loadAcquire();
}
// The lock timeout, step and slice are separate atomics, so reading them one after another is not
// a snapshot: a setter running in between can give an old timeout with a new step. Code that needs
// a matching set should change them before the readers start.
int ZELTimeouts::lockTimeoutMs()
{
    return s_lockTimeout.loadAcquire();
}
int ZELTimeouts::lockStepMs()
{
    return s_lockStep.loadAcquire();
}
int ZELTimeouts::taskLockSliceMs()
{
    return s_taskLockSlice.loadAcquire();
}
int ZELTimeouts::problemReportMs()
{
    return s_problemReport.loadAcquire();
}

// Stores the number as given, as the other setters do, so keeping it in a sensible range is up to
// the caller; 0 or a negative number comes back from the getter unchanged.
void ZELTimeouts::setHeartbeatMs(int ms)
{
    s_heartbeat.storeRelease(ms);
}
void ZELTimeouts::setSaveDelayMs(int ms)
{
    s_saveDelay.storeRelease(ms);
}
void ZELTimeouts::setSaveRestartMs(int ms)
{
    s_saveRestart.storeRelease(ms);
}
void ZELTimeouts::setMissingIndexGraceMs(int ms)
{
    s_missingGrace.storeRelease(ms);
}
void ZELTimeouts::setIndexAppearWaitMs(int ms)
{
    s_appearWait.storeRelease(ms);
}
void ZELTimeouts::setSplashMs(int ms)
{
    s_splash.storeRelease(ms);
}
void ZELTimeouts::setMountPollMs(int ms)
{
    s_mountPoll.storeRelease(ms);
}
// Scales the minute itself: after setIdleMinuteMs(100), ten such minutes add up to 1000 ms instead
// of 600000.
void ZELTimeouts::setIdleMinuteMs(int ms)
{
    s_idleMinute.storeRelease(ms);
}
void ZELTimeouts::setHttpRequestMs(int ms)
{
    s_httpRequest.storeRelease(ms);
}
void ZELTimeouts::setUpdateCheckMs(int ms)
{
    s_updateCheck.storeRelease(ms);
}
// Leaves downloadStartMs() alone; the start and the transfer of a download have separate limits,
// 30000 and 60000 by default.
void ZELTimeouts::setDownloadTransferMs(int ms)
{
    s_downloadTransfer.storeRelease(ms);
}
void ZELTimeouts::setNetworkTransferMs(int ms)
{
    s_networkTransfer.storeRelease(ms);
}
// Does not adjust the step or the slice, so a timeout set below them stays below them: 20 ms is
// less than one default slice of 50.
void ZELTimeouts::setLockTimeoutMs(int ms)
{
    s_lockTimeout.storeRelease(ms);
}
void ZELTimeouts::setLockStepMs(int ms)
{
    s_lockStep.storeRelease(ms);
}
void ZELTimeouts::setTaskLockSliceMs(int ms)
{
    s_taskLockSlice.storeRelease(ms);
}
void ZELTimeouts::setProblemReportMs(int ms)
{
    s_problemReport.storeRelease(ms);
}

// The default is 600 ms for one step; how many steps make up a pause is decided by the caller.
int ZELTimeouts::loginPauseStepMs()
{
    return s_loginPauseStep.loadAcquire();
}
void ZELTimeouts::setLoginPauseStepMs(int ms)
{
    s_loginPauseStep.storeRelease(ms);
}
int ZELTimeouts::moveOutWatchMs()
{
    return s_moveOutWatch.loadAcquire();
}
void ZELTimeouts::setMoveOutWatchMs(int ms)
{
    s_moveOutWatch.storeRelease(ms);
}
// The default of 3000 is shorter than the 5000 of mountPollMs(), but setting one does not move the
// other.
int ZELTimeouts::presenceCheckMs()
{
    return s_presenceCheck.loadAcquire();
}
void ZELTimeouts::setPresenceCheckMs(int ms)
{
    s_presenceCheck.storeRelease(ms);
}

int ZELTimeouts::startupUpdateCheckMs()
{
    return s_startupUpdateCheck.loadAcquire();
}
void ZELTimeouts::setStartupUpdateCheckMs(int ms)
{
    s_startupUpdateCheck.storeRelease(ms);
}
int ZELTimeouts::downloadStartMs()
{
    return s_downloadStart.loadAcquire();
}
void ZELTimeouts::setDownloadStartMs(int ms)
{
    s_downloadStart.storeRelease(ms);
}
// Has its own value beside httpRequestMs() and networkTransferMs(), so changing either of those
// has no effect here.
int ZELTimeouts::cloudRequestMs()
{
    return s_cloudRequest.loadAcquire();
}
void ZELTimeouts::setCloudRequestMs(int ms)
{
    s_cloudRequest.storeRelease(ms);
}

// Puts back the defaults, not the values from before the last change: a heartbeat set to 50 and
// then to 10 returns to 1000. Code that changes durations for a while can call this once at the
// end instead of remembering the old numbers.
void ZELTimeouts::reset()
{
    // The stores happen one by one, so another thread reading meanwhile can find some durations at
    // their defaults and others still changed. Their order does not matter, as no setter looks at
    // another value.
    setHeartbeatMs(kHeartbeatMs);
    setSaveDelayMs(kSaveDelayMs);
    setSaveRestartMs(kSaveRestartMs);
    setMissingIndexGraceMs(kMissingGraceMs);
    setIndexAppearWaitMs(kAppearWaitMs);
    setSplashMs(kSplashMs);
    setMountPollMs(kMountPollMs);
    setIdleMinuteMs(kIdleMinuteMs);
    setHttpRequestMs(kHttpRequestMs);
    setUpdateCheckMs(kUpdateCheckMs);
    setStartupUpdateCheckMs(kStartupUpdateCheckMs);
    setDownloadTransferMs(kDownloadTransferMs);
    setDownloadStartMs(kDownloadStartMs);
    setNetworkTransferMs(kNetworkTransferMs);
    setCloudRequestMs(kCloudRequestMs);
    setLockTimeoutMs(kLockTimeoutMs);
    setLockStepMs(kLockStepMs);
    setTaskLockSliceMs(kTaskLockSliceMs);
    setProblemReportMs(kProblemReportMs);
    setLoginPauseStepMs(kLoginPauseStepMs);
    setMoveOutWatchMs(kMoveOutWatchMs);
    setPresenceCheckMs(kPresenceCheckMs);
}
