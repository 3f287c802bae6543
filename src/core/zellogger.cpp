#include "core/zellogger.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QIODevice>
#include <QStandardPaths>
#include <QSysInfo>
#include <QTextCodec>
#include <QTextStream>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include <fcntl.h>
#include <mutex>
#include <sys/stat.h>
#include <unistd.h>

namespace
{
struct LoggerState
{
    QString fileName;
    std::atomic<bool> enabled{false};
    std::atomic<int> threshold{ZELLogger::Info};
    QFile file;
    QTextStream fileStream;
    std::mutex mutex;
};

LoggerState &state()
{
    // Never destroyed: records may still be written by static destructors and pool threads at exit.
    static LoggerState *s = new LoggerState;
    return *s;
}
} // namespace

LogDevice::LogDevice(ZELLogger::LogLevel level, const char *file, int line, const char *function)
    : m_level(level), m_file(file), m_line(line), m_function(function)
{
}

LogDevice::~LogDevice() = default;

qint64 LogDevice::readData(char *, qint64)
{
    return 0;
}

qint64 LogDevice::writeData(const char *data, qint64 length)
{
    // The statement's text stream encodes with the locale's codec (UTF-8 on any current Linux); decode with
    // the same one so that a non-UTF-8 locale does not garble the record.
    if (length > 0)
    {
        QTextCodec *codec = QTextCodec::codecForLocale();
        QString text = codec ? codec->toUnicode(data, int(length)) : QString::fromUtf8(data, int(length));
        ZELLogger::record(m_level, m_file, m_line, text);
    }
    return length;
}

ZELLogStatement::ZELLogStatement(ZELLogger::LogLevel level, const char *file, int line, const char *function)
    : m_device(level, file, line, function), m_debug(nullptr)
{
    m_device.open(QIODevice::WriteOnly);
    if (ZELLogger::passes(level))
        m_debug = new QDebug(&m_device);
}

ZELLogStatement::~ZELLogStatement()
{
    // Deleting the only QDebug flushes the statement's remaining text into the device.
    delete m_debug;
    m_device.close();
}

QDebug &ZELLogStatement::debug()
{
    if (!m_debug)
        m_debug = new QDebug(&m_dropped);
    return *m_debug;
}

ZELLogStatement &ZELLogStatement::noquote()
{
    if (m_debug)
        m_debug->noquote();
    return *this;
}

ZELLogStatement &ZELLogStatement::quote()
{
    if (m_debug)
        m_debug->quote();
    return *this;
}

ZELLogStatement &ZELLogStatement::nospace()
{
    if (m_debug)
        m_debug->nospace();
    return *this;
}

ZELLogStatement &ZELLogStatement::space()
{
    if (m_debug)
        m_debug->space();
    return *this;
}

void ZELLogger::setFileName(const QString &path)
{
    state().fileName = path;
    qDebug() << "logfilename set to" << path;
}

void ZELLogger::setEnabled()
{
    LoggerState &s = state();
    if (s.fileName.isEmpty())
        return;
    std::unique_lock<std::mutex> lock(s.mutex);
    s.enabled = true;
    if (s.file.isOpen())
        s.file.close();
    // The log names every item path: only the owner reads it, also when an earlier run made it readable.
    // Anyone who can write the drive can plant a link or a device in its place: the log is written only
    // into a regular file of this user that is not reached through a link, otherwise to standard output.
    const QByteArray name = QFile::encodeName(s.fileName);
    const int flags = O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NOCTTY | O_NONBLOCK;
    const int fd = ::open(name.constData(), flags, 0600);
    QString refused;
    struct stat st;
    if (fd < 0)
        refused = QString::fromLocal8Bit(::strerror(errno));
    else if (::fstat(fd, &st) != 0)
        refused = QString::fromLocal8Bit(::strerror(errno));
    else if (!S_ISREG(st.st_mode))
        refused = QStringLiteral("not a regular file");
    else if (st.st_uid != ::geteuid())
        refused = QStringLiteral("owned by another user");
    else if (st.st_nlink != 1)
        refused = QStringLiteral("a file with further names");
    if (refused.isEmpty())
    {
        ::fchmod(fd, 0600);
        if (!s.file.open(fd, QIODevice::WriteOnly | QIODevice::Append | QIODevice::Text, QFileDevice::AutoCloseHandle))
        {
            refused = s.file.errorString();
            ::close(fd);
        }
    }
    else if (fd >= 0)
        ::close(fd);
    s.fileStream.setDevice(&s.file);
    s.fileStream.setCodec("UTF-8");
    lock.unlock();
    if (!refused.isEmpty())
        ZLOG_WARNING << "log file" << s.fileName << "not used:" << refused << "- logging to standard output only";
    qDebug() << "logging active";
}

bool ZELLogger::isEnabled()
{
    return state().enabled;
}

void ZELLogger::setLogLevel(LogLevel level)
{
    state().threshold = level;
}

ZELLogger::LogLevel ZELLogger::logLevel()
{
    return LogLevel(state().threshold.load());
}

ZELLogStatement ZELLogger::write(LogLevel level, const char *file, int line, const char *function)
{
    return ZELLogStatement(level, file, line, function);
}

void ZELLogger::write(LogLevel level, const char *file, int line, const char *, const QString &text)
{
    record(level, file, line, text);
}

void ZELLogger::record(LogLevel level, const char *file, int line, const QString &text)
{
    LoggerState &s = state();
    if (int(level) < s.threshold.load())
        return; // before the mutex: dropped records cost no contention
    std::lock_guard<std::mutex> lock(s.mutex);
    QString path = QString::fromUtf8(file ? file : "");
    int slash = path.lastIndexOf(QLatin1Char('/'));
    QString base = slash >= 0 ? path.mid(slash + 1) : path;
    QString time = QTime::currentTime().toString(QStringLiteral("hh:mm:ss.zzz"));
    static const char letters[] = "TDIWEF";
    QChar letter = (level >= 0 && level <= 5) ? QChar::fromLatin1(letters[level]) : QLatin1Char('?');
    QString lineText = QStringLiteral("%1 %2 %3 %4 %5").arg(time, letter, base, QString::number(line), text);
    QByteArray utf8 = lineText.toUtf8();
    utf8.append('\n');
    fwrite(utf8.constData(), 1, size_t(utf8.size()), stdout);
    fflush(stdout);
    if (s.enabled && s.file.isOpen())
    {
        s.fileStream << lineText << "\n";
        s.fileStream.flush();
    }
}

void ZELLogger::LogPlatformInfo()
{
    ZLOG_INFO << "Linux" << QSysInfo::prettyProductName() << QSysInfo::kernelVersion();
    ZLOG_INFO << "Application name:" << QCoreApplication::applicationName();
    ZLOG_INFO << "Organisation :" << QCoreApplication::organizationName();
    ZLOG_INFO << "Home folder:" << QStandardPaths::writableLocation(QStandardPaths::HomeLocation);
    ZLOG_INFO << "Data location:" << QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    ZLOG_INFO << "Document location:" << QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
}
