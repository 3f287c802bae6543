#pragma once

#include "views/viewhost.h"

#include <QFileInfo>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

namespace brelwick_test
{
// A main window for view tests: records every call in order and answers from a script.
class FakeViewHost : public ViewHost
{
public:
    struct Message
    {
        QMessageBox::Icon icon;
        QString title;
        QString text;
        QStringList buttons;
    };

    // One entry per call, e.g. "updateView(Vault)", "encryptItems(Vault/A|/tmp/x,/tmp/y)".
    mutable QStringList calls;
    QList<Message> messages;

    // showMessage answers these in turn, then -1 (the box closed without a button).
    QList<int> messageAnswers;
    bool encryptResult = true;
    bool decryptResult = true;
    bool copyDirResult = true;
    bool confirmDeleteResult = true;
    // canAddFile: by default a folder in which a folder can be created, as the window probes it.
    std::function<bool(const QFileInfo &)> canAddFileAnswer;
    QString title = QStringLiteral("Brelwick\u2122");
    int raised = 0;

    int showMessage(QMessageBox::Icon icon, const QString &title, const QString &text,
                    const QStringList &buttons) override;
    void updateView(ZELItemContainer *container) override;
    void updateFSnView(const QString &itemPath) override;
    void onFileSystemChanged(ZELItemContainer *container) override;
    void syncDirView() override;
    void onLocalFileSystemChanged(QString path) override;
    void onCrytoWorkerCompleted() override;
    bool encryptItems(const QString &targetPath, QStringList &paths) override;
    bool decryptItems(QList<ZELItem *> &items, QString target) override;
    bool copyDir(const QStringList &sources, QString target, bool move) override;
    bool confirmFileDelete(bool folder = false) override;
    // Records the call and removes the sources, as the window does once the vault is saved.
    bool removeMovedSources(const QString &targetPath, const QStringList &sources) override;
    bool canAddFile(const QFileInfo &info) const override;
    QString hostWindowTitle() const override { return title; }
    void activateAndRaise() override;

    // The calls whose names start with the prefix.
    QStringList callsNamed(const QString &prefix) const;
};
} // namespace brelwick_test
