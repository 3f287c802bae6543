/*
 * Holds one process-wide pointer, null until set, stored with release and read with acquire.
 */
#include "views/zelviewsroot.h"

#include <QAtomicPointer>

namespace
{
QAtomicPointer<ZELItemContainer> s_root;
}

ZELItemContainer *ZELViewsRoot::get()
{
    return s_root.loadAcquire();
}

void ZELViewsRoot::set(ZELItemContainer *root)
{
    s_root.storeRelease(root);
}
