#pragma once

#include <QObject>
#include <QString>

// Keeps the decrypted working copies of opened vault files, all below one base folder (the run's
// private temporary folder). Removing the working copies overwrites and deletes everything below the
// base folder; the destructor does so too, so no plain text outlives the run.
class ZELFileWatcher : public QObject
{
    Q_OBJECT

public:
    explicit ZELFileWatcher(QObject *parent = nullptr);
    ~ZELFileWatcher() override;

    void setBaseFolder(const QString &folder);
    QString baseFolder() const { return m_base; }

    // Overwrites and deletes every working copy; the base folder itself stays. False when something
    // could not be removed.
    bool removeWatchingFiles();

private:
    QString m_base;
};
