/*
 * Defines the container kind that accepts files and folders but no vaults.
 */
#pragma once

#include "vault/zelitemcontainer.h"

// A folder inside a vault.
class ZELFolder : public ZELItemContainer
{
public:
    ZELFolder(ZELItem *parent, const QString &name);
    ZELFolder(ZELItem *parent, const QString &name, FromRecord);
    ~ZELFolder() override;

    int GetClassID() const override { return ClassFolder; }
    // Calls through the pointer without a check, so the item must not be null.
    static bool isKindOf(const ZELItem *item) { return item->GetClassID() == ClassFolder; }
    bool canAddVault() const override { return false; }
    bool canAddFolder() const override { return true; }
    bool canAddFile() const override { return true; }
};
