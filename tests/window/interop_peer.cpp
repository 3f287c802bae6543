// Another program on the same X display, as a file manager is to Brelwick: a drop target, a clipboard
// reader and a clipboard owner. It reports what reached it as lines of text, one file per line.
//
//   interop_peer drop <report> <x> <y> [leave|gtk4]
//                                           a window at x,y that takes one drop; a move takes the files
//                                           away, as a file manager's move does; with leave it accepts
//                                           the move and takes nothing, as a file manager whose question
//                                           about a file of that name was answered Cancel; with gtk4 it
//                                           reads the URL list as GTK 4 does (GNOME Files): from a window
//                                           of its own, with no time, and copies the files
//   interop_peer read <report>              reads the clipboard once
//   interop_peer ask <report> <format>      reads that one format of the clipboard once a line arrives on
//                                           its standard input, and takes the files it names
//   interop_peer offer <copy|cut> <file>... owns the clipboard, as a file manager's Copy or Cut, until
//                                           its standard input closes
//
// Each mode prints "ready" on its standard output once it can be used.

#include <QApplication>
#include <QClipboard>
#include <QCryptographicHash>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QFileInfo>
#include <QMimeData>
#include <QSocketNotifier>
#include <QTextStream>
#include <QTimer>
#include <QUrl>
#include <QWidget>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <unistd.h>

#include <xcb/xcb.h>

namespace
{
void ready()
{
    std::printf("ready\n");
    std::fflush(stdout);
}

// The formats and their sizes, then each file of the URL list with its bytes, taken into the folder
// beside the report (moved for a move, copied otherwise).
QStringList describe(const QMimeData *data, const QString &folder, bool move, bool leave = false)
{
    QStringList lines;
    for (const QString &format : data->formats())
        lines << QStringLiteral("format %1 %2").arg(format).arg(data->data(format).size());
    QDir().mkpath(folder);
    for (const QUrl &url : data->urls())
    {
        if (leave)
        {
            lines << QStringLiteral("file %1 left").arg(url.fileName());
            continue;
        }
        const QString path = url.toLocalFile();
        const QString target = folder + QLatin1Char('/') + QFileInfo(path).fileName();
        const bool taken = move ? QFile::rename(path, target) : QFile::copy(path, target);
        QFile file(target);
        const QByteArray bytes = taken && file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
        lines << QStringLiteral("file %1 %2 %3")
                     .arg(QFileInfo(path).fileName(), taken ? QStringLiteral("taken") : QStringLiteral("missing"),
                          QString::fromLatin1(bytes));
    }
    return lines;
}

// The size of one format of the clipboard, then each file its URLs name with its size and SHA-256,
// copied into the folder beside the report. The GNOME format's first line says copy or cut.
QStringList ask(const QMimeData *data, const QString &format, const QString &folder)
{
    const QByteArray bytes = data ? data->data(format) : QByteArray();
    QStringList lines{QStringLiteral("format %1 %2").arg(format).arg(bytes.size())};
    const bool gnome = format == QLatin1String("x-special/gnome-copied-files");
    const QList<QByteArray> parts = bytes.split('\n');
    if (gnome)
        lines << QStringLiteral("says %1").arg(QString::fromUtf8(parts.value(0).trimmed()));
    QDir().mkpath(folder);
    for (int i = gnome ? 1 : 0; i < parts.size(); ++i)
    {
        const QByteArray part = parts.at(i).trimmed();
        if (part.isEmpty() || part.startsWith('#'))
            continue;
        const QString path = QUrl::fromEncoded(part).toLocalFile();
        const QString target = folder + QLatin1Char('/') + QFileInfo(path).fileName();
        QFile::remove(target);
        QFile file(target);
        const bool taken = QFile::copy(path, target) && file.open(QIODevice::ReadOnly);
        QCryptographicHash hash(QCryptographicHash::Sha256);
        if (taken)
            hash.addData(&file);
        lines << QStringLiteral("file %1 %2 %3")
                     .arg(QFileInfo(path).fileName(), taken ? QString::number(file.size()) : QStringLiteral("missing"),
                          QString::fromLatin1(hash.result().toHex()));
    }
    return lines;
}

xcb_atom_t intern(xcb_connection_t *c, const char *name)
{
    xcb_intern_atom_reply_t *reply =
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, quint16(std::strlen(name)), name), nullptr);
    const xcb_atom_t atom = reply ? reply->atom : XCB_NONE;
    std::free(reply);
    return atom;
}

