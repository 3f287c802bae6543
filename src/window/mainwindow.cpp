// mainwindow.cpp: the window's construction and form, its message boxes, Exit and the shutdown.

#include "window/mainwindow.h"

#include "ui_mainwindow.h"

#include "core/zelexception.h"
#include "core/zellocale.h"
#include "core/zellogger.h"
#include "core/zelprogramfile.h"
#include "core/zeltimeouts.h"
#include "dialogs/formfit.h"
#include "dialogs/lightsurface.h"
#include "dialogs/zeldialoghost.h"
#include "operations/zelfilewatcher.h"
#include "platform/iconprovider.h"
#include "platform/volumemonitor.h"
#include "vault/zelfilesystem.h"
#include "vault/zelitemtrylocker.h"
#include "vault/zelstickmanager.h"
#include "vault/zelvault.h"
#include "views/zelpromisedmimedata.h"
#include "views/zelsearchindex.h"
#include "window/menumnemonics.h"
#include "window/windowservices.h"

#include <QBitmap>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QFileIconProvider>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QIcon>
#include <QLockFile>
#include <QMetaObject>
#include <QPointer>
#include <QRegion>
#include <QStatusBar>
#include <QThreadPool>
#include <QTimer>
#include <QTranslator>
#include <QVariant>
#include <QtConcurrent/QtConcurrentRun>

const QStringList languageList = {
    QStringLiteral("Deutsch"),  QStringLiteral("English"),    QStringLiteral("Español"),    QStringLiteral("Français"),
    QStringLiteral("Italiano"), QStringLiteral("日本語"),     QStringLiteral("한국어"),     QStringLiteral("Português"),
    QStringLiteral("Türkçe"),   QStringLiteral("简体中文版"), QStringLiteral("繁體中文版"), QStringLiteral("الْعَرَبيّة"),
};
const QStringList languageListShort = {
    QStringLiteral("de_DE"), QStringLiteral("en_US"), QStringLiteral("es_ES"), QStringLiteral("fr_FR"),
    QStringLiteral("it_IT"), QStringLiteral("ja_JP"), QStringLiteral("ko_KR"), QStringLiteral("pt_PT"),
    QStringLiteral("tk_TK"), QStringLiteral("zh_CN"), QStringLiteral("zh_TW"), QStringLiteral("ar_AR"),
};
bool isMount = false;
bool isUnmount = false;

namespace
{
// How long the shutdown waits for background tasks that were asked to stop, before it unloads the
// vaults they may be walking.
constexpr int kShutdownPoolWaitMs = 30000;
} // namespace

QString applicationExePath()
{
    return ZELProgramFile::path();
}

bool isContainerModified(ZELItemContainer *container)
{
    ZELItemTryLocker lock(container, false, ZELTimeouts::lockTimeoutMs());
    return container->isSaveNeeded();
}

namespace
{
// The icon's pictures turned left to right, in every size it has.
QIcon mirroredIcon(const QIcon &icon)
{
    QIcon turned;
    for (const QSize &size : icon.availableSizes())
        turned.addPixmap(QPixmap::fromImage(icon.pixmap(size).toImage().mirrored(true, false)));
    return turned;
}
} // namespace

QString MainWindow::appTitle()
{
    return QStringLiteral("Brelwick") + QChar(0x2122);
}

MainWindow::MainWindow(QWidget *parent)
    : QMainWindow(parent), m_dialogHost(new ZELDialogHost(this)), m_services(std::make_unique<NoWindowServices>())
{
    m_dialogHost->setObjectName(QStringLiteral("dialogHost"));
    // The user's input anywhere in the program (its dialogs too) tells the idle timer apart from events
    // that come on their own.
    if (QCoreApplication *app = QCoreApplication::instance())
        app->installEventFilter(this);
    ui = new Ui::MainWindowClass;
    ui->setupUi(this);
    completeForm();
    setWindowTitle(appTitle());
    lockFile = nullptr;
    idleTimer = nullptr;
    fileWatcher = nullptr;
    localFileModel = nullptr;
    localDirModel = nullptr;
    languages = languageListShort;

    connect(this, &MainWindow::appLocked, m_dialogHost, &ZELDialogHost::appLocked);
    // Before the lock wipes the working copies, nothing of ours may stay on the clipboard.
    connect(this, &MainWindow::appLocked, this, &MainWindow::clearClipboardForLock);
    connect(m_dialogHost, &ZELDialogHost::idleRestartRequested, this, &MainWindow::startTimeOut);
    connect(m_dialogHost, &ZELDialogHost::idleStopRequested, this, &MainWindow::stopTimeOut);
    // A dialog that waits for a vault held by other work (the index repair) waits in the window's box.
    m_dialogHost->setVaultWait(
        [this](QWidget *over, const QString &vaultName, bool otherProgram, const std::function<bool()> &done) {
            waitInSaveBox(vaultName, done, QEventLoop::AllEvents, otherProgram, over);
        });

    ZELStickManager::update();
}

