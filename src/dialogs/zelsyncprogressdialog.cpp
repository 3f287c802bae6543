/*
 * Shows a running sync or repair and carries out the deletions a sync proposes. The runs report
 * through slots: log lines and percent go straight to the widgets, while progressComplete() counts
 * finished vaults and syncRemoveItem() asks and deletes path by path. Both lead to finishIfDone(),
 * which shows the result and closes once the count is full and no deletion step is open. The
 * questions run nested event loops, so other slots can run in the middle of a step; m_deleting,
 * m_completing and m_stoppedForLock keep these overlapping calls apart.
 */
#include "dialogs/zelsyncprogressdialog.h"

#include "core/linkfreefolder.h"
#include "core/zelexception.h"
#include "core/zellogger.h"
#include "ui_zelsyncprogressdialog.h"
#include "vault/zelitemtrylocker.h"
#include "vault/zelvault.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTextCursor>

#include <dirent.h>
#include <fcntl.h>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

namespace
{
// The deletion question ends only through one of its two buttons: Escape and the close button do nothing.
class DeleteQuestionBox : public QMessageBox
{
public:
    using QMessageBox::QMessageBox;

protected:
    void keyPressEvent(QKeyEvent *event) override
    {
        if (event->matches(QKeySequence::Cancel))
        {
            event->accept();
            return;
        }
        QMessageBox::keyPressEvent(event);
    }
    void closeEvent(QCloseEvent *event) override { event->ignore(); }
};
} // namespace

ZELSyncProgressDialog::ZELSyncProgressDialog(QWidget *parent, int vaultCount)
    : QDialog(parent), ui(new Ui::ZELSyncProgressDialog), m_vaultCount(vaultCount)
{
    ui->setupUi(this);
    ui->plainTextEdit->moveCursor(QTextCursor::End);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    setWindowTitle(standardTitle() + tr(" - Synchronization"));
    ui->btnCancel->setText(QCoreApplication::translate("MainWindowClass", "Cancel"));
    updateTitle();
}

ZELSyncProgressDialog::~ZELSyncProgressDialog()
{
    // A run still going when the window goes must stop.
    if (m_mode == 1)
        emit on_Cancel();
}

QString ZELSyncProgressDialog::standardTitle()
{
    return QCoreApplication::applicationName() + QChar(0x2122);
}

void ZELSyncProgressDialog::setProgressName(const QString &name)
{
    setWindowTitle(name);
    ui->label->setText(QStringLiteral("%1:").arg(name));
    ui->btnCancel->setText(QCoreApplication::translate("MainWindowClass", "Cancel"));
    // Mode 0 sends Cancel and the lock to cancelRepair instead of on_Cancel, silences the
    // destructor's signal and picks the repair wording at the end.
    m_mode = 0;
    ui->progressBar->hide();
}

void ZELSyncProgressDialog::updateTitle()
{
    // A single vault keeps the title from the constructor. The number shown is the vault in work:
    // with 3 vaults and 1 finished it reads 2 of 3.
    if (m_vaultCount <= 1)
        return;
    const QString text = tr("Synchronizing vault %1 of %2").arg(m_finished + 1).arg(m_vaultCount);
    setWindowTitle(text);
    ui->label->setText(text);
}

void ZELSyncProgressDialog::stopForLock()
{
    // A run that has ended is being told: the lock closes that box, and the dialog with it.
    if (m_stoppedForLock || m_completing)
        return;
    // Set before the signal, since a receiver may answer at once: addSyncProgress() then drops its
    // lines and finishIfDone() opens no box.
    m_stoppedForLock = true;
    if (m_mode == 1)
        emit on_Cancel();
    else
        emit cancelRepair();
    reject();
}

