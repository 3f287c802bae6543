// Another program on the same X display, as a file manager is to Brelwick: a drop target, a clipboard
// reader and a clipboard owner. It reports what reached it as lines of text, one file per line.
//
//   interop_peer drop <report> <x> <y> [leave]
//                                           a window at x,y that takes one drop; a move takes the files
//                                           away, as a file manager's move does; with leave it accepts
//                                           the move and takes nothing, as a file manager whose question
//                                           about a file of that name was answered Cancel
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
#include <unistd.h>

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
    DropTarget(const QString &report, bool leave) : m_report(report), m_leave(leave)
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
        lines << describe(event->mimeData(), QFileInfo(m_report).absolutePath() + QStringLiteral("/arrived"), move,
                          m_leave);
        writeReport(m_report, lines);
        QTimer::singleShot(200, qApp, &QApplication::quit);
    }

private:
    QString m_report;
    bool m_leave = false;
};
} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    const QString mode = args.value(1);
    if (mode == QLatin1String("drop") &&
        (args.size() == 5 || (args.size() == 6 && args.at(5) == QLatin1String("leave"))))
    {
        DropTarget target(args.at(2), args.size() == 6);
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
    std::fprintf(
        stderr,
        "usage: interop_peer drop <report> <x> <y> [leave] | read <report> | ask <report> <format> | offer <copy|cut> "
        "<file>...\n");
    return 2;
}
