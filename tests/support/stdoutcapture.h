#pragma once

#include <QString>
#include <QStringList>

namespace brelwick_test
{
// Captures what the process writes to standard output (where every log record goes) between start()
// and stop(). Not nestable; keep QtTest checks outside the captured span.
class StdoutCapture
{
public:
    StdoutCapture();
    ~StdoutCapture();
    StdoutCapture(const StdoutCapture &) = delete;
    StdoutCapture &operator=(const StdoutCapture &) = delete;

    void start();
    // The captured lines, without their line ends.
    QStringList stop();

    // The captured log records of one level letter ('E' for Error, 'I' for Info, ...).
    static QStringList records(const QStringList &lines, QChar level);

private:
    int m_savedFd = -1;
    QString m_file;
};
} // namespace brelwick_test
