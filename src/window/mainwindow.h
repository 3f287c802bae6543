#pragma once

#include "core/zelkey.h"
#include "core/zelsettingkeys.h"
#include "dialogs/zelexpireddate.h"
#include "views/viewhost.h"
#include "window/mainwindow_shared.h"
#include "window/mainwindowpages.h"

#include <QEventLoop>
#include <QFuture>
#include <QFutureWatcher>
#include <QHash>
#include <QList>
#include <QMainWindow>
#include <QMessageBox>
#include <QMetaObject>
#include <QModelIndex>
#include <QPair>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QUuid>

#include <functional>
#include <memory>

class ChangePasswordDialog;
class LocalFileSystemModel;
class QAbstractItemModel;
class QAction;
class QFileSystemModel;
class QLockFile;
class QProgressDialog;
class QTimer;
class QTranslator;
class VolumeMonitor;
class ZELCryptoThread;
struct ZELCryptoRequest;
class ZELItem;
class ZELProgressDialog;
class ZELSync;
class ZELUpdateCheck;
class WindowServices;
class ZELDialogHost;
class QModelIndex;
class ZELFile;
class ZELFileWatcher;
class ZELItem;
class ZELItemContainer;
class ZELVault;

namespace Ui
{
class MainWindowClass;
}

// The path of the running program (on a simulated drive, a path on that drive).
QString applicationExePath();
// The save-needed flag of a container, read under its read lock; a lock time-out throws ZELException 13.
bool isContainerModified(ZELItemContainer *container);

// Display names and codes of the interface languages, in the same order.
extern const QStringList languageList;
extern const QStringList languageListShort;
// Set by the volume events, consumed by the mount poll.
extern bool isMount;
extern bool isUnmount;

// The program's one window: the login page, the two-pane file view, and the program's start-up and
// shutdown. Its destructor is the shutdown.
class MainWindow : public QMainWindow, public MainWindowShared, public ViewHost
{
    Q_OBJECT

public:
    // Results of one unlock attempt.
    enum UnlockResult
    {
        Unlocked = 0,
        WrongPassword = 1,
        UnlockFailed = 2,
        // The application is ending (a vault structure could not be written); nothing more may run.
        UnlockEnding = 3
    };

    // mainwindow.cpp: the window's construction and form, its message boxes, Exit and the shutdown.
    explicit MainWindow(QWidget *parent = nullptr);
    ~MainWindow() override;
    // A message box under the lock and idle-timer rules. Returns the standard button pressed, or 0 when
    // the box closed without one.
    int showMessage(QMessageBox::Icon icon, const QString &title, const QString &text,
                    QMessageBox::StandardButtons buttons, QMessageBox::StandardButton defaultButton);
    // One button per text; returns the index of the button clicked, or -1.
    int showMessage(QMessageBox::Icon icon, const QString &title, const QString &text,
                    const QStringList &buttons) override;
    // The read-only device's refusal of an action that would change a vault: a warning with one OK.
    void refuseReadOnlyDevice();
    // Replaces the services beside the window (the window takes ownership).
    void setServices(std::unique_ptr<WindowServices> services);
    // The window title: the program's name and the trade mark sign.
    static QString appTitle();
    // The end when the display has gone and the process is about to be ended: the shutdown's saving and
    // wiping steps, without any box. The destructor then has nothing left to do.
    void shutDownWithoutDisplay();

    // mainwindow_startup.cpp: the start-up: command line, log, lock file, migration, first run's start, views.
    // The start-up sequence; true means that the program must not start.
    bool init();
    // The command line init() reads; QCoreApplication::arguments() unless set (tests set it).
    void setArguments(const QStringList &arguments);
    // Whether the option stands in the command line after the program's name, in any letter case.
    static bool hasOption(const QStringList &args, const QString &option);
    // The code after "-lang" (exactly so, after the program's name), or an empty text.
    static QString languageOption(const QStringList &args);
    // Where a downloaded update is unpacked; the next start removes what is left of it.
    static QString updaterFolder();
    // The folder that holds the program (on a simulated drive, the drive's top folder).
    static QString applicationFolder();

    // The steps of init.
    void resetRunState();
    void applyLanguageOption(const QStringList &args);
    // Finds the drive the program runs from and the paths on it; false (the user was told) without one.
    bool findDrive();
    // The read-only device mode's settings folder, and the settings file that -r removes.
    void prepareSettingsFile(const QStringList &args);
    // The login page, or the file view in the read-only device mode.
    void showFirstPage();
    // The idle timer, the actions and the page the window opens with (the login page or, after a first
    // run, the file view).
    void setUpStartPage();
    // The poll for drives coming and going.
    void startDriveWatch();
    void finishWindowSetUp();

    // mainwindow_settings.cpp: the settings file and the interface language.
    void readSettings();
    void writeSettings();
    void setLanguage();
    void installTranslator(const QString &path);
    // The language a system locale name maps to, before the check against the language list.
    static QString mapSystemLocale(const QString &localeName);
    // The interface language chosen for a system locale name: the mapped code when it is listed, else
    // English.
    static QString languageForLocale(const QString &localeName);
    // The interface language of a "-lang" code: a code that has a translation as it stands, a bare language
    // code ("ar") its listed locale, anything else English.
    static QString languageForOption(const QString &code);

