#include "sync/restorewizard.h"

#include "core/fileutils.h"
#include "core/zelcrypto.h"
#include "core/zelexception.h"
#include "core/zelhandoff.h"
#include "core/zellocale.h"
#include "core/zellogger.h"
#include "dialogs/zelfiledialog.h"
#include "platform/utils.h"
#include "sync/backup.h"
#include "sync/restorecloudsignin.h"
#include "vault/zelfile.h"
#include "vault/zelfilesystem.h"
#include "vault/zelrestorejournal.h"
#include "vault/zelvault.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QDirIterator>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QFrame>
#include <QHBoxLayout>
#include <QHash>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPixmap>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollBar>
#include <QStackedWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <openssl/crypto.h>

#include <exception>

// The wizard's widgets, made in code with the object names the slots are connected by.
struct RestoreWizardForm
{
    QStackedWidget *stackedWidget = nullptr;
    QComboBox *cboListVault = nullptr;
    QTreeWidget *restoreTreeWidget = nullptr;
    QLabel *label_10 = nullptr;
    QLineEdit *ledPassword = nullptr;
    QLabel *lblRestoreTarget = nullptr;
    QProgressBar *progressBar = nullptr;
    QPushButton *btnIntroNext = nullptr;
    QPushButton *btnRestoreSelectedItem = nullptr;
    QPushButton *btnPasswordNext = nullptr;
};

namespace
{
const char kButtonStyle[] =
    "QPushButton  { padding-left:20px; padding-right:20px; padding-top:5px; padding-bottom:9px;} ";

QLabel *addLabel(QWidget *page, QVBoxLayout *layout, const char *name, const QString &text)
{
    QLabel *label = new QLabel(text, page);
    label->setObjectName(QLatin1String(name));
    label->setWordWrap(true);
    layout->addWidget(label);
    return label;
}

QLabel *addImage(QWidget *page, QVBoxLayout *layout, const char *name, const char *resource, int size)
{
    QLabel *label = new QLabel(page);
    label->setObjectName(QLatin1String(name));
    QPixmap pixmap{QString::fromLatin1(resource)};
    if (!pixmap.isNull() && size > 0)
        pixmap = pixmap.scaled(size, size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    label->setPixmap(pixmap);
    label->setAlignment(Qt::AlignCenter);
    layout->addWidget(label);
    return label;
}

// Return and Enter press the button that has the focus, as Space does. The buttons are no default buttons: the
// Return of the password field must not press the first button of its row.
class EnterPresses : public QObject
{
public:
    explicit EnterPresses(QObject *parent) : QObject(parent) {}

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        const int key = static_cast<QKeyEvent *>(event)->key();
        auto *button = qobject_cast<QPushButton *>(watched);
        if (!button || (key != Qt::Key_Return && key != Qt::Key_Enter) || !button->isEnabled())
            return false;
        button->click();
        return true;
    }
};

// One row of buttons at the foot of a page, object names and texts in order.
QList<QPushButton *> addButtons(QWidget *page, QVBoxLayout *layout, const QList<QPair<const char *, QString>> &buttons)
{
    QHBoxLayout *row = new QHBoxLayout;
    row->addStretch();
    QList<QPushButton *> made;
    for (const auto &b : buttons)
    {
        QPushButton *button = new QPushButton(b.second, page);
        button->setObjectName(QLatin1String(b.first));
        button->setStyleSheet(QLatin1String(kButtonStyle));
        button->setAutoDefault(false);
        button->installEventFilter(new EnterPresses(button));
        row->addWidget(button);
        made << button;
    }
    layout->addStretch();
    layout->addLayout(row);
    return made;
}

// A name for a new folder beside the others: `base`, or base + "_1", "_2" ... while that exists.
QString freeName(const QString &parent, const QString &base, bool emptyFolderIsFree)
{
    QString name = Cindral::FileUtils::fitName(base, QString());
    for (int n = 1;; ++n)
    {
        const QString path = parent + QLatin1Char('/') + name;
        const QFileInfo info(path);
        if (!info.exists() && !info.isSymLink())
            return name;
        if (emptyFolderIsFree && info.isDir() && !info.isSymLink() &&
            QDir(path).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot).isEmpty())
            return name;
        name = Cindral::FileUtils::fitName(base, QLatin1Char('_') + QString::number(n));
    }
}

bool isSafeFolderName(const QString &name)
{
    if (!Cindral::FileUtils::isPortableFileName(name) || name.trimmed() != name || name == QLatin1String(".") ||
        name == QLatin1String("..") || name.endsWith(QLatin1Char('.')))
        return false;
    for (QChar c : name)
        if (c.unicode() < 0x20 || c.unicode() == 0x7f)
            return false;
    return QFile::encodeName(name).size() <= 255;
}

