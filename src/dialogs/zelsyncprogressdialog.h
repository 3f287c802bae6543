#pragma once

#include <QDialog>
#include <QString>
#include <QStringList>

#include <memory>

class ZELVault;

namespace Ui
{
class ZELSyncProgressDialog;
}

// The progress window of a sync of one or more vaults (log, bar, vault counter in the title), which also
// owns every run's deletion step: it asks the user per proposed path and deletes what the user allows.
// In repair mode (setProgressName) it shows a vault repair's log. A plain QDialog: it reports no user
// activity; the lock closes it through stopForLock.
//
// Wiring of a sync: ZELSync::syncItemRemove to syncRemoveItem, ZELSync::syncProgress to updateProgress,
// ZELSync::syncFinished to runFinished (one per run, whatever its outcome: this, not the vault's syncDone,
// counts a vault as finished), each vault's itemSyncProgress to addSyncProgress, on_Cancel to
// ZELSync::Cancel.
class ZELSyncProgressDialog : public QDialog
{
    Q_OBJECT

public:
    ZELSyncProgressDialog(QWidget *parent, int vaultCount);
    ~ZELSyncProgressDialog() override;

    // Switches to repair mode under that name; call once, right after construction.
    void setProgressName(const QString &name);

    // Shown below the completion text (a repair says how many items came back from where).
    void setCompletionDetails(const QString &details) { m_details = details; }

    // Whether the lock stopped the run before it had ended.
    bool stoppedForLock() const { return m_stoppedForLock; }
    // The run had ended and its result was being told.
    bool completing() const { return m_completing; }

    // The application name with the trade mark sign.
    static QString standardTitle();

public slots:
    void addSyncProgress(QString name);
    void updateProgress(int value);
    // One vault (or the repair) has finished.
    void progressComplete();
    // One run has returned; ok false after any failure.
    void runFinished(ZELVault *vault, bool ok);
    // The deletion step of one peer's run.
    void syncRemoveItem(ZELVault *v, qlonglong totalSize, QStringList fromVault, QStringList fromDisk);
    void on_btnCancel_clicked();
    // The application locks: the run is stopped as Cancel stops it, the dialog closes, and nothing of the run
    // (no line, no question, no completion box) shows any more.
    void stopForLock();

signals:
    void on_Cancel();
    void cancelRepair();

private:
    void updateTitle();
    // Ends the dialog once every vault finished and no deletion step is still asking.
    void finishIfDone();
    bool askDelete(const QString &path, bool *remember);
    void deleteFromVault(ZELVault *v, const QString &path);
    void deleteFromDisk(ZELVault *v, const QString &path);

    std::unique_ptr<Ui::ZELSyncProgressDialog> ui;
    int m_mode = 1;
    int m_vaultCount = 1;
    int m_finished = 0;
    int m_deleting = 0;
    bool m_failed = false;
    bool m_completing = false;
    bool m_stoppedForLock = false;
    QString m_details;
};
