/*
 * Sends the home and XDG folders into a temporary tree, silences logging and creates the
 * application object, then hands back a path inside that tree.
 */
#pragma once

#include "core/zellogger.h"

#include <QCoreApplication>
#include <QDir>
#include <QString>
#include <QTemporaryDir>

#include <cstdlib>

// A private home and runtime folder, quiet logging and an application object, before anything else runs.
inline QString prepareFuzzEnvironment(const char *name)
{
    // Static, so the tree lasts until the process exits and is removed then.
    static QTemporaryDir root(QDir::tempPath() + QStringLiteral("/brelwick-fuzz-XXXXXX"));
    for (const char *var : {"HOME", "XDG_RUNTIME_DIR", "XDG_CONFIG_HOME", "XDG_CACHE_HOME", "XDG_DATA_HOME"})
    {
        const QString folder = root.path() + QLatin1Char('/') + QString::fromLatin1(var);
        QDir().mkpath(folder);
        QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        qputenv(var, QFile::encodeName(folder));
    }
    qputenv("TZ", "UTC");
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // QCoreApplication keeps references to argc and argv, so both must live as long as it does.
    static int argc = 1;
    static char *argv[] = {const_cast<char *>(name), nullptr};
    static QCoreApplication *app = new QCoreApplication(argc, argv);
    (void)app;
    ZELLogger::setLogLevel(ZELLogger::Fatal);
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});
    // Only the path is returned; the folder itself is not created here.
    return root.path() + QStringLiteral("/work");
}