// The vault path of the first item whose folder index or content file does not match what the vault
// records (a content file missing, of another size or with a header the key does not open); empty when
// every one reads.
QString firstUnreadableFile(ZELItemContainer *container, ZELCipher cipher, const ZELKey &key)
{
    const QList<ZELItem *> children = container->children();
    for (ZELItem *item : children)
    {
        if (auto *sub = item_cast<ZELItemContainer *>(item))
        {
            const QString inside = firstUnreadableFile(sub, cipher, key);
            if (!inside.isEmpty())
                return QLatin1Char('/') + item->GetName() + inside;
            // An index that does not read holds nothing.
            if (!sub->isLoaded())
                return QLatin1Char('/') + item->GetName();
            continue;
        }
        auto *file = item_cast<ZELFile *>(item);
        if (!file)
            continue;
        QFile content(file->getFullPhysicalFileName());
        unsigned char iv[16] = {};
        QDateTime created;
        QString name;
        if (quint64(content.size()) != file->GetCurrentSize() || !content.open(QIODevice::ReadOnly) ||
            ZELCrypto::readFileHeader(&content, iv, &created, &name, cipher, key) != 0)
            return QLatin1Char('/') + item->GetName();
    }
    return QString();
}

// A file of the current vault folder that a backup never holds and the restored folder should keep: its
// icon, files of other programs. Sync state goes (the next sync starts afresh) and so do temporaries.
bool carriedOver(const QString &fileName)
{
    return !Backup::passesFilter(fileName) && !fileName.endsWith(QLatin1String(".sync")) &&
           !ZELRestoreJournal::isMarkerName(fileName) &&
           !(fileName.startsWith(QLatin1String(".brelwick-")) && fileName.endsWith(QLatin1String(".tmp")));
}
} // namespace

namespace
{
const QSize kDesignedSize(500, 300);
} // namespace

RestoreWizard::RestoreWizard(QWidget *parent, bool cloudMode_, const Session &session_)
    : QDialog(parent), ui(new RestoreWizardForm), session(session_)
{
    cloudMode = cloudMode_;
    setObjectName(QStringLiteral("RestoreWizard"));
    resize(kDesignedSize);
    QFont base = font();
    base.setPointSize(12);
    setFont(base);

    addFrame();
    addChoicePages();
    addPasswordPages();
    addRestorePages();

    QMetaObject::connectSlotsByName(this);

    ui->stackedWidget->setCurrentIndex(0);
    if (cloudMode)
    {
        ui->label_10->hide();
        ui->ledPassword->hide();
    }
    ui->btnIntroNext->setEnabled(false);
    ui->restoreTreeWidget->setColumnWidth(0, 90);
    ui->restoreTreeWidget->setColumnWidth(1, 60);
    ui->restoreTreeWidget->setColumnWidth(2, 70);
    ui->restoreTreeWidget->setColumnWidth(3, 150);
    ui->restoreTreeWidget->setRootIsDecorated(false);
    fitToContents();

    connect(ui->cboListVault, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &RestoreWizard::cboListVaultChanged);
    connect(ui->restoreTreeWidget, &QTreeWidget::itemClicked, this, &RestoreWizard::restoreItemClicked);

    backup = new Backup(this);
    connect(backup, &Backup::progress, this, &RestoreWizard::setProgress);

    setWindowFlags(Qt::Tool | Qt::WindowTitleHint | Qt::WindowMaximizeButtonHint | Qt::CustomizeWindowHint |
                   Qt::WindowCloseButtonHint);
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(tr("%1 - Restore Wizard").arg(QCoreApplication::applicationName() + QChar(0x2122)));
}

RestoreWizard::~RestoreWizard() = default;

// The lifebelt beside the stack of pages.
void RestoreWizard::addFrame()
{
    QHBoxLayout *outer = new QHBoxLayout(this);
    QLabel *image = new QLabel(this);
    image->setObjectName(QStringLiteral("label"));
    image->setPixmap(QPixmap(QStringLiteral(":/res/lifebelt_128.png")));
    image->setAlignment(Qt::AlignCenter);
    outer->addWidget(image);
    QFrame *line = new QFrame(this);
    line->setObjectName(QStringLiteral("line"));
    line->setFrameShape(QFrame::VLine);
    line->setFrameShadow(QFrame::Sunken);
    outer->addWidget(line);
    ui->stackedWidget = new QStackedWidget(this);
    ui->stackedWidget->setObjectName(QStringLiteral("stackedWidget"));
    outer->addWidget(ui->stackedWidget, 1);
}

QVBoxLayout *RestoreWizard::newPage(const char *name)
{
    QWidget *page = new QWidget(ui->stackedWidget);
    page->setObjectName(QLatin1String(name));
    ui->stackedWidget->addWidget(page);
    return new QVBoxLayout(page);
}

// Pages 0 and 1: the vault to restore, then its backup.
void RestoreWizard::addChoicePages()
{
    // 0: intro
    QVBoxLayout *l = newPage("page_1");
    QWidget *p = ui->stackedWidget->widget(0);
    addLabel(p, l, "label_2",
             tr("<html><head/><body><p>Welcome to the restore wizard.</p><p><br/>This wizard will guide you through "
                "the process of restoring current data from a previous backup.</p><p><br/></p></body></html>"));
    addLabel(p, l, "label_3",
             tr("Please choose the location to be restored from the backup file and click 'Next' to proceed."));
    ui->cboListVault = new QComboBox(p);
    ui->cboListVault->setObjectName(QStringLiteral("cboListVault"));
    ui->cboListVault->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    l->addWidget(ui->cboListVault);
    QList<QPushButton *> b = addButtons(p, l, {{"btnIntroNext", tr("Next")}, {"btnIntroCancel", tr("Cancel")}});
    ui->btnIntroNext = b.at(0);

    // 1: backup list
    l = newPage("page_2");
    p = ui->stackedWidget->widget(1);
    addLabel(p, l, "label_4",
             tr("<html><head/><body><p>Please select the backup to be restored and click 'Next' to "
                "proceed.</p></body></html>"));
    ui->restoreTreeWidget = new QTreeWidget(p);
    ui->restoreTreeWidget->setObjectName(QStringLiteral("restoreTreeWidget"));
    ui->restoreTreeWidget->setHeaderLabels({tr("Name"), tr("Age"), tr("Size"), tr("Date")});
    l->addWidget(ui->restoreTreeWidget);
    b = addButtons(p, l,
                   {{"btnSelectVaultBack", tr("Back")},
                    {"btnRestoreSelectedItem", tr("Next")},
                    {"btnSelectVaultCancel", tr("Cancel")}});
    ui->btnRestoreSelectedItem = b.at(1);
}