void ZELSyncProgressDialog::addSyncProgress(QString name)
{
    if (m_stoppedForLock)
        return;
    QTextCursor cursor = ui->plainTextEdit->textCursor();
    cursor.movePosition(QTextCursor::End);
    if (name.isEmpty())
        cursor.insertText(tr("No items is synced") + QLatin1Char('\n'));
    cursor.insertText(name + QLatin1Char('\n'));
    cursor.movePosition(QTextCursor::End);
    ui->plainTextEdit->setTextCursor(cursor);
}

void ZELSyncProgressDialog::updateProgress(int value)
{
    if (value >= 0 && value <= 100)
        ui->progressBar->setValue(value);
}

void ZELSyncProgressDialog::progressComplete()
{
    ++m_finished;
    // The title moves on only while a vault is left; after the last of 3 it would read 4 of 3.
    if (m_finished < m_vaultCount)
    {
        updateTitle();
        return;
    }
    finishIfDone();
}

void ZELSyncProgressDialog::runFinished(ZELVault *, bool ok)
{
    if (!ok)
        m_failed = true;
    progressComplete();
}

void ZELSyncProgressDialog::finishIfDone()
{
    // A run can finish while a deletion question is open, and a deletion step can end before the
    // other vaults do, so both paths call this and the last one passes.
    if (m_stoppedForLock || m_deleting > 0 || m_completing || m_finished < m_vaultCount)
        return;
    // Set before exec(), whose event loop can deliver further slots: a second call must not open a
    // second box, and stopForLock() now leaves the run alone.
    m_completing = true;
    ui->btnCancel->setText(tr("Close"));
    QMessageBox box(QMessageBox::Information, standardTitle(),
                    m_mode == 1 ? tr("Synchronization completed successfully.") : tr("Repair completed successfully."),
                    QMessageBox::Ok, this);
    if (m_failed)
    {
        box.setIcon(QMessageBox::Warning);
        box.setText(tr("Synchronization finished with errors. See the log for details."));
    }
    else if (!m_details.isEmpty())
    {
        box.setInformativeText(m_details);
    }
    box.setObjectName(QStringLiteral("syncCompleteBox"));
    box.exec();
    close();
}

void ZELSyncProgressDialog::on_btnCancel_clicked()
{
    if (m_mode == 1)
        emit on_Cancel();
    else
        emit cancelRepair();
    close();
}

bool ZELSyncProgressDialog::askDelete(const QString &path, bool *remember)
{
    DeleteQuestionBox box(QMessageBox::Question, standardTitle() + tr(" - File Deletion Verification"),
                          tr("The file listed below will be permanently deleted. Do you wish to continue?\nYou will "
                             "not be able to recover this file if you continue.\n\n %1")
                              .arg(path),
                          QMessageBox::NoButton, this);
    box.setObjectName(QStringLiteral("syncDeleteQuestion"));
    QPushButton *yes = box.addButton(tr("Delete"), QMessageBox::DestructiveRole);
    yes->setObjectName(QStringLiteral("btnDelete"));
    // Not a reject role: the box must not find an escape button.
    QPushButton *no = box.addButton(tr("Don't Delete"), QMessageBox::ActionRole);
    no->setObjectName(QStringLiteral("btnDontDelete"));
    box.setDefaultButton(no);
    auto *check = new QCheckBox(tr("Remember my choice and don't ask again"));
    check->setObjectName(QStringLiteral("chkRemember"));
    box.setCheckBox(check);
    box.exec();
    *remember = check->isChecked();
    // Only a click on Delete counts as consent; a box ended in another way, as by the lock, yields
    // false.
    return box.clickedButton() == yes;
}

