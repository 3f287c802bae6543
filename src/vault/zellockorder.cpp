/*
 * Keeps, for each thread, lists of the item locks and save mutexes it holds, and compares a coming
 * wait with them. The taken and released calls must come in pairs on one thread, and a check must
 * come before the wait it judges. A check only logs and counts in a total shared by all threads;
 * it does not stop the caller.
 */
#include "vault/zellockorder.h"

#include "core/zellogger.h"
#include "vault/zelitem.h"

#include <QAtomicInt>
#include <QtGlobal>

#include <algorithm>
#include <vector>

namespace
{
thread_local std::vector<const ZELItem *> t_trees;
thread_local std::vector<const ZELItem *> t_saves;
QAtomicInt s_violations{0};
QAtomicInt s_checkItems{0};

bool isBelow(const ZELItem *item, const ZELItem *vault)
{
    for (const ZELItem *up = item->GetParent(); up; up = up->GetParent())
        if (up == vault)
            return true;
    return false;
}

// Removes the latest entry for the item, so nested holds go one by one: {A, B, A} becomes {A, B}.
// An item not in the list changes nothing.
void forget(std::vector<const ZELItem *> &held, const ZELItem *item)
{
    const auto it = std::find(held.rbegin(), held.rend(), item);
    if (it != held.rend())
        held.erase(std::next(it).base());
}
} // namespace

void ZELLockOrder::treeTaken(const ZELItem *item)
{
    t_trees.push_back(item);
}

void ZELLockOrder::treeReleased(const ZELItem *item)
{
    forget(t_trees, item);
}

void ZELLockOrder::saveTaken(const ZELItem *vault)
{
    t_saves.push_back(vault);
}

void ZELLockOrder::saveReleased(const ZELItem *vault)
{
    forget(t_saves, vault);
}

void ZELLockOrder::checkTreeWait(const ZELItem *item)
{
    // Only the vault's own lock matters here: items below it pass, and so does a vault lock this
    // thread already holds.
    if (t_saves.empty() || std::find(t_saves.cbegin(), t_saves.cend(), item) == t_saves.cend() ||
        std::find(t_trees.cbegin(), t_trees.cend(), item) != t_trees.cend())
        return;
    s_violations.fetchAndAddOrdered(1);
    ZLOG_ERROR << "lock order: a vault's lock asked for under its save mutex";
}

void ZELLockOrder::checkSaveWait(const ZELItem *vault)
{
    if (!s_checkItems.loadAcquire())
        return;
    for (const ZELItem *held : t_trees)
        if (held != vault && isBelow(held, vault))
        {
            s_violations.fetchAndAddOrdered(1);
            ZLOG_ERROR << "lock order: a vault's save mutex asked for under the lock of an item below it:"
                       << held->GetDisplayName();
            // One wait counts once, however many items below the vault are held.
            return;
        }
}

void ZELLockOrder::checkItemsToo(bool on)
{
    s_checkItems.storeRelease(on ? 1 : 0);
}

int ZELLockOrder::violations()
{
    return s_violations.loadAcquire();
}

void ZELLockOrder::resetViolations()
{
    s_violations.storeRelease(0);
}