    // mainwindow_login.cpp: the login page: the password check, the unlock of the vaults, the lock-out pause.
    // Opens the file (the vault list, or a vault's "index.dat") as an encrypted metadata stream under the
    // key and closes it again: 0 the key matches, 4 wrong key, other codes an unreadable file.
    static int checkPassword(const QString &path, const ZELKey &key);
    // The idle interval for a number of minutes, in 64 bits and clamped to what a timer takes.
    static int idleIntervalMs(int minutes);
    int doUnlock(const QString &password);

    // mainwindow_navigation.cpp: navigating the vault views: the shown container, history, view modes, columns.
    void updateView(ZELItemContainer *container) override;
    void updateFSnView(const QString &itemPath) override;
    void syncDirView() override;
    // Navigation: the item an item action works on, and the container that receives new items.
    ZELItem *getCurrentItem();
    ZELItem *getParentItem();
    // The container both vault content views show.
    ZELItemContainer *shownContainer() const;
    // The selection of the view in front (the folder tree when it has the focus).
    QList<ZELItem *> selectedItems();
    void showAddFileScreen();
    void showFileSystemView();
    void ChangeDefaultView();
    QModelIndex findDirViewItem(const QModelIndex &start, const QString &fullPath);
    // Appends the container's display path unless it is the last entry, and puts the cursor after it.
    void addHistory(ZELItemContainer *container);
    // Enters a folder or opens a vault from the content views, as a double-click does.
    void enterContainer(ZELItemContainer *container);
    const QStringList &historyEntries() const;
    // Test seam: shows the file view as a successful login leaves it.
    void enterFileViewForTest();

    // mainwindow_actions.cpp: which item actions are enabled, as the selection and the clipboard change.
    bool canDelete(const QList<ZELItem *> &items) const;
    bool canCopyItems();
    bool canCutItems();
    bool canPasteItems();

    // mainwindow_statusbar.cpp: the status bar, and the vault signals that keep it and the views current.
    void onFileSystemChanged(ZELItemContainer *container) override;
    void connect_vault_signals(ZELVault *vault);
    void updateVaultStats(ZELItem *item);
    // The two status-bar lines of a vault; without volume figures only the first line and the break.
    static QString vaultStatsText(const QString &name, int cipher, bool haveFigures, quint64 freeBytes,
                                  quint64 totalBytes, quint64 vaultSize);

    // mainwindow_search.cpp: the search field and the name index behind it.
    void rebuildSearchIndex() const;
    // Waits for the name-index rebuilds started on the pool: they walk the vault trees.
    void waitForIndexRebuilds();

    // mainwindow_contextmenu.cpp: the context menus of the vault views, their headers and the computer pane.
    // Context menus: the entries each menu shows, in order (null entries are separators).
    QList<QAction *> vaultContextMenuActions();
    QList<QAction *> headerContextMenuActions() const;
    QList<QAction *> localContextMenuActions() const;

    // mainwindow_computerpane.cpp: the computer pane: its folder tree and file list, and the folder shortcuts.
    void onLocalFileSystemChanged(QString path) override;
    bool canAddFile(const QFileInfo &info) const override;
    void syncLocalDirView();
    // The local folder the computer pane lists ("" when none).
    QString localFolder() const;

    // mainwindow_viewhost.cpp: what the views ask of the window that no other file answers.
    QString hostWindowTitle() const override;
    void activateAndRaise() override;

    // mainwindow_help.cpp: the Help menu: About, the support centre and the update check.
    // The update check of the schedule and of the Help menu, made on first use.
    ZELUpdateCheck *updateCheck();
    // Help -> Keyboard Shortcuts: the entry, put before About, and its text in the interface language.
    void addShortcutsEntry();
    void retranslateShortcutsEntry();
    // The keys of the window and what each does, in the interface language, as the box lists them.
    QList<QPair<QString, QString>> keyboardShortcuts() const;
    void showKeyboardShortcuts();

    // mainwindow_open.cpp: opening items: files into working copies and their applications, folders, vaults.
    // Decrypts a vault file into its working copy, hands it to its application and watches it.
    void openFileInEditor(ZELFile *file);
    // Hands a working copy to its application, or to one the user chooses.
    void openWorkingCopy(const QString &path, const QString &name);

    // mainwindow_add.cpp: adding files: the add batch, its workers, and the sources of a move.
    void onCrytoWorkerCompleted() override;
    bool encryptItems(const QString &targetPath, QStringList &paths) override;
    bool removeMovedSources(const QString &targetPath, const QStringList &sources) override;

    // mainwindow_extract.cpp: extracting vault items into a folder of the computer.
    bool decryptItems(QList<ZELItem *> &items, QString target) override;
    // Whether the items may be extracted: not empty, and neither a vault nor the root among them.
    bool canDecrypt(QList<ZELItem *> items);

    // mainwindow_clipboard.cpp: Copy, Cut and Paste of vault items and of files copied in a file manager.
    // Whether the clipboard holds something Paste can use: our own copied or cut items, or files copied
    // in a file manager. With inAppOnly, only our own items count.
    bool isPasteAvailable(bool inAppOnly) const;

    // mainwindow_edit.cpp: editing items: New Folder, Rename, Delete, Remove Folder, Move, Select All, drop moves.
    bool confirmFileDelete(bool folder = false) override;
    // Removes a vault's own files from its folder, then the folder when nothing else is left in it.
    // False when one of its files could not be removed.
    static bool removeVaultFiles(const QString &folder);

    // mainwindow_localfiles.cpp: the computer pane's own files: delete, rename, copy or move of dropped ones.
    bool copyDir(const QStringList &sources, QString target, bool move) override;

