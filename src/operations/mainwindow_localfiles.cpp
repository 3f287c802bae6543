// mainwindow_localfiles.cpp: the computer pane's own files: delete, rename, copy or move of dropped ones.

#include "window/mainwindow.h"

#include "ui_mainwindow.h"

#include "core/fileutils.h"
#include "core/stritemtoencrypt.h"
#include "core/zellogger.h"
#include "dialogs/zelinputdialog.h"
#include "dialogs/zelprogressdialog.h"
#include "platform/utils.h"
#include "views/localfilesystemmodel.h"
#include "views/zelsearchindex.h"
#include "views/zelsearchmodel.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QItemSelectionModel>
#include <QSet>

namespace
{
// The path with links resolved as far as it exists, so that two spellings of one place compare equal.
QString canonicalOrClean(const QString &path)
{
    // canonicalFilePath() gives an empty string for a path that does not exist, and also for a
    // link whose target is missing; those cases fall through to the steps below.
    const QString canonical = QFileInfo(path).canonicalFilePath();
    if (!canonical.isEmpty())
        return canonical;
    // For a name not created yet, the parent folder is resolved and the name appended: with /link
    // pointing to /data, /link/new.txt becomes /data/new.txt. If the parent is missing too, the
    // path is only made absolute and cleaned, and its links stay unresolved.
    const QFileInfo info(path);
    const QString folder = QFileInfo(info.absolutePath()).canonicalFilePath();
    return folder.isEmpty() ? QDir::cleanPath(info.absoluteFilePath()) : folder + QLatin1Char('/') + info.fileName();
}

// Compares plain text, so both arguments must already have gone through canonicalOrClean().
bool isSameOrBelow(const QString &path, const QString &folder)
{
    // The added slash keeps siblings apart: /a/bc is not below /a/b, while /a/b/c is.
    return path == folder || path.startsWith(folder + QLatin1Char('/'));
}
} // namespace

// Takes the selection as plain paths, asks once for all of them, then removes them one by one. An
// exception ends the remaining removals, is shown, and still reaches startTimeOut().
void MainWindow::on_actionLocalDeleteItem_triggered()
{
    stopTimeOut();
    try
    {
        // Collected before the question, because its event loop may change the selection or the
        // model in the meantime.
        QStringList paths;
        // selectedIndexes() holds an index for each selected cell, so taking column 0 alone lists
        // a row once.
        if (ui->fsTreeView->selectionModel() && localFileModel)
            for (const QModelIndex &index : ui->fsTreeView->selectionModel()->selectedIndexes())
                if (index.column() == 0)
                    paths << localFileModel->fileInfo(index).absoluteFilePath();
        if (showMessage(QMessageBox::Question, windowTitle(), tr("Do you really want to delete the selected item(s)?"),
                        QMessageBox::Yes | QMessageBox::No, QMessageBox::No) == QMessageBox::Yes)
        {
            ZELSearchModel *results = ZELSearchModel::getInstance(this);
            // The result list is emptied before anything is removed, so it holds no entries for
            // files that are going away. It is filled again below only when the search field has
            // text.
            results->setItemList({});
            for (const QString &path : paths)
                if (!path.isEmpty())
                    Cindral::FileUtils::removeDelayed(path, false);
            if (!ui->qSearchLed->text().isEmpty())
                results->setItemList(ZELSearchIndex::getInstance()->searchItems(ui->qSearchLed->text()));
        }
    }
    catch (const std::exception &e)
    {
        showException(e);
    }
    startTimeOut();
}

// Asks for a new name for each selected entry in turn. A cancelled dialog, a refused name or a
// failed rename skips that entry only, and the loop goes on with the next.
void MainWindow::on_actionLocalRenameItem_triggered()
{
    stopTimeOut();
    try
    {
        // Filled before the first rename, since renaming changes the folder that the model and its
        // indexes describe.
        QList<QFileInfo> entries;
        if (ui->fsTreeView->selectionModel() && localFileModel)
            for (const QModelIndex &index : ui->fsTreeView->selectionModel()->selectedRows(0))
                entries << localFileModel->fileInfo(index);
        for (const QFileInfo &info : entries)
        {
            const QString oldPath = info.absoluteFilePath();
            if (oldPath.isEmpty())
                continue;
            ZELInputDialog dialog(this, appTitle(),
                                  tr("Please enter a new name:                                        "),
                                  QInputDialog::TextInput);
            dialog.setTextValue(Cindral::FileUtils::getFileName(oldPath));
            connect(this, &MainWindow::appLocked, &dialog, &QDialog::reject);
            connect(&dialog, &ZELInputDialog::userAction, this, &MainWindow::startTimeOut);
            if (dialog.exec() != QDialog::Accepted)
                continue;
            const QString name = dialog.textValue();
            const QString ok = QCoreApplication::translate("MainWindowClass", "OK");
            // The computer's own file system takes any name but these: a "/" would turn the rename into a move
            // to another folder. Names a vault cannot hold are refused when they are added to one.
            if (name.isEmpty())
            {
                showMessage(QMessageBox::Information, appTitle(), tr("The new name must not be empty."), {ok});
                continue;
            }
            if (name.contains(QLatin1Char('/')))
            {
                showMessage(QMessageBox::Information, appTitle(),
                            tr("The filename %1 contains characters that are not allowed on all platforms.").arg(name),
                            {ok});
                continue;
            }
            // Built from the entry's own folder, so /home/a/x.txt renamed to y.txt gives
            // /home/a/y.txt.
            const QString newPath = info.absolutePath() + QLatin1Char('/') + name;
            // exists() follows links and is false for a link with a missing target, hence the
            // second test. An unchanged name also ends here, because the entry itself is found.
            if (QFileInfo::exists(newPath) || QFileInfo(newPath).isSymLink())
            {
                showMessage(QMessageBox::Information, appTitle(),
                            tr("An item with the name you specified already exists. Please try again."), {ok});
                continue;
            }
            if (!QDir().rename(oldPath, newPath))
                showMessage(QMessageBox::Information, appTitle(), tr("The application can not rename a file"), {ok});
        }
    }
    catch (const std::exception &e)
    {
        showException(e);
    }
    startTimeOut();
}

