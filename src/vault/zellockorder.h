#pragma once

class ZELItem;

// The order of a vault's locks: its item lock (the tree) before its save mutex. A thread may wait for the
// save mutex while it holds item locks; while it holds the save mutex it takes the vault's item lock only
// when it holds that lock already (a nested level never waits). Every thread's item locks and save
// mutexes are recorded here, and a wait for the vault's lock in the wrong order is reported: an error line
// and a count, which fails every test program that saw one. A hold on saves across a backup's copy is not
// a save and is not recorded.
class ZELLockOrder
{
public:
    static void treeTaken(const ZELItem *item);
    static void treeReleased(const ZELItem *item);
    static void saveTaken(const ZELItem *vault);
    static void saveReleased(const ZELItem *vault);
    // Before the calling thread asks for the item lock of `item`.
    static void checkTreeWait(const ZELItem *item);

    // Waits in the wrong order seen since the start or the last reset.
    static int violations();
    static void resetViolations();
};