    // mainwindow_password.cpp: changing the password: the user key and the key chains it wraps, or one vault's.
    // Finishes a password change that was cut off after it was decided (its journal in the settings folder),
    // so that the vault list, the hint and the key chains are all under one password again. Runs at login with
    // the typed password's key, which must open what the change staged: false when a decided change is
    // pending that this key does not open (the password is not the one in force). A staged file that does
    // not open with the new key is removed and the file it would replace kept.
    static bool finishPasswordChange(const QString &settingsFolder, const ZELKey &key);

    // Defined in this header: accessors and test seams.
    ZELDialogHost *dialogHost() const { return m_dialogHost; }
    // File batches running now (a batch can start while another waits for its worker).
    int runningBatches() const { return m_runningBatches; }
    QString settingsFolder() const { return settingsPath; }
    QString settingsFile() const { return settingFilePath; }
    QString defaultVaultFolder() const { return vaultPath; }
    QString logFilePath() const { return m_logFile; }
    QTimer *idleTimerForTest() const { return idleTimer; }
    bool isReadOnlyDeviceMode() const { return isRavelin; }
    bool loggedIn() const { return isLoggedIn; }
    // mainwindow_lock.cpp: whether the window is locked, the one answer every caller asks. Locked: the login
    // page shows, before the first login and after every lock. The read-only device mode has no login
    // page: its lock signs out and closes the shown vault, and the window stays as it is.
    bool isLocked() const;
    int failedLoginCount() const { return failedLogins; }
    // Ends the program as Exit does, when the system asks it to quit (a signal).
    void quitOnRequest() { quitProgram(); }
    ZELFileWatcher *workingCopies() const { return fileWatcher; }
    // Test seam: called instead of closing the window and ending the event loop.
    void setQuitHookForTest(std::function<void()> hook) { m_quitHook = std::move(hook); }
    int historyCursor() const { return historyIndex; }
    // Copy and Cut remember the vault cipher and key the clipboard's items came from.
    void rememberClipboardOrigin(int cipher, const ZELKey &key)
    {
        clipboardCipher = cipher;
        clipboardKey = key;
    }

    // The open progress dialogs of the file batches, oldest first.
    QList<ZELProgressDialog *> progressDialogs;
    bool startAborted = false;

signals:
    void appLocked();
    void updateDownloadProgress(qlonglong bytesReceived, qlonglong bytesTotal);
    void copyAppToFlash();
    void downloadFail(QString error);
    void on_Cancel();
    void syncProgress(int value);
    void syncRemove(ZELVault *v, qlonglong totalSize, QStringList fromVault, QStringList fromDisk);

public slots:
    // mainwindow.cpp: the window's construction and form, its message boxes, Exit and the shutdown.
    void showPasswordHint();
    void on_actionExit_triggered();

    // mainwindow_settings.cpp: the settings file and the interface language.
    void on_cboLanguage_currentIndexChanged(int index);

    // mainwindow_login.cpp: the login page: the password check, the unlock of the vaults, the lock-out pause.
    void actionPasswordExpired_triggered();
    void on_ledPassword_returnPressed();
    void on_btnLogin_clicked(bool checked);
    void on_ledPassword_textChanged(const QString &text);

    // mainwindow_lock.cpp: the idle timer and the lock: work stopped, vaults saved and unloaded, keys dropped.
    void startTimeOut();
    void stopTimeOut();
    void timeout_timer();
    void on_actionLock_triggered();

    // mainwindow_upkeep.cpp: the vault list kept in step with the drives; the vaults' refresh and damage signals.
    void MountUnmountUSB();
    void vault_changed(ZELVault *vault);
    void vault_refresh(QString folderPath);
    void vault_damaged(ZELVault *vault);
    // A save met another program's changes of the same items: a box that does not hold the window names them and
    // where the other program's versions are.
    void othersChangesMet(const QStringList &paths, const QStringList &otherVersions);

    // mainwindow_navigation.cpp: navigating the vault views: the shown container, history, view modes, columns.
    void on_dirView_clicked(const QModelIndex &index);
    void on_listView_clicked(const QModelIndex &index);
    void on_listView_doubleClicked(const QModelIndex &index);
    void on_treeView_doubleClicked(const QModelIndex &index);
    void on_actionDetails_triggered();
    void on_actionList_triggered();
    void on_actionThumbnail_triggered();
    void on_actionMoveHome_triggered();
    void on_actionMoveBack_triggered();
    void on_actionMoveForward_triggered();
    void on_actionShowName_triggered();
    void on_actionShowType_triggered();
    void on_actionShowDateModified_triggered();
    void on_actionShowDateCreated_triggered();
    void on_actionShowOriginalSize_triggered();
    void onModelSorted();

    // mainwindow_actions.cpp: which item actions are enabled, as the selection and the clipboard change.
    void on_treeView_clicked(const QModelIndex &index);
    void zelSelectionChanged();
    void clipboardChanged();

    // mainwindow_statusbar.cpp: the status bar, and the vault signals that keep it and the views current.
    void fileSystemChanged(ZELItemContainer *container);
    void updateSyncIcon();

    // mainwindow_search.cpp: the search field and the name index behind it.
    void on_qSearchLed_textChanged(const QString &text);
    void rebuildSearchIndexFinished();

    // mainwindow_contextmenu.cpp: the context menus of the vault views, their headers and the computer pane.
    void showContextMenu(const QPoint &position);
    void showHeaderContextMenu(const QPoint &position);
    void localShowContextMenu(const QPoint &position);
    void showDirViewContextMenu(const QPoint &position);

