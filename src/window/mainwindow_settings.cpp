// mainwindow_settings.cpp: the settings file and the interface language.

#include "window/mainwindow.h"

#include "ui_mainwindow.h"

#include "core/zelcipher.h"
#include "core/zellocale.h"
#include "core/zellogger.h"
#include "core/zelsettingkeys.h"
#include "core/zelsettings.h"
#include "vault/zelcolumn.h"

#include <QApplication>
#include <QDate>
#include <QFileInfo>
#include <QHeaderView>
#include <QLocale>
#include <QTranslator>

namespace
{
// The fallback language. setLanguage installs no translator for it, so the source texts show as
// they are.
const QString kEnglish = QStringLiteral("en_US");

// Qt takes the layout direction from this text whenever the translators change; each translation says
// "RTL" or "LTR" here. Listed so that the translation tools keep it.
[[maybe_unused]] const char *const kLayoutDirection = QT_TRANSLATE_NOOP("QGuiApplication", "QT_LAYOUT_DIRECTION");

bool isArabic(const QString &code)
{
    return code.startsWith(QLatin1String("ar"));
}
} // namespace

// Exact matches in the table come first, so "zh_HK" gives "zh_TW"; after that every name starting
// with "ar" gives "ar_AR", as "ar_EG" does. Other names come back unchanged, so the caller still
// has to check that the code is listed.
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

// For "pt_BR" the mapped code is "pt_PT", which is returned if languageListShort holds it; a code
// that is not listed gives English.
QString MainWindow::languageForLocale(const QString &name)
{
    const QString code = mapSystemLocale(name);
    return languageListShort.contains(code) ? code : kEnglish;
}

// Goes from the most exact match to the loosest: the code as given if a translation resource
// exists for it, then the mapped code, then a bare language, and English last.
QString MainWindow::languageForOption(const QString &code)
{
    if (code == kEnglish || QFileInfo::exists(QStringLiteral(":/res/pell-mark_") + code + QStringLiteral(".qm")))
        return code;
    const QString mapped = mapSystemLocale(code);
    if (languageListShort.contains(mapped))
        return mapped;
    // A bare "de" takes the first listed code that starts with "de_". The added underscore keeps
    // "d" from matching "de_DE"; an empty code or one that has a region is passed over.
    for (const QString &listed : languageListShort)
        if (!code.isEmpty() && !code.contains(QLatin1Char('_')) && listed.startsWith(code + QLatin1Char('_')))
            return listed;
    return kEnglish;
}

// Copies the stored values into the window's fields, its views and the statics, replacing what
// they held. It also runs after each writeSettings and after a migration. A failed read is only
// logged, and the copying goes on.
void MainWindow::readSettings()
{
    ZELSettings *settings = ZELSettings::getInstance();
    settings->setFileName(settingFilePath);
    if (settings->read() != 0)
        ZLOG_WARNING << "cannot read the settings file" << settingFilePath;

    ZLOG_INFO << "read checkUpdate" << ZELSettingKeys::CheckUpdate.value(settings);

    ui->viewSplitter->restoreState(ZELSettingKeys::splitterSizes.value(settings));
    ui->computerSplitter->restoreState(ZELSettingKeys::comp_splitterSizes.value(settings));
    const QByteArray treeHeader = ZELSettingKeys::treeHeader.value(settings);
    // With nothing saved, the widths and hidden columns chosen by setUpViews stay.
    if (!treeHeader.isEmpty())
        ui->treeView->header()->restoreState(treeHeader);
    // The Type column is hidden after every start, whatever the saved header says: no menu offers it (the
    // header's menu has only Date, Date Created and Size), so a saved state that shows it would leave the user a
    // column that nothing can hide again.
    ui->treeView->hideColumn(ZELColumn::Type);
    ui->fsTreeView->header()->restoreState(ZELSettingKeys::comp_treeHeader.value(settings));

    encryptionMethod = ZELSettingKeys::encryptionMethod.value(settings);
    // A language given on the command line wins over the stored one, also when the settings are
    // read again later. With neither, curLanguage keeps its value, and an empty one sends
    // setLanguage to the system locale.
    if (!languageFromCommandLine && ZELSettingKeys::Language.isStored(settings))
        MainWindow::curLanguage = ZELSettingKeys::Language.value(settings);

    passwordHintText = ZELSettingKeys::passwordhint.value(settings);
    doNotShowHowTo = ZELSettingKeys::doNotShowHowTo.value(settings);
    minuteOfTimeOut = ZELSettingKeys::MinuteOfTimeOut.value(settings);

    expiredDate.setDateLastPasswordChange(ZELSettingKeys::LastChangedPasswordDate.value(settings));
    expiredDate.setDaysValid(ZELSettingKeys::DayOfChangePasswordRemind.value(settings));

    MainWindow::backupLocation = ZELSettingKeys::BackupLocation.value(settings);
    MainWindow::numberOfBackups = ZELSettingKeys::NumberOfBackups.value(settings);
    MainWindow::retentionBackup = ZELSettingKeys::RetentionBackup.value(settings);
    MainWindow::mountType = ZELSettingKeys::MountType.value(settings);
}

