#pragma once

class ZELItem;
class ZELItemContainer;

// Items taken out of the tree stay alive on their vault's detached list while anything may still point at
// them: the name index, the models' rows, a rebuild walking the tree. This is the one place that frees
// them, in the order that makes it safe.
namespace ZELDetachedItems
{
// Stops and empties the name index (waiting for a running rebuild), resets the models onto items that
// are still in the tree, then frees the detached items of every vault. GUI thread; the
// caller holds no item lock. The caller rebuilds the name index afterwards.
void freeAll();
// Whether the item is still reachable from the root of all vaults through its parents' children lists.
bool isAttached(ZELItem *item);
} // namespace ZELDetachedItems