    // mainwindow_computerpane.cpp: the computer pane: its folder tree and file list, and the folder shortcuts.
    void on_actionBrowseComputer_triggered();
    void on_actionBrowseDesktop_triggered();
    void on_actionBrowseMyDocuments_triggered();
    void on_fsDirView_clicked(const QModelIndex &index);
    void on_fsTreeView_clicked(const QModelIndex &index);
    void on_fsTreeView_doubleClicked(const QModelIndex &index);

    // mainwindow_help.cpp: the Help menu: About, the support centre and the update check.
    void on_actionAbout_triggered();
    void on_actionSupport_Center_triggered();
    void on_actionCheckUpdate_triggered();

    // mainwindow_open.cpp: opening items: files into working copies and their applications, folders, vaults.
    void openItem(ZELItem *item);

    // mainwindow_add.cpp: adding files: the add batch, its workers, and the sources of a move.
    void on_actionAdd_Files_triggered();
    void crypto_Message(QString msg);
    void crypto_AccessDeny_Message(QString msg);

    // mainwindow_extract.cpp: extracting vault items into a folder of the computer.
    void on_actionDecrypt_File_triggered();

    // mainwindow_clipboard.cpp: Copy, Cut and Paste of vault items and of files copied in a file manager.
    void on_actionCopyItem_triggered();
    void on_actionCutItem_triggered();
    void on_actionPasteItem_triggered();

    // mainwindow_edit.cpp: editing items: New Folder, Rename, Delete, Remove Folder, Move, Select All, drop moves.
    void on_actionNew_Folder_triggered();
    void on_actionRenameItem_triggered();
    void on_actionDeleteItem_triggered();
    void on_actionMoveItem_triggered();
    void on_actionSelectAll_triggered();
    void on_actionRemove_Folder_triggered();

    // mainwindow_localfiles.cpp: the computer pane's own files: delete, rename, copy or move of dropped ones.
    void on_actionLocalDeleteItem_triggered();
    void on_actionLocalRenameItem_triggered();

    // mainwindow_vaults.cpp: creating, adopting and disconnecting vaults.
    void on_actionNew_Vault_triggered();
    void on_actionAdd_Existing_Vault_triggered();
    void on_actionRemove_Vault_triggered();

    // mainwindow_password.cpp: changing the password: the user key and the key chains it wraps, or one vault's.
    void on_actionChange_Password_triggered();

    // mainwindow_newflash.cpp: New Flash Drive: another drive prepared to carry the program.
    void on_actionNew_Flash_triggered();

    // mainwindow_handoffs.cpp: hand-offs to backup, restore, sync, the options and property dialogs, the file manager.
    void on_actionBackupAllVault_triggered();
    void on_actionBackupVault_triggered();
    void backupVaultProgress(qint64 bytes);
    void on_actionRestore_Vault_triggered();
    void updateRestore();
    void syncVaults(QList<ZELVault *> &vaults);
    void updateSyncProgress(int value);
    void syncItemRemove(ZELVault *v, qlonglong totalSize, QStringList fromVault, QStringList fromDisk);
    void syncCancel();
    void on_actionOptions_triggered();
    void SaveResetConfirmDelete();
    void on_actionVaultProperty_triggered();
    void on_actionRestoreItem_triggered();
    void on_actionOpenInFinder_triggered();

protected:
    // mainwindow.cpp: the window's construction and form, its message boxes, Exit and the shutdown.
    void closeEvent(QCloseEvent *event) override;
    // mainwindow_lock.cpp: counts the user's input anywhere in the program (see UnpromptedScope).
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    enum LockResult
    {
        LockTaken,
        LockMissing,      // the settings folder does not exist (yet)
        LockHeldElsewhere // held by another instance, or unusable: the start ends (the user was told)
    };
    enum class VaultLeaves
    {
        AtLock,
        AtShutdown
    };
    class BatchScope;
    friend class BatchScope;
    // Held by handlers of events that no user started (a volume change, a vault's change or refresh, the end
    // of background work): inside one, the idle timer's running countdown is neither stopped nor pushed back,
    // unless the user's own input came meanwhile (a box the handler shows, a click while it waits). When the
    // outermost one ends, a timer that stands still on the file view starts, unless a batch holds it.
    class UnpromptedScope
    {
    public:
        explicit UnpromptedScope(MainWindow *window);
        ~UnpromptedScope();
        UnpromptedScope(const UnpromptedScope &) = delete;
        UnpromptedScope &operator=(const UnpromptedScope &) = delete;

    private:
        MainWindow *m_window;
        quint64 m_outerInputs;
    };
    friend class UnpromptedScope;
    // mainwindow_lock.cpp: whether the timer calls come from an unprompted event with no input since.
    bool followsUnpromptedEvent() const;
    void resumeTimeOut();
    // The steps of encryptItems and decryptItems.
    class AddRun;
    class ExtractRun;
    // mainwindow.cpp: the window's construction and form, its message boxes, Exit and the shutdown.
    void completeForm();
    void retranslate();
    // Ends the program through its normal shutdown (the window closes, the event loop ends with 0);
    // tests replace it through setQuitHookForTest.
    void quitProgram();
    void shutdownVaults();
    // The destructor's saving and wiping steps, run once.
    void shutDown();

