#pragma once

class ZELItem;

// A pointer to an item that turns null when the item is destroyed, as QPointer does for objects (items are no
// objects: a million records would each carry an object's private part). Setting, reading and the item's
// destruction meet under one mutex, so a pointer read while another thread frees the item gives the live item
// or null.
class ZELItemPointerBase
{
public:
    ZELItemPointerBase() = default;
    explicit ZELItemPointerBase(ZELItem *item) { attach(item); }
    ZELItemPointerBase(const ZELItemPointerBase &other);
    ZELItemPointerBase &operator=(const ZELItemPointerBase &other);
    ~ZELItemPointerBase() { detach(); }

    ZELItem *get() const;
    void reset(ZELItem *item);

    // Called by an item that was ever pointed at, as it is destroyed.
    static void itemDestroyed(const ZELItem *item);

private:
    void attach(ZELItem *item);
    // Sets the pointer and joins the item's list; the registry's mutex is held.
    void link_locked(ZELItem *item);
    void detach();

    ZELItem *m_item = nullptr;
    // The other pointers at the same item, under the registry's mutex.
    ZELItemPointerBase *m_previous = nullptr;
    ZELItemPointerBase *m_next = nullptr;
};

template <class T> class ZELItemPointer : private ZELItemPointerBase
{
public:
    ZELItemPointer() = default;
    ZELItemPointer(T *item) : ZELItemPointerBase(item) {}
    ZELItemPointer &operator=(T *item)
    {
        reset(item);
        return *this;
    }
    T *data() const { return static_cast<T *>(get()); }
    operator T *() const { return data(); }
    T *operator->() const { return data(); }
    bool isNull() const { return get() == nullptr; }
};
