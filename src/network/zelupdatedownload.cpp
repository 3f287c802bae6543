/*
 * Fetches a package and its signature over https, checks them, unpacks them and hands over to an
 * updater or a new program folder. Both public entry points go through begin(), which creates the
 * target file and sends the first request. From there the reply's signals drive everything:
 * downloadReadyRead() stores the body, and downloadFinished() follows redirects, moves m_phase
 * from Package to Signature to Idle, and calls install() once the signature holds. m_newDrive
 * decides who is told about the outcome, and m_aborted and m_writeError tell downloadFinished()
 * why a reply ended early. The test and quit hooks are process-wide and shared under one mutex.
 */
#include "network/zelupdatedownload.h"

#include "core/fileutils.h"
#include "core/foldercompressor.h"
#include "core/zellogger.h"
#include "core/zelprogramfile.h"
#include "core/zeltimeouts.h"
#include "network/programfolderinstall.h"
#include "network/replyguard.h"
#include "network/tlssettings.h"
#include "network/updatesignature.h"

#include <QAtomicInteger>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QProcess>
#include <QProgressDialog>
#include <QVersionNumber>
#include <QWidget>

#include <cerrno>
#include <cstring>
#include <limits>

#include <mutex>
#include <sys/stat.h>
#include <unistd.h>

namespace
{
std::mutex quitMutex;
ZELUpdateDownload::QuitHandler quitHandler;
ZELUpdateDownload::Starter starter; // guarded by quitMutex
// Zero or less means no override, so maxPackageSize() falls back to the default. It is atomic
// because it is read and written outside quitMutex.
QAtomicInteger<qint64> testMaxPackageSize{0};

const QString updaterBundle = QStringLiteral("zelcindralliteupgrade.app");
const QString updaterExecutable = QStringLiteral("Contents/MacOS/zelcindralliteupgrade");
const QString applicationBundle = QStringLiteral("ZELCindral.app");
// The program folder of a Linux package, as scripts/make-stick.sh lays it out.
const QString programFolder = QStringLiteral("Brelwick");

// A name that may become a file of the temporary folder: a single component that is not the updater
// folder's own name.
bool isSafeLocalName(const QString &name)
{
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String("..") ||
        name == QLatin1String("liteUpdater"))
        return false;
    // A slash would lead into another folder, and a NUL would cut the name short once it is passed
    // as a C string.
    if (name.contains(QLatin1Char('/')) || name.contains(QChar(0)))
        return false;
    // File systems commonly limit a name by bytes, not characters: 128 times "é" is only 128
    // characters but 256 bytes in UTF-8, and is refused.
    return name.toUtf8().size() <= 255;
}

bool isRegularFile(const QString &path)
{
    // lstat looks at the link itself, so a symbolic link counts as not regular even when it points
    // to a regular file. A missing path gives false too.
    struct stat st;
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0 && S_ISREG(st.st_mode);
}

// Removes a file or a link at the path; a folder there is left alone.
void removeFileAt(const QString &path)
{
    struct stat st;
    const QByteArray p = QFile::encodeName(path);
    // unlink takes away a link and not what it points to. A missing path is simply skipped, so
    // callers may remove the same target twice.
    if (::lstat(p.constData(), &st) == 0 && !S_ISDIR(st.st_mode))
        ::unlink(p.constData());
}
} // namespace

ZELUpdateDownload::ZELUpdateDownload(QWidget *window, QObject *parent) : QObject(parent), m_window(window) {}

ZELUpdateDownload::~ZELUpdateDownload()
{
    if (m_reply)
    {
        // Disconnected first, because abort() emits finished at once and downloadFinished() would
        // then run on an object that is being destroyed.
        m_reply->disconnect(this);
        m_reply->abort();
        delete m_reply;
        m_reply = nullptr;
    }
    // m_file is set only while the package is being written, so what lies at the target now is a
    // partial file.
    if (m_file)
    {
        m_file->close();
        m_file.reset();
        removeTarget();
    }
}

bool ZELUpdateDownload::isBusy() const
{
    return m_phase != Idle;
}

