#include "core/zeltimeouts.h"

namespace
{
const int kHeartbeatMs = 1000;
const int kSaveDelayMs = 5000;
const int kSaveRestartMs = 6000;
const int kMissingGraceMs = 5000;
const int kAppearWaitMs = 500;
const int kLockTimeoutMs = 20000;
const int kLockStepMs = 5;
const int kTaskLockSliceMs = 50;
const int kProblemReportMs = 60000;
} // namespace

QAtomicInt ZELTimeouts::s_heartbeat{kHeartbeatMs};
QAtomicInt ZELTimeouts::s_saveDelay{kSaveDelayMs};
QAtomicInt ZELTimeouts::s_saveRestart{kSaveRestartMs};
QAtomicInt ZELTimeouts::s_missingGrace{kMissingGraceMs};
QAtomicInt ZELTimeouts::s_appearWait{kAppearWaitMs};
QAtomicInt ZELTimeouts::s_lockTimeout{kLockTimeoutMs};
QAtomicInt ZELTimeouts::s_lockStep{kLockStepMs};
QAtomicInt ZELTimeouts::s_taskLockSlice{kTaskLockSliceMs};
QAtomicInt ZELTimeouts::s_problemReport{kProblemReportMs};
QAtomicInt ZELTimeouts::s_httpRequest{60000};
QAtomicInt ZELTimeouts::s_updateCheck{30000};
QAtomicInt ZELTimeouts::s_downloadTransfer{60000};
QAtomicInt ZELTimeouts::s_networkTransfer{30000};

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
int ZELTimeouts::missingIndexGraceMs()
{
    return s_missingGrace.loadAcquire();
}
int ZELTimeouts::indexAppearWaitMs()
{
    return s_appearWait.loadAcquire();
}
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
int ZELTimeouts::httpRequestMs()
{
    return s_httpRequest.loadAcquire();
}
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
void ZELTimeouts::setHttpRequestMs(int ms)
{
    s_httpRequest.storeRelease(ms);
}
void ZELTimeouts::setUpdateCheckMs(int ms)
{
    s_updateCheck.storeRelease(ms);
}
void ZELTimeouts::setDownloadTransferMs(int ms)
{
    s_downloadTransfer.storeRelease(ms);
}
void ZELTimeouts::setNetworkTransferMs(int ms)
{
    s_networkTransfer.storeRelease(ms);
}

void ZELTimeouts::reset()
{
    setHeartbeatMs(kHeartbeatMs);
    setSaveDelayMs(kSaveDelayMs);
    setSaveRestartMs(kSaveRestartMs);
    setMissingIndexGraceMs(kMissingGraceMs);
    setIndexAppearWaitMs(kAppearWaitMs);
    setLockTimeoutMs(kLockTimeoutMs);
    setLockStepMs(kLockStepMs);
    setTaskLockSliceMs(kTaskLockSliceMs);
    setProblemReportMs(kProblemReportMs);
    setHttpRequestMs(60000);
    setUpdateCheckMs(30000);
    setDownloadTransferMs(60000);
    setNetworkTransferMs(30000);
}
