#pragma once

#include "network/zelupdatevalues.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QNetworkAccessManager>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <functional>
#include <memory>

class QFile;
class QNetworkReply;
class QProgressDialog;
class QWidget;

// The download, check and installation of a package, owned by the main window. Update mode shows a modal
// progress dialog and ends with the updater started and the application quitting; new-drive mode reports
// to the new-drive wizard through signals. One download at a time.
//
// A package is accepted only with its detached signature ("<package URL>.sig"), fetched under the same
// rules and verified before anything is unpacked. Redirects are followed by hand, at most maxRedirects
// times and only to https addresses. The package and the updater folder live in the private temporary
// folder.
class ZELUpdateDownload : public QObject
{
    Q_OBJECT

public:
    // The window is the parent of the progress dialog and of the boxes the download shows
    // with one (a failed download or save, a refused signature or older version, a failed install).
    explicit ZELUpdateDownload(QWidget *window, QObject *parent = nullptr);
    ~ZELUpdateDownload() override;

    static constexpr int maxRedirects = 10;
    // A signature is a few dozen bytes; anything far larger is not one.
    static constexpr int maxSignatureSize = 16 * 1024;
    // The package lands in the private folder, which may lie in memory: a package is far smaller than this.
    static constexpr qint64 defaultMaxPackageSize = 256LL * 1024 * 1024;
    // Beyond the start allowance (ZELTimeouts::downloadStartMs) a download must keep up this average rate.
    static constexpr qint64 minBytesPerSecond = 16 * 1024;
    // And the whole download, redirects included, must end within the start allowance plus the time its
    // announced size takes at this rate (512 kbit/s, slower than nearly any line still in use: 17 minutes for a
    // package of 64 MiB). Without a size the ceiling stands in for it, which bounds such a download at 69
    // minutes. A server that keeps just above the floor is cut off there rather than after hours.
    static constexpr qint64 wholeBytesPerSecond = 64 * 1024;
    // What Qt may hold of a reply's body before it is read.
    static constexpr qint64 streamBufferSize = 256 * 1024;
    static qint64 maxPackageSize();
    // Test programs only: a smaller ceiling; 0 restores the default.
    static void setMaxPackageSizeForTests(qint64 bytes);

    // Update mode: the values whose offer texts (version and package address) name the package, read when
    // a download starts; without them the offer is empty.
    void setUpdateValues(const ZELUpdateValues *values) { m_values = values; }
    // The drive the application runs from (ending in "/"), handed to the updater.
    void setMountPoint(const QString &mountPoint) { m_mountPoint = mountPoint; }
    // True once the updater of an update-mode download has been started (the application then quits).
    bool updaterStarted() const { return m_updaterStarted; }
    bool isBusy() const;

    // "liteUpdater" in the private temporary folder; empty while there is none.
    static QString updaterFolder();
    // Where a download of this URL is saved; empty when its file name may not become a local name.
    static QString targetPathFor(const QUrl &url);

    // Ends the application's event loops. Tests replace it to see the call; an empty function restores
    // QCoreApplication::exit(0).
    using QuitHandler = std::function<void()>;
    static void setQuitHandler(QuitHandler handler);
    static void requestQuit();
    // Starts a program detached (QProcess::startDetached). Tests replace it to see the call; an empty
    // function restores the real start.
    using Starter = std::function<bool(const QString &program, const QStringList &arguments)>;
    static void setStarterForTests(Starter start);
    static bool startDetached(const QString &program, const QStringList &arguments);

public slots:
    // Update mode: the package named by the last update check.
    void downloadAndInstallUpdate();
    // New-drive mode: the set-up package at this address.
    void downloadAndInstallUpdate(QUrl thelink);
    void startDownloadUpdate(QUrl url);
    void downloadReadyRead();
    void downloadProgress(qint64 bytesReceived, qint64 bytesTotal);
    void cancelDownload();
    void downloadFinished();

signals:
    // New-drive mode only.
    void updateDownloadProgress(qint64 bytesReceived, qint64 bytesTotal);
    void copyAppToFlash();
    void downloadFail(QString error);

private:
    enum Phase
    {
        Idle,
        Package,
        Signature
    };

    bool begin(const QUrl &url);
    void showSaveFailure(const QString &reason);
    void failDownload(const QString &text);
    void failSignature(const QString &reason);
    void install();
    // A Linux package: the new program folder replaces the running one, which then restarts from it.
    void installProgramFolder(const QString &unpacked);
    void endProgress();
    void removeTarget();
    void releaseFile();
    QString productTitle() const;

    QNetworkAccessManager m_manager;
    QPointer<QWidget> m_window;
    bool m_newDrive = false;
    bool m_aborted = false;
    bool m_updaterStarted = false;
    Phase m_phase = Idle;
    QUrl m_url;        // current request, a redirect's target included
    QUrl m_packageUrl; // as given, before any redirect
    int m_redirects = 0;
    QElapsedTimer m_started; // the package's download, redirects included
    QString m_target;
    std::unique_ptr<QFile> m_file;
    QString m_writeError;
    QByteArray m_signature;
    QNetworkReply *m_reply = nullptr;
    QPointer<QProgressDialog> m_progress;
    QString m_mountPoint;
    const ZELUpdateValues *m_values = nullptr;
};
