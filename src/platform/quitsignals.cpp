#include "platform/quitsignals.h"

#include "core/zellogger.h"

#include <QSocketNotifier>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace
{
// Every signal whose default action ends the process without a core-dump-worthy fault: each would skip
// the shutdown that saves the edits and wipes the working copies.
const int kSignals[] = {SIGTERM, SIGHUP, SIGINT, SIGQUIT, SIGUSR1, SIGUSR2};
constexpr int kSignalCount = int(sizeof kSignals / sizeof kSignals[0]);

int g_pipe[2] = {-1, -1};
struct sigaction g_previous[kSignalCount];

// Async-signal-safe: one write, errno kept. A full pipe already holds a request.
void onSignal(int signalNumber)
{
    const int saved = errno;
    const unsigned char byte = static_cast<unsigned char>(signalNumber);
    const ssize_t written = ::write(g_pipe[1], &byte, 1);
    (void)written;
    errno = saved;
}
} // namespace

QuitSignals::QuitSignals(QObject *parent) : QObject(parent)
{
    if (g_pipe[0] >= 0)
    {
        ZLOG_ERROR << "quit signals are already handled";
        return;
    }
    if (::pipe2(g_pipe, O_CLOEXEC | O_NONBLOCK) != 0)
    {
        ZLOG_ERROR << "no pipe for the quit signals:" << ::strerror(errno);
        g_pipe[0] = g_pipe[1] = -1;
        return;
    }
    for (int i = 0; i < kSignalCount; ++i)
    {
        struct sigaction action = {};
        action.sa_handler = onSignal;
        sigemptyset(&action.sa_mask);
        action.sa_flags = SA_RESTART;
        if (::sigaction(kSignals[i], &action, &g_previous[i]) != 0)
            ZLOG_ERROR << "cannot handle signal" << kSignals[i] << ::strerror(errno);
    }
    m_notifier = new QSocketNotifier(g_pipe[0], QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &QuitSignals::readPipe);
}

QuitSignals::~QuitSignals()
{
    if (!m_notifier)
        return;
    for (int i = 0; i < kSignalCount; ++i)
        ::sigaction(kSignals[i], &g_previous[i], nullptr);
    delete m_notifier;
    m_notifier = nullptr;
    ::close(g_pipe[0]);
    ::close(g_pipe[1]);
    g_pipe[0] = g_pipe[1] = -1;
}

void QuitSignals::readPipe()
{
    unsigned char bytes[16];
    const ssize_t got = ::read(g_pipe[0], bytes, sizeof bytes);
    // Several signals before the loop came round are one request.
    if (got > 0)
    {
        ZLOG_INFO << "signal" << int(bytes[0]) << "received: quitting";
        emit quitRequested(int(bytes[0]));
    }
}
