/*
 * Starts the program, runs its main window and returns the event loop's exit code. appMain
 * prepares the environment and resources before the application object exists, shows a splash,
 * then builds the window and a watch on it. The watch ends the program in two ways: a quit signal
 * is queued to the window, while a lost X11 connection is recognised by its warning text in the
 * message handler, which finds the window through g_endingWindow.
 */
#include "window/appmain.h"

#include "core/zelprogramfile.h"
#include "core/zeltimeouts.h"
#include "dialogs/formfit.h"
#include "network/morvanerestoresignin.h"
#include "platform/quitsignals.h"
#include "platform/utils.h"
#include "window/mainwindow.h"
#include "window/problemreportsender.h"
#include "window/programservices.h"
#include "window/screenshottaker.h"

#include <QApplication>
#include <QPixmap>
#include <QSplashScreen>

#include <memory>

#include <cstdio>
#include <ctime>
#include <sys/prctl.h>

namespace
{
MainWindow *g_endingWindow = nullptr;
QtMessageHandler g_previousHandler = nullptr;

// Qt's X connection calls exit(1) right after this warning; the handler runs on the GUI thread first.
void watchForLostDisplay(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (g_previousHandler)
        g_previousHandler(type, context, message);
    else
        std::fputs(qPrintable(qFormatLogMessage(type, context, message) + QLatin1Char('\n')), stderr);
    if (type == QtWarningMsg && message.startsWith(QLatin1String("The X11 connection broke")) && g_endingWindow)
    {
        MainWindow *window = g_endingWindow;
        // Cleared before the call, so that the same warning logged again during the shutdown
        // cannot start it a second time.
        g_endingWindow = nullptr;
        window->shutDownWithoutDisplay();
    }
}

class ProgramEndWatch : public QObject
{
public:
    explicit ProgramEndWatch(MainWindow *window)
    {
        auto *quit = new QuitSignals(this);
        // Queued, so quitOnRequest runs from the event loop and not inside the emission of the
        // signal.
        connect(quit, &QuitSignals::quitRequested, window, &MainWindow::quitOnRequest, Qt::QueuedConnection);
        g_endingWindow = window;
        g_previousHandler = qInstallMessageHandler(watchForLostDisplay);
    }
    ~ProgramEndWatch() override
    {
        // The earlier handler returns first, so watchForLostDisplay is no longer installed when
        // the globals it reads are cleared.
        qInstallMessageHandler(g_previousHandler);
        g_previousHandler = nullptr;
        g_endingWindow = nullptr;
    }
    ProgramEndWatch(const ProgramEndWatch &) = delete;
    ProgramEndWatch &operator=(const ProgramEndWatch &) = delete;
};
} // namespace

std::unique_ptr<QObject> watchProgramEnd(MainWindow *window)
{
    return std::make_unique<ProgramEndWatch>(window);
}

// Resources compiled into the static library exist only once they are registered.
static void initResources()
{
    // Q_INIT_RESOURCE does not work inside a namespace, so this function has to stay outside the
    // anonymous one above.
    Q_INIT_RESOURCE(dialogs);
    Q_INIT_RESOURCE(utils);
    Q_INIT_RESOURCE(views);
    Q_INIT_RESOURCE(window);
    Q_INIT_RESOURCE(translations);
}

int appMain(int argc, char **argv)
{
    // With TZ unset every local-time conversion would read the zone file again.
    if (!qEnvironmentVariableIsSet("TZ"))
    {
        qputenv("TZ", ":/etc/localtime");
        ::tzset();
    }
    // Decrypted data must not end up in a core file.
    ::prctl(PR_SET_DUMPABLE, 0);
    initResources();
    ZELProgramFile::takeLauncherPath();
    ZELProgramFile::useBundledPlugins();

    QApplication::setAttribute(Qt::AA_UseHighDpiPixmaps);
    QCoreApplication::setOrganizationName(QStringLiteral("Korrivan"));
    QCoreApplication::setApplicationName(QStringLiteral("Brelwick"));
    QApplication app(argc, argv);
    // The application object adds its own folder, which under the loader is the loader's.
    ZELProgramFile::useBundledPlugins();
    ProblemReportSender::install();
    MorvaneRestoreSignIn::installDefault();

    keepDialogsOnScreen();

    QSplashScreen splash(QPixmap(QStringLiteral(":/res/tulp_splash.png")));
    splash.show();
    Utils::sleepWithEvents(ZELTimeouts::splashMs());
    splash.close();

    std::unique_ptr<ScreenshotTaker> screenshot;
    const QString shotFile = qEnvironmentVariable("BRELWICK_SCREENSHOT");
    if (!shotFile.isEmpty())
        screenshot = std::make_unique<ScreenshotTaker>(shotFile);

    int result = 0;
    {
        MainWindow window;
        // Declared after the window and so destroyed before it: g_endingWindow is null again by
        // the time the window goes.
        const std::unique_ptr<QObject> endWatch = watchProgramEnd(&window);
        window.setServices(std::make_unique<ProgramServices>());
        // True from init means the start was aborted: the window is not shown here, the event loop
        // is skipped and result stays 0.
        window.startAborted = window.init();
        if (!window.startAborted)
        {
            fitToScreen(&window);
            window.show();
            result = app.exec();
        }
    }
    return result;
}