// Collects only the layout of splitters and headers. Another value, such as minuteOfTimeOut, must
// have been set through its key before this call, because the closing readSettings replaces the
// field with what the settings hold.
void MainWindow::writeSettings()
{
    ZELSettings *settings = ZELSettings::getInstance();
    settings->setFileName(settingFilePath);
    ZELSettingKeys::splitterSizes.setValue(ui->viewSplitter->saveState(), settings);
    ZELSettingKeys::comp_splitterSizes.setValue(ui->computerSplitter->saveState(), settings);
    ZELSettingKeys::treeHeader.setValue(ui->treeView->header()->saveState(), settings);
    ZELSettingKeys::comp_treeHeader.setValue(ui->fsTreeView->header()->saveState(), settings);

    const int checkUpdate = ZELSettingKeys::CheckUpdate.value(settings);
    ZLOG_INFO << "wrinting checkUpdate" << checkUpdate;
    // A 0 lasts only until the next call, which turns it into 1 and stores today's date beside it.
    if (checkUpdate == 0)
    {
        ZELSettingKeys::DateCheckUpdate.setValue(QDate::currentDate(), settings);
        ZELSettingKeys::CheckUpdate.setValue(1, settings);
        ZLOG_INFO << "reset update to 1";
    }
    if (settings->isDirty() && settings->write() != 0)
        ZLOG_ERROR << "cannot write the settings file" << settingFilePath;
    readSettings();
}

// Puts curLanguage into force: translators, language box, layout direction and locale. An empty
// curLanguage is first filled in from the system locale; nothing is written to the settings here.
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
        // languages is the copy of languageListShort made in resetRunState, so both ways of
        // choosing a code must agree. The assertion catches a change made to only one of them.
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
    // QLocale() is the default locale as it stands after ZELLocale::apply, so these two calls keep
    // their order.
    setLocale(QLocale());
}

// Qt asks the translator installed last first, so the program's own texts, installed after Qt's,
// win where both have one.
void MainWindow::installTranslator(const QString &path)
{
    // Qt's standard buttons and dialogs follow the program's language where Qt has it.
    QString qtFile = path;
    // ":/res/pell-mark_de_DE.qm" becomes ":/res/qtbase_de_DE.qm". A path without the prefix stays
    // the same, and then no Qt translation is tried.
    qtFile.replace(QStringLiteral("pell-mark_"), QStringLiteral("qtbase_"));
    if (qtTranslator)
        QCoreApplication::removeTranslator(qtTranslator);
    delete qtTranslator;
    qtTranslator = nullptr;
    if (qtFile != path)
    {
        auto *qt = new QTranslator(this);
        // The pointer is set only when loading and installing both worked, so removeTranslators
        // never meets a deleted object.
        if (qt->load(qtFile) && QCoreApplication::installTranslator(qt))
            qtTranslator = qt;
        else
            delete qt;
    }

    translator = new QTranslator(this);
    translator->load(path);
    // A failed load leaves the translator empty, and installTranslator returns false for an empty
    // one, so both failures are logged here.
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

// Entry 0 of the box means automatic choice and entry n means languages[n - 1].
void MainWindow::on_cboLanguage_currentIndexChanged(int index)
{
    const int position = languages.indexOf(MainWindow::curLanguage);
    // Nothing to do when the box merely shows the current language: position 2 goes with index 3.
    // This also ends the signal that setLanguage causes by setting the box.
    if ((position >= 0 && position == index - 1) || (position < 0 && index == 0))
        return;
    // Index 0 or one out of range leaves the code empty, which makes setLanguage detect the
    // language.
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
        // The translators are already out. If detection ends at English, setLanguage installs none
        // and does not retranslate, so the old language's texts would stay without this call.
        if (index == 0)
            retranslate();
    }
    MainWindow::curLanguage = chosen;
    setLanguage();
}