void ZELSyncProgressDialog::deleteFromVault(ZELVault *v, const QString &path)
{
    // Splits at the last slash: /docs/a.txt gives /docs and a.txt, while /a.txt has its slash at 0
    // and gets the root as parent.
    const int slash = path.lastIndexOf(QLatin1Char('/'));
    const QString name = path.mid(slash + 1);
    const QString parentPath = slash <= 0 ? QStringLiteral("/") : path.left(slash);
    std::unique_ptr<ZELItemTryLocker> locker(v->getItem(parentPath, true, ZELTimeouts::lockTimeoutMs(), true));
    auto *parent = locker ? item_cast<ZELItemContainer *>(locker->item()) : nullptr;
    ZELItem *child = parent ? parent->getItem_imp(name) : nullptr;
    if (child && child->GetClassID() == ZELItem::ClassFolder)
    {
        // Never with contents: they may be items the user just chose to keep, or new since the scan.
        auto *folder = static_cast<ZELItemContainer *>(child);
        folder->ensureLoaded();
        // A folder whose contents can't be loaded is treated like a full one, because its
        // emptiness isn't known.
        if (!folder->isLoaded() || !folder->children_imp().isEmpty())
        {
            v->syncProgress(QStringLiteral("Don't delete from vault %1 (not empty)").arg(path));
            return;
        }
    }
    if (child)
        parent->deleteItem_imp(name);
    v->syncProgress(QStringLiteral("Delete from vault %1").arg(path));
}