// Pages 2 and 3: the backup's password, and the page for a wrong one.
void RestoreWizard::addPasswordPages()
{
    // 2: password
    QVBoxLayout *l = newPage("page_3");
    QWidget *p = ui->stackedWidget->widget(2);
    addLabel(p, l, "label_6",
             tr("<html><head/><body><p>The encryption key for the selected backup is not available. </p><p>A copy "
                "of the key is present in the backup, but is protected by a password.</p><p>Please enter the "
                "password that was in use when the backup was made and click 'Next' to proceed.</p></body></html>"));
    ui->label_10 = addLabel(p, l, "label_10", tr("<html><head/><body><p>Password:</p></body></html>"));
    ui->ledPassword = new QLineEdit(p);
    ui->ledPassword->setObjectName(QStringLiteral("ledPassword"));
    ui->ledPassword->setEchoMode(QLineEdit::Password);
    l->addWidget(ui->ledPassword);
    QList<QPushButton *> b = addButtons(
        p, l, {{"btnPasswordBack", tr("Back")}, {"btnPasswordNext", tr("Next")}, {"btnPasswordCancel", tr("Cancel")}});
    ui->btnPasswordNext = b.at(1);

    // 3: wrong password
    l = newPage("page_4");
    p = ui->stackedWidget->widget(3);
    addLabel(p, l, "label_7", tr("<html><head/><body><p>You have entered an incorrect password. </p></body></html>"));
    addImage(p, l, "label_9", ":/res/error.png", 96);
    addLabel(p, l, "label_8", tr("<html><head/><body><p>Please go back and try again.</p></body></html>"));
    addButtons(p, l, {{"btnIncorrectPassword", tr("Back")}, {"btnIncorrectPasswordCancel", tr("Cancel")}});
}

// Pages 4 to 7: the confirmation, the progress, no backups, done.
void RestoreWizard::addRestorePages()
{
    // 4: confirm
    QVBoxLayout *l = newPage("page_5");
    QWidget *p = ui->stackedWidget->widget(4);
    addLabel(p, l, "label_5",
             tr("<html><head/><body><p>By clicking 'Restore' you will replace all data in the selected vault with "
                "data from the backup.</p><p>Click 'Back' if any changes are needed before "
                "proceeding.</p><p><br/></p></body></html>"));
    ui->lblRestoreTarget = addLabel(p, l, "lblRestoreTarget", QString());
    ui->lblRestoreTarget->setTextFormat(Qt::PlainText);
    addImage(p, l, "label_11", ":/res/warning_64.png", 0);
    addButtons(p, l,
               {{"btnRestoreBack", tr("Back")}, {"btnRestore", tr("Restore")}, {"btnRestoreCancel", tr("Cancel")}});

    // 5: progress
    l = newPage("page_6");
    p = ui->stackedWidget->widget(5);
    addLabel(p, l, "label_12", tr("<html><head/><body><p>Restoring backup data.</p><p><br/></p></body></html>"));
    ui->progressBar = new QProgressBar(p);
    ui->progressBar->setObjectName(QStringLiteral("progressBar"));
    ui->progressBar->setRange(0, 100);
    ui->progressBar->setValue(0);
    l->addWidget(ui->progressBar);
    l->addStretch();

    // 6: no backups
    l = newPage("page");
    p = ui->stackedWidget->widget(6);
    addLabel(p, l, "label_14",
             tr("<html><head/><body><p>There are no other backup files available.</p></body></html>"));
    addImage(p, l, "label_15", ":/res/error.png", 96);
    addButtons(p, l, {{"btnRestoreErrorBack", tr("Back")}, {"btnRestoreErrorCancel", tr("Cancel")}});

    // 7: done
    l = newPage("page_7");
    p = ui->stackedWidget->widget(7);
    addLabel(p, l, "label_13",
             tr("<html><head/><body><p>Data restored succesfully!<br/></p><p>You can now close this Wizard and "
                "access the restored data.</p><p><br/></p></body></html>"));
    addButtons(p, l, {{"btnClose", tr("Close")}});
}

void RestoreWizard::addVaultToCombo()
{
    vaultEntries = ZELFileSystem::getInstance()->vaultEntries();
    const QIcon icon(QStringLiteral(":/res/vault.png"));
    ui->cboListVault->clear();
    ui->cboListVault->addItem(tr("Select the vault to restore"));
    for (const ZELFileSystemEntry &entry : qAsConst(vaultEntries))
        ui->cboListVault->addItem(icon, entry.name);
    ui->cboListVault->addItem(icon, tr("Other unlisted vault"));
    fitToContents();
}

