#include "vault/zelitempointer.h"

#include "vault/zelitem.h"

#include <mutex>
#include <unordered_map>

namespace
{
// Every pointer that is set, by the item it points at. A leaf mutex: nothing is taken under it.
struct Registry
{
    std::mutex mutex;
    std::unordered_multimap<const ZELItem *, ZELItemPointerBase *> pointers;
};

Registry &registry()
{
    static Registry *made = new Registry;
    return *made;
}
} // namespace

ZELItemPointerBase::ZELItemPointerBase(const ZELItemPointerBase &other)
{
    attach(other.get());
}

ZELItemPointerBase &ZELItemPointerBase::operator=(const ZELItemPointerBase &other)
{
    if (this != &other)
        reset(other.get());
    return *this;
}

ZELItem *ZELItemPointerBase::get() const
{
    std::lock_guard<std::mutex> guard(registry().mutex);
    return m_item;
}

void ZELItemPointerBase::reset(ZELItem *item)
{
    detach();
    attach(item);
}

void ZELItemPointerBase::attach(ZELItem *item)
{
    if (!item)
        return;
    item->notePointedAt();
    Registry &r = registry();
    std::lock_guard<std::mutex> guard(r.mutex);
    m_item = item;
    r.pointers.emplace(item, this);
}

void ZELItemPointerBase::detach()
{
    Registry &r = registry();
    std::lock_guard<std::mutex> guard(r.mutex);
    if (!m_item)
        return;
    const auto range = r.pointers.equal_range(m_item);
    for (auto it = range.first; it != range.second; ++it)
        if (it->second == this)
        {
            r.pointers.erase(it);
            break;
        }
    m_item = nullptr;
}

void ZELItemPointerBase::itemDestroyed(const ZELItem *item)
{
    Registry &r = registry();
    std::lock_guard<std::mutex> guard(r.mutex);
    const auto range = r.pointers.equal_range(item);
    for (auto it = range.first; it != range.second; ++it)
        it->second->m_item = nullptr;
    r.pointers.erase(range.first, range.second);
}
