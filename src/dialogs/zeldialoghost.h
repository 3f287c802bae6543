#pragma once

#include <QMessageBox>
#include <QObject>
#include <QStringList>

#include <functional>

class QWidget;

// What the dialogs see of the main window: its lock signal and its idle-timer restart. The window owns
// one, forwards its own appLocked() into it and answers idleRestartRequested() by restarting its timer,
// so dialogs and their tests need no window.
class ZELDialogHost : public QObject
{
    Q_OBJECT
public:
    explicit ZELDialogHost(QObject *parent = nullptr);

    enum Protocol
    {
        LockAndActivity, // closes on lock, activity restarts the idle timer
        LockOnly         // closes on lock only
    };

    // Makes the lock/idle connections for any dialog: appLocked() rejects it and, with LockAndActivity,
    // its userAction() (when it has one) restarts the idle timer, as do an input dialog's text edits and a
    // file dialog's browsing. Call it once per dialog.
    void attach(QObject *dialog, Protocol protocol = LockAndActivity);

    // A message box under the lock/idle protocol, kept on top, with Yes and No in the window's wording.
    // Returns the standard button pressed, or 0 when the box closed without one (the application locked).
    QMessageBox::StandardButton showMessage(QMessageBox::Icon icon, const QString &title, const QString &text,
                                            QMessageBox::StandardButtons buttons,
                                            QMessageBox::StandardButton defaultButton = QMessageBox::NoButton);
    // The same with one button per text; returns the index of the one clicked, or -1. Escape answers as the
    // Cancel button, or as the last button when there is none.
    int showMessage(QMessageBox::Icon icon, const QString &title, const QString &text, const QStringList &buttons);
    // Whether a button text says Cancel, in English or in the interface language.
    static bool isCancelText(QString text);

    // How a dialog waits while other work holds a vault (work of this program on another thread, or with
    // `otherProgram` another program saving the vault folder): with the event loop running until `done` answers true
    // or the application locks. The window installs its box that names the vault, shown over `over` (the window when
    // null). Without one, the loop runs without a box. The caller checks again what it holds.
    using VaultWait = std::function<void(QWidget *over, const QString &vaultName, bool otherProgram,
                                         const std::function<bool()> &done)>;
    void setVaultWait(VaultWait wait) { m_vaultWait = std::move(wait); }
    void waitForVault(QWidget *over, const QString &vaultName, bool otherProgram, const std::function<bool()> &done);

signals:
    void appLocked();
    void idleRestartRequested();
    void idleStopRequested();

public slots:
    void startTimeOut();
    void stopTimeOut();

private:
    VaultWait m_vaultWait;
};
