/*
 * Builds the program's https links and opens the support page. secureUrl() puts each link together
 * from a host setting, a built-in fallback host and a fixed path, so the settings can move a link
 * to another host but can't change its scheme or page.
 */
#include "dialogs/zelweblinks.h"

#include "core/zellogger.h"
#include "core/zelsettings.h"

#include <QDesktopServices>
#include <QWidget>

QString ZELWebLinks::defaultWebSiteHost()
{
    return QStringLiteral("www.brelwick.example.com");
}

QString ZELWebLinks::defaultSupportHost()
{
    return QStringLiteral("support.brelwick.example.com");
}

QUrl ZELWebLinks::secureUrl(const QString &settingName, const QString &fallbackHost, const QString &path)
{
    // Only a bare host is taken from the settings file: scheme and path stay ours.
    QUrl url;
    url.setScheme(QStringLiteral("https"));
    const QString host = ZELSettings::getInstance()->value(settingName, fallbackHost).toString().trimmed();
    // StrictMode refuses a value that is more than a host, such as one with a slash, and the
    // fallback then steps in.
    url.setHost(host, QUrl::StrictMode);
    if (host.isEmpty() || !url.isValid() || url.host().isEmpty())
    {
        if (!host.isEmpty())
            ZLOG_WARNING << "ignoring malformed host setting" << settingName;
        url.setHost(fallbackHost);
    }
    url.setPath(path);
    return url;
}

QUrl ZELWebLinks::webSite()
{
    return secureUrl(QStringLiteral("WebSiteHost"), defaultWebSiteHost(), QStringLiteral("/"));
}

QUrl ZELWebLinks::privacyStatement()
{
    // Without its own setting the privacy page follows a changed WebSiteHost.
    const QString siteHost = webSite().host();
    return secureUrl(QStringLiteral("PrivacyHost"), siteHost, QStringLiteral("/legal/privacy-statement"));
}

QUrl ZELWebLinks::supportCenter()
{
    return secureUrl(QStringLiteral("SupportHost"), defaultSupportHost(), QStringLiteral("/app/brelwick"));
}

QString ZELWebLinks::anchor(const QUrl &url, const QString &text)
{
    // The two-argument arg() fills both places in one pass, so a %20 in the address isn't taken
    // for a place marker.
    return QStringLiteral("<a href=\"%1\">%2</a>")
        .arg(QString::fromUtf8(url.toEncoded()).toHtmlEscaped(), text.toHtmlEscaped());
}

bool ZELWebLinks::openSupportCenter(QWidget *window)
{
    if (window)
        window->setCursor(Qt::WaitCursor);
    const bool opened = QDesktopServices::openUrl(supportCenter());
    if (!opened)
        ZLOG_WARNING << "could not open the support page";
    if (window)
        window->setCursor(Qt::ArrowCursor);
    return opened;
}