void RestoreWizard::showEvent(QShowEvent *event)
{
    // Shown, the widgets have their style's fonts and margins: measured again.
    fitToContents();
    QDialog::showEvent(event);
}

void RestoreWizard::fitToContents()
{
    // Each column as wide as its header and rows need (the designed widths at least), and the list as
    // wide as its columns, so that no name or date is cut.
    QTreeWidget *list = ui->restoreTreeWidget;
    static const int kColumnWidths[] = {90, 60, 70, 150};
    int columns = 0;
    for (int column = 0; column < list->columnCount(); ++column)
    {
        list->resizeColumnToContents(column);
        const int width = qMax(list->columnWidth(column), column < 4 ? kColumnWidths[column] : 0);
        list->setColumnWidth(column, width);
        columns += width;
    }
    list->setMinimumWidth(columns + 2 * list->frameWidth() + list->verticalScrollBar()->sizeHint().width());
    // The combo's own minimum is not renewed when its items change; its size hint is.
    ui->cboListVault->setMinimumWidth(ui->cboListVault->sizeHint().width());
    // The wizard has its designed size unless its texts need more.
    if (QLayout *outer = layout())
    {
        // A page not shown passes no change of its size up to the wizard: the layouts from the list and the
        // combo up are measured again now, or the wizard would keep a size its list no longer fits in (the
        // list filled while its page is hidden).
        for (QWidget *changed : {static_cast<QWidget *>(list), static_cast<QWidget *>(ui->cboListVault)})
            for (QWidget *above = changed->parentWidget(); above && above != this; above = above->parentWidget())
            {
                if (QLayout *inner = above->layout())
                    inner->invalidate();
                above->updateGeometry();
            }
        outer->invalidate();
        outer->activate();
        QSize need = kDesignedSize.expandedTo(outer->totalMinimumSize());
        // Wrapped texts: as tall as the tallest page needs at that width.
        if (outer->hasHeightForWidth())
            need.setHeight(qMax(need.height(), outer->totalHeightForWidth(need.width())));
        setMinimumSize(need);
        resize(size().expandedTo(need));
    }
}

void RestoreWizard::getListBackup(int &count, QString vaultIdText)
{
    const QString folder = session.backupPath + QLatin1Char('/') + vaultIdText;
    const QIcon icon(QStringLiteral(":/res/vault.png"));
    const QDate today = QDate::currentDate();
    for (const QFileInfo &info : Backup::listBackups(folder))
    {
        QString name;
        if (Backup::getVaultNameFromFile(info.absoluteFilePath(), name) != 0)
            name.clear();
        QTreeWidgetItem *row = new QTreeWidgetItem(ui->restoreTreeWidget);
        row->setText(0, name);
        row->setIcon(0, icon);
        row->setData(0, Qt::UserRole, info.absoluteFilePath());
        row->setToolTip(0, info.absoluteFilePath());
        // The time the backup was made is in its name; the folder's own time moves with every change in it.
        const QDateTime made = Backup::stampOf(info.fileName());
        const qint64 days = made.date().daysTo(today);
        row->setText(1, days <= 0 ? tr("Today") : days == 1 ? tr("Yesterday") : tr("%n Days ago", nullptr, int(days)));
        row->setText(
            2, Cindral::FileUtils::FileSizeToString(quint64(Cindral::FileUtils::getDirSize(info.absoluteFilePath()))));
        row->setText(3, ZELLocale::dateTimeText(made, QStringLiteral("dd/MM/yyyy HH mm ss AP")));
        ++count;
    }
    fitToContents();
}

void RestoreWizard::getListBackup()
{
    QHash<QString, QString> folders;
    const QFileInfoList all =
        QDir(session.backupPath).entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::NoSymLinks, QDir::Time);
    for (const QFileInfo &info : all)
        folders.insert(info.baseName(), info.absoluteFilePath());
    for (const ZELFileSystemEntry &entry : qAsConst(vaultEntries))
        folders.remove(entry.id.toString());
    int count = 0;
    for (auto it = folders.constBegin(); it != folders.constEnd(); ++it)
        getListBackup(count, it.key());
}

void RestoreWizard::cboListVaultChanged(int index)
{
    ui->btnIntroNext->setEnabled(index > 0);
}

void RestoreWizard::on_btnIntroNext_clicked()
{
    ui->restoreTreeWidget->clear();
    vaultName = ui->cboListVault->currentText();
    // The combo's rows follow the registry copy; the row says which record, so equal names stay apart.
    const int row = ui->cboListVault->currentIndex() - 1;
    if (row >= 0 && row < vaultEntries.size() && vaultEntries.at(row).name == vaultName)
    {
        unlisted = false;
        vaultKey = vaultEntries.at(row).key;
        vaultId = vaultEntries.at(row).id;
        int count = 0;
        getListBackup(count, vaultId.toString());
    }
    else
    {
        ZLOG_ERROR << "vault not found in filesystem";
        unlisted = true;
        vaultId = QUuid();
        getListBackup();
    }
    ui->btnRestoreSelectedItem->setEnabled(false);
    ui->stackedWidget->setCurrentIndex(ui->restoreTreeWidget->topLevelItemCount() > 0 ? 1 : 6);
}