namespace
{
// A message of the status bar takes the place of its labels while it shows: a label shown meanwhile (the
// vault's figures renewed at the end of an add) would be drawn over it. It is shown again when the message ends.
class LabelsUnderMessage : public QObject
{
public:
    LabelsUnderMessage(QStatusBar *bar, const QList<QWidget *> &labels) : QObject(bar), m_bar(bar), m_labels(labels)
    {
        for (QWidget *label : labels)
            label->installEventFilter(this);
        connect(bar, &QStatusBar::messageChanged, this, [this](const QString &message) {
            if (!message.isEmpty())
                return;
            for (QWidget *label : qAsConst(m_labels))
                if (label->property(kWaiting).toBool())
                {
                    label->setProperty(kWaiting, false);
                    label->show();
                }
        });
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show && !m_bar->currentMessage().isEmpty())
        {
            auto *label = static_cast<QWidget *>(watched);
            label->setProperty(kWaiting, true);
            QMetaObject::invokeMethod(label, "hide", Qt::QueuedConnection);
        }
        return false;
    }

private:
    static constexpr const char *kWaiting = "brelwickShownAfterMessage";
    QStatusBar *m_bar;
    QList<QWidget *> m_labels;
};

void keepLabelsUnderMessages(QStatusBar *bar, const QList<QWidget *> &labels)
{
    new LabelsUnderMessage(bar, labels);
}
} // namespace

