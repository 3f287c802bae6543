#pragma once

#include "window/mainwindow.h"

#include <QList>
#include <QString>
#include <QUuid>

// Counts a running batch for as long as it lives, so the end of the last one can free the items that
// were taken out of the tree. A batch names the vault it writes into or reads from, so that a vault that
// goes (a pulled drive, a deleted vault) stops only its own batches.
class MainWindow::BatchScope
{
public:
    explicit BatchScope(MainWindow *window) : m_window(window), generation(window->m_batchGeneration)
    {
        ++m_window->m_runningBatches;
        m_window->m_batches.append(this);
    }
    ~BatchScope() { end(); }
    void end()
    {
        if (m_window)
        {
            --m_window->m_runningBatches;
            m_window->m_batches.removeAll(this);
        }
        m_window = nullptr;
    }
    // The vault of the batch; a batch that names none stops with any vault that goes.
    void setVault(const QUuid &id, const QString &name)
    {
        m_vault = id;
        m_vaultName = name;
    }
    bool concerns(const QUuid &vault) const { return m_vault.isNull() || m_vault == vault; }
    // The window stopped every batch (a lock, a close) since this one began, or this batch's vault went.
    bool stopped(const MainWindow *window) const { return window->m_batchGeneration != generation || m_vaultGone; }
    bool vaultGone() const { return m_vaultGone; }
    QString vaultName() const { return m_vaultName; }

private:
    friend class MainWindow;
    MainWindow *m_window;
    const int generation;
    QUuid m_vault;
    QString m_vaultName;
    bool m_vaultGone = false;
    bool m_told = false;
    // The workers this batch runs now.
    QList<ZELCryptoThread *> m_workers;
};