QString ZELUpdateDownload::updaterFolder()
{
    const QString temp = Cindral::FileUtils::getTempPath();
    return temp.isEmpty() ? QString() : temp + QStringLiteral("/liteUpdater");
}

QString ZELUpdateDownload::targetPathFor(const QUrl &url)
{
    const QString temp = Cindral::FileUtils::getTempPath();
    // The path is decoded before it is split, so an encoded slash separates as well:
    // "/x/a%2Fb.zip" gives "b.zip". A path ending in a slash gives an empty name, which the check
    // below refuses.
    const QString name = url.path(QUrl::FullyDecoded).section(QLatin1Char('/'), -1);
    if (temp.isEmpty() || !isSafeLocalName(name))
        return QString();
    return temp + QLatin1Char('/') + name;
}

qint64 ZELUpdateDownload::maxPackageSize()
{
    const qint64 forTests = testMaxPackageSize.loadAcquire();
    return forTests > 0 ? forTests : defaultMaxPackageSize;
}

void ZELUpdateDownload::setMaxPackageSizeForTests(qint64 bytes)
{
    testMaxPackageSize.storeRelease(bytes);
}

void ZELUpdateDownload::setQuitHandler(QuitHandler handler)
{
    std::lock_guard<std::mutex> lock(quitMutex);
    quitHandler = std::move(handler);
}

void ZELUpdateDownload::setStarterForTests(Starter start)
{
    std::lock_guard<std::mutex> lock(quitMutex);
    starter = std::move(start);
}

bool ZELUpdateDownload::startDetached(const QString &program, const QStringList &arguments)
{
    Starter start;
    {
        // The function is copied under the lock and called after it is released. A starter that
        // itself calls a setter would otherwise deadlock, as std::mutex cannot be locked twice by
        // one thread.
        std::lock_guard<std::mutex> lock(quitMutex);
        start = starter;
    }
    return start ? start(program, arguments) : QProcess::startDetached(program, arguments);
}

void ZELUpdateDownload::requestQuit()
{
    QuitHandler handler;
    {
        std::lock_guard<std::mutex> lock(quitMutex);
        handler = quitHandler;
    }
    // Called outside the lock for the same reason as in startDetached().
    if (handler)
        handler();
    else
        QCoreApplication::exit(0);
}

QString ZELUpdateDownload::productTitle() const
{
    return QStringLiteral("Brelwick") + QChar(0x2122);
}

void ZELUpdateDownload::downloadAndInstallUpdate()
{
    if (isBusy())
    {
        ZLOG_WARNING << "a download is running already";
        return;
    }
    m_newDrive = false;
    m_updaterStarted = false;

    // The offer is shown whatever the server answers, but a package older than the running program is not
    // installed: a server that wants to go back must announce it under a newer version text.
    const QString version = m_values ? m_values->version : QString();
    const QString link = m_values ? m_values->link : QString();
    const QVersionNumber running = QVersionNumber::fromString(QStringLiteral(BRELWICK_VERSION));
    // Segments compare as numbers, so 1.10 is newer than 1.9. A text that does not begin with a
    // number gives a null version, which is not compared, and an equal version passes.
    const QVersionNumber offered = QVersionNumber::fromString(version.trimmed());
    if (!offered.isNull() && offered < running)
    {
        ZLOG_WARNING << "update" << version << "refused: older than" << running.toString();
        QMessageBox::information(m_window, m_window ? m_window->windowTitle() : QString(),
                                 tr("The update offers version %1, which is older than the running version %2. "
                                    "It is not installed.")
                                     .arg(version.trimmed(), running.toString()));
        return;
    }

    // The dialog comes after a successful start: a box about a failed start must not sit below it.
    if (!begin(QUrl(link, QUrl::TolerantMode)))
        return;
    QProgressDialog *progress =
        new QProgressDialog(m_window, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowStaysOnTopHint);
    progress->setObjectName(QStringLiteral("downloadProgressDialog"));
    progress->setFixedSize(400, 110);
    progress->setWindowModality(Qt::ApplicationModal);
    progress->setWindowTitle(productTitle());
    progress->setCancelButtonText(QCoreApplication::translate("MainWindowClass", "Cancel"));
    // Only the end of the download or Cancel closes it: a download without a size must not look done.
    progress->setAutoClose(false);
    progress->setAutoReset(false);
    progress->setRange(0, 0);
    m_progress = progress;
    // Cancel goes through cancelDownload(), whose abort ends in downloadFinished(), the place that
    // hides the dialog and returns to Idle.
    connect(progress, &QProgressDialog::canceled, this, &ZELUpdateDownload::cancelDownload);
    progress->setLabelText(tr("Downloading the update...              "));
    // Runs a nested event loop in which the whole download takes place, including the installation
    // that downloadFinished() starts. endProgress() hides the dialog, and that makes exec() return
    // once the running slot is done.
    progress->exec();
    // The dialog only closes at the end or on Cancel, unless the application is quitting: then nothing
    // may go on downloading behind it.
    if (isBusy())
        cancelDownload();
    m_progress = nullptr;
    progress->deleteLater();
}