void MainWindow::completeForm()
{
    // The tool bar's spacer: uic adds the widget but drops the action the tool bar made for it.
    for (QAction *action : ui->main_ToolBar->actions())
        if (ui->main_ToolBar->widgetForAction(action) == ui->toolBarSpacer)
            toolBarSpacerAction = action;
    ui->main_ToolBar->setContentsMargins(0, 0, 1, 0);

    // Each header and shortcut button stands for one action (its icon, state and tool tip).
    const QList<QPair<QToolButton *, QAction *>> buttons = {
        {ui->btnMoveBack, ui->actionMoveBack},
        {ui->btnMoveForward, ui->actionMoveForward},
        {ui->btnMoveHome, ui->actionMoveHome},
        {ui->btnAdd_Files, ui->actionAdd_Files},
        {ui->btnNew_Folder, ui->actionNew_Folder},
        {ui->btnCopyItem, ui->actionCopyItem},
        {ui->btnCutItem, ui->actionCutItem},
        {ui->btnPasteItem, ui->actionPasteItem},
        {ui->btnBrowseComputer, ui->actionBrowseComputer},
        {ui->btnBrowseDesktop, ui->actionBrowseDesktop},
        {ui->btnBrowseMyDocuments, ui->actionBrowseMyDocuments},
    };
    for (const auto &pair : buttons)
        pair.first->setDefaultAction(pair.second);
    ui->main_ToolBar->setFixedHeight(42);
    // The logo's picture is drawn at the right of a wider transparent image: only the drawn part is shown,
    // at the bar's outer edge on either side.
    QPixmap logo = IconProvider::fromFile(QStringLiteral(":/res/pm_logo_morvane.png"));
    if (const QRect drawn = QRegion(logo.mask()).boundingRect(); drawn.isValid() && !logo.mask().isNull())
        logo = logo.copy(QRect(drawn.left(), 0, drawn.width(), logo.height()));
    ui->lblToolBarLogo->setPixmap(logo);
    ui->lblToolBarLogo->setAlignment(Qt::AlignTrailing | Qt::AlignVCenter);
    // Back and Forward point the way the text runs.
    // The direction also changes while the window is taken down (its translators go): guarded pointers.
    const QIcon back = ui->actionMoveBack->icon();
    const QIcon forward = ui->actionMoveForward->icon();
    const QPointer<QAction> backAction = ui->actionMoveBack;
    const QPointer<QAction> forwardAction = ui->actionMoveForward;
    const auto pointArrows = [back, forward, backAction, forwardAction](Qt::LayoutDirection direction) {
        if (!backAction || !forwardAction)
            return;
        const bool mirror = direction == Qt::RightToLeft;
        backAction->setIcon(mirror ? mirroredIcon(back) : back);
        forwardAction->setIcon(mirror ? mirroredIcon(forward) : forward);
    };
    connect(qGuiApp, &QGuiApplication::layoutDirectionChanged, ui->actionMoveBack, pointArrows);
    pointArrows(QGuiApplication::layoutDirection());
    ui->lblLoginImage->setPixmap(IconProvider::fromFile(QStringLiteral(":/res/tulp_app-icon.png")));

    // Status bar: uic only parents its labels.
    ui->statusBar->setContentsMargins(10, 0, 10, 0);
    ui->statusBar->addWidget(ui->lblStatusIcon, 0);
    ui->statusBar->addWidget(ui->lblStatusText, 0);
    ui->lblStatusIcon->setPixmap(IconProvider::fromFile(QStringLiteral(":/res/tulp_vault.png")));
    ui->lblStatusIcon->hide();
    ui->lblStatusText->hide();
    keepLabelsUnderMessages(ui->statusBar, {ui->lblStatusIcon, ui->lblStatusText});

    const QFileIconProvider icons;
    ui->actionBrowseComputer->setIcon(icons.icon(QFileIconProvider::Computer));
    ui->actionBrowseDesktop->setIcon(icons.icon(QFileIconProvider::Desktop));
    // The folder icon's hover and pressed forms are drawn as a black bar on some themes: the shortcut
    // shows its plain picture in every state.
    const QIcon folder = icons.icon(QFileIconProvider::Folder);
    QIcon documents;
    for (const QSize &size : {QSize(16, 16), QSize(32, 32)})
        for (QIcon::Mode mode : {QIcon::Normal, QIcon::Active, QIcon::Selected})
            documents.addPixmap(folder.pixmap(size, QIcon::Normal), mode);
    ui->actionBrowseMyDocuments->setIcon(documents);

    ui->viewSplitter->setSizes({350, 250});
    ui->computerSplitter->setSizes({225, 575});

    ui->dirView->header()->hide();
    ui->dirView->hide();
    ui->passwordHint->hide();
    ui->qSearchLed->setAttribute(Qt::WA_MacShowFocusRect, false);
    setUnifiedTitleAndToolBarOnMac(true);

    const QFont titleFont = ui->lblComputerTitle->font();
    for (QMenu *menu : {ui->menuFile, ui->menuTool, ui->menuView, ui->menuHelps})
        menu->setFont(titleFont);
    addShortcutsEntry();
    MenuMnemonics::keep(ui->menuBar);

    // The login page and the file view are white whatever the desktop's colours: every field, box and button
    // on them takes the dark text and light ground that go with white, placeholders and disabled texts too.
    // Style sheets, not palettes: under the window's style sheet a widget takes no colours from its parent,
    // and a palette set on it falls back to the desktop's when a style sheet above it is set again.
    ui->loginScreenFrame->setStyleSheet(QStringLiteral(
        "QLineEdit, QComboBox { color: black; background-color: white; } "
        "QComboBox QAbstractItemView { color: black; background-color: white; } "
        "QPushButton#btnLogin { color: black; background-color: rgb(239, 239, 239); } "
        "QLineEdit:disabled, QComboBox:disabled, QPushButton#btnLogin:disabled { color: rgb(120, 120, 120); }"));
    // The search field's own style sheet fixes its text colour and frame; its ground goes with them.
    ui->qSearchLed->setStyleSheet(ui->qSearchLed->styleSheet() +
                                  QStringLiteral(" QLineEdit { background-color: white; }"));
    for (QLineEdit *field : {ui->ledPassword, ui->qSearchLed})
        shadePlaceholder(field);

    // The language names are the languages' own and stay as they are; only the first entry is translated.
    const QSignalBlocker quiet(ui->cboLanguage);
    ui->cboLanguage->addItem(QCoreApplication::translate("MainWindowClass", "[Select Language]"));
    ui->cboLanguage->addItems(languageList);
}

void MainWindow::retranslate()
{
    // Dates in the views and dialogs follow the interface language, not the system's.
    ZELLocale::apply(MainWindow::curLanguage);
    setLocale(QLocale());
    ui->retranslateUi(this);
    ui->cboLanguage->setItemText(0, QCoreApplication::translate("MainWindowClass", "[Select Language]"));
    retranslateShortcutsEntry();
    MenuMnemonics::assign(ui->menuBar->actions());
    // Names for screen readers, in the interface language: a placeholder is only a field's description.
    const auto named = [](const char *text) {
        QString name = QCoreApplication::translate("MainWindowClass", text).trimmed();
        while (name.endsWith(QLatin1Char('.')) || name.endsWith(QChar(0x2026)))
            name.chop(1);
        return name;
    };
    ui->treeView->setAccessibleName(named("My Protected Files"));
    ui->listView->setAccessibleName(named("My Protected Files"));
    ui->fsTreeView->setAccessibleName(named("My Computer"));
    ui->fsDirView->setAccessibleName(named("Computer"));
    ui->dirView->setAccessibleName(named("My Vault"));
    ui->qSearchLed->setAccessibleName(named("Search..."));
    ui->ledPassword->setAccessibleName(named("Enter Your Password"));
    showFittedTitle(ui->lblVaultTitle, ui->lblVaultTitle->text());
    // The search box is designed 20 pixels high for the program's font; the taller lines of a fallback font
    // (Japanese, Chinese, Korean) are added so that the placeholder is not cut.
    constexpr int kSearchBoxHeight = 20;
    const QFontMetrics metrics(ui->qSearchLed->font());
    const int taller = metrics.boundingRect(ui->qSearchLed->placeholderText()).height() - metrics.height();
    ui->qSearchLed->setFixedHeight(kSearchBoxHeight + qMax(0, taller));
    // The status bar's lines were written in the language before.
    if (isLoggedIn && ui->lblStatusText->isVisible())
    {
        ZELItemContainer *shown = shownContainer();
        if (shown && shown->GetClassID() != ZELItem::ClassFileSystem)
            updateVaultStats(shown);
    }
}

