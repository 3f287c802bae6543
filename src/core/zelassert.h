#pragma once

#include <QByteArray>
#include <QString>
#include <QUrl>

#include <cstdlib>
#include <functional>

// Handler of a failed internal consistency check: reports the failure on standard error, tells the user
// and offers to send a problem report through the program's sender (see ZELProblemReport::setSender). It
// returns; the check site then ends the process. GUI thread only (elsewhere, or without a widget
// application, it only writes the standard-error line).
void __zelassert(const char *file, int line, QByteArray function, QByteArray condition);

// A consistency check. Execution never continues past a failed one.
#define ZEL_ASSERT(condition)                                                                                          \
    do                                                                                                                 \
    {                                                                                                                  \
        if (!(condition))                                                                                              \
        {                                                                                                              \
            __zelassert(__FILE__, __LINE__, __func__, #condition);                                                     \
            std::exit(0);                                                                                              \
        }                                                                                                              \
    } while (false)

namespace ZELProblemReport
{
// Settings: the report endpoint's base address and the support address shown to the user.
extern const char *const kReportHostKey;  // "ReportHost"
extern const char *const kSupportMailKey; // "SupportMail"
QString reportHost();
QString supportMail();

// One failed check, as the report names it.
struct Problem
{
    QByteArray file;
    int line = 0;
    QByteArray function;
    QByteArray condition;
};

// The report request for a failed check, every value percent-encoded; an empty language is sent as
// "default".
QUrl reportUrl(const Problem &problem, const QString &language);

// Sends the report once the user agreed and tells the user how it went; it returns when that is done.
// The HTTP client and the interface language live above this layer, so the program installs the sender
// at start; without one, agreeing sends nothing.
using Sender = std::function<void(const Problem &problem)>;
void setSender(Sender sender);
} // namespace ZELProblemReport
