/*
 * Drives the cloud sign-in from the user's side. The OK button passes the typed credentials to the
 * shared login manager, whose replies return as signals carrying the action: a successful sign-in
 * at once requests the secret, and the arrival of the secret accepts the dialog. The connection
 * check is the exception, since testCloudConnection() waits for it in a local event loop. The
 * secret itself stays in the manager, where the caller reads it after the dialog has closed.
 */
#include "network/morvanelogindialog.h"

#include "core/zellogger.h"
#include "dialogs/lightsurface.h"
#include "network/cloudsettings.h"
#include "network/morvaneloginmanager.h"
#include "ui_morvanelogindialog.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QEventLoop>
#include <QFont>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QUrl>

#define LOGIN_LOG(level) ZELLogger::write(ZELLogger::level, __FILE__, __LINE__, Q_FUNC_INFO)

MorvaneLoginDialog::MorvaneLoginDialog(QWidget *parent, int lockOutMs)
    : QDialog(parent), ui(new Ui::MorvaneLoginDialog), m_lockOutMs(lockOutMs)
{
    ui->setupUi(this);
    keepLightForm(this);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);

    MorVaneLoginManager *manager = MorVaneLoginManager::instance();
    connect(manager, &MorVaneLoginManager::serverReplySuccess, this, &MorvaneLoginDialog::onServerReplySuccess);
    connect(manager, &MorVaneLoginManager::serverReplyError, this, &MorvaneLoginDialog::onServerReplyError);

    ui->buttonBox->button(QDialogButtonBox::Ok)->setText(tr("Login"));
    ui->buttonBox->button(QDialogButtonBox::Cancel)->setText(QCoreApplication::translate("MainWindowClass", "Cancel"));

    // The address is percent-encoded and then HTML-escaped, so a quote or ampersand in it cannot
    // end the href attribute early.
    const QUrl reset(CloudSettings::values().resetUrl);
    ui->lblPass_2->setText(QStringLiteral("<a href=\"%1\">%2</a>")
                               .arg(reset.toString(QUrl::FullyEncoded).toHtmlEscaped(), tr("Reset password")));
    connect(ui->lblPass_2, &QLabel::linkActivated, this,
            [](const QString &link) { QDesktopServices::openUrl(QUrl(link)); });

    QFont font = ui->lblLogo->font();
    font.setPointSizeF(font.pointSizeF() * 1.25);
    ui->lblLogo->setFont(font);
}

MorvaneLoginDialog::~MorvaneLoginDialog() = default;

void MorvaneLoginDialog::testCloudConnection()
{
    MorVaneLoginManager *manager = MorVaneLoginManager::instance();
    manager->clearLoginData();

    // Connected after the caller's handler, so the caller's modal run happens before the loop ends.
    QEventLoop loop;
    // quit() has no effect on a loop that is not running yet. If the status came before exec(),
    // this flag keeps the call from waiting for a signal that has already passed.
    bool done = false;
    const QMetaObject::Connection c = connect(this, &MorvaneLoginDialog::connectionStatus, &loop, [&] {
        done = true;
        loop.quit();
    });
    manager->checkConnection();
    if (!done)
        loop.exec();
    // The handler refers to locals of this call, so it is cut off before they go out of scope.
    disconnect(c);
}

void MorvaneLoginDialog::warn(QWidget *parent, const QString &text)
{
    QMessageBox::warning(parent, windowTitle(), text, QMessageBox::Ok);
}

void MorvaneLoginDialog::on_buttonBox_accepted()
{
    if (!loginAllowed)
    {
        warn(this, tr("Your password and email id is not correct, please try again."));
        return;
    }
    MorVaneLoginManager *manager = MorVaneLoginManager::instance();
    // Drops the tokens and secret of an earlier attempt, so that nothing old can pass for the
    // result of this one.
    manager->clearLoginData();
    const QString user = ui->lneUser->text();
    if (user.isEmpty() || ui->lnePassw->text().isEmpty())
    {
        warn(this, tr("Your password or email is empty. Please try again."));
        return;
    }
    // One input serves as both values; the sign-in request sends the user name.
    manager->setEmail(user);
    manager->setUsername(user);
    manager->setPassword(ui->lnePassw->text());
    manager->signInAction();
}

void MorvaneLoginDialog::on_buttonBox_rejected()
{
    // With the login data cleared, getSecret() returns an empty string, which tells the caller
    // that the user gave up.
    MorVaneLoginManager::instance()->clearLoginData();
    reject();
}

void MorvaneLoginDialog::onServerReplySuccess(int serverAction)
{
    switch (serverAction)
    {
    case MorVaneLoginManager::CheckConnection:
        LOGIN_LOG(Info) << "The Cloud Login service is reachable.";
        // The emit returns only after its directly connected handlers have, so a caller's modal
        // run of this dialog takes place inside this call.
        emit connectionStatus(true);
        break;
    case MorVaneLoginManager::SignIn:
        // The count covers failures in a row, so a success starts it again.
        attempts = 1;
        MorVaneLoginManager::instance()->secretAction();
        break;
    case MorVaneLoginManager::Secrets:
        accept();
        break;
    default:
        break;
    }
}

void MorvaneLoginDialog::onServerReplyError(int serverAction, QString error)
{
    Q_UNUSED(error) // the service's own text is not shown
    switch (serverAction)
    {
    case MorVaneLoginManager::CheckConnection:
        LOGIN_LOG(Info) << "The Cloud Login service is not reachable";
        // The box belongs to the parent because callers show this dialog only after the check has
        // succeeded.
        warn(parentWidget(), tr("The Cloud Login service is not reachable, please check you Internet connection."));
        emit connectionStatus(false);
        break;
    case MorVaneLoginManager::SignIn:
        // The count starts at 1: failures one to nine raise it to 10, and the tenth finds 10 here
        // and starts the pause.
        if (attempts >= 10)
        {
            attempts = 1;
            loginAllowed = false;
            warn(this, tr("Maximum number of attempts exceeded. Please wait for 1 minute to try again."));
            ui->lnePassw->clear();
            // The box is modal: the pause starts when the user has closed it.
            QTimer::singleShot(m_lockOutMs, this, [this] { loginAllowed = true; });
        }
        else
        {
            ++attempts;
            LOGIN_LOG(Info) << "Incorrect email or password entered";
            warn(this, tr("Your password or email is not correct. Please try again."));
            ui->lnePassw->clear();
        }
        break;
    case MorVaneLoginManager::Secrets:
        LOGIN_LOG(Info) << "Cannot read secrets from cloud server";
        break;
    default:
        break;
    }
}