// The drag's data in one format, asked for as GTK 4 asks: a conversion of XdndSelection into a property of a
// hidden window of its own, with CurrentTime. Empty when the source answers with no data or not in 5 s.
QByteArray readAsGtk4(const QByteArray &format)
{
    xcb_connection_t *c = xcb_connect(nullptr, nullptr);
    if (!c || xcb_connection_has_error(c))
        return QByteArray();
    const xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
    const xcb_window_t window = xcb_generate_id(c);
    const uint32_t events = XCB_EVENT_MASK_PROPERTY_CHANGE;
    xcb_create_window(c, XCB_COPY_FROM_PARENT, window, screen->root, -10, -10, 1, 1, 0, XCB_WINDOW_CLASS_INPUT_OUTPUT,
                      screen->root_visual, XCB_CW_EVENT_MASK, &events);
    const xcb_atom_t property = intern(c, "INTEROP_PEER_DATA");
    xcb_convert_selection(c, window, intern(c, "XdndSelection"), intern(c, format.constData()), property,
                          XCB_CURRENT_TIME);
    xcb_flush(c);
    QByteArray bytes;
    bool answered = false;
    for (int waited = 0; waited < 5000 && !answered; waited += 10)
    {
        while (xcb_generic_event_t *event = xcb_poll_for_event(c))
        {
            if ((event->response_type & 0x7f) == XCB_SELECTION_NOTIFY)
            {
                answered = true;
                const auto *notify = reinterpret_cast<xcb_selection_notify_event_t *>(event);
                if (notify->property != XCB_NONE)
                {
                    xcb_get_property_reply_t *reply = xcb_get_property_reply(
                        c, xcb_get_property(c, 1, window, property, XCB_GET_PROPERTY_TYPE_ANY, 0, 1 << 20), nullptr);
                    if (reply)
                        bytes = QByteArray(static_cast<const char *>(xcb_get_property_value(reply)),
                                           xcb_get_property_value_length(reply));
                    std::free(reply);
                }
            }
            std::free(event);
        }
        if (!answered)
            ::usleep(10000);
    }
    xcb_disconnect(c);
    return bytes;
}

// What a GTK 4 file manager does with a drop: the URL list read its own way, each file copied beside the report.
QStringList describeAsGtk4(const QString &folder)
{
    const QByteArray list = readAsGtk4("text/uri-list");
    QStringList lines{QStringLiteral("format text/uri-list %1").arg(list.size())};
    QDir().mkpath(folder);
    for (const QByteArray &line : list.split('\n'))
    {
        const QByteArray entry = line.trimmed();
        if (entry.isEmpty() || entry.startsWith('#'))
            continue;
        const QString path = QUrl::fromEncoded(entry).toLocalFile();
        const QString target = folder + QLatin1Char('/') + QFileInfo(path).fileName();
        const bool taken = QFile::copy(path, target);
        QFile file(target);
        const QByteArray bytes = taken && file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
        lines << QStringLiteral("file %1 %2 %3")
                     .arg(QFileInfo(path).fileName(), taken ? QStringLiteral("taken") : QStringLiteral("missing"),
                          QString::fromLatin1(bytes));
    }
    return lines;
}

