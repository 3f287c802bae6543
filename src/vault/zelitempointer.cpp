#include "vault/zelitempointer.h"

#include "vault/zelitem.h"

#include <mutex>
#include <unordered_map>

namespace
{
// Every pointer that is set, by the item it points at: the first of a list through the pointers themselves, so that
// letting one go costs the same however many point at the same item (a batch holds one for each of its files' folder).
// A leaf mutex: nothing is taken under it.
struct Registry
{
    std::mutex mutex;
    std::unordered_map<const ZELItem *, ZELItemPointerBase *> first;
};

Registry &registry()
{
    static Registry *made = new Registry;
    return *made;
}
} // namespace

// A copy takes the other's item under the same hold of the mutex as it joins that item's list: read first and joined
// after, the item could be freed between (by another thread), and the copy would point at freed memory for good.
ZELItemPointerBase::ZELItemPointerBase(const ZELItemPointerBase &other)
{
    std::lock_guard<std::mutex> guard(registry().mutex);
    link_locked(other.m_item);
}

ZELItemPointerBase &ZELItemPointerBase::operator=(const ZELItemPointerBase &other)
{
    if (this == &other)
        return *this;
    detach();
    std::lock_guard<std::mutex> guard(registry().mutex);
    link_locked(other.m_item);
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
    std::lock_guard<std::mutex> guard(registry().mutex);
    link_locked(item);
}

void ZELItemPointerBase::link_locked(ZELItem *item)
{
    // An item another pointer is set to was marked as pointed at already.
    if (!item)
        return;
    m_item = item;
    ZELItemPointerBase *&first = registry().first[item];
    m_previous = nullptr;
    m_next = first;
    if (first)
        first->m_previous = this;
    first = this;
}

void ZELItemPointerBase::detach()
{
    Registry &r = registry();
    std::lock_guard<std::mutex> guard(r.mutex);
    if (!m_item)
        return;
    if (m_next)
        m_next->m_previous = m_previous;
    if (m_previous)
        m_previous->m_next = m_next;
    else if (m_next)
        r.first[m_item] = m_next;
    else
        r.first.erase(m_item);
    m_item = nullptr;
    m_previous = m_next = nullptr;
}

void ZELItemPointerBase::itemDestroyed(const ZELItem *item)
{
    Registry &r = registry();
    std::lock_guard<std::mutex> guard(r.mutex);
    const auto found = r.first.find(item);
    if (found == r.first.end())
        return;
    for (ZELItemPointerBase *pointer = found->second; pointer;)
    {
        ZELItemPointerBase *next = pointer->m_next;
        pointer->m_item = nullptr;
        pointer->m_previous = pointer->m_next = nullptr;
        pointer = next;
    }
    r.first.erase(found);
}
