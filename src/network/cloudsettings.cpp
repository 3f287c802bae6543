/*
 * Serves the cloud addresses and identifiers compiled into the program, unless a test has put its
 * own set in their place. One mutex covers both the flag and the replacement, so values() returns
 * a whole set even while another thread swaps it.
 */
#include "network/cloudsettings.h"

#include <mutex>

namespace
{
std::mutex g_mutex;
bool g_overridden = false;
CloudSettings::Values g_override;
} // namespace

CloudSettings::Values CloudSettings::builtIn()
{
    Values v;
    v.serviceUrl = QStringLiteral(BRELWICK_CLOUD_SERVICE_URL);
    v.stagingUrl = QStringLiteral(BRELWICK_CLOUD_STAGING_URL);
    v.checkUrl = QStringLiteral(BRELWICK_CLOUD_CHECK_URL);
    v.resetUrl = QStringLiteral(BRELWICK_CLOUD_RESET_URL);
    v.clientId = QStringLiteral(BRELWICK_CLOUD_CLIENT_ID);
    v.secretDomain = QStringLiteral(BRELWICK_CLOUD_SECRET_DOMAIN);
    return v;
}

CloudSettings::Values CloudSettings::values()
{
    std::lock_guard<std::mutex> lock(g_mutex);
    return g_overridden ? g_override : builtIn();
}

void CloudSettings::setForTesting(const Values &values)
{
    std::lock_guard<std::mutex> lock(g_mutex);
    g_override = values;
    g_overridden = true;
}

void CloudSettings::resetForTesting()
{
    std::lock_guard<std::mutex> lock(g_mutex);
    // The replaced values stay in g_override but are no longer read.
    g_overridden = false;
}
