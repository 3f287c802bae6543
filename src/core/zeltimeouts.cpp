#include "core/zeltimeouts.h"

QAtomicInt ZELTimeouts::s_heartbeat{1000};
QAtomicInt ZELTimeouts::s_saveDelay{5000};
QAtomicInt ZELTimeouts::s_saveRestart{6000};
QAtomicInt ZELTimeouts::s_missingGrace{5000};
QAtomicInt ZELTimeouts::s_appearWait{500};
QAtomicInt ZELTimeouts::s_splash{1000};
QAtomicInt ZELTimeouts::s_mountPoll{5000};
QAtomicInt ZELTimeouts::s_idleMinute{60000};
QAtomicInt ZELTimeouts::s_moveOutWatch{600000};

int ZELTimeouts::moveOutWatchMs()
{
    return s_moveOutWatch.loadAcquire();
}
void ZELTimeouts::setMoveOutWatchMs(int ms)
{
    s_moveOutWatch.storeRelease(ms);
}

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
void ZELTimeouts::setIdleMinuteMs(int ms)
{
    s_idleMinute.storeRelease(ms);
}

void ZELTimeouts::reset()
{
    setHeartbeatMs(1000);
    setSaveDelayMs(5000);
    setSaveRestartMs(6000);
    setMissingIndexGraceMs(5000);
    setIndexAppearWaitMs(500);
    setSplashMs(1000);
    setMountPollMs(5000);
    setIdleMinuteMs(60000);
    setMoveOutWatchMs(600000);
}