void RestoreWizard::on_btnIntroCancel_clicked()
{
    closeWizard();
}

void RestoreWizard::restoreItemClicked(QTreeWidgetItem *, int)
{
    ui->btnRestoreSelectedItem->setEnabled(true);
}

void RestoreWizard::on_btnRestoreSelectedItem_clicked()
{
    try
    {
        keyCheck();
    }
    catch (const std::exception &e)
    {
        ZLOG_ERROR << "key check failed" << e.what();
    }
}

void RestoreWizard::keyCheck()
{
    QTreeWidgetItem *row = ui->restoreTreeWidget->currentItem();
    if (!row)
        return;
    backupFolder = row->data(0, Qt::UserRole).toString();
    int result;
    if (unlisted)
    {
        vaultName = row->text(0);
        result = Backup::checkKey(backupFolder, session.userKey, restoreKey);
    }
    else
    {
        result = Backup::checkKey(backupFolder, session.userKey, vaultKey, restoreKey);
    }
    if (result == 0 && !cloudMode)
    {
        ZLOG_DEBUG << "the key is correct";
        showConfirmPage();
        return;
    }
    if (result != 0)
        ZLOG_ERROR << "the key is incorrect";
    ui->ledPassword->clear();
    ui->btnPasswordNext->setEnabled(false);
    ui->stackedWidget->setCurrentIndex(2);
    ui->ledPassword->setFocus();
    if (cloudMode)
        passwordStep();
}

void RestoreWizard::passwordStep()
{
    QString password = ui->ledPassword->text();
    if (cloudMode)
    {
        RestoreCloudSignIn *signIn = RestoreCloudSignIn::current();
        password = signIn ? signIn->secret(this) : QString();
    }
    // An empty secret is no password: the sign-in failed or was given up.
    const int result = password.isEmpty() ? 3 : Backup::checkKey(backupFolder, ZELKey(password), restoreKey);
    password.fill(QLatin1Char('\0'));
    if (result == 0)
        showConfirmPage();
    else
        ui->stackedWidget->setCurrentIndex(3);
}

void RestoreWizard::showConfirmPage()
{
    QString target;
    ZELVault *vault = unlisted ? (cloudMode ? nullptr : firstVault()) : chosenVault();
    if (vault)
        target = tr("The vault \"%1\" in %2 will be replaced.")
                     .arg(ZELLocale::isolated(vault->GetName()),
                          ZELLocale::isolated(QDir::toNativeSeparators(vault->getFullPhysicalVaultPath())));
    else if (unlisted && cloudMode)
        target = tr("The backup will become a new vault in a folder that you choose.");
    ui->lblRestoreTarget->setText(target);
    ui->stackedWidget->setCurrentIndex(4);
}

ZELVault *RestoreWizard::chosenVault() const
{
    for (ZELItem *item : ZELFileSystem::getInstance()->children())
    {
        ZELVault *v = item_cast<ZELVault *>(item);
        if (v && v->GetId() == vaultId)
            return v;
    }
    return nullptr;
}

ZELVault *RestoreWizard::firstVault() const
{
    const QList<ZELItem *> vaults = ZELFileSystem::getInstance()->children();
    return vaults.isEmpty() ? nullptr : item_cast<ZELVault *>(vaults.first());
}

void RestoreWizard::on_btnRestore_clicked()
{
    if (restoring)
        return;
    copiedBytes = 0;
    stayOnProgress = false;
    // Closing the wizard half-way through the switch would leave the user without the outcome.
    restoring = true;
    struct Done
    {
        bool &flag;
        ~Done() { flag = false; }
    } done{restoring};
    QString reason;
    try
    {
        if (unlisted && cloudMode)
        {
            const QString folder = askCloudTarget();
            if (folder.isEmpty())
                return;
            reason = restoreIntoNewFolder(folder);
        }
        else
        {
            ZELVault *vault = unlisted ? firstVault() : chosenVault();
            if (!vault)
            {
                ZLOG_ERROR << "vault not found in filesystem";
                reason = unlisted ? tr("There is no vault that the backup could replace.")
                                  : tr("The vault to restore is no longer in the list.");
            }
            else
            {
                if (unlisted)
                    vaultName = vault->GetName();
                reason = restoreOver(vault);
            }
        }
    }
    catch (const std::exception &e)
    {
        ZLOG_ERROR << "restore failed" << e.what();
        reason = tr("The backup could not be restored.");
    }
    if (!reason.isEmpty())
    {
        // Already told, on the page where the restore stopped.
        if (!stayOnProgress)
            fail(reason);
        return;
    }
    ui->stackedWidget->setCurrentIndex(7);
    emit fileSystemChanged(ZELFileSystem::getInstance());
}

void RestoreWizard::fail(const QString &reason)
{
    totalBytes = 0;
    copiedBytes = 0;
    QMessageBox box(QMessageBox::Warning, windowTitle(), reason, QMessageBox::Ok, this);
    box.setObjectName(QStringLiteral("restoreFailedBox"));
    box.exec();
    ui->stackedWidget->setCurrentIndex(4);
}

