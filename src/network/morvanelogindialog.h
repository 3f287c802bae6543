#pragma once

#include <QDialog>
#include <QString>

#include <memory>

namespace Ui
{
class MorvaneLoginDialog;
}

// Asks for the cloud account's e-mail address and password and runs the sign-in and the secrets request
// until the secret has arrived. Callers make one on the stack, connect connectionStatus to a handler
// that runs exec() when it is true, call testCloudConnection(), then read
// MorVaneLoginManager::instance()->getSecret(): empty means the user gave up or sign-in failed.
//
// After the tenth failed sign-in in a row further attempts are refused for lockOutMs, counted from the
// moment the warning is closed.
class MorvaneLoginDialog : public QDialog
{
    Q_OBJECT

public:
    explicit MorvaneLoginDialog(QWidget *parent = nullptr, int lockOutMs = 60000);
    ~MorvaneLoginDialog() override;

    // Clears the login data, checks that the service is reachable and returns once connectionStatus has
    // been emitted and its handlers (the caller's modal run of this dialog included) have returned.
    void testCloudConnection();

signals:
    void connectionStatus(bool connected);

public slots:
    void onServerReplySuccess(int serverAction);
    void onServerReplyError(int serverAction, QString error);

private slots:
    void on_buttonBox_accepted();
    void on_buttonBox_rejected();

private:
    void warn(QWidget *parent, const QString &text);

    std::unique_ptr<Ui::MorvaneLoginDialog> ui;
    int attempts = 1;
    bool loginAllowed = true;
    int m_lockOutMs;
};