void writeReport(const QString &report, const QStringList &lines)
{
    QFile out(report + QStringLiteral(".part"));
    if (!out.open(QIODevice::WriteOnly))
        return;
    out.write((lines.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8());
    out.close();
    QFile::rename(report + QStringLiteral(".part"), report);
}

class DropTarget : public QWidget
{
public:
    DropTarget(const QString &report, const QString &how) : m_report(report), m_how(how)
    {
        setAcceptDrops(true);
        setWindowTitle(QStringLiteral("interop drop target"));
    }

protected:
    void dragEnterEvent(QDragEnterEvent *event) override { event->acceptProposedAction(); }
    void dragMoveEvent(QDragMoveEvent *event) override { event->acceptProposedAction(); }
    void dropEvent(QDropEvent *event) override
    {
        const bool move = event->proposedAction() == Qt::MoveAction;
        event->setDropAction(event->proposedAction());
        event->accept();
        QStringList lines{QStringLiteral("action %1").arg(move ? QStringLiteral("move") : QStringLiteral("copy"))};
        const QString folder = QFileInfo(m_report).absolutePath() + QStringLiteral("/arrived");
        lines << (m_how == QLatin1String("gtk4")
                      ? describeAsGtk4(folder)
                      : describe(event->mimeData(), folder, move, m_how == QLatin1String("leave")));
        writeReport(m_report, lines);
        QTimer::singleShot(200, qApp, &QApplication::quit);
    }

private:
    QString m_report;
    QString m_how;
};
} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    const QString mode = args.value(1);
    if (mode == QLatin1String("drop") &&
        (args.size() == 5 || (args.size() == 6 && QStringList{"leave", "gtk4"}.contains(args.at(5)))))
    {
        DropTarget target(args.at(2), args.value(5));
        target.setGeometry(args.at(3).toInt(), args.at(4).toInt(), 300, 300);
        target.show();
        QTimer::singleShot(300, &app, ready);
        return app.exec();
    }
    if (mode == QLatin1String("read") && args.size() == 3)
    {
        const QMimeData *data = QGuiApplication::clipboard()->mimeData();
        const QString report = args.at(2);
        writeReport(report, data ? describe(data, QFileInfo(report).absolutePath() + QStringLiteral("/pasted"), false)
                                 : QStringList{QStringLiteral("empty")});
        return 0;
    }
    if (mode == QLatin1String("ask") && args.size() == 4)
    {
        const QString report = args.at(2);
        const QString format = args.at(3);
        QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
        QObject::connect(&input, &QSocketNotifier::activated, &app, [&input, report, format] {
            input.setEnabled(false);
            char buffer[64];
            if (::read(STDIN_FILENO, buffer, sizeof buffer) <= 0)
                std::fprintf(stderr, "interop_peer: asked without a line\n");
            writeReport(report, ask(QGuiApplication::clipboard()->mimeData(), format,
                                    QFileInfo(report).absolutePath() + QStringLiteral("/asked-") +
                                        QFileInfo(report).fileName()));
            QApplication::quit();
        });
        QTimer::singleShot(100, &app, ready);
        return app.exec();
    }
    if (mode == QLatin1String("offer") && args.size() >= 4)
    {
        const bool cut = args.at(2) == QLatin1String("cut");
        QList<QUrl> urls;
        QByteArray gnome = cut ? "cut" : "copy";
        for (int i = 3; i < args.size(); ++i)
        {
            urls << QUrl::fromLocalFile(QFileInfo(args.at(i)).absoluteFilePath());
            gnome += '\n' + urls.last().toEncoded();
        }
        auto *data = new QMimeData;
        data->setUrls(urls);
        data->setData(QStringLiteral("x-special/gnome-copied-files"), gnome);
        QGuiApplication::clipboard()->setMimeData(data);
        QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
        QObject::connect(&input, &QSocketNotifier::activated, &app, [&input] {
            char buffer[64];
            if (::read(STDIN_FILENO, buffer, sizeof buffer) <= 0)
            {
                input.setEnabled(false);
                QApplication::quit();
            }
        });
        QTimer::singleShot(100, &app, ready);
        return app.exec();
    }
    std::fprintf(stderr, "usage: interop_peer drop <report> <x> <y> [leave|gtk4] | read <report> | ask <report> "
                         "<format> | offer <copy|cut> "
                         "<file>...\n");
    return 2;
}
