/*
 * Rewrites file URLs and steers one copy progress window from whichever thread does the copying.
 * The window functions wrap their widget work in a closure that onGuiThread() posts, so the
 * widgets are touched there alone. The Cancel flag is an atomic outside the window, which lets a
 * worker poll it without waiting for the GUI. launchProgressWindow() has to come first: the label,
 * bar and close calls do nothing while no window exists.
 */
#include "platform/dragglue.h"

#include "core/zelhandoff.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMetaObject>
#include <QPointer>
#include <QProgressBar>
#include <QScreen>
#include <QUrl>
#include <QWidget>

#include <functional>

QString FixUrlEncoding(const QString &url)
{
    const QUrl parsed(url, QUrl::TolerantMode);
    if (!parsed.isValid() || !parsed.isLocalFile())
        return url;
    const QString host = parsed.host();
    // Another host means a file on another machine, and dropping that host would point the URL at
    // a local path.
    if (!host.isEmpty() && host.compare(QLatin1String("localhost"), Qt::CaseInsensitive) != 0)
        return url;
    QUrl plain(parsed);
    // With a host set, toLocalFile() would put it into the path as "//localhost/x".
    plain.setHost(QString());
    return QUrl::fromLocalFile(plain.toLocalFile()).toString();
}

namespace
{
QAtomicInt g_cancel{0};

class FileCopyProgress : public QWidget
{
public:
    FileCopyProgress()
        : QWidget(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), label(this), bar(this),
          buttons(QDialogButtonBox::Cancel, this)
    {
        setObjectName(QStringLiteral("FileCopyProgress"));
        setWindowTitle(QStringLiteral("Copy File"));
        label.setObjectName(QStringLiteral("lblCopyProgress"));
        label.setGeometry(10, 15, 390, 17);
        bar.setObjectName(QStringLiteral("barCopyProgress"));
        bar.setGeometry(5, 35, 390, 20);
        bar.setRange(0, 100);
        buttons.setObjectName(QStringLiteral("btnCopyCancel"));
        const QSize wanted = buttons.sizeHint();
        // The button's right edge lies at 395, in line with the bar: a button 80 wide starts at
        // 315.
        buttons.setGeometry(395 - wanted.width(), 62, wanted.width(), wanted.height());
        setFixedSize(400, 62 + wanted.height() + 8);
        // Qt's own Cancel, in the interface language.
        QObject::connect(&buttons, &QDialogButtonBox::rejected, &buttons, [] { g_cancel.storeRelease(1); });
    }

protected:
    void keyPressEvent(QKeyEvent *event) override
    {
        // A plain QWidget gives Escape no meaning of its own, unlike a QDialog.
        if (event->key() == Qt::Key_Escape)
            g_cancel.storeRelease(1);
        QWidget::keyPressEvent(event);
    }

public:
    QLabel label;
    QProgressBar bar;
    QDialogButtonBox buttons;
};

QPointer<FileCopyProgress> &window()
{
    // The QPointer turns null if the window is deleted, and the next launch then makes a new one.
    static QPointer<FileCopyProgress> w;
    return w;
}

void onGuiThread(std::function<void()> work)
{
    QCoreApplication *app = QCoreApplication::instance();
    if (!app)
        return;
    // Queued even on the GUI thread, so calls from anywhere keep one order.
    ZELHandOff::post(app, std::move(work));
}
} // namespace

const QAtomicInt *progressWindowCancel()
{
    return &g_cancel;
}

void cancelProgressWindow()
{
    g_cancel.storeRelease(1);
}

void launchProgressWindow()
{
    // Lowered here and not in the posted work, which would run later and could wipe out a Cancel
    // raised in between.
    g_cancel.storeRelease(0);
    onGuiThread([] {
        if (!window())
            window() = new FileCopyProgress;
        window()->label.clear();
        window()->bar.setValue(0);
        if (const QScreen *screen = QGuiApplication::primaryScreen())
            window()->move(screen->availableGeometry().center() - window()->rect().center());
        window()->show();
        window()->raise();
    });
}

void setupProgressLabel(const QString &name)
{
    onGuiThread([name] {
        if (window())
            window()->label.setText(QStringLiteral("Copying File '%1'").arg(name));
    });
}

void setupProgressbar(double percent)
{
    onGuiThread([percent] {
        if (window())
            window()->bar.setValue(qBound(0, int(percent + 0.5), 100));
    });
}

void closeProgressWindow()
{
    onGuiThread([] {
        if (window())
            window()->hide();
    });
}