void ZELUpdateDownload::downloadAndInstallUpdate(QUrl thelink)
{
    if (isBusy())
    {
        ZLOG_WARNING << "a download is running already";
        return;
    }
    // Has to be set before begin(), whose failure paths already look at it to decide whether
    // downloadFail is emitted.
    m_newDrive = true;
    begin(thelink);
}

bool ZELUpdateDownload::begin(const QUrl &url)
{
    m_target = targetPathFor(url);
    if (m_target.isEmpty())
    {
        const QString temp = Cindral::FileUtils::getTempPath();
        // The refused path is put together again only so that the box can name it; nothing is
        // created there.
        m_target = temp + QLatin1Char('/') + url.path(QUrl::FullyDecoded).section(QLatin1Char('/'), -1);
        ZLOG_INFO << "Download file name set to" << m_target;
        showSaveFailure(temp.isEmpty() ? tr("there is no private temporary folder") : tr("not a valid file name"));
        return false;
    }
    ZLOG_INFO << "Download file name set to" << m_target;

    if (url.scheme() != QLatin1String("https"))
    {
        failDownload(tr("Only https addresses are accepted: %1").arg(url.toDisplayString()));
        return false;
    }

    // Whatever an earlier download left under this name goes first, so that the file below is
    // created afresh.
    removeFileAt(m_target);
    m_file = std::make_unique<QFile>(m_target);
    // Created 0600 without following a link, then opened: nothing planted at the name is written through.
    const bool created = Cindral::FileUtils::createPrivateFile(m_target);
    // Saved right after the call, since opening the file or building the message may overwrite
    // errno.
    const int createError = errno;
    if (!created || !m_file->open(QIODevice::WriteOnly | QIODevice::Truncate))
    {
        showSaveFailure(created ? m_file->errorString() : QString::fromLocal8Bit(::strerror(createError)));
        releaseFile();
        return false;
    }

    m_aborted = false;
    m_writeError.clear();
    m_signature.clear();
    m_phase = Package;
    m_packageUrl = url;
    m_url = url;
    m_redirects = 0;
    // Started here and not with each request, so that all redirects of the package draw on one
    // time budget.
    m_started.start();
    startDownloadUpdate(url);
    return true;
}

// Names m_target in its text, so begin() must have set that before calling.
void ZELUpdateDownload::showSaveFailure(const QString &reason)
{
    QMessageBox::information(m_window, m_window ? m_window->windowTitle() : QString(),
                             tr("Unable to save the file %1: %2.").arg(m_target, reason));
}

