#pragma once

#include <QByteArray>
#include <QUrl>

#include <cstdlib>

// Handler of a failed internal consistency check: reports the failure on standard error, tells the user
// and offers to send a problem report. It returns; the check site then ends the process. GUI thread only
// (elsewhere, or without a widget application, it only writes the standard-error line).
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

// The report request for a failed check, every value percent-encoded.
QUrl reportUrl(const char *file, int line, const QByteArray &function, const QByteArray &condition);

// Time limit of the report request in milliseconds (a minute unless changed), so an endpoint that never
// answers cannot keep the user waiting without end.
unsigned long long timeOut();
void setTimeOut(unsigned long long ms);
} // namespace ZELProblemReport
