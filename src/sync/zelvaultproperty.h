#pragma once

#include "dialogs/vaultindexrepair.h"
#include "dialogs/zeldialog.h"

#include <QHash>

#include <QList>
#include <QString>

#include <memory>

class ZELDialogHost;
class ZELItemContainer;
class ZELVault;

namespace Ui
{
class ZelVaultProperty;
}

// The vault properties: where the vault lives, its cipher, file count, stored size and format (with the
// upgrade), its sync peers (added, removed, synchronised), a copy of its key under a password of the
// user's choice, and the index repair. The window also uses it without showing it, to run the repair.
class ZelVaultProperty : public ZELDialog
{
    Q_OBJECT
public:
    explicit ZelVaultProperty(QWidget *parent = nullptr);
    ~ZelVaultProperty() override;

    // Fills both tabs; loads every folder of the vault to count its files. Throws ZELException as the
    // vault layer does (a lock time-out, a damaged index): the opener catches it.
    void setVault(ZELVault *vault);
    void setSettingsFile(const QString &path);
    // The window's side of the lock and idle protocol, for the boxes this dialog opens and for the repair
    // (which stops the idle timer while it runs). Optional.
    void setDialogHost(ZELDialogHost *host);

    // Adds a peer pairing the whole vault with a folder of this computer (what the add button does once a
    // folder was chosen). 0 added; 2 an equal peer exists; 1 or 3 the list could not be read or written;
    // 4 refused: the folder holds the vault or lies inside it (the user is told).
    int addPeerFolder(const QString &folder);

    // Whether a repair runs; the window defers a lock until it returns.
    static bool isRepairRunning();

    void getVaultFolderInfo(QHash<QString, ZELFileEntry> *table, ZELItemContainer *container);

public slots:
    // A lock during a repair closes the dialog once the repair returned.
    void reject() override;

signals:
    void syncNow(QList<ZELVault *> &vaults);
    void repairProgress(QString line);
    void repairDone();
    // After every repair, whatever its outcome: the window re-roots its views and rebuilds the name index.
    void repairFinished(ZELVault *vault, bool saved);

public slots:
    void on_btnClose_clicked();
    void on_btnadd_clicked();
    void on_btnRemove_clicked();
    void on_btnCopyKey_clicked();
    void on_btnSyncNow_clicked();
    void on_btnUpgrade_clicked();
    void cancel_repair();
    // The index repair; returns once it has finished, was cancelled or refused. Exceptions stay inside.
    void on_btnRepair_clicked();

private:
    void fillPeers();
    // Widens the peer list's columns, and the dialog with them, to what their texts need.
    void fitPeerColumns();
    void setVaultPassword();
    void warn(const QString &text);

    std::unique_ptr<Ui::ZelVaultProperty> ui;
    ZELVault *m_vault = nullptr;
    QString m_settingsFile;
    QWidget *m_mainWindow;
    ZELDialogHost *m_host = nullptr;
    bool m_cancel = false;
    bool m_repairing = false;
    bool m_rejectPending = false;
};
