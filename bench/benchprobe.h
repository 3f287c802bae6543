// What the benchmarks measure of one timed stretch beside its wall time: the processor time of this process and
// of the children it waited for (getrusage), and, in a traced round, the system calls of this process, its threads
// and its children (strace -c -f attached to this process). Processor time and system calls do not move with the
// load of a shared machine the way wall time does.
#pragma once

#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QMap>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryFile>
#include <QThread>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <map>
#include <thread>
#include <vector>

#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

extern char **environ;

namespace BenchProbe
{
inline double processorSeconds()
{
    double sum = 0;
    for (int who : {RUSAGE_SELF, RUSAGE_CHILDREN})
    {
        rusage r{};
        getrusage(who, &r);
        sum += double(r.ru_utime.tv_sec + r.ru_stime.tv_sec) + double(r.ru_utime.tv_usec + r.ru_stime.tv_usec) / 1e6;
    }
    return sum;
}

inline QString loadAverage()
{
    QFile file(QStringLiteral("/proc/loadavg"));
    if (!file.open(QIODevice::ReadOnly))
        return QStringLiteral("?");
    return QString::fromLatin1(file.readAll()).section(QLatin1Char(' '), 0, 2);
}

inline QString spread(std::vector<double> values, const char *format = "%.2f")
{
    if (values.empty())
        return QStringLiteral("-");
    std::sort(values.begin(), values.end());
    auto at = [format](double v) { return QString::asprintf(format, v); };
    return at(values.front()) + QLatin1Char('/') + at(values[values.size() / 2]) + QLatin1Char('/') + at(values.back());
}

inline double median(std::vector<double> values)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

inline bool haveStrace()
{
    static const bool have =
        !qEnvironmentVariableIsSet("BENCH_NO_STRACE") && system("command -v strace >/dev/null 2>&1") == 0;
    return have;
}

// Calls by system call name; "total" holds the sum.
using Calls = std::map<QString, double>;

// strace -c -f attached to this process (every thread) from start() to stop().
class Trace
{
public:
    bool start()
    {
        if (!haveStrace())
            return false;
        m_out = QDir::tempPath() + QStringLiteral("/benchprobe-%1.txt").arg(getpid());
        const QByteArray out = QFile::encodeName(m_out);
        const QByteArray self = QByteArray::number(getpid());
        const char *argv[] = {"strace", "-c", "-f", "-qq", "-o", out.constData(), "-p", self.constData(), nullptr};
        if (posix_spawnp(&m_pid, "strace", nullptr, nullptr, const_cast<char **>(argv), environ) != 0)
            return false;
        // Until every thread is traced (threads made later are followed).
        for (int i = 0; i < 2000; ++i)
        {
            if (allTraced())
                return true;
            QThread::msleep(5);
        }
        stop();
        return false;
    }

    Calls stop()
    {
        Calls calls;
        if (m_pid <= 0)
            return calls;
        kill(m_pid, SIGINT);
        int status = 0;
        waitpid(m_pid, &status, 0);
        m_pid = 0;
        QFile in(m_out);
        if (in.open(QIODevice::ReadOnly))
        {
            for (const QByteArray &line : in.readAll().split('\n'))
            {
                const QList<QByteArray> fields = line.simplified().split(' ');
                // "% time, seconds, usecs/call, calls, [errors,] name"
                if (fields.size() < 5 || fields.first().startsWith('%') || fields.first().startsWith('-'))
                    continue;
                bool ok = false;
                const double n = fields.at(3).toDouble(&ok);
                if (ok)
                    calls[QString::fromLatin1(fields.last())] += n;
            }
        }
        QFile::remove(m_out);
        return calls;
    }

    ~Trace() { stop(); }

private:
    bool allTraced() const
    {
        const QStringList tasks = QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
        for (const QString &task : tasks)
        {
            QFile status(QStringLiteral("/proc/self/task/") + task + QStringLiteral("/status"));
            if (!status.open(QIODevice::ReadOnly))
                continue;
            const QByteArray text = status.readAll();
            const int at = text.indexOf("TracerPid:");
            if (at < 0 || text.mid(at + 10, 20).trimmed().split('\n').first().toInt() != m_pid)
                return false;
        }
        return true;
    }

