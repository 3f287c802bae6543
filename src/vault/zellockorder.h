#pragma once

class ZELItem;

// The order of a vault's locks: the vault's own item lock, then its save mutex, then the item locks of what is
// below the vault (a save's change of the records locks the folders and files it changes). A thread may wait
// for the save mutex while it holds the vault's item lock; while it holds the save mutex it takes the vault's
// item lock only when it holds that lock already (a nested level never waits). Every thread's item locks and
// save mutexes are recorded here, and a wait for the vault's lock under its save mutex is reported: an error
// line and a count, which fails every test program that saw one. With `checkItemsToo` (the test programs turn
// it on) a wait for a vault's save mutex while the thread holds the item lock of something below that vault is
// reported as well: the save's own change would wait for that item under the mutex. A hold on saves across a
// backup's copy is not a save and is not recorded.
class ZELLockOrder
{
public:
    static void treeTaken(const ZELItem *item);
    static void treeReleased(const ZELItem *item);
    static void saveTaken(const ZELItem *vault);
    static void saveReleased(const ZELItem *vault);
    // Before the calling thread asks for the item lock of `item`.
    static void checkTreeWait(const ZELItem *item);
    // Before the calling thread waits for the save mutex of `vault`.
    static void checkSaveWait(const ZELItem *vault);
    static void checkItemsToo(bool on);

    // Waits in the wrong order seen since the start or the last reset.
    static int violations();
    static void resetViolations();
};