// Sends one request for the current phase: the package, its signature, or the next hop of either.
// It replaces m_reply, so the previous reply must have been let go before.
void ZELUpdateDownload::startDownloadUpdate(QUrl url)
{
    QNetworkRequest request(url);
    request.setSslConfiguration(TlsSettings::configuration());
    // Redirects are followed by hand, so their number and scheme are checked here.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    request.setTransferTimeout(ZELTimeouts::downloadTransferMs());
    m_reply = m_manager.get(request);
    // The body goes to the file as it arrives: Qt holds no more of it than this at any time.
    m_reply->setReadBufferSize(streamBufferSize);
    // The transfer time-out only notices silence; this also ends a server that trickles or floods.
    ReplyGuard::Limits limits;
    limits.timeMs = ZELTimeouts::downloadStartMs();
    // The rate and size limits apply to the package alone. A signature request has just the start
    // allowance, and its size is checked in downloadReadyRead().
    if (m_phase == Package)
    {
        limits.minBytesPerSecond = minBytesPerSecond;
        limits.maxBytes = maxPackageSize();
        limits.wholeBytesPerSecond = wholeBytesPerSecond;
        // Time used by earlier hops is handed on: after redirects that took 3 s the next request
        // starts with 3000 ms spent, so a chain of redirects cannot restart the clock.
        limits.spentMs = m_started.isValid() ? m_started.elapsed() : 0;
    }
    ReplyGuard::watch(m_reply, limits);
    connect(m_reply, &QNetworkReply::finished, this, &ZELUpdateDownload::downloadFinished);
    connect(m_reply, &QNetworkReply::readyRead, this, &ZELUpdateDownload::downloadReadyRead);
    connect(m_reply, &QNetworkReply::downloadProgress, this, &ZELUpdateDownload::downloadProgress);
}

// Runs for each readyRead signal and once more from downloadFinished() for the tail. The first
// error is kept in m_writeError, and later calls then do nothing, so it is not overwritten.
void ZELUpdateDownload::downloadReadyRead()
{
    // An aborted reply (a transfer time-out) is closed and has nothing left to read.
    if (!m_reply || m_aborted || !m_writeError.isEmpty() || !m_reply->isOpen())
        return;
    const QByteArray data = m_reply->readAll();
    // Reaching the ceiling exactly is allowed: with a ceiling of 1000 and 900 bytes written, a
    // block of 100 goes in, while one of 101 is refused whole and ends the download.
    if (m_phase == Package && m_file && m_file->isOpen())
    {
        // Nothing past the ceiling reaches the disk.
        if (m_file->pos() + data.size() > maxPackageSize())
            m_writeError = ReplyGuard::tooLargeText(maxPackageSize());
        else if (m_file->write(data) != data.size())
            m_writeError = m_file->errorString();
    }
    else if (m_phase == Signature)
    {
        m_signature += data;
        // Checked after appending, so the buffer may pass the limit by at most the one block just
        // read.
        if (m_signature.size() > maxSignatureSize)
            m_writeError = tr("the signature is too large");
    }
    // abort() runs downloadFinished() before it returns, which sets m_reply to null. Nothing after
    // this line may use the reply.
    if (!m_writeError.isEmpty())
        m_reply->abort(); // ends through downloadFinished, which reports m_writeError
}

void ZELUpdateDownload::downloadProgress(qint64 bytesReceived, qint64 bytesTotal)
{
    // The signature's few bytes are not shown; the bar would otherwise jump back to a new, tiny
    // range.
    if (m_aborted || m_phase != Package)
        return;
    if (m_newDrive)
    {
        emit updateDownloadProgress(bytesReceived, bytesTotal);
        return;
    }
    if (!m_progress)
        return;
    if (bytesTotal <= 0)
    {
        // No size: a busy indicator until the end.
        m_progress->setRange(0, 0);
        m_progress->setValue(0);
        return;
    }
    // The dialog counts in int: large packages are shown in KiB.
    const qint64 scale = bytesTotal > std::numeric_limits<int>::max() ? 1024 : 1;
    // A total of 3221225472 bytes (3 GiB) exceeds int, so it is shown as 3145728 KiB. The received
    // count is scaled alike and capped at the total, so it cannot pass the maximum.
    const int maximum = int(bytesTotal / scale);
    if (m_progress->maximum() != maximum)
        m_progress->setRange(0, maximum);
    m_progress->setValue(int(qMin(bytesReceived, bytesTotal) / scale));
}

void ZELUpdateDownload::cancelDownload()
{
    ZLOG_DEBUG << "download was cancelled";
    // Must be set before abort(), because downloadFinished() runs inside that call and picks its
    // quiet branch by this flag.
    m_aborted = true;
    // Removing the name while the file is still open works on Unix; the data goes when
    // downloadFinished() closes it.
    if (m_file && m_file->isOpen())
        removeTarget();
    if (m_reply)
        m_reply->abort(); // reports its end at once, through downloadFinished
}

