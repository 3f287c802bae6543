/*
 * Gets the account's secret for the restore wizard by running the login dialog and then reading
 * the shared login manager.
 */
#include "network/morvanerestoresignin.h"

#include "network/morvanelogindialog.h"
#include "network/morvaneloginmanager.h"

#include <QCoreApplication>

QString MorvaneRestoreSignIn::secret(QWidget *parent)
{
    MorvaneLoginDialog dialog(parent);
    dialog.setWindowTitle(QCoreApplication::applicationName() + QChar(0x2122) +
                          QCoreApplication::translate("RestoreWizard", " - User Login"));
    // Connected before the check, since the dialog's modal run happens inside
    // testCloudConnection().
    QObject::connect(&dialog, &MorvaneLoginDialog::connectionStatus, &dialog, [&dialog](bool connected) {
        if (connected)
            dialog.exec();
    });
    dialog.testCloudConnection();
    return MorVaneLoginManager::instance()->getSecret();
}

void MorvaneRestoreSignIn::installDefault()
{
    // Static, so the installed pointer stays valid after this call.
    static MorvaneRestoreSignIn signIn;
    RestoreCloudSignIn::install(&signIn);
}