    // mainwindow_startup.cpp: the start-up: command line, log, lock file, migration, first run's start, views.
    void setUpViews();
    void enableLogFile();
    // The box that names the log file, once the interface language is known.
    void tellLogFile();
    void logBanner();
    LockResult takeLock();
    void removeUpdaterLeftover();
    bool migrateEarlierEdition();
    // The first run on a drive without a settings file; true when start-up must end.
    bool firstRun();
    bool regDeviceDravo(const QString &unused);
    bool showAgreement();
    void showMorvaneHowTo();
    void removeFirstRunSettings();
    bool setTempPath();
    void findLocalVaults();
    void onVolumesChanged(const QStringList &mounted, const QStringList &unmounted);
    // The shutdown has wiped the working copies: the last-resort wipe at exit is not needed.
    static void workingCopiesWiped();
    static bool checkDirIsVault(const QString &folder);

    // mainwindow_settings.cpp: the settings file and the interface language.
    void removeTranslators();

    // mainwindow_firstrun.cpp: the first run on a drive: its vault made or adopted, the password, the list.
    bool firstRunVault();
    bool dravoCreatePassword();
    bool registerStick(const QString &password);
    // Adopts the vault folder already on the drive; false when the user refused it or gave up.
    bool connectVault();
    void refuseExistingVault();
    void loadVault();
    // Writes the vault list of the first run; an earlier list is kept beside it as "filesystem.dat.bak".
    bool writeFirstRunVaultList();
    // A first run that could not finish: its vault leaves the root and its settings go.
    void undoFirstRunVault();
    void storeFirstRunSettings();
    // The next free automatic vault name: "USB Flash Drive", then with 1, 2, 3 ... appended.
    static QString genAutoUniqueVaultName();

    // mainwindow_login.cpp: the login page: the password check, the unlock of the vaults, the lock-out pause.
    void loginPause();
    // Reads the vault list the password was proven on into the root (or gives the kept vaults their keys
    // from it); Unlocked, or UnlockFailed after telling the user. Vaults that stay closed go to *closed.
    int readVaultListAtUnlock(const QString &list, QStringList *closed);
    // The kept vaults the list does not give a key for, or does not name at all, leave the tree.
    void closeVaultsTheListWithholds(QList<ZELVault *> &unnamed, QStringList *closed);
    // Loads and starts one vault of the list; Unlocked to go on with the next, otherwise the unlock's result.
    int openVaultAtUnlock(ZELVault *vault, quint64 generation, QStringList *closed);
    // Tells once of folders beside the vaults that a restore may have left and that were kept.
    void tellFoldersKeptBeside(const QStringList &kept);
    // The vault vanished from this drive: asks, and on Yes makes an empty one at its place.
    int recreateMissingVault(ZELVault *vault);
    bool isOnThisDrive(ZELVault *vault) const;
    // Now unlocked (a login, or the end of a first run): the views, the search and the Tools menu's actions.
    void enableUnlockedActions();
    // Puts New Vault, New Flash Drive, Add Existing Vault and Disconnect Vault into the File menu.
    void offerVaultListActions();
    void runChangePassword();
    void disconnectVaultSignals(ZELVault *vault);

    // mainwindow_lock.cpp: the idle timer and the lock: work stopped, vaults saved and unloaded, keys dropped.
    void lockReadOnlyDevice();
    // Saves a loaded vault when it needs it, unloads it and disconnects it from the window. A vault whose
    // save fails keeps its changes: at the lock it stays loaded behind the login page (saved again at
    // login); at shutdown the user chooses between trying again and quitting without them. False when
    // the vault stayed loaded.
    bool saveAndUnloadVault(ZELVault *vault, VaultLeaves occasion);
    // The same for every loaded vault of the list (the list itself stays).
    void saveAndUnloadVaults(VaultLeaves occasion);
    // Login: the vaults that stayed loaded at the lock are saved now.
    void saveVaultsKeptAtLock();
    void cancelRunningWork();
    // The working copies at the lock: their edits go in, and the files still open in other programs are
    // noted; what those programs save while locked is sealed under a pair made now, whose private half only
    // the user key opens. The login page says that such files were open.
    void lockWorkingCopies(bool alreadyLocked);
    // After a login: the saves sealed while locked go into their vault files, and the user hears which files
    // were open at the lock and of a sync run the lock stopped.
    void takeBackAfterLock();
    // Cancels and waits for the background work that may walk or write the vault (file batches, the
    // sync tasks, the name-index rebuild) before it is saved, unloaded or taken out of the list.
    void stopWorkOnVault(ZELVault *vault);
    void dropKeyMaterial();
    // Code that waits (a box, the event loop) takes lockGeneration() before and asks afterwards whether a lock
    // came meanwhile; loginEndedSince also answers true while no password login is open (a lock has begun
    // but not ended, and the read-only device mode has none), for code that goes on with what a login opened.
    quint64 lockGeneration() const { return m_lockGeneration; }
    bool lockCameSince(quint64 generation) const { return generation != m_lockGeneration; }
    bool loginEndedSince(quint64 generation) const { return lockCameSince(generation) || !isLoggedIn; }
    // The one place where the user key MainWindow::key is set (a login, a first run, a password change,
    // opening a cloud vault) and dropped (the lock sets an empty key).
    static void setUserKey(const ZELKey &key);