QString RestoreWizard::askCloudTarget()
{
    ZELFileDialog dialog(this, tr("Please choose the folder where you want to save the vault."), QStringLiteral("/"),
                         QString());
    dialog.setObjectName(QStringLiteral("restoreTargetDialog"));
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setOptions(QFileDialog::ShowDirsOnly | QFileDialog::DontResolveSymlinks | QFileDialog::DontUseNativeDialog);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    return dialog.selectedFiles().first();
}

QString RestoreWizard::copyAndProve(const QString &folder, QUuid *id)
{
    ui->stackedWidget->setCurrentIndex(5);
    ui->progressBar->setValue(0);
    totalBytes = Cindral::FileUtils::getDirSize(backupFolder);
    copiedBytes = 0;
    if (backup->folderToFolder(backupFolder, folder) != 0)
        return tr("The backup could not be copied completely. Nothing was changed.");
    // The copy must open with the key before the current vault is touched.
    ZELVault probe(nullptr, vaultName, folder, ZELCipher(session.vaultCipher), restoreKey);
    const int version = probe.readVaultVersion();
    const int loaded = version == 0 ? probe.load() : 1;
    *id = probe.GetId();
    QString unreadable;
    if (loaded == 0)
        unreadable = firstUnreadableFile(&probe, probe.cipher(), restoreKey);
    probe.unload();
    if (loaded != 0)
    {
        ZLOG_ERROR << "restored backup does not load:" << loaded;
        return tr("The backup does not hold a vault that opens with its key. Nothing was changed.");
    }
    if (!unreadable.isEmpty())
    {
        ZLOG_ERROR << "restored backup holds an unreadable file:" << unreadable;
        return tr("The backup is damaged: %1 cannot be read. Nothing was changed.").arg(unreadable);
    }
    return QString();
}