void ZELUpdateDownload::endProgress()
{
    // Hiding ends the exec() in downloadAndInstallUpdate(). m_progress is null in new-drive mode
    // and when the dialog has gone.
    if (m_progress)
        m_progress->hide();
}

void ZELUpdateDownload::removeTarget()
{
    if (!m_target.isEmpty())
        removeFileAt(m_target);
}

void ZELUpdateDownload::releaseFile()
{
    if (m_file)
        m_file->close();
    m_file.reset();
}

void ZELUpdateDownload::downloadFinished()
{
    QNetworkReply *reply = qobject_cast<QNetworkReply *>(sender());
    if (!reply)
        reply = m_reply;
    // A late signal from a reply that has been replaced must not end the current one.
    if (!reply || reply != m_reply)
        return;
    if (m_aborted)
    {
        // A cancelled download ends without a box or a signal. Every piece of state is reset here
        // so that a new one can begin.
        reply->disconnect(this);
        reply->deleteLater();
        m_reply = nullptr;
        releaseFile();
        removeTarget();
        m_signature.clear();
        m_phase = Idle;
        endProgress();
        return;
    }

    // Takes the last bytes while m_reply is still set, since the reading works on that member and
    // not on the local pointer.
    downloadReadyRead();
    reply->disconnect(this);
    // Deletion waits until control is back in the event loop, so the attributes can still be read
    // below.
    reply->deleteLater();
    m_reply = nullptr;

    // An error of our own comes first: after a failed write the reply only reports that it was
    // aborted, which would hide the cause.
    QString error = m_writeError;
    if (error.isEmpty())
        error = ReplyGuard::failureOf(reply);

    if (error.isEmpty())
    {
        const QUrl redirect = reply->attribute(QNetworkRequest::RedirectionTargetAttribute).toUrl();
        if (redirect.isValid())
        {
            // A redirect may be relative: "c.zip" received for "/a/b.zip" leads to "/a/c.zip" on
            // the same host.
            const QUrl next = m_url.resolved(redirect);
            // Counted before the comparison, so with maxRedirects at 10 the tenth redirect is
            // followed and the eleventh refused.
            if (++m_redirects > maxRedirects)
            {
                error = tr("Too many redirects");
            }
            else if (next.scheme() != QLatin1String("https"))
            {
                error = tr("Redirect to an address that is not https refused: %1").arg(next.toDisplayString());
            }
            else
            {
                // Only the last answer's body belongs in the file.
                if (m_phase == Package && !(m_file->resize(0) && m_file->seek(0)))
                {
                    // Both steps have to succeed: shrinking the file does not move the write
                    // position, so without the seek the next body would start at the old offset,
                    // behind a gap.
                    error = m_file->errorString();
                }
                else
                {
                    // The redirect answer may have had a body of its own, which must not become
                    // part of the signature.
                    m_signature.clear();
                    m_url = next;
                    startDownloadUpdate(next);
                    return;
                }
            }
        }
        else
        {
            // Also catches a 3xx answer that names no target, and an answer without a status,
            // which reads as 0.
            const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
            if (status < 200 || status > 299)
                error = tr("Unexpected answer %1 %2")
                            .arg(status)
                            .arg(reply->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString());
        }
    }

    if (m_phase == Signature)
    {
        // Set before any box or the installation, because those run event loops or quit, and the
        // code after exec() would take a busy phase for a download to cancel.
        m_phase = Idle;
        endProgress();
        if (!error.isEmpty())
        {
            failSignature(error);
            return;
        }
        QString why;
        // The package was flushed and closed before the signature was requested, so the check by
        // path sees the complete file.
        if (!UpdateSignature::verifyFile(m_target, m_signature, &why))
        {
            failSignature(why);
            return;
        }
        install();
        return;
    }

    // The package itself.
    if (error.isEmpty() && !m_file->flush())
        error = m_file->errorString();
    // Closed before removal or the signature check. From here on m_file is null, which also keeps
    // the signature's bytes out of the file.
    releaseFile();
    if (!error.isEmpty())
    {
        m_phase = Idle;
        removeTarget();
        ZLOG_ERROR << QStringLiteral("Download failed: %1.").arg(error);
        endProgress();
        failDownload(error);
        return;
    }

    // Nothing of the package is used before its signature has been checked.
    m_phase = Signature;
    m_signature.clear();
    m_writeError.clear();
    // The signature request gets its own count of redirects.
    m_redirects = 0;
    // Built from the address as given, not from where the package's redirects ended: "/u/p.zip" is
    // followed by "/u/p.zip.sig".
    m_url = m_packageUrl;
    m_url.setPath(m_packageUrl.path(QUrl::FullyEncoded) + QStringLiteral(".sig"));
    startDownloadUpdate(m_url);
}