    // mainwindow_upkeep.cpp: the vault list kept in step with the drives; the vaults' refresh and damage signals.
    // The upkeep pass after a volume event; true only when it ended early at a registry entry without a vault.
    bool refresh_vaults();
    // A loaded vault whose drive or volume went: its background work stopped, the views moved off it, its
    // working copies released (their paths added to keptCopies), then unloaded; saved first only when its
    // folder still answered (reachable). False when a lock came in meanwhile (the pass must end).
    bool unloadVanishedVault(ZELVault *vault, QStringList *keptCopies, bool reachable);
    void loadReturnedVault(ZELVault *vault);
    // A vault whose folder went (a drive pulled or its folder moved) is not available, not damaged: it is
    // unloaded and watched by the mount poll until the folder is back.
    void vaultFolderWent(ZELVault *vault);
    // On the mount poll: the vaults whose folder went are loaded again once it is back, and what stopped
    // batches left in them is removed.
    void tendAwayVaults();
    // What an add batch stopped by its vault's folder going left there: its own temporaries and content folders
    // (relative to the vault's folder) and the vault folders it made (names below the vault, ids).
    void recordBatchLeftovers(const QUuid &vault, const QStringList &temporaries, const QStringList &buckets,
                              const QList<QPair<QStringList, QUuid>> &folders);
    // Removes them from the loaded vault: the temporaries and the content folders that are then empty, and the
    // made folders that are empty, deepest first.
    void removeBatchLeftovers(ZELVault *vault);
    void tellKeptCopies(const QStringList &keptCopies);
    // The index repair of the vault properties, run without showing the dialog.
    void runIndexRepair(ZELVault *vault);
    // After the damage operations and the repair: the views leave removed items, the name index is rebuilt.
    void refreshAfterTreeChange();
    void showWindowNormally();

    // mainwindow_navigation.cpp: navigating the vault views: the shown container, history, view modes, columns.
    // The keyboard focus on the view of the shown folder's items.
    void focusFileList();
    // The keys users of Linux file managers and password managers bring, beside the form's shortcuts: Ctrl+F
    // (search), Alt+Left and Alt+Right (Back, Forward), Alt+Up and Backspace (up one folder), F5 (refresh),
    // F6 (the other pane), Ctrl+L (Log off), Shift+F10 and the Menu key (the current item's context menu).
    void addDesktopKeys();
    void focusSearchField();
    void goUpOneFolder();
    void refreshShownFolders();
    void focusOtherPane();
    void showCurrentItemMenu();
    // True when the keyboard focus is in the computer pane.
    bool computerPaneHasFocus() const;
    // Signals of the views that start-up ties to the navigation slots.
    void connectNavigation();
    // Loads a vault without a password prompt; false (after a warning box) when it stays unloaded.
    bool loadVaultForView(ZELVault *vault);
    // Re-applies the checked view mode after Back or Forward.
    void applyCheckedMode();
    // Checks the one view-mode action.
    void checkViewMode(QAction *mode);
    // Brings page 0 (details) or 1 (list and icons) of the vault pane to the front.
    void showViewPage(int page);
    // Details or List: the root of all vaults stays in icons.
    void showListMode(QAction *mode);
    // Go Back (back) or Go Forward through the history.
    void stepHistory(bool back);
    // The end of a navigation slot: the idle timer again, and Lock in the read-only device mode.
    void endNavigation(bool lockStep);
    void showException(const std::exception &e);

    // mainwindow_statusbar.cpp: the status bar, and the vault signals that keep it and the views current.
    void fillVaultFigures(const QString &vaultName, const QString &text);
    // Shows the shown vault's figures again a moment later (once, however often asked meanwhile).
    void retryVaultStats();

    // mainwindow_search.cpp: the search field and the name index behind it.
    // Runs the search for the text (step 2 onwards of the search field).
    void runSearch(const QString &text);

    // mainwindow_computerpane.cpp: the computer pane: its folder tree and file list, and the folder shortcuts.
    void openLocalDocument(const QString &path);
    void clearVaultSelection();

    // mainwindow_open.cpp: opening items: files into working copies and their applications, folders, vaults.
    void openVault(ZELVault *vault);
    bool unlockReadOnlyVault(ZELVault *vault);

    // mainwindow_add.cpp: adding files: the add batch, its workers, and the sources of a move.
    // Runs one request on the worker and waits for its end with the event loop running; the result.
    int runWorker(ZELCryptoThread &worker, const ZELCryptoRequest &request);
    // Cancels every running worker and waits for their threads, before the vaults go (lock, close).
    void stopRunningWorkers();
    // Cancels the running workers (those writing into `only`, when given) and waits, in the wait box that names the
    // vault with the window alive, for those still writing into a vault (a batch's commit may wait for the vault's
    // saves, held by other work of this program). At the lock the boxes they raise meanwhile are logged instead: the
    // lock closes them anyway. The caller checks again what it holds.
    void waitForWorkersWithEvents(const ZELVault *only = nullptr);
    // The container that receives added files: the selected folder, the parent of a selected file, or
    // the shown container.
    ZELItem *addTargetItem();
    QList<ZELItem *> selectedVaultItems();
    void connectWorker(ZELCryptoThread &worker, ZELProgressDialog &dialog);
    // A batch stopped because its vault went says so once; false, for the batch to return.
    bool endStoppedBatch(BatchScope &batch);

    // mainwindow_dragout.cpp: waiting for the drags out and the clipboard staging on the thread pool.
    // Waits, with the event loop running, for the drag extractions and the clipboard staging running on
    // the thread pool: they walk vault items by path.
    void waitForBackgroundExtractions();

    // mainwindow_clipboard.cpp: Copy, Cut and Paste of vault items and of files copied in a file manager.
    QList<ZELItem *> clipboardSelection() const;
    void putItemsOnClipboard(bool cut);
    // The container a paste goes into: the one selected alone, else the one shown.
    ZELItemContainer *pasteTarget() const;
    void performInAppCopyOperation();
    void performInAppCutOperation();
    void pasteItems(const QStringList &paths, bool move);
    void addPastedFile(const QString &path);
    // Encrypts the pasted files; with move (a file manager's cut) the sources go once the vault is saved.
    void performCopyFromFinder(bool move = false);
    // The lock: our clipboard content and the remembered items go before anything is wiped.
    void clearClipboardForLock();