namespace
{
// Whether the folder `name` in the folder open as `parent` holds anything, hidden entries included.
bool holdsEntries(int parent, const QByteArray &name)
{
    // O_NOFOLLOW makes the open fail if the name is a link by now, and a failure answers true, so
    // the caller keeps the folder.
    const int fd = ::openat(parent, name.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    DIR *d = fd >= 0 ? ::fdopendir(fd) : nullptr;
    if (!d)
    {
        // fdopendir() takes the descriptor over only on success; then closedir() closes it,
        // otherwise it is closed here.
        if (fd >= 0)
            ::close(fd);
        return true;
    }
    bool any = false;
    while (const struct dirent *e = ::readdir(d))
    {
        const char *n = e->d_name;
        // Skips just . and .. themselves: names such as .git or ... fail the test and count as
        // contents.
        if (!(n[0] == '.' && (n[1] == 0 || (n[1] == '.' && n[2] == 0))))
        {
            any = true;
            break;
        }
    }
    ::closedir(d);
    return any;
}
} // namespace

void ZELSyncProgressDialog::deleteFromDisk(ZELVault *v, const QString &path)
{
    // The path is followed to its folder now, along no link: one on the way may lead out of the synchronized
    // folder, into files the user never synchronized.
    Cindral::LinkFreeFolder folder;
    QString name;
    if (!folder.openParentOf(QDir::cleanPath(path), &name))
    {
        if (errno == ELOOP || errno == ENOTDIR)
            v->syncProgress(QStringLiteral("Could not delete %1: the path leads through a link").arg(path));
        else
            v->syncProgress(QStringLiteral("Delete from disk %1").arg(path));
        return;
    }
    const QByteArray entry = QFile::encodeName(name);
    struct stat st;
    if (!folder.look(name, &st))
    {
        v->syncProgress(QStringLiteral("Delete from disk %1").arg(path));
        return;
    }
    if (S_ISDIR(st.st_mode))
    {
        if (holdsEntries(folder.fd(), entry))
        {
            v->syncProgress(QStringLiteral("Don't delete from disk %1 (not empty)").arg(path));
            return;
        }
        v->syncProgress(QStringLiteral("Delete from disk %1").arg(path));
        // The removal names the entry relative to the folder opened above, so a path changed
        // meanwhile can't redirect it. AT_REMOVEDIR takes empty folders only: something added
        // since the check makes it fail and stays.
        if (::unlinkat(folder.fd(), entry.constData(), AT_REMOVEDIR) != 0)
            v->syncProgress(QStringLiteral("Could not delete %1").arg(path));
        return;
    }
    v->syncProgress(QStringLiteral("Delete from disk %1").arg(path));
    // A link goes itself, never what it points to.
    if (::unlinkat(folder.fd(), entry.constData(), 0) != 0)
        v->syncProgress(QStringLiteral("Could not delete %1").arg(path));
}

void ZELSyncProgressDialog::syncRemoveItem(ZELVault *v, qlonglong totalSize, QStringList fromVault,
                                           QStringList fromDisk)
{
    if (!v || m_stoppedForLock)
        return;
    // Both pointers turn null when their object is deleted, which can happen while a question's
    // event loop runs.
    QPointer<ZELVault> vault(v);
    QPointer<ZELSyncProgressDialog> self(this);
    // A counter rather than a flag, because another peer's step can start while this one waits for
    // an answer.
    ++m_deleting;
    for (int list = 0; list < 2; ++list)
    {
        const QStringList &paths = list == 0 ? fromVault : fromDisk;
        // A remembered answer holds for one list: Delete for the vault paths doesn't carry over to
        // the files on disk.
        bool remembered = false;
        bool rememberedDelete = false;
        for (const QString &path : paths)
        {
            if (!self)
                return;
            // Leaves this list only; the other list then stops at its first path, and the end of
            // the step still runs.
            if (!vault)
                break;
            qint64 size = 0;
            try
            {
                if (list == 0)
                {
                    // The locker lives only in this block, so it isn't held while the user thinks
                    // about the question. The size is read now because a deleted item has none
                    // left to read.
                    std::unique_ptr<ZELItemTryLocker> locker(
                        v->getItem(path, true, ZELTimeouts::lockTimeoutMs(), false));
                    if (locker)
                        size = qint64(locker->item()->GetCurrentSize());
                }
                else
                    size = QFileInfo(path).size();
            }
            catch (const std::exception &e)
            {
                ZLOG_WARNING << "sync: no size for" << path << e.what();
            }
            bool doDelete = rememberedDelete;
            if (!remembered)
            {
                bool remember = false;
                doDelete = askDelete(path, &remember);
                if (!self)
                    return;
                // The lock closed the question: nothing is deleted and nothing more is asked.
                if (m_stoppedForLock)
                {
                    --m_deleting;
                    return;
                }
                if (!vault)
                    break;
                if (remember)
                {
                    remembered = true;
                    rememberedDelete = doDelete;
                }
            }
            try
            {
                if (list == 0)
                {
                    if (doDelete)
                        deleteFromVault(v, path);
                    else
                        v->syncProgress(QStringLiteral("Don't delete from vault %1").arg(path));
                }
                else
                {
                    if (doDelete)
                        deleteFromDisk(v, path);
                    else
                        v->syncProgress(QStringLiteral("Don't delete from disk %1").arg(path));
                }
            }
            catch (const ZELException &e)
            {
                // Caught per path, so one failed deletion doesn't end the step for the rest.
                v->syncProgress(QStringLiteral("Could not delete %1: %2").arg(path, e.message()));
            }
            catch (const std::exception &e)
            {
                v->syncProgress(QStringLiteral("Could not delete %1: %2").arg(path, QString::fromUtf8(e.what())));
            }
            // Each path adds its share whether deleted or kept: 30 of 200 bytes adds 15. The
            // division rounds down, so 1 of 300 adds 0, and the bar is set to 100 after the loops.
            if (totalSize > 0)
                ui->progressBar->setValue(
                    int(qBound<qint64>(0, ui->progressBar->value() + size * 100 / totalSize, 100)));
        }
    }
    ui->progressBar->setValue(100);
    try
    {
        if (vault)
        {
            v->syncProgress(tr("Done"));
            v->syncComplete();
        }
    }
    catch (const std::exception &e)
    {
        ZLOG_WARNING << "sync: could not reset the vault's sync count:" << e.what();
    }
    // Comes before finishIfDone(), which returns while a step is counted. The catch above lets an
    // error from syncComplete() pass to this point; otherwise the count would stay up and the
    // dialog would never finish.
    --m_deleting;
    finishIfDone();
}
