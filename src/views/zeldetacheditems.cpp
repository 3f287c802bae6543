/*
 * Makes the name index and the models let go of removed items, then has each vault free them.
 * freeAll runs these steps inside runStopped, and the freeing has to stay last because the models
 * hold plain item pointers. isAttached decides what the content and search models may keep.
 */
#include "views/zeldetacheditems.h"

#include "core/zelexception.h"
#include "vault/zelfilesystem.h"
#include "vault/zelitemcontainer.h"
#include "vault/zelvault.h"
#include "views/zelfilesystemmodel.h"
#include "views/zelfilesystemtreemodel.h"
#include "views/zelsearchindex.h"
#include "views/zelsearchmodel.h"

// Checks each parent's child list on the way up, since a removed item can still name its former
// parent.
bool ZELDetachedItems::isAttached(ZELItem *item)
{
    for (ZELItem *current = item; current;)
    {
        if (current->GetClassID() == ZELItem::ClassFileSystem)
            return true;
        ZELItemContainer *parent = current->GetParentContainer();
        if (!parent || !parent->children_imp().contains(current))
            return false;
        current = parent;
    }
    return false;
}

void ZELDetachedItems::freeAll()
{
    ZELItemContainer *root = ZELFileSystem::getInstance();
    ZELSearchIndex::getInstance()->runStopped([root] {
        if (ZELFileSystemModel *model = ZELFileSystemModel::existingInstance())
        {
            // A shown container that was removed gives way to its nearest ancestor still in the tree.
            ZELItemContainer *shown = model->rootItem();
            while (shown && !isAttached(shown))
                shown = shown->GetParentContainer();
            model->setRootItem(shown ? shown : root);
        }
        // The argument is ignored there; the call serves to drop the cached rows and their item
        // pointers.
        if (ZELFileSystemTreeModel *tree = ZELFileSystemTreeModel::existingInstance())
            tree->setRootItem(nullptr);
        if (ZELSearchModel *results = ZELSearchModel::existingInstance())
        {
            QList<ZELItem *> kept;
            for (ZELItem *item : results->itemList())
                if (isAttached(item))
                    kept.append(item);
            results->setItemList(kept);
        }
        for (ZELItem *child : root->children_imp())
            if (auto *vault = item_cast<ZELVault *>(child))
                vault->freeDetachedItems();
    });
}
