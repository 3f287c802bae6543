#pragma once

#include <QString>

// The cloud account service's addresses and identifiers. They are fixed when the program is built; the
// settings file and the drive never change them. Tests point them at a local server through
// setForTesting() before the account client is first used.
class CloudSettings
{
public:
    struct Values
    {
        QString serviceUrl; // base address of the production service, ending in "/"
        QString stagingUrl; // base address of the staging service, ending in "/"
        QString checkUrl;   // the connection check: the production host without a path
        QString resetUrl;   // the password-reset page
        QString clientId;   // issued to this program by the service; public, not a secret
        QString secretDomain;
    };

    CloudSettings() = delete;

    static Values values();
    static Values builtIn();

    // Test-only seam: replaces the built-in values for this process until resetForTesting().
    static void setForTesting(const Values &values);
    static void resetForTesting();
};
