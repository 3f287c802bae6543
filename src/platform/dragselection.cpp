/*
 * Replies to X11 requests for the dragged data that carry CurrentTime, before Qt sees them.
 * setData() stores the data and, on its first call under xcb, installs the Answerer as a native
 * event filter. The filter returns true only after it has replied, which keeps Qt from replying as
 * well; false leaves the event to Qt. Replies go out over a second X connection that is opened at
 * the first such request: the bytes are written to a property of the asking window, then a notice
 * tells it to read them.
 */
#include "platform/dragselection.h"

#include <QAbstractNativeEventFilter>
#include <QByteArray>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QMimeData>
#include <QPointer>
#include <QVector>

#include <cstdlib>
#include <cstring>

#include <xcb/xcb.h>

namespace
{
// Not owned. It turns null when the data is deleted, and the filter then leaves requests to Qt.
QPointer<const QMimeData> g_data;

class Answerer : public QAbstractNativeEventFilter
{
public:
    ~Answerer() override
    {
        if (m_connection)
            xcb_disconnect(m_connection);
    }

    bool nativeEventFilter(const QByteArray &eventType, void *message, long *) override
    {
        if (eventType != "xcb_generic_event_t" || !message)
            return false;
        const auto *event = static_cast<const xcb_generic_event_t *>(message);
        // The top bit only marks events sent by another client, so it is masked off before the
        // type is compared.
        if ((event->response_type & 0x7f) != XCB_SELECTION_REQUEST)
            return false;
        const auto *request = reinterpret_cast<const xcb_selection_request_event_t *>(event);
        // Requests with a time of their own are Qt's to answer.
        if (request->time != XCB_CURRENT_TIME || !g_data || !connect() || request->selection != m_xdndSelection)
            return false;
        const QByteArray format = atomName(request->target);
        if (request->target == m_targets)
            return answerTargets(request);
        if (format.isEmpty() || !g_data->hasFormat(QString::fromLatin1(format)))
            return false;
        // A setData() call made during that event loop changes g_data, but not the data this
        // request is answered from.
        const QPointer<const QMimeData> data = g_data;
        // Data made on request (the staging of vault items) may run an event loop here, as Qt's own answer does.
        const QByteArray bytes = data->data(QString::fromLatin1(format));
        if (bytes.isEmpty() || !m_connection)
            return false;
        // One property holds it; more would need the incremental transfer, which such lists never need.
        const quint64 room = quint64(xcb_get_maximum_request_length(m_connection)) * 4 - 64;
        if (quint64(bytes.size()) > room)
            return false;
        // The property's type is the requested target itself; with format 8 the units are bytes.
        answer(request, request->target, 8, bytes.constData(), quint32(bytes.size()));
        return true;
    }

private:
    bool connect()
    {
        if (m_connection)
            return true;
        // A failed attempt is remembered, so later requests do not try to connect again.
        if (m_failed)
            return false;
        // A connection of our own to the same display: a property and a notice can come from any client.
        m_connection = xcb_connect(nullptr, nullptr);
        if (!m_connection || xcb_connection_has_error(m_connection))
        {
            // xcb_connect() returns an object even when the connection failed, and that object
            // still has to be released.
            if (m_connection)
                xcb_disconnect(m_connection);
            m_connection = nullptr;
            m_failed = true;
            return false;
        }
        // Atoms belong to the X server and not to a connection, so these numbers match those in
        // events that reach Qt's connection.
        m_xdndSelection = intern("XdndSelection");
        m_targets = intern("TARGETS");
        return m_xdndSelection != XCB_NONE;
    }

    xcb_atom_t intern(const char *name)
    {
        // The 0 asks the server to create the atom if it is new. The call waits for the reply,
        // which the caller must free.
        xcb_intern_atom_reply_t *reply = xcb_intern_atom_reply(
            m_connection, xcb_intern_atom(m_connection, 0, quint16(std::strlen(name)), name), nullptr);
        const xcb_atom_t atom = reply ? reply->atom : XCB_NONE;
        std::free(reply);
        return atom;
    }

    QByteArray atomName(xcb_atom_t atom)
    {
        xcb_get_atom_name_reply_t *reply =
            xcb_get_atom_name_reply(m_connection, xcb_get_atom_name(m_connection, atom), nullptr);
        if (!reply)
            return QByteArray();
        // The name in the reply has no terminating null, so its length is passed; the bytes are
        // copied before the reply is freed.
        const QByteArray name(xcb_get_atom_name_name(reply), xcb_get_atom_name_name_length(reply));
        std::free(reply);
        return name;
    }

    bool answerTargets(const xcb_selection_request_event_t *request)
    {
        // The list names TARGETS itself too. With format 32 the units are atoms, not bytes: two
        // formats give 3 units.
        QVector<xcb_atom_t> atoms{m_targets};
        for (const QString &format : g_data->formats())
            if (const xcb_atom_t atom = intern(format.toLatin1().constData()))
                atoms << atom;
        answer(request, XCB_ATOM_ATOM, 32, atoms.constData(), quint32(atoms.size()));
        return true;
    }

    void answer(const xcb_selection_request_event_t *request, xcb_atom_t type, quint8 format, const void *data,
                quint32 units)
    {
        // Obsolete clients name no property: the target is used as the property then.
        const xcb_atom_t property = request->property != XCB_NONE ? request->property : request->target;
        // The property must be in place before the notice, because the requestor reads it on
        // receiving that. Using one connection for both keeps this order.
        xcb_change_property(m_connection, XCB_PROP_MODE_REPLACE, request->requestor, property, type, format, units,
                            data);
        xcb_selection_notify_event_t notify;
        std::memset(&notify, 0, sizeof notify);
        notify.response_type = XCB_SELECTION_NOTIFY;
        notify.time = request->time;
        notify.requestor = request->requestor;
        notify.selection = request->selection;
        notify.target = request->target;
        notify.property = property;
        // The server reads a whole event of 32 bytes.
        char event[32];
        std::memset(event, 0, sizeof event);
        std::memcpy(event, &notify, sizeof notify);
        xcb_send_event(m_connection, 0, request->requestor, XCB_EVENT_MASK_NO_EVENT, event);
        // xcb only buffers requests; without the flush the requestor could wait in vain.
        xcb_flush(m_connection);
    }

    xcb_connection_t *m_connection = nullptr;
    bool m_failed = false;
    xcb_atom_t m_xdndSelection = XCB_NONE;
    xcb_atom_t m_targets = XCB_NONE;
};
} // namespace

namespace DragSelection
{
void setData(const QMimeData *data)
{
    static Answerer *answerer = nullptr;
    // One filter is made and stays installed; later calls only replace the data.
    if (!answerer && QGuiApplication::platformName() == QLatin1String("xcb"))
    {
        answerer = new Answerer;
        QCoreApplication::instance()->installNativeEventFilter(answerer);
    }
    g_data = data;
}
} // namespace DragSelection