QString RestoreWizard::restoreOver(ZELVault *old)
{
    ZELFileSystem *root = ZELFileSystem::getInstance();
    const QFileInfo targetInfo(old->getFullPhysicalVaultPath());
    targetPath = targetInfo.absoluteFilePath();
    const QString parent = targetInfo.absolutePath();
    const QString fresh =
        parent + QLatin1Char('/') +
        freeName(parent, Cindral::FileUtils::fitName(targetInfo.fileName(), QStringLiteral(".restoring")), false);
    const QString aside =
        parent + QLatin1Char('/') +
        freeName(parent, Cindral::FileUtils::fitName(targetInfo.fileName(), QStringLiteral(".replaced")), false);

    // The files of the vault folder that no backup holds are carried over by their names, and the folder set
    // aside is emptied after the restore: a name that Qt cannot give back byte for byte would be missed by the
    // one and then removed with its folder by the other. Nothing is begun over such a folder.
    if (!Cindral::FileUtils::namesRoundTrip(targetPath))
    {
        ZLOG_ERROR << "the vault folder holds a name that cannot be carried over, or cannot be read:" << targetPath;
        return tr("The files of the vault folder could not be carried over. Nothing was changed.");
    }

    // Recorded before anything is made: whatever a crash leaves of the restore is known by its id at the next
    // login, and nothing else beside the vault is taken for it.
    ZELRestoreJournal journal = ZELRestoreJournal::begin(targetPath, fresh, aside);
    if (!journal.write(ZELRestoreJournal::Copying))
        return tr("The restore could not be prepared. Nothing was changed.");
    // The copy, the record and the id in the vault folder go again when the restore stops before the swap.
    // The record stays while anything it proves is left (a copy that could not be emptied, an id in a vault
    // folder that is away), for the next login.
    auto dropCopy = [&journal, &fresh, this]() {
        const bool copyGone = journal.removeOwnFolder(fresh) || !QFileInfo::exists(fresh);
        if (journal.removeMarker(targetPath) && copyGone)
            journal.remove();
    };
    if (!Cindral::FileUtils::makePath(fresh) || !journal.writeMarker(fresh))
    {
        QDir().rmdir(fresh);
        journal.remove();
        return tr("The restore could not be prepared. Nothing was changed.");
    }

    QUuid restoredId;
    const QString reason = copyAndProve(fresh, &restoredId);
    if (!reason.isEmpty())
    {
        dropCopy();
        return reason;
    }

    // Files of the vault folder that no backup holds come along, copied so that a way back keeps them.
    Backup carrier;
    QDirIterator files(targetPath, QDir::Files | QDir::Hidden | QDir::System | QDir::NoSymLinks,
                       QDirIterator::Subdirectories);
    while (files.hasNext())
    {
        const QString path = files.next();
        if (!carriedOver(files.fileName()))
            continue;
        const QString relative = QDir(targetPath).relativeFilePath(path);
        const QString to = fresh + QLatin1Char('/') + relative;
        if (QFileInfo::exists(to))
            continue;
        // A folder made since the backup comes along with its files; they would go with the vault set aside.
        if (!Cindral::FileUtils::makePath(QFileInfo(to).absolutePath()) || carrier.copy(path, to) != Backup::Copied)
        {
            dropCopy();
            return tr("The files of the vault folder could not be carried over. Nothing was changed.");
        }
    }
    // The vault goes aside with the id in it, so that only this restore takes it for its own.
    if (!journal.writeMarker(targetPath))
    {
        dropCopy();
        return tr("The vault folder could not be replaced. Nothing was changed.");
    }

    // Everything needed to bring the current vault back.
    const QString oldName = old->GetName();
    const ZELCipher oldCipher = old->cipher();
    const ZELKey oldKey = old->vaultKey();
    const bool wasLoaded = old->isLoaded();
    ZELFileSystemEntryList entries = root->vaultEntries();
    const ZELFileSystemEntryList entriesBefore = entries;
    for (int i = 0; i < entries.size(); ++i)
    {
        if (entries.at(i).id == old->GetId())
        {
            entries.removeAt(i);
            break;
        }
    }

    // Scans, name-index rebuilds and batches still walking the old vault stop before it is freed.
    emit vaultLeaving(old);
    old->unload();
    root->unloadRecursively(oldName);
    root->setVaultEntries(entries);

    // True when the previous vault is in its folder again and opens as it did before the restore, or when its
    // folder went away meanwhile (moved, its drive pulled), which no step of the restore does: the vault is
    // unavailable until the folder is back.
    auto bringBack = [&]() {
        root->setVaultEntries(entriesBefore);
        ZELVault *back = root->addVault(oldName, targetPath, oldCipher, oldKey);
        bool opens = false;
        if (back)
        {
            back->SetName_imp(oldName);
            opens = back->readVaultVersion() == 0;
            if (wasLoaded && (!opens || back->load() != 0))
            {
                ZLOG_ERROR << "the previous vault did not load again";
                opens = false;
            }
        }
        emit fileSystemChanged(root);
        return opens || !QFileInfo::exists(targetPath);
    };
    // What is true when the vault put back does not open: the restore changed the folder after all.
    auto notBack = [&](const QString &what) {
        QString text = what + QLatin1Char(' ') +
                       tr("Your previous vault did not open again in the folder %1. The backup is still in %2.")
                           .arg(QDir::toNativeSeparators(targetPath), QDir::toNativeSeparators(backupFolder));
        for (const QString &kept : {aside, fresh})
            if (QFileInfo::exists(kept))
                text += QLatin1Char(' ') + tr("The restore left the folder %1.").arg(QDir::toNativeSeparators(kept));
        return text + QLatin1Char(' ') +
               tr("\"Repair vault\" in the vault's properties or another restore can bring the vault back.");
    };

    auto notTakenBack = [](const QString &kept) {
        return tr("The restore could not be taken back completely. Your previous vault is kept in the folder %1.")
            .arg(QDir::toNativeSeparators(kept));
    };
    // The restored copy out, the vault back: then the copy and the record go. A way back that could not be
    // made is finished at the next login.
    auto takeBack = [&]() {
        QString why;
        if (!journal.takeBack(&why))
        {
            ZLOG_ERROR << "the restore over" << targetPath << "could not be taken back:" << why
                       << "; the previous vault stays in" << aside;
            return false;
        }
        dropCopy();
        return true;
    };

    // The two renames are one step: a crash between them is completed at the next login.
    QString why;
    if (!journal.swap(&why))
    {
        ZLOG_ERROR << "the restore over" << targetPath << "could not switch the folders:" << why;
        const bool back = journal.stage() == ZELRestoreJournal::Copying ? (dropCopy(), true) : takeBack();
        const bool opens = bringBack();
        if (!back)
            return notTakenBack(aside);
        if (!opens)
            return notBack(tr("The vault folder could not be replaced."));
        return tr("The vault folder could not be replaced. Nothing was changed.");
    }

    ZELVault *vault = root->addVault(vaultName, targetPath, ZELCipher(session.vaultCipher), restoreKey);
    const int version = vault ? vault->readVaultVersion() : 1;
    if (vault && !QFileInfo::exists(targetPath + QStringLiteral("/tulp_vault.icns")))
        Utils::setVaultDirIcon(targetPath);
    const int loaded = version == 0 ? vault->load() : 1;
    if (loaded != 0)
    {
        ZLOG_ERROR << "restored vault does not load:" << loaded;
        if (vault)
            root->unloadRecursively(vault->GetName());
        const bool back = takeBack();
        const bool opens = bringBack();
        if (!back)
            return notTakenBack(aside);
        if (!opens)
            return notBack(tr("The restored vault could not be opened."));
        return tr("The restored vault could not be opened. Nothing was changed.");
    }
    // The vault takes back the name it had, even beside a twin that differs only in case.
    vault->SetName_imp(vaultName);
    root->addVaultItem(vault);
    if (vault->isLoaded() && vault->save() > 0)
    {
        QMessageBox::information(this, windowTitle(),
                                 tr("Unable to write vault structure. This program cannot continue."), QMessageBox::Ok);
        // Not restored: the old vault comes back and the wizard stays on its progress page.
        root->unloadRecursively(vault->GetName());
        const bool back = takeBack();
        const bool opens = bringBack();
        if (!back)
            return notTakenBack(aside); // told on the failure page, where the old vault is
        if (!opens)
            return notBack(tr("The restored vault could not be saved."));
        stayOnProgress = true;
        return tr("Unable to write vault structure. This program cannot continue.");
    }
    // The vault set aside goes once the vault in place opens with the key the vault list holds for it. The
    // list on the disk holds the previous vault's key until it is saved again: with the same key that is now;
    // otherwise the next login, with the list saved, finishes the restore.
    if (CRYPTO_memcmp(oldKey.constData(), restoreKey.constData(), size_t(ZELKey::Size)) == 0)
    {
        const QString vaultFolder = targetPath;
        ZELHandOff::start([journal, aside, vaultFolder]() {
            if (journal.removeOwnFolder(aside) && journal.removeMarker(vaultFolder))
                journal.remove();
        });
    }
    return QString();
}