    // mainwindow_edit.cpp: editing items: New Folder, Rename, Delete, Remove Folder, Move, Select All, drop moves.
    // The name dialog of the editing actions: the trimmed text, or empty when it was cancelled.
    QString askName(const QString &label, const QString &preset);
    bool askYesNo(const QString &text);
    void newLocalFolder();
    void newVaultFolder();
    bool deleteVault(ZELVault *vault);
    // Saves the vault holding the container when it changed; tells the user when that fails. false when the
    // container is gone once it returns (the save waited with the event loop running, see saveFromWindow).
    bool saveVaultOf(ZELItemContainer *container);
    // Saves a vault from the window. While another save holds the vault folder's lock the window does not block
    // on it: a wait box keeps the event loop running until the lock is free (up to the lock timeout), and the save
    // is tried again; the caller re-checks the items it holds. A vault unloaded or saved by others meanwhile (a lock,
    // a pulled drive, a save point) leaves nothing to save here: 0.
    int saveFromWindow(ZELVault *vault);
    // Saves a vault that the window's tree changed, for a caller that holds items of the tree and so must not run
    // events. While another save of the vault runs (work of this program on another thread, another program) it does
    // not wait: the save is made from the event loop with saveFromWindow, and the user is told if that fails. 0 when
    // saved or left to that save.
    int saveNowOrSoon(ZELVault *vault);
    // The wait box that names the vault, window-modal, with the event loop running until `done` says so or a lock
    // comes. With `otherProgram` it says that another program saves the vault; `over` is the window it is modal to
    // (this one when null). The caller checks again what it holds.
    void waitInSaveBox(const QString &vaultName, const std::function<bool()> &done,
                       QEventLoop::ProcessEventsFlags flags = QEventLoop::AllEvents, bool otherProgram = false,
                       QWidget *over = nullptr);

    // mainwindow_vaults.cpp: creating, adopting and disconnecting vaults.
    void newVault(ZELCipher cipher);
    // Why a folder cannot become a new vault (it holds one, lies inside one, holds one below it, is or holds
    // the settings folder); empty when it can.
    QString newVaultFolderRefusal(const QString &folder) const;
    // Adopts a vault folder found on the drive in the read-only device mode: registered, not loaded.
    void addFoundVault(const QString &path);
    // The id and name checks of an adoption; false when it must not go on. *name becomes the name to use,
    // *cipher the one the vault's version file names.
    bool checkAdoptedVault(const QString &path, bool foundOnDrive, QString *name, ZELCipher *cipher);
    // Asks for the vault's password until it opens the folder; false when the user gave up or it cannot.
    bool askAdoptedVaultPassword(const QString &path, ZELKey *userKey, ZELKey *vaultKey);
    // Takes a vault out of the tree and the registry (by id) and frees it once nothing points at it.
    void retireVault(ZELVault *vault);

    // mainwindow_password.cpp: changing the password: the user key and the key chains it wraps, or one vault's.
    // Runs the dialog until its current password opens the vault list; false when it was cancelled or a
    // lock came in. *oldKey is the proven key.
    bool askCurrentUserPassword(ChangePasswordDialog &dialog, quint64 lockAtStart, ZELKey *oldKey);
    void changeUserPassword(ChangePasswordDialog &dialog);
    void changeVaultPassword(ChangePasswordDialog &dialog);
    // After a login: the key chains that earlier changes could not re-wrap are wrapped under the password
    // now, where there is room; the user hears of those that still could not be written.
    void rewrapKeyChainsBehind();

    // mainwindow_handoffs.cpp: hand-offs to backup, restore, sync, the options and property dialogs, the file manager.
    // Starts a scan of the vault with the window's sync engine; the task is kept until it ends.
    void startSyncScan(ZELVault *vault);
    // Raises the cancel flag of every sync engine the window started tasks on and waits for the tasks;
    // the window's own engine is then a fresh one, since a raised flag stays raised.
    void stopSyncTasks();
    // Waits for the kept sync tasks, handling events meanwhile when asked to.
    void waitForSyncTasks(bool withEvents);
    // Backs up the vault of the current container; every box of the backup is shown from here.
    void backupCurrentVault();
    // Starts a sync task on the pool with the engine and keeps it.
    void startSyncTask(const std::shared_ptr<ZELSync> &engine, ZELVault *vault, bool run);
    bool syncTasksRunning(const ZELSync *engine) const;

