// mainwindow_extract.cpp: extracting vault items into a folder of the computer.

#include "window/mainwindow.h"

#include "vault/zelvault.h"

#include "ui_mainwindow.h"

#include "core/fileutils.h"
#include "core/zellogger.h"
#include "dialogs/zeldialoghost.h"
#include "dialogs/zelfiledialog.h"
#include "dialogs/zelprogressdialog.h"
#include "operations/mainwindow_batch.h"
#include "operations/zelcryptothread.h"
#include "vault/itemstopaths.h"
#include "core/zelexception.h"
#include "vault/zelfilesystem.h"
#include "vault/zelitem.h"
#include "vault/zelitemcontainer.h"
#include "vault/zelitemtrylocker.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QMessageBox>

#include <sys/stat.h>

namespace
{
// A name from an index that is to become one component of a path on this computer.
bool isUsableLocalName(const QString &name, bool fat)
{
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String("..") ||
        name.contains(QLatin1Char('/')) || name.contains(QChar(0)) || name.toUtf8().size() > 255)
        return false;
    if (!fat)
        return true;
    static const QString forbidden = QStringLiteral("\"*:<>?\\|");
    for (QChar c : name)
        if (c.unicode() < 0x20 || c.unicode() == 0x7f || forbidden.contains(c))
            return false;
    return !name.endsWith(QLatin1Char('.')) && !name.endsWith(QLatin1Char(' '));
}

bool isLink(const QString &path)
{
    struct stat st;
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0 && S_ISLNK(st.st_mode);
}

// Whether `path` is `base` + "/" + usable names, none of the folders on the way being a link that could
// lead out of the chosen folder.
bool staysBelow(const QString &base, const QString &path, bool isFolder, bool fat)
{
    const QString prefix = base == QLatin1String("/") ? base : base + QLatin1Char('/');
    if (!path.startsWith(prefix))
        return false;
    const QStringList names = path.mid(prefix.size()).split(QLatin1Char('/'));
    QString walked = base == QLatin1String("/") ? QString() : base;
    for (int i = 0; i < names.size(); ++i)
    {
        if (!isUsableLocalName(names.at(i), fat))
            return false;
        walked += QLatin1Char('/') + names.at(i);
        // A file that is a link is replaced, never written through; a folder that is one is refused.
        if ((i + 1 < names.size() || isFolder) && isLink(walked))
            return false;
    }
    return true;
}
} // namespace

bool MainWindow::canDecrypt(QList<ZELItem *> items)
{
    if (items.isEmpty())
        return false;
    for (ZELItem *item : items)
        if (!item || item->GetClassID() == ZELItem::ClassVault || item->GetClassID() == ZELItem::ClassFileSystem)
            return false;
    return true;
}

void MainWindow::on_actionDecrypt_File_triggered()
{
    stopTimeOut();
    try
    {
        ZELFileDialog dialog(this, tr("Please choose a folder to extract the file(s) to:"), QStringLiteral("/"));
        dialog.setWindowTitle(tr("Please choose a folder to extract the file(s) to:"));
        dialog.setFileMode(QFileDialog::Directory);
        dialog.setOptions(dialog.options() | QFileDialog::ShowDirsOnly | QFileDialog::DontResolveSymlinks);
        m_dialogHost->attach(&dialog);
        if (dialog.exec() == QDialog::Accepted)
        {
            const QString target = dialog.selectedFiles().value(0);
            if (!target.isEmpty())
            {
                QList<ZELItem *> items = selectedVaultItems();
                decryptItems(items, target);
            }
        }
    }
    catch (const std::exception &e)
    {
        showMessage(QMessageBox::Warning, windowTitle(), QString::fromUtf8(e.what()), QStringList{tr("OK")});
    }
    if (!isRavelin)
        startTimeOut();
}

