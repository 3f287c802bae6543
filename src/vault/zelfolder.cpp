#include "vault/zelfolder.h"

ZELFolder::ZELFolder(ZELItem *parent, const QString &name) : ZELItemContainer(name, parent) {}

ZELFolder::~ZELFolder() = default;
