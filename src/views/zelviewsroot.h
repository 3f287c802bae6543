#pragma once

class ZELItemContainer;

// The root of all vaults as the models and the name index see it.
namespace ZELViewsRoot
{
ZELItemContainer *get();
void set(ZELItemContainer *root);
} // namespace ZELViewsRoot
