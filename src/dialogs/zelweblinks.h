#pragma once

#include <QString>
#include <QUrl>

class QWidget;

// The publisher's web pages the application opens in the browser. Their hosts are settings
// (WebSiteHost, PrivacyHost, SupportHost); a missing or malformed host falls back to the default.
class ZELWebLinks
{
public:
    ZELWebLinks() = delete;

    static QString defaultWebSiteHost();
    static QString defaultSupportHost();

    static QUrl webSite();
    static QUrl privacyStatement();
    static QUrl supportCenter();

    // An HTML anchor to url showing text (escaped).
    static QString anchor(const QUrl &url, const QString &text);

    // Opens the support page with a wait cursor on window, which is restored whatever the outcome.
    static bool openSupportCenter(QWidget *window);

private:
    static QUrl secureUrl(const QString &settingName, const QString &fallbackHost, const QString &path);
};