QString RestoreWizard::restoreIntoNewFolder(const QString &chosen)
{
    ZELFileSystem *root = ZELFileSystem::getInstance();
    // The name comes from the backup's unauthenticated header: it becomes a folder name only when harmless.
    QString name = root->generateVaultName(vaultName);
    if (!isSafeFolderName(name))
        name = root->generateVaultName(QStringLiteral("Vault"));
    vaultName = name;
    const QString base = QFileInfo(chosen).canonicalFilePath();
    if (base.isEmpty())
        return tr("The chosen folder does not exist.");
    const QString folderName = freeName(base, name, true);
    targetPath = base + QLatin1Char('/') + folderName;
    if (QFileInfo(targetPath).isDir())
        QDir().rmdir(targetPath); // empty: copied into afresh

    QUuid restoredId;
    const QString reason = copyAndProve(targetPath, &restoredId);
    if (!reason.isEmpty())
    {
        // The copy this restore made just now, in a folder that was free.
        Cindral::FileUtils::remove(targetPath, false);
        return reason;
    }
    ZELVault *vault = root->addVault(vaultName, targetPath, ZELCipher(session.vaultCipher), restoreKey);
    const int version = vault ? vault->readVaultVersion() : 1;
    if (vault && !QFileInfo::exists(targetPath + QStringLiteral("/tulp_vault.icns")))
        Utils::setVaultDirIcon(targetPath);
    const int loaded = version == 0 ? vault->load() : 1;
    if (loaded != 0)
    {
        if (vault)
            root->unloadRecursively(vault->GetName());
        Cindral::FileUtils::remove(targetPath, false);
        return tr("The restored vault could not be opened. Nothing was changed.");
    }
    vault->SetName(vaultName);
    root->addVaultItem(vault);
    if (vault->isLoaded() && vault->save() > 0)
    {
        QMessageBox::information(this, windowTitle(),
                                 tr("Unable to write vault structure. This program cannot continue."), QMessageBox::Ok);
        // Not restored: the vault leaves the list again, its folder keeps the restored files.
        const QUuid id = vault->GetId();
        root->unloadRecursively(vault->GetName());
        root->removeVaultItem(id);
        stayOnProgress = true;
        return tr("Unable to write vault structure. This program cannot continue.");
    }
    return QString();
}

void RestoreWizard::setProgress(qint64 bytes)
{
    copiedBytes += bytes;
    const qint64 percent = totalBytes > 0 ? copiedBytes * 100 / totalBytes : 0;
    ui->progressBar->setValue(int(qMin<qint64>(percent, 100)));
    QCoreApplication::processEvents();
}

void RestoreWizard::reject()
{
    const qint64 percent = totalBytes > 0 ? copiedBytes * 100 / totalBytes : 0;
    if (restoring || (percent >= 1 && percent <= 99))
        return;
    closeWizard();
}

void RestoreWizard::closeWizard()
{
    QDialog::reject();
    close();
}

void RestoreWizard::on_btnClose_clicked()
{
    closeWizard();
    emit updateRestore();
}

void RestoreWizard::on_btnSelectVaultBack_clicked()
{
    ui->stackedWidget->setCurrentIndex(0);
}

void RestoreWizard::on_btnSelectVaultCancel_clicked()
{
    closeWizard();
}

void RestoreWizard::on_btnPasswordBack_clicked()
{
    ui->stackedWidget->setCurrentIndex(1);
    ui->btnRestoreSelectedItem->setEnabled(false);
}

void RestoreWizard::on_btnIncorrectPassword_clicked()
{
    ui->stackedWidget->setCurrentIndex(2);
    ui->ledPassword->clear();
    ui->btnPasswordNext->setEnabled(false);
    if (cloudMode)
    {
        try
        {
            passwordStep();
        }
        catch (const std::exception &e)
        {
            ZLOG_ERROR << "password step failed" << e.what();
        }
    }
}

void RestoreWizard::on_btnRestoreBack_clicked()
{
    ui->stackedWidget->setCurrentIndex(1);
    ui->btnRestoreSelectedItem->setEnabled(false);
}

void RestoreWizard::on_btnRestoreCancel_clicked()
{
    closeWizard();
}

void RestoreWizard::on_btnPasswordNext_clicked()
{
    try
    {
        passwordStep();
    }
    catch (const std::exception &e)
    {
        ZLOG_ERROR << "password step failed" << e.what();
    }
}

void RestoreWizard::on_btnPasswordCancel_clicked()
{
    closeWizard();
}

void RestoreWizard::on_btnIncorrectPasswordCancel_clicked()
{
    closeWizard();
}

void RestoreWizard::on_btnRestoreErrorCancel_clicked()
{
    closeWizard();
}

void RestoreWizard::on_btnRestoreErrorBack_clicked()
{
    ui->stackedWidget->setCurrentIndex(0);
}

void RestoreWizard::on_ledPassword_textEdited(QString text)
{
    ui->btnPasswordNext->setEnabled(!text.isEmpty());
}
