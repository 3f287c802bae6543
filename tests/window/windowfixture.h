#pragma once

// Shared pieces of the window scenarios: each scenario is its own test program (one window per process).

#include "modaldriver.h"
#include "testfiles.h"
#include "testmain.h"

#include "core/zelcipher.h"
#include "core/zelkey.h"
#include "core/zelkeychain.h"
#include "core/zelsettings.h"
#include "core/zeltimeouts.h"
#include "vault/zelfilesystem.h"
#include "vault/zelfolder.h"
#include "vault/zelstickmanager.h"
#include "vault/zelvault.h"
#include "window/mainwindow.h"
#include "window/windowservices.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPoint>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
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

using brelwick_test::readWholeFile;
using brelwick_test::writeWholeFile;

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
    int signOuts = 0;
};

class RecordingServices : public WindowServices
{
public:
    explicit RecordingServices(NeighbourCalls *calls) : m_calls(calls) {}
    bool autoCheckUpdate(MainWindow *) override
    {
        ++m_calls->updateChecks;
        return m_calls->updateTakesOver;
    }
    void signOutCloud() override { ++m_calls->signOuts; }

private:
    NeighbourCalls *m_calls;
};

inline MainWindow *makeWindow(NeighbourCalls *calls, const QStringList &options = {})
{
    auto *w = new MainWindow;
    w->setServices(std::make_unique<RecordingServices>(calls));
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

// The first-run pages: Next on the welcome page, the box ticked and Next on the agreement.
inline brelwick_test::ModalDriver &passWelcomeAndAgreement(brelwick_test::ModalDriver &driver)
{
    driver.pressButton(QStringLiteral("btnNext"), QStringLiteral("MorvaneRegisterDialog"));
    driver.expect(QStringLiteral("agreement"), brelwick_test::ModalDriver::named(QStringLiteral("morvane_eula")),
                  [](QWidget *page) -> QString {
                      auto *box = page->findChild<QCheckBox *>(QStringLiteral("checkBox"));
                      auto *next = page->findChild<QPushButton *>(QStringLiteral("btnNext"));
                      if (!box || !next)
                          return QStringLiteral("no box or Next");
                      box->setChecked(true);
                      next->click();
                      return QString();
                  });
    return driver;
}

// Fills the create-password dialog and presses OK.
inline brelwick_test::ModalDriver::Action createPassword(const QString &password, const QString &hint)
{
    return [password, hint](QWidget *dialog) -> QString {
        auto *first = dialog->findChild<QLineEdit *>(QStringLiteral("lnePassword"));
        auto *second = dialog->findChild<QLineEdit *>(QStringLiteral("lneRePassword"));
        auto *hintEdit = dialog->findChild<QLineEdit *>(QStringLiteral("passwordHint"));
        auto *buttons = dialog->findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"));
        if (!first || !second || !hintEdit || !buttons)
            return QStringLiteral("not the create-password dialog");
        first->setText(password);
        second->setText(password);
        hintEdit->setText(hint);
        QPushButton *ok = buttons->button(QDialogButtonBox::Ok);
        if (!ok || !ok->isEnabled())
            return QStringLiteral("OK not enabled");
        ok->click();
        return QString();
    };
}

// Types a text into an input dialog and accepts it; with a null text, cancels it.
inline brelwick_test::ModalDriver::Action typeText(const QString &text)
{
    return [text](QWidget *w) -> QString {
        auto *dialog = qobject_cast<QInputDialog *>(w);
        if (!dialog)
            return QStringLiteral("not an input dialog");
        if (text.isNull())
        {
            dialog->reject();
            return QString();
        }
        dialog->setTextValue(text);
        dialog->accept();
        return QString();
    };
}

inline brelwick_test::ModalDriver::Matcher inputDialog()
{
    return [](QWidget *w) { return qobject_cast<QInputDialog *>(w) != nullptr; };
}

inline QString vaultFolder()
{
    return drive() + QStringLiteral("Brelwick Vault");
}
inline QString vaultList()
{
    return settingsFolder() + QStringLiteral("/filesystem.dat");
}

// A vault folder as an earlier run leaves it, made with the vault layer: its key wrapped under the
// password, its version file and a root index holding one folder. With a list, also the vault list
// under the password. The objects leave the root again, as at a fresh start. The kept folder holds the
// inner folders, in the order given.
inline void buildDriveVault(const QString &password, bool withList, const QString &folder = vaultFolder(),
                            const QStringList &innerFolders = {})
{
    ZELStickManager::update();
    ZELFileSystem *root = ZELFileSystem::getInstance();
    QVERIFY(QDir().mkpath(folder));
    const ZELKey vaultKey;
    ZELVault *vault = root->addVault(QStringLiteral("USB Flash Drive"), folder, ZELCipherAES128, vaultKey);
    vault->setLoaded(true);
    ZELFolder *kept = vault->addFolder(QStringLiteral("Kept folder"));
    for (const QString &name : innerFolders)
        kept->addFolder(name);
    ZELKey wrapped = vaultKey;
    QCOMPARE(wrapped.encrypt(ZELKey(password)), 0);
    ZELKeyChain chain(vault->getKeyFileName());
    QCOMPARE(chain.setKey(QString(), wrapped), 0);
    QCOMPARE(root->addNewVault(vault), 0);
    QCOMPARE(vault->save(), 0);
    if (withList)
    {
        QVERIFY(QDir().mkpath(settingsFolder()));
        QCOMPARE(root->saveToFile(vaultList(), ZELKey(password)), 0);
    }
    vault->unload();
    root->removeAll();
    root->setVaultEntries({});
}

// The vault list as a fresh process reads it.
inline ZELFileSystemEntryList readVaultList(const QString &password, int *result)
{
    ZELFileSystem *root = ZELFileSystem::getInstance();
    const ZELFileSystemEntryList kept = root->vaultEntries();
    *result = root->readVaultFile(vaultList(), ZELKey(password));
    const ZELFileSystemEntryList read = root->vaultEntries();
    root->setVaultEntries(kept);
    return read;
}

// Types the password on the login page and presses Login.
inline void submitPassword(MainWindow *w, const QString &password)
{
    auto *field = w->findChild<QLineEdit *>(QStringLiteral("ledPassword"));
    field->setText(password);
    w->findChild<QPushButton *>(QStringLiteral("btnLogin"))->click();
}

// Timers short enough for tests.
inline void shortenTimers()
{
    ZELTimeouts::setSplashMs(0);
    ZELTimeouts::setMountPollMs(50);
}

// Logs in with the password, closing the how-to window that a drive's first login brings up; the caller
// checks w->loggedIn().
inline void logInPastHowTo(MainWindow *w, const QString &password)
{
    brelwick_test::ModalDriver driver;
    driver.closeWindow(QStringLiteral("morvane_howto"));
    submitPassword(w, password);
    BRELWICK_VERIFY_DRIVER(driver);
}

// Why a scenario that moves the real pointer cannot run here (no X server, no xdotool); empty when it can.
inline QString whyNoPointer(const QString &scenario)
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return scenario + QStringLiteral(" needs an X server: install Xvfb (xvfb-run) to run it");
    if (QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty())
        return scenario + QStringLiteral(" needs xdotool (scripts/install-deps.sh installs it)");
    return QString();
}

