#pragma once

#include <QObject>

class QSocketNotifier;

// SIGTERM, SIGHUP, SIGINT, SIGQUIT, SIGUSR1 and SIGUSR2 end the program through its normal quit path. The
// handlers only write the signal's number to a pipe; a notifier on the pipe's other end emits
// quitRequested() on the thread that made this object, where the program's own shutdown can run (saving
// the vaults, wiping working copies). One object at a time; its destructor puts the previous handlers back.
class QuitSignals : public QObject
{
    Q_OBJECT

public:
    explicit QuitSignals(QObject *parent = nullptr);
    ~QuitSignals() override;
    QuitSignals(const QuitSignals &) = delete;
    QuitSignals &operator=(const QuitSignals &) = delete;

    // False when the pipe or a handler could not be set up (logged); the signals then end the process
    // as they do by default.
    bool isActive() const { return m_notifier != nullptr; }

signals:
    void quitRequested(int signalNumber);

private:
    void readPipe();

    QSocketNotifier *m_notifier = nullptr;
};
