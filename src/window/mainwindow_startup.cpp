// mainwindow_startup.cpp: the start-up: command line, log, lock file, migration, first run's start, views.

#include "window/mainwindow.h"

#include "ui_mainwindow.h"

#include "core/fileutils.h"
#include "core/zellocale.h"
#include "core/zellogger.h"
#include "core/zelprogramfile.h"
#include "core/zelsettings.h"
#include "core/zeltimeouts.h"
#include "dialogs/morvane_eula.h"
#include "dialogs/morvane_howto.h"
#include "dialogs/morvaneregisterdialog.h"
#include "operations/zelfilewatcher.h"
#include "platform/volumemonitor.h"
#include "sync/zelsync.h"
#include "vault/zelcolumn.h"
#include "vault/zelfilesystem.h"
#include "vault/zelstickmanager.h"
#include "views/localfilesystemmodel.h"
#include "views/zelfilesystemmodel.h"
#include "views/zelfilesystemtreemodel.h"
#include "views/zelpromisedmimedata.h"
#include "views/zelsearchindex.h"
#include "window/windowservices.h"

#include <QApplication>
#include <QClipboard>
#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QKeySequence>
#include <QLocale>
#include <QLockFile>
#include <QSettings>
#include <QSslSocket>
#include <QStandardPaths>
#include <QStatusBar>
#include <QSysInfo>
#include <QThreadPool>
#include <QTimer>

#include <openssl/crypto.h>

#include <atomic>
#include <cstdlib>
#include <ctime>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace
{
// Used in messages and also as the name of the log file and of the backup folder under Documents,
// so a change here moves both.
const QString kAppName = QStringLiteral("Brelwick");

// A folder name for a drive's serial number: kept as it is when it is a plain name, otherwise made plain
// and told apart by a digest, so two drives never share a working-copy folder.
QString folderNameForSerial(const QString &serial)
{
    QString name;
    bool changed = false;
    for (const QChar c : serial)
    {
        // isLetterOrNumber also accepts letters outside ASCII; the code limit turns those into "_"
        // like any other special character.
        if (c.isLetterOrNumber() && c.unicode() < 128)
            name += c;
        else if (c == QLatin1Char('-') || c == QLatin1Char('_'))
            name += c;
        else
        {
            name += QLatin1Char('_');
            changed = true;
        }
    }
    // "AB 12" becomes "AB_12-" and 16 digits of the digest, which keeps it apart from a drive
    // whose serial really is "AB_12". The digest covers the whole serial, so long serials that
    // share their first 32 characters still differ. Such a name has at most 32 + 1 + 16 = 49
    // characters before the prefix.
    if (name.isEmpty() || changed || name.size() > 64)
    {
        const QByteArray digest = QCryptographicHash::hash(serial.toUtf8(), QCryptographicHash::Sha256).toHex();
        name = name.left(32) + QLatin1Char('-') + QString::fromLatin1(digest.left(16));
    }
    return QStringLiteral("drive-") + name;
}
} // namespace