MainWindow::~MainWindow()
{
    shutDown();

    ZELPromisedMimeData::setReporter({});
    delete m_volumes;
    m_volumes = nullptr;
    delete lockFile;
    lockFile = nullptr;
    delete idleTimer;
    idleTimer = nullptr;
    delete fileWatcher;
    fileWatcher = nullptr;
    delete history;
    history = nullptr;
    delete ui;
    ui = nullptr;
}

void MainWindow::shutDownWithoutDisplay()
{
    ZLOG_ERROR << "the display is gone: the program ends";
    m_displayLost = true;
    if (fileWatcher)
        fileWatcher->setReporter([](const QString &title, const QString &text) { ZLOG_ERROR << title << text; });
    shutDown();
}

void MainWindow::shutDown()
{
    if (m_shutDown)
        return;
    m_shutDown = true;
    ZLOG_DEBUG << "Application shutdown";
    emit on_Cancel();
    stopSyncTasks();
    // A rebuild of the name index or a sync scan may still walk the vault trees that are unloaded below.
    if (!QThreadPool::globalInstance()->waitForDone(kShutdownPoolWaitMs))
        ZLOG_WARNING << "background tasks still running at shutdown";

    if (startAborted)
    {
        ZLOG_DEBUG << "cleanup after abort";
    }
    else if (lockFile && QFile::exists(settingFilePath))
    {
        writeSettings();
        lockFile->unlock();
    }

    // Qt hands the clipboard to a clipboard manager at exit: it must find nothing of ours to extract. Without
    // a display nobody can ask for it any more.
    if (!m_displayLost)
        clearClipboardForLock();
    // Edits still in working copies go back into their vaults while the vaults are loaded.
    if (fileWatcher)
        fileWatcher->removeWatchingFiles();
    shutdownVaults();
    for (ZELVault *vault : m_retiredVaults)
        delete vault;
    m_retiredVaults.clear();
    workingCopiesWiped();
}

void MainWindow::shutdownVaults()
{
    // No vault goes while a worker still writes into it.
    stopRunningWorkers();
    saveAndUnloadVaults(VaultLeaves::AtShutdown);
}

void MainWindow::setServices(std::unique_ptr<WindowServices> services)
{
    if (services)
        m_services = std::move(services);
}

int MainWindow::showMessage(QMessageBox::Icon icon, const QString &title, const QString &text,
                            QMessageBox::StandardButtons buttons, QMessageBox::StandardButton defaultButton)
{
    return int(m_dialogHost->showMessage(icon, title, text, buttons, defaultButton));
}

int MainWindow::showMessage(QMessageBox::Icon icon, const QString &title, const QString &text,
                            const QStringList &buttons)
{
    const int clicked = m_dialogHost->showMessage(icon, title, text, buttons);
    ZLOG_DEBUG << "showMessage returned " << clicked;
    return clicked;
}

void MainWindow::refuseReadOnlyDevice()
{
    showMessage(QMessageBox::Warning, windowTitle(),
                tr("This app is running on a Ravelin device and is in read-only mode."), QMessageBox::Ok,
                QMessageBox::Ok);
}

void MainWindow::showPasswordHint()
{
    QMessageBox::information(this, appTitle(), QStringLiteral("%1: %2   ").arg(tr("Password Hint"), passwordHintText),
                             QMessageBox::Ok);
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    // A batch still on the stack stops after its current block; its frame sees the stop when it resumes.
    stopRunningWorkers();
    event->accept();
}

void MainWindow::on_actionExit_triggered()
{
    quitProgram();
}

void MainWindow::quitProgram()
{
    if (m_quitHook)
    {
        m_quitHook();
        return;
    }
    close();
    QCoreApplication::exit(0);
}