// Filters the sources, expands the rest into jobs and works through these in order. True does not
// mean that all files arrived: a failed copy is only logged. False means an empty source list, a
// failed expansion or an exception.
bool MainWindow::copyDir(const QStringList &sources, QString target, bool move)
{
    try
    {
        const QString targetCanonical = canonicalOrClean(target);
        // A job onto its own source would remove the only copy before copying it; a folder into itself
        // or below it would copy without end.
        QStringList paths;
        for (const QString &source : sources)
        {
            const QString canonical = canonicalOrClean(source);
            const QFileInfo info(source);
            // Refuses /a/b into /a/b or /a/b/c. isDir() follows links, so a link to a folder is
            // exempted explicitly.
            if (info.isDir() && !info.isSymLink() && isSameOrBelow(targetCanonical, canonical))
            {
                ZLOG_WARNING << "refusing to copy" << source << "into itself";
                continue;
            }
            // Compares the folder holding the source with the target: /a/b/x.txt dropped on /a/b
            // would be its own destination.
            if (canonicalOrClean(info.absolutePath()) == targetCanonical)
            {
                ZLOG_WARNING << "refusing to copy" << source << "onto itself";
                continue;
            }
            paths << source;
        }
        if (paths.isEmpty())
        {
            if (!sources.isEmpty())
                showMessage(QMessageBox::Warning, windowTitle(),
                            tr("A file or folder cannot be copied or moved onto itself or into itself."),
                            QMessageBox::Ok, QMessageBox::Ok);
            // True when every source was refused, as the message has then been shown; false for an
            // empty list.
            return !sources.isEmpty();
        }

        // A batch window like the vault batches': it stacks under the others and estimates the time left.
        // Cancel does not stop a local copy.
        ZELProgressDialog progress(this, progressDialogs);
        progress.setObjectName(QStringLiteral("localCopyProgress"));
        // Clamped before the cast, since a negative size would become a huge unsigned total.
        const qint64 total = qMax<qint64>(Cindral::FileUtils::getListFileSize(paths), 0);
        progress.reset();
        progress.show();
        progress.setTotalSize(quint64(total));
        progress.setRemainSize(quint64(total));
        QList<strItemToEncrypt> jobs;
        if (!Utils::expandDirTree(paths, jobs, target, QString()))
            return false;
        // The main bar is hidden only for a single job that comes from a plain file; a lone empty
        // folder still shows it.
        progress.setMainProgressVisible(!(jobs.size() == 1 && !QFileInfo(paths.first()).isDir()));
        for (const strItemToEncrypt &job : jobs)
        {
            const QFileInfo source(job.sourcePath);
            // The source may have vanished since the expansion. A link with a missing target does
            // not count as existing, but is still passed on.
            if (!source.exists() && !source.isSymLink())
                continue;
            if (job.isDir)
            {
                Cindral::FileUtils::makePath(job.targetPath);
                continue;
            }
            // Never copy a file onto itself: the copy removes its destination first.
            if (canonicalOrClean(job.sourcePath) == canonicalOrClean(job.targetPath))
                continue;
            const quint64 size = quint64(qMax<qint64>(job.size, 0));
            progress.setCurItemSize(size);
            progress.setTaskInformation(move ? QCoreApplication::translate("MainWindowClass", "Moving file...")
                                             : QCoreApplication::translate("MainWindowClass", "Copying  file..."),
                                        job.sourcePath);
            progress.setItemValue(0);
            // The copy runs in this thread, so pending events are handled here to let the window
            // show the new file name first.
            QCoreApplication::processEvents();
            const bool copied = Cindral::FileUtils::copy(job.sourcePath, job.targetPath);
            progress.setItemValue(100);
            // The size is taken off even after a failed copy. The comparison prevents unsigned
            // wrap-around: 300 less 100 leaves 200, but 50 less 80 gives 0.
            progress.setRemainSize(progress.getRemainSize() > size ? progress.getRemainSize() - size : 0);
            // A move removes its source only after the copy has reported success, so a failure
            // leaves the original in place.
            if (!copied)
                ZLOG_ERROR << "cannot copy" << job.sourcePath << "to" << job.targetPath;
            else if (move)
                Cindral::FileUtils::removeDelayed(job.sourcePath, false);
        }
        progress.setMainValue(100);
        progress.close();
        return true;
    }
    catch (const std::exception &e)
    {
        showMessage(QMessageBox::Warning, windowTitle(), QString::fromUtf8(e.what()), QMessageBox::Ok, QMessageBox::Ok);
        return false;
    }
}
