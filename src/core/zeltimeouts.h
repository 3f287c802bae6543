#pragma once

#include <QAtomicInt>

// The intervals and waits of the vault's background work and of the window's timers, read through this one place so
// that tests can shorten them. The item lock waits live in ZELLockTiming.
class ZELTimeouts
{
public:
    // Period of every vault's heartbeat (1000 ms).
    static int heartbeatMs();
    // A vault is saved once its save clock has run longer than this (5000 ms).
    static int saveDelayMs();
    // Marking a vault restarts its save clock only when the clock has run longer than this (6000 ms).
    static int saveRestartMs();
    // How long a vanished index file may stay away before the vault counts as damaged (5000 ms).
    static int missingIndexGraceMs();
    // How long adding a watch waits for its index file to appear (500 ms).
    static int indexAppearWaitMs();
    // How long the splash stays up at start (1000 ms).
    static int splashMs();
    // Period of the window's poll of mount and unmount events (5000 ms).
    static int mountPollMs();
    // One minute of the idle lock (60000 ms); the idle interval is a number of these.
    static int idleMinuteMs();
    // How long a drag moved out to a file manager waits for its staged copy to be taken (600000 ms).
    static int moveOutWatchMs();

    static void setHeartbeatMs(int ms);
    static void setSaveDelayMs(int ms);
    static void setSaveRestartMs(int ms);
    static void setMissingIndexGraceMs(int ms);
    static void setIndexAppearWaitMs(int ms);
    static void setSplashMs(int ms);
    static void setMountPollMs(int ms);
    static void setIdleMinuteMs(int ms);
    static void setMoveOutWatchMs(int ms);
    // Back to the values above.
    static void reset();

private:
    static QAtomicInt s_heartbeat;
    static QAtomicInt s_saveDelay;
    static QAtomicInt s_saveRestart;
    static QAtomicInt s_missingGrace;
    static QAtomicInt s_appearWait;
    static QAtomicInt s_splash;
    static QAtomicInt s_mountPoll;
    static QAtomicInt s_idleMinute;
    static QAtomicInt s_moveOutWatch;
};