// Starts at 1 because argument 0 is the program itself. Upper and lower case count as equal, but
// the whole argument must match: "-dd" is not found as "-d", which is why init asks for both.
bool MainWindow::hasOption(const QStringList &args, const QString &option)
{
    for (int i = 1; i < args.size(); ++i)
        if (args.at(i).compare(option, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

// With the arguments program, "-lang", "de", at is 1 and the result is "de". A missing option, or
// "-lang" as the last argument, gives an empty string. Unlike in hasOption, the case must match.
QString MainWindow::languageOption(const QStringList &args)
{
    const int at = args.indexOf(QStringLiteral("-lang"), 1);
    return at >= 1 && at + 1 < args.size() ? args.at(at + 1) : QString();
}

QString MainWindow::updaterFolder()
{
    return Cindral::FileUtils::privateTempPath() + QStringLiteral("/liteUpdater");
}

QString MainWindow::applicationFolder()
{
    // On a simulated drive the program counts as lying in the drive's top folder.
    const QString exe = applicationExePath();
    if (qEnvironmentVariableIsSet("BRELWICK_DRIVE"))
    {
        const QString mount = ZELStickManager::getMountPoint(exe);
        // Without a mount point the usual rule below decides, even though the variable is set.
        if (!mount.isEmpty())
            return QDir::cleanPath(mount);
    }
    // A program folder counts as the bundle: the log goes beside it.
    const QString folder = QFileInfo(exe).absolutePath();
    // For a program in /media/stick/App this gives /media/stick when App is a program folder and
    // /media/stick/App otherwise.
    return ZELProgramFile::inProgramFolder() ? QFileInfo(folder).absolutePath() : folder;
}

// Takes effect only if called before init. The separate flag lets an empty list count as given, so
// that init does not fall back to the application's own arguments.
void MainWindow::setArguments(const QStringList &arguments)
{
    m_arguments = arguments;
    m_argumentsSet = true;
}

// Runs the start-up steps, whose order matters because later ones use paths, settings and the lock
// from earlier ones. Returns true when the start ends early, for instance without a drive, with
// the lock held elsewhere or after a refused first run, and false when the window is ready.
bool MainWindow::init()
{
    resetRunState();

    const QStringList args = m_argumentsSet ? m_arguments : QCoreApplication::arguments();
    const bool logging = hasOption(args, QStringLiteral("-d")) || hasOption(args, QStringLiteral("-dd"));
    // The log is opened before the banner and the language step, so that both leave their lines in
    // it.
    if (logging)
        enableLogFile();
    logBanner();
    applyLanguageOption(args);
    // Told in the language asked for.
    if (logging)
        tellLogFile();

    // Must come before readSettings: the default columns and widths set here would otherwise
    // overwrite the restored header states.
    setUpViews();

    if (!findDrive())
        return true;
    prepareSettingsFile(args);

    readSettings();
    // With a language from the command line, applyLanguageOption has already installed the
    // translators and set the layout; a second pass would install them again.
    if (!languageFromCommandLine)
        setLanguage();

    // Only LockHeldElsewhere ends the start. LockMissing lets it go on, because before a first run
    // the settings folder may not exist yet; firstRun tries again once it has made the folder.
    if (takeLock() == LockHeldElsewhere)
        return true;

    removeUpdaterLeftover();

    if (m_services->autoCheckUpdate(this))
        return true;

    // Uses backupLocation as readSettings left it: 0 means the application data folder, any other
    // value a folder under Documents.
    if (MainWindow::backupLocation == 0)
        MainWindow::backupPath =
            QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/Backup");
    else
        MainWindow::backupPath = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation) +
                                 QLatin1Char('/') + kAppName + QStringLiteral("/Backup");

    // Migration is tried only without a settings file. When it succeeds, the settings folder has
    // only just got its name, so the earlier takeLock may have found no place for its file and is
    // repeated. If the lock is already held, the second call returns at once.
    if (!QFileInfo::exists(settingFilePath) && migrateEarlierEdition() && takeLock() == LockHeldElsewhere)
        return true;

    showFirstPage();

    // The file is looked for again because a migration may just have brought it, and then there
    // must be no first run.
    if (!QFileInfo::exists(settingFilePath) && firstRun())
        return true;

    // Comes after the lock has been tried, since setTempPath wipes the working copies it finds in
    // the drive's folder; those of an instance still running must not be among them.
    if (!setTempPath())
    {
        QMessageBox::critical(this, appTitle(),
                              tr("%1 cannot create its private folder for opened files:\n%2")
                                  .arg(kAppName, Cindral::FileUtils::privateTempPath()),
                              QMessageBox::Ok);
        return true;
    }

    setUpStartPage();
    startDriveWatch();
    finishWindowSetUp();

    if (isRavelin)
        findLocalVaults();
    return false;
}

// Sets the run's starting values and creates the file watcher. It has to come first in init: later
// steps set languageFromCommandLine and tempPath, which this method clears, and setTempPath needs
// the watcher.
void MainWindow::resetRunState()
{
    std::srand(unsigned(std::time(nullptr)));
    doNotShowHowTo = false;
    isLoggedIn = false;
    isVaultOpen = false;
    languageFromCommandLine = false;
    MainWindow::tempPath.clear();

    history = new QStringList;
    historyIndex = 0;
    failedLogins = 0;
    fileWatcher = new ZELFileWatcher;
    // The window's own box: its title is the program's, which a narrow box does not cut.
    fileWatcher->setReporter([this](const QString &, const QString &text) {
        showMessage(QMessageBox::Warning, windowTitle(), text, QMessageBox::Ok, QMessageBox::Ok);
    });
    // A drag out whose decrypted copies would not fit the private folder says so here.
    ZELPromisedMimeData::setReporter([this](const QString &text) {
        showMessage(QMessageBox::Warning, windowTitle(), text, QMessageBox::Ok, QMessageBox::Ok);
    });
    // An edit put back changes the file's date and size: the list and the vault's figures follow.
    connect(fileWatcher, &ZELFileWatcher::copyEncrypted, this, [this] {
        const UnpromptedScope unprompted(this);
        if (ZELFileSystemModel *model = ZELFileSystemModel::existingInstance())
            model->refreshRows();
        ZELItemContainer *shown = shownContainer();
        // The top level, ClassFileSystem, is no single vault, so it has no figures to bring up to
        // date.
        if (shown && shown->GetClassID() != ZELItem::ClassFileSystem)
            updateVaultStats(shown);
    });
    // The language box and setLanguage go by positions in this copy.
    languages = languageListShort;
    // The next change in the search field then builds the index from nothing.
    searchIndexRequested = false;
}

// Does for "-lang" what setLanguage does for the stored language, but before the settings are
// read, so that early messages, such as those about a missing drive, are already translated.
void MainWindow::applyLanguageOption(const QStringList &args)
{
    const QString given = languageOption(args);
    // "-lang ar" means the listed Arabic; a code without a translation gives English, laid out left to right.
    const QString language = given.isEmpty() ? QString() : languageForOption(given);
    // Empty only when the option was not given: languageForOption ends at English for any code it
    // does not know. The start then leaves the language to setLanguage.
    if (!language.isEmpty())
    {
        languageFromCommandLine = true;
        MainWindow::curLanguage = language;
        if (MainWindow::curLanguage != QLatin1String("en_US"))
        {
            translatorFile = QStringLiteral("pell-mark_") + MainWindow::curLanguage + QStringLiteral(".qm");
            ZLOG_DEBUG << "Install translator" << translatorFile;
            installTranslator(QStringLiteral(":/res/") + translatorFile);
        }
        QApplication::setLayoutDirection(MainWindow::curLanguage.startsWith(QLatin1String("ar")) ? Qt::RightToLeft
                                                                                                 : Qt::LeftToRight);
        ZELLocale::apply(MainWindow::curLanguage);
        setLocale(QLocale());
    }
}

// Finds the drive the program runs from and derives the settings and vault paths from its mount
// point. On false those paths are not set, so init must not go on to the steps that use them.
bool MainWindow::findDrive()
{
    ZELStickManager::update();
    isRavelin = false;
    isRavelin = ZELStickManager::isRavelinFlashDrive(applicationExePath());

    MainWindow::mountPoint = ZELStickManager::getMountPoint(applicationExePath());
    if (MainWindow::mountPoint.isEmpty())
    {
        // Without a drive there is no place for the settings and vaults; a folder relative to wherever
        // the program was started is never used instead.
        ZLOG_ERROR << "not started from a USB flash drive:" << applicationExePath();
        QMessageBox::critical(this, appTitle(), tr("%1 must be started from its USB flash drive.").arg(kAppName),
                              QMessageBox::Ok);
        return false;
    }
    if (qEnvironmentVariableIsSet("BRELWICK_DRIVE"))
        ZLOG_INFO << "simulated drive at" << MainWindow::mountPoint;
    // The mount point ends in "/", so the folder names are appended without one: "/media/stick/"
    // gives a folder directly under /media/stick.
    settingsPath = MainWindow::mountPoint + QStringLiteral("Brelwick Settings");
    settingFilePath = settingsPath + QStringLiteral("/config.dat");
    // Qt keeps settings of its own for the user (the file dialog's history of the folders browsed): they go
    // with the program's settings on the drive, never into the computer's home folder.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settingsPath);
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settingsPath);
    vaultPath = MainWindow::mountPoint + QStringLiteral("Brelwick Vault");
    ZLOG_DEBUG << "mountPoint" << MainWindow::mountPoint;
    ZLOG_DEBUG << "settingsPath" << settingsPath;
    ZLOG_DEBUG << "settingFilePath" << settingFilePath;
    ZLOG_DEBUG << "vaultPath" << vaultPath;
    return true;
}

void MainWindow::prepareSettingsFile(const QStringList &args)
{
    if (isRavelin)
    {
        // Noted before makePath creates the folder. removeFirstRunSettings deletes the whole
        // folder only if this run made it.
        m_createdSettingsFolder = !QFileInfo::exists(settingsPath);
        Cindral::FileUtils::makePath(settingsPath);
        ZELSettings::getInstance()->setFileName(settingFilePath);
    }

    // Removes the settings file alone and leaves the rest of the folder, so init finds no file and
    // goes on to migration or a first run. If the removal fails, that is logged and the old file
    // is used as usual.
    if (hasOption(args, QStringLiteral("-r")))
    {
        ZLOG_INFO << "Option -r detected, removing config file" << settingFilePath;
        if (QFileInfo::exists(settingFilePath) && !Cindral::FileUtils::remove(settingFilePath, false))
            ZLOG_ERROR << "cannot remove" << settingFilePath;
    }
}

// With isRavelin there is no login page: the file view opens at once, with adding files, new
// folders and drops switched off. Otherwise the login page comes first.
void MainWindow::showFirstPage()
{
    if (isRavelin)
    {
        ui->centralStackedWidget->setCurrentIndex(CentralPage::FileView);
        ui->actionLock->setEnabled(false);
        ui->actionNew_Folder->setVisible(false);
        ui->actionAdd_Files->setVisible(false);
        ui->treeView->setAcceptDrops(false);
        ui->listView->setAcceptDrops(false);
        ui->dirView->setAcceptDrops(false);
    }
    else
    {
        ui->centralStackedWidget->setCurrentIndex(CentralPage::Login);
    }
}

// Creates the idle timer and brings actions and title in line with the state reached so far, then
// takes one of two ways: the login page, or a window already unlocked, as with isRavelin or after
// a first run.
void MainWindow::setUpStartPage()
{
    idleTimer = new QTimer(this);
    idleTimer->setSingleShot(true);
    connect(idleTimer, &QTimer::timeout, this, &MainWindow::timeout_timer);

    const bool loginPage = isLocked();
    if (loginPage && QFileInfo::exists(settingFilePath))
    {
        ZELFileSystem::getInstance()->removeAll();
        ZLOG_DEBUG << "File" << settingFilePath << "read succesfull";
    }

    ui->actionDetails->setEnabled(isLoggedIn);
    ui->actionList->setEnabled(isLoggedIn);
    ui->actionThumbnail->setEnabled(isLoggedIn);
    ui->qSearchLed->setEnabled(isLoggedIn);
    ui->actionDeleteItem->setEnabled(false);

    // Qt's default follows the number of processor cores, so a computer with four would get four
    // threads. A count above 16 is kept.
    if (QThreadPool::globalInstance()->maxThreadCount() < 16)
        QThreadPool::globalInstance()->setMaxThreadCount(16);

    // The check marks are read from the columns themselves, after readSettings has restored the
    // header, so the menu agrees with what is shown.
    ui->actionShowName->setChecked(!ui->treeView->isColumnHidden(ZELColumn::Name));
    ui->actionShowType->setChecked(!ui->treeView->isColumnHidden(ZELColumn::Type));
    ui->actionShowDateModified->setChecked(!ui->treeView->isColumnHidden(ZELColumn::Modified));
    ui->actionShowDateCreated->setChecked(!ui->treeView->isColumnHidden(ZELColumn::Created));
    ui->actionShowOriginalSize->setChecked(!ui->treeView->isColumnHidden(ZELColumn::Size));

    setWindowTitle(appTitle());
    ui->main_ToolBar->insertAction(toolBarSpacerAction, ui->actionLock);

    if (loginPage)
    {
        ui->actionLock->setVisible(false);
        // The login page uses a fixed five idle minutes; in an unlocked window the user's
        // minuteOfTimeOut decides.
        idleTimer->setInterval(5 * ZELTimeouts::idleMinuteMs());
        updateView(ZELFileSystem::getInstance());
        ui->ledPassword->setFocus();
    }
    else
    {
        showMorvaneHowTo();
        ui->actionDetails->setChecked(true);
        ui->actionThumbnail->setChecked(false);
        enableUnlockedActions();
        idleTimer->setInterval(idleIntervalMs(minuteOfTimeOut));
        setWindowTitle(appTitle());
        updateView(ZELFileSystem::getInstance());
        // After a first run the window opens inside the new or adopted vault.
        if (!isRavelin)
            showAddFileScreen();
        searchIndexRequested = false;
        focusFileList();
        if (!isRavelin)
            startTimeOut();
    }
}

// Drives are watched in two ways: a repeating timer calls MountUnmountUSB, and VolumeMonitor
// reports changes to onVolumesChanged.
void MainWindow::startDriveWatch()
{
    mountTimer = new QTimer(this);
    mountTimer->setInterval(ZELTimeouts::mountPollMs());
    connect(mountTimer, &QTimer::timeout, this, &MainWindow::MountUnmountUSB);
    mountTimer->start();

    setAcceptDrops(false);

    m_volumes = new VolumeMonitor;
    connect(m_volumes, &VolumeMonitor::volumesChanged, this, &MainWindow::onVolumesChanged);
    // Started only after its signal is connected, so a change reported right away is not lost.
    m_volumes->start();
}

// Sets styles, shortcuts and connections that last for the whole run. It relies on earlier steps:
// readSettings for the password hint and setUpStartPage for the idle timer.
void MainWindow::finishWindowSetUp()
{
    // The last of the window's style sheets is the one in force.
    setStyleSheet(QStringLiteral("QToolButton {background-color: transparent; color:white; font: bold;}"));
    ui->main_ToolBar->setStyleSheet(
        QStringLiteral("QToolBar{ background-image: url(:/res/top_bar.png); border: none; }"));

    // The Delete key deletes as Ctrl+D does, with the same question.
    for (QAction *remove : {ui->actionDeleteItem, ui->actionLocalDeleteItem})
        remove->setShortcuts({remove->shortcut(), QKeySequence(QKeySequence::Delete)});
    // A shortcut works only while its action belongs to a widget. Added to the window itself, it
    // does not depend on a menu or tool bar that holds the action.
    addAction(ui->actionDeleteItem);
    addAction(ui->actionRenameItem);
    addDesktopKeys();
    setUnifiedTitleAndToolBarOnMac(true);
    ui->btnLogin->setEnabled(false);

    connect(ui->passwordHint, &QPushButton::clicked, this, &MainWindow::showPasswordHint, Qt::UniqueConnection);
    // The button for the hint shows only when the settings hold a hint text.
    ui->passwordHint->setVisible(!passwordHintText.isEmpty());

    if (!isRavelin)
        startTimeOut();
    setContextMenuPolicy(Qt::NoContextMenu);

    ZELSearchIndex *index = ZELSearchIndex::getInstance();
    connect(this, &MainWindow::on_Cancel, index, &ZELSearchIndex::Cancel);
    // A raised cancel flag stays raised: the window's next scan gets a fresh engine.
    connect(this, &MainWindow::on_Cancel, this, [this] {
        if (sync)
            sync->Cancel();
        sync.reset();
    });
    // A lock cancels a running index build in the same way as on_Cancel does.
    connect(this, &MainWindow::appLocked, index, &ZELSearchIndex::Cancel);
    if (QClipboard *clipboard = QGuiApplication::clipboard())
        connect(clipboard, &QClipboard::dataChanged, this, &MainWindow::clipboardChanged, Qt::UniqueConnection);
}

// Gives the views their models and default columns. fsDirView and fsTreeView browse the computer's
// own files, dirView shows the tree of the vaults, and treeView and listView share one model as
// two ways to see the same items.
void MainWindow::setUpViews()
{
    // The views reach the window through their back-pointer before they have a model.
    ui->treeView->mainWindow = this;
    ui->listView->mainWindow = this;
    ui->dirView->mainWindow = this;
    ui->fsTreeView->mainWindow = this;
    ui->fsDirView->mainWindow = this;

    localDirModel = new QFileSystemModel(ui->fsDirView);
    localDirModel->setObjectName(QStringLiteral("localDirModel"));
    localDirModel->setRootPath(QStringLiteral("/"));
    // Folders only. Leaving out links also keeps a link to a parent folder from making the tree
    // endless.
    localDirModel->setFilter(QDir::AllDirs | QDir::Drives | QDir::NoSymLinks | QDir::NoDotAndDotDot);
    ui->fsDirView->setModel(localDirModel);
    ui->fsDirView->setSortingEnabled(true);
    // In QFileSystemModel these are size, type and date modified; only the name stays visible.
    for (int column : {1, 2, 3})
        ui->fsDirView->hideColumn(column);
    ui->fsDirView->header()->setStretchLastSection(true);
    ui->fsDirView->setRootIsDecorated(true);
    ui->fsDirView->setRootIndex(localDirModel->index(QStringLiteral("/")));
    localDirModel->sort(0, Qt::AscendingOrder);

    ZELFileSystemTreeModel *tree = ZELFileSystemTreeModel::getInstance(this);
    tree->setTreeView(ui->dirView);
    ui->dirView->setModel(tree);
    ui->dirView->setItemsExpandable(true);
    ui->dirView->setRootIsDecorated(true);
    ui->dirView->setAlternatingRowColors(false);
    ui->dirView->setSelectionMode(QAbstractItemView::SingleSelection);
    ui->dirView->setSelectionBehavior(QAbstractItemView::SelectItems);
    ui->dirView->header()->setStretchLastSection(true);
    ui->dirView->setSortingEnabled(false);
    ui->dirView->setContextMenuPolicy(Qt::CustomContextMenu);

    ZELFileSystemModel *items = ZELFileSystemModel::getInstance(this);
    ui->treeView->setModel(items);
    // Both columns start hidden. A saved header may bring Created back later, while readSettings
    // hides Type again each time.
    ui->treeView->hideColumn(ZELColumn::Type);
    ui->treeView->hideColumn(ZELColumn::Created);
    ui->treeView->header()->resizeSection(ZELColumn::Name, 250);
    ui->treeView->header()->resizeSection(ZELColumn::Modified, 140);
    ui->treeView->header()->resizeSection(ZELColumn::Created, 140);
    ui->treeView->header()->resizeSection(ZELColumn::Size, 70);
    ui->treeView->header()->resizeSection(ZELColumn::OriginalSize, 70);
    ui->treeView->sortByColumn(ZELColumn::Name, Qt::AscendingOrder);
    ui->treeView->setContextMenuPolicy(Qt::CustomContextMenu);
    ui->treeView->header()->setSectionsClickable(true);
    ui->treeView->header()->setContextMenuPolicy(Qt::CustomContextMenu);

    ui->listView->setModel(items);
    ui->listView->setContextMenuPolicy(Qt::CustomContextMenu);

    localFileModel = new LocalFileSystemModel(this);
    localFileModel->setObjectName(QStringLiteral("LocalFileSystemModel"));
    ui->fsTreeView->setModel(localFileModel);
    ui->fsTreeView->hideColumn(1);
    ui->fsTreeView->hideColumn(2);
    ui->fsTreeView->header()->resizeSection(0, 250);
    ui->fsTreeView->header()->resizeSection(3, 140);
    ui->fsTreeView->header()->resizeSection(4, 60);
    ui->fsTreeView->sortByColumn(0, Qt::AscendingOrder);
    ui->fsTreeView->setContextMenuPolicy(Qt::CustomContextMenu);
    localFileModel->setRootPath(QStringLiteral("/"));

    activeModel = items;
    // Called once the views have their models; runSearch calls it again after it has put the
    // search model into them.
    connectNavigation();
}

// The log goes beside the program, or into Documents when that folder cannot be written to. The
// name is set before logging is enabled, so the first line already lands in the right file, and it
// is kept in m_logFile for tellLogFile.
void MainWindow::enableLogFile()
{
    QString folder = applicationFolder();
    if (!Cindral::FileUtils::isWritablePath(folder))
        folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    m_logFile = folder + QLatin1Char('/') + kAppName + QStringLiteral(".log");
    ZELLogger::setFileName(m_logFile);
    ZELLogger::setLogLevel(ZELLogger::Debug);
    ZELLogger::setEnabled();
}

void MainWindow::tellLogFile()
{
    QMessageBox::information(
        this, appTitle(), tr("Logging enabled. The logfile will be created here:\n%1").arg(m_logFile), QMessageBox::Ok);
}

void MainWindow::logBanner()
{
    ZLOG_INFO << "Starting " << kAppName << " version: " << QStringLiteral(BRELWICK_VERSION "M");
    ZLOG_INFO << "Date: " << QDateTime::currentDateTime().toString(QStringLiteral("dd.MM.yyyy hh:mm"));
    ZLOG_INFO << "Qt library version: " << qVersion();
    ZLOG_INFO << "Program file:" << applicationExePath();
    // This is the library Qt itself has loaded, while the next line asks the one this program
    // calls directly; the two may differ.
    ZLOG_INFO << "OpenSSL system library:" << QSslSocket::sslLibraryVersionString();
    ZLOG_INFO << "OpenSSL version:" << OpenSSL_version(OPENSSL_VERSION);
    ZELLogger::LogPlatformInfo();
}

// Takes the lock in the settings folder and may be called again: a lock already held gives
// LockTaken at once. LockHeldElsewhere means the user has already seen a message or declined to
// take over, so callers just end the start.
MainWindow::LockResult MainWindow::takeLock()
{
    if (lockFile && lockFile->isLocked())
        return LockTaken;
    if (!lockFile)
    {
        lockFile = new QLockFile(settingsPath + QStringLiteral("/lock"));
        // A lock counts as stale only when its process is gone, never by its age alone: on a file system
        // without advisory locks a second instance would otherwise take over from a long-running one.
        lockFile->setStaleLockTime(0);
    }
    const QString lockPath = settingsPath + QStringLiteral("/lock");
    ZLOG_DEBUG << "placing lock file" << lockPath;
    // A waiting time of 0 makes a held lock show at once, without delaying the start.
    if (lockFile->tryLock(0))
        return LockTaken;
    // LockFailedError means that another process holds the lock. Any other error, such as a
    // missing folder or no permission to write, gives LockMissing and is not taken for a running
    // instance.
    if (lockFile->error() != QLockFile::LockFailedError)
        return LockMissing;
    qint64 pid = 0;
    QString host;
    QString application;
    if (!lockFile->getLockInfo(&pid, &host, &application))
    {
        // A lock being written by an instance that starts at this moment reads as empty for an instant;
        // anything but a readable plain file can never be taken and must not pass for a running instance.
        struct stat st;
        const QByteArray name = QFile::encodeName(lockPath);
        // O_NOFOLLOW makes opening a link fail, and O_NONBLOCK keeps a named pipe from hanging the
        // start. fstat then asks about the file that was opened, not about whatever lies at the
        // path by that time.
        const int fd = ::open(name.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        const bool plain = fd >= 0 && ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
        if (fd >= 0)
            ::close(fd);
        if (!plain)
        {
            ZLOG_ERROR << "the lock file" << lockPath << "is not a readable file";
            showMessage(QMessageBox::Critical, appTitle(),
                        tr("The lock file %1 is not a readable file (it may be a folder or a link, or its "
                           "permissions forbid reading it). Remove it or repair its permissions, then start %2 "
                           "again.")
                            .arg(QDir::toNativeSeparators(lockPath), kAppName),
                        QStringList{QCoreApplication::translate("MainWindowClass", "OK")});
            return LockHeldElsewhere;
        }
    }
    else if (!host.isEmpty() && host != QSysInfo::machineHostName())
    {
        // Whether a process on another computer still runs cannot be told from here: the user decides.
        const QDateTime placed = QFileInfo(lockPath).lastModified();
        ZLOG_INFO << "lock held by process" << pid << "on host" << host << "since" << placed;
        const int answer =
            showMessage(QMessageBox::Question, appTitle(),
                        tr("%1 was started from this drive on the computer \"%2\" on %3 and has not ended there "
                           "properly, or still runs there.\n\nTake over? Only do so when %1 no longer runs on "
                           "\"%2\".")
                            .arg(kAppName, host, QLocale().toString(placed, QLocale::ShortFormat)),
                        QStringList{tr("Take over"), QCoreApplication::translate("MainWindowClass", "Cancel")});
        // Answer 0 is the first button, "Take over", so the order of the list matters. After the
        // old file is removed, tryLock must still succeed: another instance may have taken the
        // lock in between, and then this one stops.
        if (answer == 0 && lockFile->removeStaleLockFile() && lockFile->tryLock(0))
        {
            ZLOG_INFO << "lock of host" << host << "taken over";
            return LockTaken;
        }
        if (answer == 0)
            ZLOG_ERROR << "cannot take over the lock file" << lockPath << lockFile->error();
        return LockHeldElsewhere;
    }
    // Reached when the lock names this computer or no host, and also when it is a plain file whose
    // contents could not be read yet.
    ZLOG_INFO << "Application already running";
    showMessage(QMessageBox::Warning, appTitle(), tr("%1 is already running.").arg(kAppName),
                QStringList{QCoreApplication::translate("MainWindowClass", "OK")});
    return LockHeldElsewhere;
}

void MainWindow::removeUpdaterLeftover()
{
    const QString folder = updaterFolder();
    struct stat st;
    // lstat does not follow links, so a link at this path fails the folder test below and its
    // target is left alone. A path that does not exist ends the method without a message.
    if (::lstat(QFile::encodeName(folder).constData(), &st) != 0)
        return;
    // Only a real folder of this user is removed; anything else in its place is left alone.
    if (!S_ISDIR(st.st_mode) || st.st_uid != ::getuid())
    {
        ZLOG_WARNING << "not removing" << folder << ": not a folder of this user";
        return;
    }
    if (!Cindral::FileUtils::remove(folder, false))
        ZLOG_WARNING << "cannot remove the old updater folder" << folder;
}

// Returns true only when the old settings folder was renamed and its settings read. vaultPath may
// change even with false: an old vault folder without settings makes the first run that follows
// work on that folder.
bool MainWindow::migrateEarlierEdition()
{
    const QString oldSettings = MainWindow::mountPoint + QStringLiteral("MorVaneTamberlin Settings");
    const QString oldVault = MainWindow::mountPoint + QStringLiteral("MorVaneTamberlin Vault");
    if (QFileInfo::exists(oldSettings + QStringLiteral("/config.dat")))
    {
        if (!QDir().rename(oldSettings, settingsPath))
        {
            ZLOG_ERROR << "cannot rename" << oldSettings << "to" << settingsPath;
            return false;
        }
        ZLOG_INFO << "settings of the earlier edition moved to" << settingsPath;
        vaultPath = oldVault;
        // The settings were read before the folder had its new name; without reading them again the
        // shutdown would write the defaults over the moved file.
        readSettings();
        if (!languageFromCommandLine)
            setLanguage();
        return true;
    }
    if (QFileInfo(oldVault).isDir())
        vaultPath = oldVault;
    return false;
}

// Returns true when the program must end, in the same sense as init. The folder and the lock come
// first, then the pages the user has to accept, and firstRunVault last. A refused page calls
// removeFirstRunSettings, so the next start is a first run again.
bool MainWindow::firstRun()
{
    // A true set by prepareSettingsFile is kept: by now the folder exists, and the test alone
    // would forget that this run created it.
    m_createdSettingsFolder = m_createdSettingsFolder || !QFileInfo::exists(settingsPath);
    if (!Cindral::FileUtils::makePath(settingsPath))
    {
        ZLOG_ERROR << "cannot create" << settingsPath;
        QMessageBox::critical(this, appTitle(), tr("Unable to write vault structure. This program cannot continue."),
                              QMessageBox::Ok);
        return true;
    }
    // The folder exists only now: another instance started meanwhile must not run a first run of its own.
    if (takeLock() == LockHeldElsewhere)
        return true;

    // Here only the agreement is asked for; registration and the creation of a vault are skipped.
    if (isRavelin)
    {
        if (!showAgreement())
        {
            removeFirstRunSettings();
            return true;
        }
        return false;
    }

    if (!regDeviceDravo(QString()))
    {
        removeFirstRunSettings();
        return true;
    }
    // Such a vault stops the first run. Only the new settings are removed; the vault's folder is
    // left as it was.
    if (QFileInfo::exists(vaultPath + QStringLiteral("/System Files")))
    {
        ZLOG_INFO << "old style V2 vault detected on" << vaultPath;
        QMessageBox::critical(this, appTitle(),
                              tr("A vault from a previous version was detected.\nPlease check the Brelwick "
                                 "website for upgrade instructions."),
                              QMessageBox::Ok);
        removeFirstRunSettings();
        return true;
    }
    if (!showAgreement())
    {
        removeFirstRunSettings();
        return true;
    }
    return firstRunVault();
}

// The argument is not used. Closing the page without accepting counts as a refusal and makes
// firstRun end the start.
bool MainWindow::regDeviceDravo(const QString &)
{
    Cindral::FileUtils::makePath(settingsPath);
    MorvaneRegisterDialog page;
    page.setWindowTitle(appTitle());
    return page.exec() == QDialog::Accepted;
}

bool MainWindow::showAgreement()
{
    morvane_eula page;
    page.setWindowTitle(appTitle() + tr(" - End User License Agreement"));
    return page.exec() == QDialog::Accepted;
}

void MainWindow::showMorvaneHowTo()
{
    doNotShowHowTo = morvane_howto::showUnlessHidden(appTitle() + tr(" - How to"));
}

// Undoes a first run that was not completed. The lock is released first, because its file lies in
// the folder that may be deleted next.
void MainWindow::removeFirstRunSettings()
{
    // What existed before this run (a vault list kept through -r, say) stays.
    if (lockFile)
        lockFile->unlock();
    if (m_createdSettingsFolder)
    {
        if (!Cindral::FileUtils::remove(settingsPath, false))
            ZLOG_ERROR << "cannot remove" << settingsPath;
    }
    else if (QFileInfo::exists(settingFilePath) && !Cindral::FileUtils::remove(settingFilePath, false))
    {
        ZLOG_ERROR << "cannot remove" << settingFilePath;
    }
}

namespace
{
// The working-copy folder of this run, while a shutdown that wipes it is still to come. A process ended
// by exit() from elsewhere (a library that gives up) skips the window's shutdown: this is the last wipe.
std::atomic<bool> g_wipeAtExit{false};
// A copy of the folder's path, because a handler run by exit() has no window to ask.
QString g_workingCopyFolder;

void lastResortWipe()
{
    // exchange reads and clears the flag in one step, so the wipe runs at most once for each time
    // the flag is raised.
    if (!g_wipeAtExit.exchange(false))
        return;
    // Hidden and system entries are listed too, so that no working copy is passed over; the folder
    // itself stays.
    const QDir folder(g_workingCopyFolder);
    for (const QString &name : folder.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot))
        Cindral::FileUtils::remove(folder.filePath(name), true);
    ZELPromisedMimeData::wipeStaging();
}
} // namespace

// To be called once the shutdown has wiped the copies; lastResortWipe then finds the flag down and
// does nothing.
void MainWindow::workingCopiesWiped()
{
    g_wipeAtExit = false;
}

// Picks one folder per drive from its serial number, clears what an earlier run left there and
// arms the wipe at exit. On failure tempPath stays empty and init ends the start with a message.
bool MainWindow::setTempPath()
{
    ZLOG_DEBUG << "Application path" << applicationFolder();
    const QString serial = ZELStickManager::getSerialByPath(MainWindow::mountPoint);
    const QString folder = Cindral::FileUtils::privateTempPath() + QLatin1Char('/') + folderNameForSerial(serial);
    if (!Cindral::FileUtils::setTempPath(folder))
    {
        ZLOG_ERROR << "cannot use the temporary folder" << folder;
        return false;
    }
    MainWindow::tempPath = folder;
    // The base folder must be set before removeWatchingFiles below, which clears the copies.
    fileWatcher->setBaseFolder(folder);
    // Saves made while locked outlive the run there, sealed: the next login with the same password takes them.
    fileWatcher->setSealedFolder(settingsPath + QStringLiteral("/Locked Saves"));
    // Working copies left by a run that ended without its shutdown.
    fileWatcher->removeWatchingFiles();
    ZELPromisedMimeData::wipeStaging();
    // The static makes this happen once per process, however often the method runs. Exit handlers
    // and destructors of statics run in reverse order, so the handler, registered after
    // g_workingCopyFolder was constructed, still finds that string alive.
    static const bool registered = std::atexit(lastResortWipe) == 0;
    if (!registered)
        ZLOG_ERROR << "no wipe of the working copies at exit";
    // Stored before the flag is raised. With the order reversed, an exit in between could meet an
    // empty name, which QDir takes as the current folder, and the wipe would empty that one.
    g_workingCopyFolder = folder;
    g_wipeAtExit = true;
    return true;
}

bool MainWindow::checkDirIsVault(const QString &folder)
{
    // Files only: a folder that merely carries one of the names is no vault.
    const QStringList files = QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::NoSort);
    // All three must be present, and case counts: "Index.dat" does not stand in for "index.dat".
    return files.contains(QStringLiteral("keychain.dat")) && files.contains(QStringLiteral("index.dat")) &&
           files.contains(QStringLiteral("version.dat"));
}

// Searches two levels below the mount point, hidden folders included: /media/stick/a and
// /media/stick/a/b are checked, /media/stick/a/b/c is not.
void MainWindow::findLocalVaults()
{
    ZLOG_INFO << "checking" << MainWindow::mountPoint << "for vaults";
    const QDir::Filters folders = QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot;
    const QDir top(MainWindow::mountPoint);
    for (const QString &name : top.entryList(folders, QDir::NoSort))
    {
        const QString path = top.filePath(name);
        if (checkDirIsVault(path))
        {
            addFoundVault(path);
            // A vault is not searched for further vaults inside it.
            continue;
        }
        const QDir sub(path);
        for (const QString &inner : sub.entryList(folders, QDir::NoSort))
            if (checkDirIsVault(sub.filePath(inner)))
                addFoundVault(sub.filePath(inner));
    }
}

// Only raises flags and does no work on the drives itself. One call can raise both, and neither is
// cleared here.
void MainWindow::onVolumesChanged(const QStringList &mounted, const QStringList &unmounted)
{
    if (!unmounted.isEmpty())
        isUnmount = true;
    if (!mounted.isEmpty())
    {
        ZLOG_DEBUG << "volume mounted; no file manager extension to enable on this system";
        isMount = true;
    }
}
