#pragma once

#include <QDebug>
#include <QFile>
#include <QMutex>
#include <QString>
#include <QTextStream>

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
    static void setEnabled();
    static bool isEnabled();
    static void setLogLevel(LogLevel level);
    static LogLevel logLevel();

    // The returned statement behaves as a QDebug in its default state (quoted strings, a blank after each
    // item); its text becomes one record when the statement ends.
    static ZELLogStatement write(LogLevel level, const char *file, int line, const char *function);
    static void write(LogLevel level, const char *file, int line, const char *function, const QString &text);

    static void LogPlatformInfo();

private:
    friend class LogDevice;
    static void record(LogLevel level, const char *file, int line, const QString &text);
};

// The device the statement's QDebug writes into. It formats one record per flush of the statement's text.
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

// One log statement: owns its device, so the device outlives every QDebug copy of the statement (the
// copies made by the insertions are temporaries of the same full expression and end first).
class ZELLogStatement
{
public:
    ZELLogStatement(ZELLogger::LogLevel level, const char *file, int line, const char *function);
    ~ZELLogStatement();
    ZELLogStatement(const ZELLogStatement &) = delete;
    ZELLogStatement &operator=(const ZELLogStatement &) = delete;
    ZELLogStatement(ZELLogStatement &&) = delete;

    template <typename T> QDebug operator<<(const T &value) { return debug() << value; }
    QDebug &debug() { return *m_debug; }
    QDebug &noquote() { return m_debug->noquote(); }
    QDebug &nospace() { return m_debug->nospace(); }

private:
    LogDevice m_device;
    QDebug *m_debug;
};

#define ZLOG(level) ZELLogger::write(ZELLogger::level, __FILE__, __LINE__, Q_FUNC_INFO)
#define ZLOG_TRACE ZLOG(Trace)
#define ZLOG_DEBUG ZLOG(Debug)
#define ZLOG_INFO ZLOG(Info)
#define ZLOG_WARNING ZLOG(Warning)
#define ZLOG_ERROR ZLOG(Error)
#define ZLOG_FATAL ZLOG(Fatal)