    pid_t m_pid = 0;
    QString m_out;
};

// Keeps every core busy, as "stress-ng --cpu <cores>" would: what the program runs with "--burn" as its first
// argument, for Load.
inline int burn()
{
    std::atomic<bool> never{false};
    std::vector<std::thread> threads;
    for (int i = 0; i < QThread::idealThreadCount(); ++i)
        threads.emplace_back([&never]() {
            volatile quint64 x = 1;
            while (!never.load(std::memory_order_relaxed))
                x = x * 6364136223846793005ULL + 1442695040888963407ULL;
        });
    for (std::thread &t : threads)
        t.join();
    return 0;
}

// A child process (this program with "--burn") that keeps every core busy from start() until it is ended.
class Load
{
public:
    bool start()
    {
        m_child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--burn")});
        if (!m_child.waitForStarted())
            return false;
        // Until the spinning threads run.
        QThread::msleep(300);
        return true;
    }
    ~Load()
    {
        if (m_child.state() != QProcess::NotRunning)
        {
            m_child.kill();
            m_child.waitForFinished();
        }
    }

private:
    QProcess m_child;
};

// One side of a pair: its lambda calls begin() and end() around the stretch that counts.
class Probe
{
public:
    void begin()
    {
        if (m_tracing)
            m_traced = m_trace.start();
        m_cpu = processorSeconds();
        m_timer.start();
    }
    void end()
    {
        const double s = double(m_timer.nsecsElapsed()) / 1e9;
        const double cpu = processorSeconds() - m_cpu;
        if (m_tracing)
        {
            if (m_traced)
                m_calls = m_trace.stop();
            return;
        }
        m_seconds.push_back(s);
        m_processor.push_back(cpu);
    }
    double lastSeconds() const { return m_seconds.empty() ? 0 : m_seconds.back(); }

    std::vector<double> m_seconds, m_processor;
    Calls m_calls;
    bool m_tracing = false;
    bool m_traced = false;

private:
    Trace m_trace;
    double m_cpu = 0;
    QElapsedTimer m_timer;
};

// The calls of `ours` that differ most from `plain`'s, per item.
inline QString callDetail(const Calls &ours, const Calls &plain, int items)
{
    std::vector<std::pair<double, QString>> rows;
    for (const auto &c : ours)
        if (c.first != QLatin1String("total"))
            rows.push_back({c.second / items, c.first});
    std::sort(rows.begin(), rows.end(), [](const auto &a, const auto &b) { return a.first > b.first; });
    QStringList parts;
    for (size_t i = 0; i < rows.size() && parts.size() < 14; ++i)
    {
        if (rows[i].first < 0.005)
            break;
        const auto p = plain.find(rows[i].second);
        parts << QString::asprintf("%s %.3f/%.3f", qPrintable(rows[i].second), rows[i].first,
                                   p == plain.end() ? 0.0 : p->second / items);
    }
    return parts.join(QStringLiteral(", "));
}

// The figures of a pair of sides over `items` items, one line: processor time per item (median, microseconds) of
// both and their quotient, system calls per item of both, and where BENCH_CALLS is set the calls that weigh most
// (ours/plain).
inline QString perItem(const Probe &plain, const Probe &ours, int items)
{
    const double pc = median(plain.m_processor) / items * 1e6;
    const double oc = median(ours.m_processor) / items * 1e6;
    QString line =
        QString::asprintf("processor per item ours %.1f us, plain %.1f us (%.2fx)", oc, pc, pc > 0 ? oc / pc : 0.0);
    if (ours.m_calls.count(QStringLiteral("total")) && plain.m_calls.count(QStringLiteral("total")))
    {
        line += QString::asprintf("; system calls per item ours %.2f, plain %.2f",
                                  ours.m_calls.at(QStringLiteral("total")) / items,
                                  plain.m_calls.at(QStringLiteral("total")) / items);
        if (qEnvironmentVariableIsSet("BENCH_CALLS"))
            line += QStringLiteral(" [") + callDetail(ours.m_calls, plain.m_calls, items) + QLatin1Char(']');
    }
    else
        line += QStringLiteral("; system calls not counted (no strace)");
    return line;
}
} // namespace BenchProbe
