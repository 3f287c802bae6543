#pragma once

// Shared pieces of the window scenarios: each scenario is its own test program (one window per process).

#include "modaldriver.h"
#include "testfiles.h"
#include "testmain.h"

#include "core/zelsettings.h"
#include "core/zeltimeouts.h"
#include "vault/zelstickmanager.h"
#include "window/mainwindow.h"
#include "window/windowneighbours.h"

#include <QAbstractButton>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QMessageBox>
#include <QStringList>

#include <memory>

namespace window_test
{
inline QString drive()
{
    return brelwick_test::simulatedDrive() + QLatin1Char('/');
}
inline QString settingsFolder()
{
    return drive() + QStringLiteral("Brelwick Settings");
}
inline QString configFile()
{
    return settingsFolder() + QStringLiteral("/config.dat");
}

// A settings file as an earlier run leaves it, with the given values (names without "Settings/").
inline void writeConfig(const QString &file, const QVariantMap &values)
{
    QDir().mkpath(QFileInfo(file).absolutePath());
    ZELSettings store;
    store.setFileName(file);
    for (auto it = values.cbegin(); it != values.cend(); ++it)
        store.setValue(it.key(), it.value());
    store.setValue(QStringLiteral("MinuteOfTimeOut"), 10);
    QCOMPARE(store.write(), 0);
}

inline QVariant storedValue(const QString &file, const QString &name)
{
    ZELSettings store;
    store.setFileName(file);
    store.read();
    return store.value(name);
}

// Everything below a folder, as relative paths.
inline QStringList listTree(const QString &folder)
{
    QStringList all;
    const QDir base(folder);
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        all << base.relativeFilePath(it.next());
    all.sort();
    return all;
}

// What the window asked of its neighbours; outlives the window that owns the recorder.
struct NeighbourCalls
{
    int updateChecks = 0;
    bool updateTakesOver = false;
    int syncCancels = 0;
    int signOuts = 0;
    QStringList found;
};

class RecordingNeighbours : public WindowNeighbours
{
public:
    explicit RecordingNeighbours(NeighbourCalls *calls) : m_calls(calls) {}
    bool autoCheckUpdate(MainWindow *) override
    {
        ++m_calls->updateChecks;
        return m_calls->updateTakesOver;
    }
    void cancelSync() override { ++m_calls->syncCancels; }
    void signOutCloud() override { ++m_calls->signOuts; }
    bool addFoundVault(MainWindow *, const QString &folder) override
    {
        m_calls->found << QDir::cleanPath(folder);
        return true;
    }

private:
    NeighbourCalls *m_calls;
};

inline MainWindow *makeWindow(NeighbourCalls *calls, const QStringList &options = {})
{
    auto *w = new MainWindow;
    w->setNeighbours(std::make_unique<RecordingNeighbours>(calls));
    w->setArguments(QStringList{QStringLiteral("brelwick")} + options);
    return w;
}

// Presses the first of a message box's own buttons (the window's boxes with button texts).
inline brelwick_test::ModalDriver::Action pressFirstButton()
{
    return [](QWidget *w) -> QString {
        auto *box = qobject_cast<QMessageBox *>(w);
        if (!box || box->buttons().isEmpty())
            return QStringLiteral("no button");
        box->buttons().first()->click();
        return QString();
    };
}

// Timers short enough for tests.
inline void shortenTimers()
{
    ZELTimeouts::setSplashMs(0);
    ZELTimeouts::setMountPollMs(50);
}
} // namespace window_test