void ZELUpdateDownload::failDownload(const QString &text)
{
    QMessageBox::information(m_window, tr("Download failed"), tr("Failed: %1").arg(text));
    // In update mode the caller has already cleaned up or created nothing. In new-drive mode the
    // signal comes after the box is closed, so the receiver acts once the user has read it.
    if (m_newDrive)
    {
        removeTarget();
        emit downloadFail(text);
    }
}

void ZELUpdateDownload::failSignature(const QString &reason)
{
    ZLOG_ERROR << "Download signature failed:" << reason;
    removeTarget();
    QMessageBox::warning(m_newDrive ? m_window.data() : nullptr, productTitle(), tr("Download signature failed."));
}

// Runs only after the signature of the package has been verified. Each way out removes the
// package, as only the unpacked folder is needed afterwards.
void ZELUpdateDownload::install()
{
    const QString folder = updaterFolder();
    FolderCompressor unpacker(this);
    if (folder.isEmpty() || !unpacker.decompressFolder(m_target, folder))
    {
        ZLOG_ERROR << "decompressFolder failed";
        removeTarget();
        if (m_newDrive)
            QMessageBox::warning(m_window, productTitle(), tr("The process failed to install."));
        else
            QMessageBox::warning(nullptr, productTitle(), tr("The application failed to update."));
        return;
    }

    // The content of the package decides the route: a program folder means the Linux way,
    // otherwise the updater bundle below is used. New-drive mode never takes this branch.
    if (!m_newDrive && QFileInfo(folder + QLatin1Char('/') + programFolder).isDir())
    {
        installProgramFolder(folder + QLatin1Char('/') + programFolder);
        return;
    }

    const QString updater = folder + QLatin1Char('/') + updaterBundle;
    const QString executable = updater + QLatin1Char('/') + updaterExecutable;
    if (m_newDrive)
    {
        // Anything but 0 is a failure. Both bundles have to pass before the signal lets the
        // application be copied.
        if (UpdateSignature::VerifyEmbeddedSignature(folder + QLatin1Char('/') + applicationBundle) != 0 ||
            UpdateSignature::VerifyEmbeddedSignature(updater) != 0)
        {
            removeTarget();
            QMessageBox::warning(m_window, productTitle(), tr("Download signature failed."));
            return;
        }
        // The package is removed only after the emit, which returns when directly connected slots
        // are done.
        emit copyAppToFlash();
        removeTarget();
        return;
    }

    // The updater runs only from the unpacked folder itself: a link on its path (the bundle's own folders
    // included) must not lead to a program elsewhere.
    const QString resolved = QFileInfo(executable).canonicalFilePath();
    // canonicalFilePath() resolves every link and is empty for a missing file. The resolved path
    // is the one compared, checked and later started, so all steps speak of the same file.
    if (UpdateSignature::VerifyEmbeddedSignature(updater) != 0 || resolved.isEmpty() ||
        !FolderCompressor::liesInside(folder, resolved) || !isRegularFile(resolved))
    {
        ZLOG_ERROR << "the updater does not lie inside the unpacked folder:" << executable;
        removeTarget();
        QMessageBox::warning(nullptr, productTitle(), tr("Download signature failed."));
        return;
    }
    removeTarget();
    QMessageBox::information(nullptr, productTitle(), tr("The application will now apply the update and restart."));

    QFile exe(resolved);
    // Execute bits are added to those the file has. A failure is told, but the start is still
    // tried, since the file may be executable already.
    if (!exe.setPermissions(exe.permissions() | QFileDevice::ExeOwner | QFileDevice::ExeGroup | QFileDevice::ExeOther))
    {
        ZLOG_ERROR << "failed to set execute permissions on" << updater;
        QMessageBox::information(nullptr, productTitle(), tr("The updater application failed to set permissions."));
    }

    QStringList arguments;
    if (ZELLogger::isEnabled())
        arguments << QStringLiteral("-dd");
    // The mount point comes last, after the optional logging switch.
    arguments << m_mountPoint;
    ZLOG_DEBUG << "Launching" << resolved << arguments;
    if (!QProcess::startDetached(resolved, arguments))
    {
        ZLOG_ERROR << "Application" << resolved << arguments << "failed to start";
        QMessageBox::information(nullptr, productTitle(), tr("The updater application failed to start."));
        return;
    }
    m_updaterStarted = true;
    ZLOG_INFO << "closing for upgrade";
    requestQuit();
}

