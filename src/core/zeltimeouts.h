#pragma once

#include <QAtomicInt>

// The intervals, waits and time limits that tests would otherwise have to sit through, read through this
// one place so that tests can shorten them.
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
    // Limit of any awaited HTTP request whose caller sets none of its own (60000 ms).
    static int httpRequestMs();
    // Limit of the update check asked for by the user (30000 ms).
    static int updateCheckMs();
    // Limit of the update check at start-up, which the user cannot end and the window waits for (5000 ms).
    static int startupUpdateCheckMs();
    // A download ends with an error once no data has arrived for this long (60000 ms).
    static int downloadTransferMs();
    // A download may take this long plus the time its bytes need at the minimum rate (30000 ms).
    static int downloadStartMs();
    // Transfer time limit of every request to the cloud service (30000 ms): no reply means an error.
    static int networkTransferMs();
    // Limit on the whole of every request to the cloud service, however its bytes trickle in (30000 ms).
    static int cloudRequestMs();
    // One of the hundred steps of the pause after too many wrong passwords (600 ms).
    static int loginPauseStepMs();
    // The item lock's time limit of nearly every item operation (20000 ms).
    static int lockTimeoutMs();
    // One item lock try, one ancestor or descendant test, and the pause between attempts (5 ms).
    static int lockStepMs();
    // One lock attempt of a vault's pool task, short so that the task notices a closing vault (50 ms).
    static int taskLockSliceMs();
    // Time limit of the problem report's request (60000 ms).
    static int problemReportMs();
    // How long a drag moved out to a file manager waits for its staged copy to be taken (600000 ms).
    static int moveOutWatchMs();
    // How long the window waits for a look at a network vault's folder before it counts as not there (3000 ms).
    static int presenceCheckMs();

    static void setHeartbeatMs(int ms);
    static void setSaveDelayMs(int ms);
    static void setSaveRestartMs(int ms);
    static void setMissingIndexGraceMs(int ms);
    static void setIndexAppearWaitMs(int ms);
    static void setSplashMs(int ms);
    static void setMountPollMs(int ms);
    static void setIdleMinuteMs(int ms);
    static void setHttpRequestMs(int ms);
    static void setUpdateCheckMs(int ms);
    static void setStartupUpdateCheckMs(int ms);
    static void setDownloadTransferMs(int ms);
    static void setDownloadStartMs(int ms);
    static void setNetworkTransferMs(int ms);
    static void setCloudRequestMs(int ms);
    static void setLoginPauseStepMs(int ms);
    static void setLockTimeoutMs(int ms);
    static void setLockStepMs(int ms);
    static void setTaskLockSliceMs(int ms);
    static void setProblemReportMs(int ms);
    static void setMoveOutWatchMs(int ms);
    static void setPresenceCheckMs(int ms);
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
    static QAtomicInt s_httpRequest;
    static QAtomicInt s_updateCheck;
    static QAtomicInt s_startupUpdateCheck;
    static QAtomicInt s_downloadTransfer;
    static QAtomicInt s_downloadStart;
    static QAtomicInt s_networkTransfer;
    static QAtomicInt s_cloudRequest;
    static QAtomicInt s_loginPauseStep;
    static QAtomicInt s_lockTimeout;
    static QAtomicInt s_lockStep;
    static QAtomicInt s_taskLockSlice;
    static QAtomicInt s_problemReport;
    static QAtomicInt s_moveOutWatch;
    static QAtomicInt s_presenceCheck;
};
