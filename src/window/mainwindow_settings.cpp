// mainwindow_settings.cpp: the settings file and the interface language.

#include "window/mainwindow.h"

#include "ui_mainwindow.h"

#include "core/zelcipher.h"
#include "core/zellocale.h"
#include "core/zellogger.h"
#include "core/zelsettings.h"
#include "vault/zelcolumn.h"

#include <QApplication>
#include <QDate>
#include <QHeaderView>
#include <QLocale>
#include <QTranslator>

namespace
{
const QString kEnglish = QStringLiteral("en_US");

// Qt takes the layout direction from this text whenever the translators change; each translation says
// "RTL" or "LTR" here. Listed so that the translation tools keep it.
[[maybe_unused]] const char *const kLayoutDirection = QT_TRANSLATE_NOOP("QGuiApplication", "QT_LAYOUT_DIRECTION");

bool isArabic(const QString &code)
{
    return code.startsWith(QLatin1String("ar"));
}
} // namespace

QString MainWindow::mapSystemLocale(const QString &name)
{
    static const QList<QPair<QString, QString>> table = {
        {QStringLiteral("zh_SG"), QStringLiteral("zh_CN")}, {QStringLiteral("zh_HK"), QStringLiteral("zh_TW")},
        {QStringLiteral("zh_MO"), QStringLiteral("zh_TW")}, {QStringLiteral("pt_BR"), QStringLiteral("pt_PT")},
        {QStringLiteral("ko_KO"), QStringLiteral("ko_KR")}, {QStringLiteral("se_SE"), QStringLiteral("sv_SE")},
    };
    for (const auto &row : table)
        if (row.first == name)
            return row.second;
    if (name.startsWith(QLatin1String("ar")))
        return QStringLiteral("ar_AR");
    return name;
}

QString MainWindow::languageForLocale(const QString &name)
{
    const QString code = mapSystemLocale(name);
    return languageListShort.contains(code) ? code : kEnglish;
}

void MainWindow::readSettings()
{
    ZELSettings *settings = ZELSettings::getInstance();
    settings->setFileName(settingFilePath);
    if (settings->read() != 0)
        ZLOG_WARNING << "cannot read the settings file" << settingFilePath;

    ZLOG_INFO << "read checkUpdate" << settings->value(QStringLiteral("CheckUpdate"), 0).toInt();

    ui->viewSplitter->restoreState(settings->value(QStringLiteral("splitterSizes")).toByteArray());
    ui->computerSplitter->restoreState(settings->value(QStringLiteral("comp_splitterSizes")).toByteArray());
    const QByteArray treeHeader = settings->value(QStringLiteral("treeHeader")).toByteArray();
    if (!treeHeader.isEmpty())
        ui->treeView->header()->restoreState(treeHeader);
    ui->treeView->hideColumn(ZELColumn::Type);
    ui->fsTreeView->header()->restoreState(settings->value(QStringLiteral("comp_treeHeader")).toByteArray());

    encryptionMethod =
        settings->value(QStringLiteral("encryptionMethod"), int(ZELCiphers::platform_preferred_cipher())).toInt();
    if (!languageFromCommandLine && settings->hasValue(ZELSettings::fullKey(QStringLiteral("Language"))))
        MainWindow::curLanguage = settings->value(QStringLiteral("Language")).toString();

    passwordHintText = settings->value(QStringLiteral("passwordhint"), QString()).toString();
    doNotShowHowTo = settings->value(QStringLiteral("doNotShowHowTo"), false).toBool();
    minuteOfTimeOut = settings->value(QStringLiteral("MinuteOfTimeOut"), 10).toInt();

    expiredDate.setDateLastPasswordChange(settings->value(QStringLiteral("LastChangedPasswordDate")).toDateTime());
    expiredDate.setDaysValid(settings->value(QStringLiteral("DayOfChangePasswordRemind"), 0).toInt());

    MainWindow::backupLocation = settings->value(QStringLiteral("BackupLocation"), 0).toInt();
    MainWindow::numberOfBackups = settings->value(QStringLiteral("NumberOfBackups"), 5).toInt();
    MainWindow::retentionBackup = settings->value(QStringLiteral("RetentionBackup"), false).toBool();
    MainWindow::mountType = settings->value(QStringLiteral("MountType"), 0).toInt();
}