    ZELKey currentKey;
    bool isLoggedIn = false;
    bool isVaultOpen = false;
    QTranslator *translator = nullptr;
    // Qt's own texts in the same language, installed and removed with translator.
    QTranslator *qtTranslator = nullptr;
    QString passwordHintText;
    QString translatorFile;
    bool languageFromCommandLine = false;
    QStringList languages;
    int minuteOfTimeOut = ZELSettingKeys::MinuteOfTimeOut.absent();
    QLockFile *lockFile = nullptr;
    Ui::MainWindowClass *ui = nullptr;
    int failedLogins = 0;
    bool m_shutDown = false;
    // The display is gone: the shutdown runs without any box.
    bool m_displayLost = false;
    // A look at the status bar's vault, which was busy, is due again.
    bool m_statsRetryPending = false;
    // A backup's copy holds a vault's saves (the idle lock waits for its end).
    bool m_backupHoldsSaves = false;
    // Set while the lock-out pause runs: no password is tried then.
    bool m_loginPaused = false;
    int encryptionMethod = 1;
    QStringList *history = nullptr;
    int historyIndex = 0;
    ZELFileWatcher *fileWatcher = nullptr;
    QTimer *idleTimer = nullptr;
    // The rest of the countdown while opened files' programs take the user's input (the desktop's idle time).
    QTimer *m_desktopIdleCheck = nullptr;
    // The lock's pair for saves into copies left open: its private half wrapped under the user key.
    QByteArray m_lockSealWrapped;
    QByteArray m_lockSealPublic;
    // Vault paths of the files that were open in other programs at the lock, told after the next login.
    QStringList m_openAtLock;
    QWidget *m_leftOpenNotice = nullptr;
    // A sync run from the window was stopped by the lock: the next login says so.
    bool m_syncStoppedAtLock = false;
    QTimer *mountTimer = nullptr;
    ZELExpiredDate expiredDate;
    QFileSystemModel *localDirModel = nullptr;
    LocalFileSystemModel *localFileModel = nullptr;
    QAbstractItemModel *activeModel = nullptr;
    QString settingsPath;
    QString settingFilePath;
    QString vaultPath;
    bool doNotShowHowTo = false;
    bool isRavelin = false;
    bool searchIndexRequested = false;
    ZELVault *currentVault = nullptr;
    QPointer<QMessageBox> waitBox;
    QFuture<void> indexFuture;
    // The rebuilds after changes, which nothing waits for until a vault leaves or the lock comes.
    mutable QList<QFuture<void>> m_indexRebuilds;
    QFutureWatcher<void> indexWatcher;
    // Set while the computer pane clears the vault views' selection, which is no vault click.
    bool m_clearingVaultSelection = false;
    // The paths of the items of the last Copy or Cut, with the cipher and key in view at that moment.
    QStringList clipboardItems;
    int clipboardCipher = -1;
    ZELKey clipboardKey;
    QStringList pastedFiles;
    QAction *toolBarSpacerAction = nullptr;
    ZELDialogHost *m_dialogHost = nullptr;
    std::unique_ptr<WindowServices> m_services;
    ZELUpdateCheck *m_updateCheck = nullptr;
    VolumeMonitor *m_volumes = nullptr;
    QString m_logFile;
    QStringList m_arguments;
    bool m_argumentsSet = false;
    // This run created the settings folder (first run), so a refusal may remove it.
    bool m_createdSettingsFolder = false;
    // The first run created the default vault folder, so a failure may remove it.
    bool m_createdVaultFolder = false;
    QString newPassword;
    // The window's connections to each vault, made once per vault and dropped by the lock.
    QHash<ZELVault *, QList<QMetaObject::Connection>> m_vaultConnections;
    // The user's inputs so far, the unprompted handlers on the stack, and the count of inputs when the
    // innermost of them began.
    quint64 m_userInputs = 0;
    int m_unprompted = 0;
    quint64 m_unpromptedInputs = 0;
    // Counts the locks, so that code resuming after a wait can tell that one happened meanwhile.
    quint64 m_lockGeneration = 0;
    // While the lock runs (its saves may wait with the event loop running).
    bool m_locking = false;
    // Vaults taken out of the root (a recreated vault's predecessor), freed once nothing can point at them.
    QList<ZELVault *> m_retiredVaults;
    QList<ZELCryptoThread *> m_runningWorkers;
    // Vaults whose save failed at the lock: they stayed loaded with their changes.
    QList<QUuid> m_keptAtLock;
    // Folders beside the vaults this unlock found with a restore's names and kept.
    QStringList m_foldersKeptBeside;
    // What the last add batch wrote: its target path, and the vault item path of each source file it
    // encrypted; a move removes only these sources.
    QString m_lastBatchTarget;
    QHash<QString, QString> m_lastBatchWritten;
    // Vaults whose failed save an add batch has told the user of: the refresh after the batch does not tell
    // it again. Cleared when the batch's action ends.
    QList<QUuid> m_unsavedTold;
    // The vaults whose save saveNowOrSoon() left to the event loop, until it is made.
    QSet<QUuid> m_savesDue;
    int m_runningBatches = 0;
    // The batches running now, innermost last.
    QList<BatchScope *> m_batches;
    // Raised by every stop of the running workers; a batch that sees it change stops.
    int m_batchGeneration = 0;
    std::function<void()> m_quitHook;
    // Vault list upkeep.
    bool m_upkeepRunning = false;
    struct BatchLeftovers
    {
        QSet<QString> temporaries;
        QSet<QString> buckets;
        QList<QPair<QStringList, QUuid>> folders;
    };
    QHash<QUuid, BatchLeftovers> m_batchLeftovers;
    // Vaults unloaded because their folder went, until it is back.
    QSet<QUuid> m_awayVaults;
    // The program's own drive went: the exit is under way, nothing more is checked or shown.
    bool m_ownDriveGone = false;
    // Hand-offs: the window's sync engine, the sync tasks on the pool, and the running backup's progress.
    struct SyncTask
    {
        std::shared_ptr<ZELSync> engine;
        QFuture<void> future;
    };
    std::shared_ptr<ZELSync> sync;
    // Each task keeps its engine alive; the GUI thread lets go of it once the task has ended, so no
    // engine is ever destroyed on a pool thread.
    QList<SyncTask> m_syncTasks;
    qint64 backupProgressValue = 0;
    qint64 backupProgressTotal = 0;
    QProgressDialog *backupProgressDialog = nullptr;
    bool resetConfirmDelete = false;
};
