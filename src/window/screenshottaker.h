#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <QWidget>

// For a look at the program without a display: once the first window (a modal page or the main window)
// has stood still for a moment, saves a grab of the screen to a file and closes that window unanswered,
// and every window after it, so that the program ends.
class ScreenshotTaker : public QObject
{
    Q_OBJECT

public:
    explicit ScreenshotTaker(const QString &file, QObject *parent = nullptr);

    bool taken() const { return m_taken; }

private:
    void poll();
    static void closeUnanswered(QWidget *w);

    QString m_file;
    QTimer m_timer;
    QPointer<QWidget> m_candidate;
    int m_stableTicks = 0;
    bool m_taken = false;
};
