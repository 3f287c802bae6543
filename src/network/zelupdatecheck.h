#pragma once

#include "network/zelupdatevalues.h"

#include <QDate>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>

class QWidget;
class ZELUpdateDownload;

// The update check and its schedule: once at start-up when the chosen interval has passed, and from the
// "Check For Updates" action. The window owns one, made with itself as the dialogs' parent and its values:
//
//     m_updates = new ZELUpdateCheck(this, values);  // also owns the download (downloader())
//     m_updates->downloader()->setMountPoint(mountPoint);
//     if (m_updates->autoCheckUpdate()) return false; // the updater runs: end start-up
//     connect(actionCheckUpdate, &QAction::triggered, m_updates, &ZELUpdateCheck::on_actionCheckUpdate_triggered);
class ZELUpdateCheck : public QObject
{
    Q_OBJECT

public:
    ZELUpdateCheck(QWidget *window, const ZELUpdateValues &values);
    ~ZELUpdateCheck() override;

    ZELUpdateDownload *downloader() const { return m_download; }

    // Start-up: checks when due. True only when an update was accepted and its updater has started, so
    // start-up must end; a failed check or download lets start-up go on.
    bool autoCheckUpdate();
    // Checks and offers the update; true under the same rule. The check may take limitMs (0: the limit of
    // a check by hand, ZELTimeouts::updateCheckMs).
    bool autoUpdate(int limitMs = 0);

    // The request and its reply: 0 an offer (the values' offer texts hold it), 1 proxy refused the
    // connection, 2 any other failure (an error status, a time-out, a reply too large or refused by
    // readReply), 3 the reply is not XML. limitMs as for autoUpdate.
    static int checkUpdate(const ZELUpdateValues &values, int limitMs = 0);
    // The texts an update reply offers.
    struct Offer
    {
        QString releaseNote;
        QString version;
        QString link;
    };
    // The deepest nesting of elements a reply may have: the server's replies are three levels deep.
    static constexpr int maxReplyDepth = 32;
    // Reads a reply into offer: each text is that of the first element of its name, at any depth, with the
    // text of the elements inside it. 0 when the reply is well-formed XML; 2 when it is refused (larger than
    // the document limit, nested deeper than maxReplyDepth, or declaring entities, which the reader would
    // otherwise expand into texts far larger than the reply); 3 when it is not well-formed. Offer is
    // changed only on 0. Reads without recursion, on any thread.
    static int readReply(const QString &text, Offer &offer);
    // Whether the schedule asks for a check: interval 1, 2, 3 after 8, 15, 31 days; 4 never; any other
    // value always. A null last date counts as 0 days.
    static bool updateDue(int interval, const QDate &last, const QDate &today);
    // The address of the check for this interface language, with the query values encoded.
    static QUrl checkUrl(const QString &language);

    // The update server (scheme and host), a setting of the build.
    static QUrl serverAddress();
    // Test programs only: points the check at another https server; an empty URL restores the built-in one.
    static void setServerAddressForTests(const QUrl &url);

public slots:
    void on_actionCheckUpdate_triggered();

private:
    QPointer<QWidget> m_window;
    const ZELUpdateValues m_values;
    ZELUpdateDownload *m_download;
};