void MainWindow::writeSettings()
{
    ZELSettings *settings = ZELSettings::getInstance();
    settings->setFileName(settingFilePath);
    settings->setValue(QStringLiteral("splitterSizes"), ui->viewSplitter->saveState());
    settings->setValue(QStringLiteral("comp_splitterSizes"), ui->computerSplitter->saveState());
    settings->setValue(QStringLiteral("treeHeader"), ui->treeView->header()->saveState());
    settings->setValue(QStringLiteral("comp_treeHeader"), ui->fsTreeView->header()->saveState());

    const int checkUpdate = settings->value(QStringLiteral("CheckUpdate"), 0).toInt();
    ZLOG_INFO << "wrinting checkUpdate" << checkUpdate;
    if (checkUpdate == 0)
    {
        settings->setValue(QStringLiteral("DateCheckUpdate"), QDate::currentDate());
        settings->setValue(QStringLiteral("CheckUpdate"), 1);
        ZLOG_INFO << "reset update to 1";
    }
    if (settings->isDirty() && settings->write() != 0)
        ZLOG_ERROR << "cannot write the settings file" << settingFilePath;
    readSettings();
}

void MainWindow::setLanguage()
{
    ZLOG_DEBUG << "setLanguage called with lang" << MainWindow::curLanguage;
    QString code = MainWindow::curLanguage;
    if (code.isEmpty())
    {
        const QString systemLocale = QLocale::system().name();
        ZLOG_DEBUG << "auto detecting based on" << systemLocale;
        code = mapSystemLocale(systemLocale);
        ZLOG_DEBUG << "auto detect using" << code;
        if (!languages.contains(code))
            code = kEnglish;
        Q_ASSERT(code == languageForLocale(systemLocale));
        MainWindow::curLanguage = code;
    }
    if (code != kEnglish)
    {
        translatorFile = QStringLiteral("pell-mark_") + code + QStringLiteral(".qm");
        ZLOG_DEBUG << "Install translator" << translatorFile;
        installTranslator(QStringLiteral(":/res/") + translatorFile);
    }
    // The box's signal comes back to on_cboLanguage_currentIndexChanged, which finds the language current.
    ui->cboLanguage->setCurrentIndex(languages.indexOf(code) + 1);
    QApplication::setLayoutDirection(isArabic(code) ? Qt::RightToLeft : Qt::LeftToRight);
    ZELLocale::apply(MainWindow::curLanguage);
    setLocale(QLocale());
}

void MainWindow::installTranslator(const QString &path)
{
    // Qt's standard buttons and dialogs follow the program's language where Qt has it.
    QString qtFile = path;
    qtFile.replace(QStringLiteral("pell-mark_"), QStringLiteral("qtbase_"));
    if (qtTranslator)
        QCoreApplication::removeTranslator(qtTranslator);
    delete qtTranslator;
    qtTranslator = nullptr;
    if (qtFile != path)
    {
        auto *qt = new QTranslator(this);
        if (qt->load(qtFile) && QCoreApplication::installTranslator(qt))
            qtTranslator = qt;
        else
            delete qt;
    }

    translator = new QTranslator(this);
    translator->load(path);
    if (!QCoreApplication::installTranslator(translator))
        ZLOG_ERROR << "failed to install translator" << path;
    retranslate();
}

void MainWindow::removeTranslators()
{
    if (translator)
        QCoreApplication::removeTranslator(translator);
    if (qtTranslator)
        QCoreApplication::removeTranslator(qtTranslator);
}

void MainWindow::on_cboLanguage_currentIndexChanged(int index)
{
    const int position = languages.indexOf(MainWindow::curLanguage);
    if ((position >= 0 && position == index - 1) || (position < 0 && index == 0))
        return;
    const QString chosen = index >= 1 && index - 1 < languages.size() ? languages.at(index - 1) : QString();
    if (MainWindow::curLanguage != kEnglish)
    {
        removeTranslators();
        if (chosen == kEnglish)
        {
            ZLOG_DEBUG << "switching to default language";
            MainWindow::curLanguage = kEnglish;
            retranslate();
            return;
        }
        if (index == 0)
            retranslate();
    }
    MainWindow::curLanguage = chosen;
    setLanguage();
}