bool MainWindow::decryptItems(QList<ZELItem *> &items, QString target)
{
    ZLOG_DEBUG << "decryptItems to " << target;
    // Nothing is extracted while locked, and nothing for a drop whose items were all gone.
    if (items.isEmpty() || ui->centralStackedWidget->currentIndex() == 0)
        return false;
    if (!isRavelin)
        startTimeOut();

    BatchScope batch(this);
    {
        ZELVault *vault = nullptr;
        if (items.first()->getVault(vault) == 0 && vault)
            batch.setVault(vault->GetId(), vault->GetDisplayName());
    }
    ZELCryptoThread worker;
    ZELProgressDialog dialog(this, progressDialogs);
    connectWorker(worker, dialog);
    dialog.show();
    dialog.setMainProgressVisible(!(items.size() == 1 && items.first()->GetClassID() != ZELItem::ClassFolder));

    QString base = target;
    if (base.size() > 1 && base.endsWith(QLatin1Char('/')))
        base.chop(1);
    bool goOn = true;
    bool everyItem = true;
    // Items refused or failed (not skipped by the user's " No "): no "extracted" message then.
    bool refusedAny = false;
    int last = ZELErrorCode::NoError;
    // The job a failure stopped the batch at: it and the files after it were not extracted.
    int stoppedAt = -1;
    QList<strItemToEncrypt> jobs;
    const QString title = appTitle();
    try
    {
        qint64 total = 0;
        // A selected item whose stored name could climb out of the chosen folder is left out here, so
        // the listing goes on with the others.
        QList<ZELItem *> listed;
        for (ZELItem *item : items)
        {
            if (ZELItem::isAcceptableStoredName(item->GetDisplayName()))
            {
                listed << item;
                continue;
            }
            ZLOG_ERROR << "refusing to extract an item named" << item->GetDisplayName();
            everyItem = false;
            refusedAny = true;
            QMessageBox::information(this, title,
                                     tr("The filename %1 contains characters that are not allowed on all "
                                        "platforms and cannot be copied.")
                                         .arg(item->GetFullDisplayPath()),
                                     QMessageBox::Ok);
        }
        if (!listed.isEmpty())
        {
            ZELItem *parent = listed.first()->GetParent();
            ZELItemTryLocker locker(parent ? parent : listed.first(), false, ZELTimeouts::lockTimeoutMs());
            if (!ItemsToPaths(listed, jobs, base == QLatin1String("/") ? QString() : base, total))
            {
                everyItem = false;
                refusedAny = true;
                QMessageBox::warning(this, windowTitle(),
                                     tr("The %1 can not extract some of the selected items.").arg(title),
                                     QMessageBox::Ok);
            }
        }
        Cindral::FileUtils::ZELFileSystemType kind = Cindral::FileUtils::Other;
        (void)Cindral::FileUtils::getFileSystemType(QFileInfo(base).absoluteFilePath(), &kind);
        const bool fat = kind == Cindral::FileUtils::FAT;

        dialog.setTotalSize(quint64(qMax<qint64>(total, 0)));
        quint64 remain = quint64(qMax<qint64>(total, 0));
        bool yesToAll = false;
        QStringList refused;
        for (int at = 0; at < jobs.size(); ++at)
        {
            const strItemToEncrypt &job = jobs.at(at);
            if (dialog.cancelRequested || worker.isCanceled() || !goOn)
                break;
            if (batch.stopped(this))
            {
                everyItem = false;
                break;
            }
            bool below = false;
            for (const QString &r : refused)
                below = below || job.sourcePath.startsWith(r + QLatin1Char('/'));
            if (below)
                continue;
            if (!staysBelow(base, job.sourcePath, job.isDir, fat))
            {
                ZLOG_ERROR << "refusing to extract" << job.targetPath << "to" << job.sourcePath;
                refused << job.sourcePath;
                everyItem = false;
                refusedAny = true;
                QMessageBox::information(this, title,
                                         tr("The filename %1 contains characters that are not allowed on all "
                                            "platforms and cannot be copied.")
                                             .arg(job.targetPath),
                                         QMessageBox::Ok);
                continue;
            }
            if (job.isDir)
            {
                if (!Cindral::FileUtils::makePath(job.sourcePath))
                {
                    QMessageBox::warning(this, windowTitle(),
                                         tr("The %1 can not create a directory on your path.").arg(title),
                                         QMessageBox::Ok);
                    goOn = false;
                }
                continue;
            }
            if (!yesToAll && (QFileInfo::exists(job.sourcePath) || isLink(job.sourcePath)))
            {
                const int answer = showMessage(
                    QMessageBox::Question, title,
                    tr("The folder already contains a file '%1'. Would you like to replace the existing file?")
                        .arg(job.sourcePath),
                    QStringList{tr(" Yes "), tr("Yes to All"), tr(" No ")});
                // Only the lock closes the box unanswered: the file stays, and the batch ends.
                if (answer < 0 || batch.stopped(this))
                {
                    everyItem = false;
                    goOn = false;
                    break;
                }
                if (answer == 2)
                {
                    everyItem = false;
                    continue;
                }
                if (answer == 1)
                    yesToAll = true;
            }
            const quint64 size = quint64(qMax<qint64>(job.size, 0));
            dialog.setRemainSize(remain);
            dialog.setCurItemSize(size);
            dialog.setItemValue(0);
            dialog.setTaskInformation(tr("Decrypting..."), job.targetPath);
            remain -= qMin(remain, size);
            QCoreApplication::processEvents();
            for (;;)
            {
                if (batch.stopped(this))
                {
                    everyItem = false;
                    goOn = false;
                    break;
                }
                worker.job = job;
                worker.mode = 1;
                last = runWorker(worker);
                if (batch.stopped(this))
                {
                    everyItem = false;
                    goOn = false;
                    break;
                }
                if (last == ZELErrorCode::NoError)
                {
                    onLocalFileSystemChanged(base);
                    break;
                }
                if (last == ZELErrorCode::InvalidFileName)
                {
                    QMessageBox::information(this, title,
                                             tr("The filename %1 contains characters that are not allowed on all "
                                                "platforms and cannot be copied.")
                                                 .arg(job.targetPath),
                                             QMessageBox::Ok);
                    goOn = false;
                    stoppedAt = at;
                    break;
                }
                if (last != ZELErrorCode::FileNotFound)
                {
                    goOn = false;
                    stoppedAt = at;
                    break;
                }
                setCursor(Qt::ArrowCursor);
                const int answer = showMessage(
                    QMessageBox::Question, windowTitle(),
                    QCoreApplication::translate("ZELFile", "The file [%1] is invalid and cannot be opened or "
                                                           "decrypted. It is either corrupt, been tampered with or "
                                                           "belongs to another license.")
                            .arg(job.targetPath) +
                        QLatin1Char('\n') +
                        QCoreApplication::translate("ZELFile", "You can either delete the file reference or check if "
                                                               "the drive is connected and try again."),
                    QStringList{tr("Try Again"), tr("Ignore"), tr("Cancel"), tr("Delete file reference")});
                if (batch.stopped(this))
                {
                    everyItem = false;
                    goOn = false;
                    break;
                }
                if (answer == 0)
                    continue;
                everyItem = false;
                if (answer == 2)
                    goOn = false;
                if (answer == 3)
                {
                    const int cut = job.targetPath.lastIndexOf(QLatin1Char('/'));
                    auto *container = qobject_cast<ZELItemContainer *>(
                        ZELFileSystem::getInstance()->findItemByPath(job.targetPath.left(cut)));
                    if (container)
                    {
                        {
                            ZELItemTryLocker locker(container, true, ZELTimeouts::lockTimeoutMs());
                            container->deleteItem_imp(job.targetPath.mid(cut + 1));
                        }
                        onFileSystemChanged(container);
                        updateView(container);
                    }
                }
                break;
            }
        }
    }
    catch (const std::exception &e)
    {
        showMessage(QMessageBox::Warning, windowTitle(), QString::fromUtf8(e.what()), QStringList{tr("OK")});
        goOn = false;
    }
    dialog.setMainValue(100);
    if (batch.vaultGone())
    {
        dialog.close();
        endStoppedBatch(batch);
        everyItem = false;
    }
    batch.end();
    onCrytoWorkerCompleted();
    dialog.close();
    setCursor(Qt::ArrowCursor);
    if (dialog.cancelRequested || worker.isCanceled())
        return false;
    if (stoppedAt >= 0 && !batch.vaultGone())
    {
        int notDone = 0;
        for (int at = stoppedAt; at < jobs.size(); ++at)
            notDone += jobs.at(at).isDir ? 0 : 1;
        showMessage(QMessageBox::Warning, windowTitle(),
                    tr("The extraction stopped at [%1]. Files not extracted: %2.")
                        .arg(jobs.at(stoppedAt).targetPath)
                        .arg(notDone),
                    QStringList{tr("OK")});
    }
    if (goOn && last == ZELErrorCode::NoError && !refusedAny && ui->centralStackedWidget->currentIndex() != 0)
        QMessageBox::information(this, windowTitle(), tr("Selected files are extracted to: [%1]").arg(base),
                                 QMessageBox::Ok);
    return goOn && everyItem;
}