// Replaces the running program's folder with the unpacked one and arranges the restart. All checks
// come before the box and the copying, so a refused package leaves the installed folder untouched.
void ZELUpdateDownload::installProgramFolder(const QString &unpacked)
{
    const QString launcher = unpacked + QLatin1Char('/') + ZELProgramFile::launcherName();
    const QString program = unpacked + QStringLiteral("/brelwick");
    const QString root = updaterFolder();
    for (const QString &file : {launcher, program})
    {
        const QString resolved = QFileInfo(file).canonicalFilePath();
        // The resolved path must stay below the updater folder, and the file under its own name
        // must not be a link. Either the launcher or the program failing this refuses the whole
        // package.
        if (resolved.isEmpty() || !FolderCompressor::liesInside(root, resolved) || !isRegularFile(file))
        {
            ZLOG_ERROR << "the package's program folder is not complete:" << file;
            removeTarget();
            QMessageBox::warning(nullptr, productTitle(), tr("Download signature failed."));
            return;
        }
    }
    // Only a program folder can be replaced whole; a program started from elsewhere has none.
    if (!ZELProgramFile::inProgramFolder())
    {
        ZLOG_ERROR << "the running program lies in no program folder:" << ZELProgramFile::path();
        removeTarget();
        QMessageBox::warning(nullptr, productTitle(), tr("The application failed to update."));
        return;
    }
    removeTarget();
    QMessageBox::information(nullptr, productTitle(), tr("The application will now apply the update and restart."));

    const QString installed = ZELProgramFile::folder();
    const ProgramFolderInstall::Result r =
        ProgramFolderInstall::install(unpacked, installed, &ProgramFolderInstall::copyFile);
    // Without a complete installation the running program stays open and nothing is started.
    if (r.code != ProgramFolderInstall::Installed)
    {
        ZLOG_ERROR << "the new program folder could not be written:" << r.failedPath;
        QMessageBox::warning(nullptr, productTitle(), tr("The application failed to update."));
        return;
    }

    // The new program starts once this one has ended: until then the drive is still this one's.
    QStringList arguments{QStringLiteral("-c"),
                          QStringLiteral("while kill -0 \"$1\" 2>/dev/null; do sleep 0.2; done; shift; exec sh \"$@\""),
                          QStringLiteral("sh"), QString::number(QCoreApplication::applicationPid()),
                          installed + QLatin1Char('/') + ZELProgramFile::launcherName()};
    // Appended last, so it reaches the launcher. With process 4711 the shell sees $1 as 4711,
    // polls every 0.2 s until that process is gone, drops it with shift, and then runs sh with the
    // launcher's path and -dd.
    if (ZELLogger::isEnabled())
        arguments << QStringLiteral("-dd");
    ZLOG_DEBUG << "Launching" << arguments;
    if (!startDetached(QStringLiteral("/bin/sh"), arguments))
    {
        ZLOG_ERROR << "Application" << arguments << "failed to start";
        QMessageBox::information(nullptr, productTitle(), tr("The updater application failed to start."));
    }
    m_updaterStarted = true;
    ZLOG_INFO << "closing for upgrade";
    requestQuit();
}
