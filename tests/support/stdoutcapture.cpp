/*
 * Points file descriptor 1 at a new file under the test root and later back again, then reads and
 * deletes the file. m_savedFd holds the original output while a capture runs and is -1 otherwise,
 * so a repeated start() or stop() changes nothing.
 */
#include "stdoutcapture.h"

#include "testmain.h"

#include <QFile>
#include <QUuid>

#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

namespace brelwick_test
{
StdoutCapture::StdoutCapture() = default;

StdoutCapture::~StdoutCapture()
{
    if (m_savedFd >= 0)
        stop();
}

void StdoutCapture::start()
{
    if (m_savedFd >= 0)
        return;
    fflush(stdout);
    m_file = testRoot() + QStringLiteral("/stdout-") + QUuid::createUuid().toString(QUuid::WithoutBraces);
    int fd = ::open(QFile::encodeName(m_file).constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0)
        qFatal("cannot create the capture file");
    m_savedFd = ::dup(STDOUT_FILENO);
    ::dup2(fd, STDOUT_FILENO);
    ::close(fd);
}

QStringList StdoutCapture::stop()
{
    if (m_savedFd < 0)
        return {};
    // Buffered text belongs to the capture, so it is flushed before descriptor 1 is switched back.
    fflush(stdout);
    ::dup2(m_savedFd, STDOUT_FILENO);
    ::close(m_savedFd);
    m_savedFd = -1;
    QFile f(m_file);
    QStringList lines;
    if (f.open(QIODevice::ReadOnly))
        lines = QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    f.remove();
    return lines;
}

QStringList StdoutCapture::records(const QStringList &lines, QChar level)
{
    // A record line is "hh:mm:ss.zzz L file line text".
    QStringList out;
    // The time fills indexes 0 to 11, so the level sits at 13 between two spaces; the size test
    // guards the at() calls.
    for (const QString &l : lines)
        if (l.size() > 14 && l.at(12) == QLatin1Char(' ') && l.at(13) == level && l.at(14) == QLatin1Char(' '))
            out << l;
    return out;
}
} // namespace brelwick_test
