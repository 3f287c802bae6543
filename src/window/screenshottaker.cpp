/*
 * Polls every 100 ms for the window in front and counts how long it stays the same. The first poll
 * that sees a window makes it the candidate with count 0; the eighth equal poll after that, about
 * 0.8 s later, saves the picture and closes the window. Later polls just close what appears.
 */
#include "window/screenshottaker.h"

#include "core/zellogger.h"

#include <QApplication>
#include <QDialog>
#include <QMainWindow>
#include <QPixmap>
#include <QScreen>

namespace
{
constexpr int kPollMs = 100;
// Polls a window must stay the same (and shown) before it counts as settled.
constexpr int kSettledTicks = 8;

QWidget *currentWindow()
{
    // A modal window blocks the main one, so it goes first.
    if (QWidget *modal = QApplication::activeModalWidget())
        return modal;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (qobject_cast<QMainWindow *>(w) && w->isVisible())
            return w;
    return nullptr;
}
} // namespace

ScreenshotTaker::ScreenshotTaker(const QString &file, QObject *parent) : QObject(parent), m_file(file)
{
    connect(&m_timer, &QTimer::timeout, this, &ScreenshotTaker::poll);
    m_timer.start(kPollMs);
}

void ScreenshotTaker::closeUnanswered(QWidget *w)
{
    if (auto *dialog = qobject_cast<QDialog *>(w))
        dialog->reject();
    else
        w->close();
}

void ScreenshotTaker::poll()
{
    QWidget *w = currentWindow();
    if (m_taken)
    {
        // Whatever comes after the pictured window is closed unanswered too, so the program ends.
        if (w && w->isVisible())
            closeUnanswered(w);
        return;
    }
    // The guarded pointer turns null with its window, so a new window at the same address starts
    // its count afresh.
    if (!w || w != m_candidate || !w->isVisible())
    {
        m_candidate = w;
        m_stableTicks = 0;
        return;
    }
    if (++m_stableTicks < kSettledTicks)
        return;
    m_taken = true;
    QScreen *screen = w->screen() ? w->screen() : QGuiApplication::primaryScreen();
    // Window 0 is the whole screen; without a picture of it the window paints itself.
    QPixmap shot = screen ? screen->grabWindow(0) : QPixmap();
    if (shot.isNull() || shot.size() == QSize(0, 0))
        shot = w->grab();
    if (shot.save(m_file, "PNG"))
        ZLOG_INFO << "screenshot saved to" << m_file;
    else
        ZLOG_ERROR << "cannot save the screenshot to" << m_file;
    closeUnanswered(w);
}
