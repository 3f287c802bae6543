#pragma once

#include <QDebug>
#include <QIODevice>
#include <QString>

// The process-wide levelled log. One statement,
//     ZELLogger::write(ZELLogger::Info, __FILE__, __LINE__, Q_FUNC_INFO) << "text" << value;
// becomes exactly one record line on standard output (and in the log file once it is enabled).
class LogDevice;
class ZELLogStatement;

class ZELLogger
{
public:
    enum LogLevel
    {
        Trace = 0,
        Debug = 1,
        Info = 2,
        Warning = 3,
        Error = 4,
        Fatal = 5
    };

    static void setFileName(const QString &path);
    // Opens the log file for appending (it is never truncated); does nothing while no file name is set.
    static void setEnabled();
    static bool isEnabled();
    static void setLogLevel(LogLevel level);
    static LogLevel logLevel();
    static bool passes(LogLevel level) { return int(level) >= int(logLevel()); }

    // The returned statement behaves as a QDebug in its default state (quoted strings, a blank after each
    // item); its text becomes one record when the statement ends.
    static ZELLogStatement write(LogLevel level, const char *file, int line, const char *function);
    static void write(LogLevel level, const char *file, int line, const char *function, const QString &text);

    static void LogPlatformInfo();

private:
    friend class LogDevice;
    static void record(LogLevel level, const char *file, int line, const QString &text);
};

// The device a statement's QDebug writes into: every flush of the statement's text stream is one record.
class LogDevice : public QIODevice
{
public:
    LogDevice(ZELLogger::LogLevel level, const char *file, int line, const char *function);
    ~LogDevice() override;

protected:
    qint64 readData(char *data, qint64 maxLength) override;
    qint64 writeData(const char *data, qint64 length) override;

private:
    ZELLogger::LogLevel m_level;
    const char *m_file;
    int m_line;
    const char *m_function;
};

// One log statement. A QDebug cannot own the device it writes to, so the statement owns both, and every
// insertion returns the statement itself: no QDebug copy can outlive the device. A statement below the
// threshold builds no text at all.
class ZELLogStatement
{
public:
    ZELLogStatement(ZELLogger::LogLevel level, const char *file, int line, const char *function);
    ~ZELLogStatement();
    ZELLogStatement(const ZELLogStatement &) = delete;
    ZELLogStatement &operator=(const ZELLogStatement &) = delete;
    ZELLogStatement(ZELLogStatement &&) = delete;

    template <typename T> ZELLogStatement &operator<<(const T &value)
    {
        if (m_debug)
            *m_debug << value;
        return *this;
    }
    // Manipulators such as Qt::hex.
    ZELLogStatement &operator<<(QTextStreamFunction f)
    {
        if (m_debug)
            *m_debug << f;
        return *this;
    }

    ZELLogStatement &noquote();
    ZELLogStatement &quote();
    ZELLogStatement &nospace();
    ZELLogStatement &space();
    // For code that needs the QDebug itself; it must not be copied out of the statement.
    QDebug &debug();

private:
    LogDevice m_device;
    QDebug *m_debug;
    QString m_dropped; // the sink of debug() for a statement below the threshold
};

#define ZLOG(level) ZELLogger::write(ZELLogger::level, __FILE__, __LINE__, Q_FUNC_INFO)
#define ZLOG_TRACE ZLOG(Trace)
#define ZLOG_DEBUG ZLOG(Debug)
#define ZLOG_INFO ZLOG(Info)
#define ZLOG_WARNING ZLOG(Warning)
#define ZLOG_ERROR ZLOG(Error)
#define ZLOG_FATAL ZLOG(Fatal)
