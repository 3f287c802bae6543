/*
 * Both constructors hand everything to the container base; a folder adds no state.
 */
#include "vault/zelfolder.h"

ZELFolder::ZELFolder(ZELItem *parent, const QString &name) : ZELItemContainer(name, parent) {}

ZELFolder::ZELFolder(ZELItem *parent, const QString &name, FromRecord record) : ZELItemContainer(name, parent, record)
{
}

ZELFolder::~ZELFolder() = default;