// Drags with the real pointer through xdotool, as a user's hand would: presses at from, moves past the drag
// distance and on to `to`, then by `beyond` further, and lets go there. With shift, Shift is held from
// after the press (pressed with Shift, a row would extend the selection) to the release; afterDrop are
// more xdotool steps for after the drop. A failure fails the calling test.
inline void dragWithXdotool(const QPoint &from, const QPoint &to, const QPoint &beyond, bool shift = false,
                            const QStringList &afterDrop = {})
{
    QStringList steps;
    auto move = [&steps](const QPoint &p) {
        steps << QStringLiteral("mousemove") << QStringLiteral("--sync") << QString::number(p.x())
              << QString::number(p.y()) << QStringLiteral("sleep") << QStringLiteral("0.2");
    };
    move(from);
    steps << QStringLiteral("mousedown") << QStringLiteral("1");
    if (shift)
        steps << QStringLiteral("keydown") << QStringLiteral("shift");
    move(from + QPoint(15, 4));
    move(from + QPoint(40, 8));
    move(to);
    move(to + beyond);
    steps << QStringLiteral("mouseup") << QStringLiteral("1");
    if (shift)
        steps << QStringLiteral("keyup") << QStringLiteral("shift");
    steps << afterDrop;
    QProcess hand;
    hand.start(QStringLiteral("xdotool"), steps);
    QVERIFY(hand.waitForStarted(brelwick_test::scaledMs(5000)));
    BRELWICK_TRY_VERIFY_WITH_TIMEOUT(hand.state() == QProcess::NotRunning, 20000);
    QCOMPARE(hand.exitCode(), 0);
}
} // namespace window_test
