#pragma once

#include "core/zelassert.h"

#include <QCoreApplication>

// The program's sender of problem reports: the request goes out through the HTTP helper in the current
// interface language, under the problem-report time limit, with a progress window while it runs and a
// message that tells how it went. GUI thread only.
class ProblemReportSender
{
    Q_DECLARE_TR_FUNCTIONS(ProblemReportSender)

public:
    ProblemReportSender() = delete;

    // Makes send() the sender that failed checks use; called once at start.
    static void install();
    static void send(const ZELProblemReport::Problem &problem);
};
