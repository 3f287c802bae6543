// mainwindow_help.cpp: the Help menu: About, the support centre and the update check.

#include "window/mainwindow.h"

#include "ui_mainwindow.h"

#include "dialogs/aboutdialog.h"
#include "dialogs/zelweblinks.h"
#include "network/zelupdatecheck.h"
#include "network/zelupdatedownload.h"
#include "window/menumnemonics.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QMessageBox>
#include <QPair>

// Serves the entries of the Help menu. Each handler holds the idle timer with stopTimeOut, does
// its work and then calls startTimeOut, which begins a full new countdown when the window is
// unlocked. The update check is made on first use and kept. The shortcuts entry is built in code
// rather than in the form, and its box turns the rows of keyboardShortcuts into an HTML table.
void MainWindow::on_actionAbout_triggered()
{
    stopTimeOut();
    // No parent and nothing connected: the box neither reports activity nor closes at the lock, so the
    // idle timer stays stopped while it is open.
    AboutDialog about;
    about.setWindowTitle(windowTitle() + tr(" - About"));
    about.exec();
    startTimeOut();
}

void MainWindow::on_actionSupport_Center_triggered()
{
    stopTimeOut();
    ZELWebLinks::openSupportCenter(this);
    startTimeOut();
}

void MainWindow::on_actionCheckUpdate_triggered()
{
    stopTimeOut();
    updateCheck()->on_actionCheckUpdate_triggered();
    startTimeOut();
}

ZELUpdateCheck *MainWindow::updateCheck()
{
    // One check for the schedule and the menu, owned by the window with its download.
    if (!m_updateCheck)
    {
        m_updateCheck = new ZELUpdateCheck(this, {MainWindow::curLanguage, MainWindow::updateReleaseNote,
                                                  MainWindow::updateVer, MainWindow::updateLink});
        // Runs only when the check is created, so a mountPoint changed later does not reach the
        // downloader from here.
        m_updateCheck->downloader()->setMountPoint(MainWindow::mountPoint);
    }
    return m_updateCheck;
}

void MainWindow::addShortcutsEntry()
{
    auto *entry = new QAction(this);
    // retranslateShortcutsEntry finds the action by this name among the window's direct children,
    // so the name and the parent must be set before the call below.
    entry->setObjectName(QStringLiteral("actionKeyboardShortcuts"));
    ui->menuHelps->insertAction(ui->actionAbout, entry);
    connect(entry, &QAction::triggered, this, &MainWindow::showKeyboardShortcuts);
    retranslateShortcutsEntry();
}

void MainWindow::retranslateShortcutsEntry()
{
    // Before addShortcutsEntry has run the search gives null and nothing happens.
    if (auto *entry = findChild<QAction *>(QStringLiteral("actionKeyboardShortcuts"), Qt::FindDirectChildrenOnly))
        entry->setText(tr("Keyboard Shortcuts"));
}

// Each row pairs key text with a label, in display order. Rows that read shortcuts() follow their
// action; the key sequences written out here must be changed by hand when the real bindings
// change.
QList<QPair<QString, QString>> MainWindow::keyboardShortcuts() const
{
    // Alternatives share one cell, for example "Alt+Up, Backspace"; an action without shortcuts
    // gives an empty one.
    const auto keys = [](const QList<QKeySequence> &sequences) {
        QStringList names;
        for (const QKeySequence &sequence : sequences)
            names << sequence.toString(QKeySequence::NativeText);
        return names.join(QStringLiteral(", "));
    };
    const auto textOf = [](const QAction *action) { return MenuMnemonics::plainText(action->text()); };
    QString search = QCoreApplication::translate("MainWindowClass", "Search...");
    // "Search..." loses one dot per pass and ends as "Search"; a translation ending in the single
    // ellipsis character needs one pass.
    while (search.endsWith(QLatin1Char('.')) || search.endsWith(QChar(0x2026)))
        search.chop(1);
    return {
        {keys({QKeySequence(QKeySequence::Find)}), search},
        {keys({QKeySequence(Qt::ALT | Qt::Key_Left)}), textOf(ui->actionMoveBack)},
        {keys({QKeySequence(Qt::ALT | Qt::Key_Right)}), textOf(ui->actionMoveForward)},
        {keys({QKeySequence(Qt::ALT | Qt::Key_Up), QKeySequence(Qt::Key_Backspace)}), tr("Up one folder")},
        {keys({QKeySequence(QKeySequence::Refresh)}), tr("Refresh")},
        {keys({QKeySequence(Qt::Key_F6)}), tr("Switch between the panes")},
        {keys({QKeySequence(Qt::SHIFT | Qt::Key_F10), QKeySequence(Qt::Key_Menu)}),
         tr("Context menu of the current item")},
        {keys(ui->actionCopyItem->shortcuts()), textOf(ui->actionCopyItem)},
        {keys(ui->actionCutItem->shortcuts()), textOf(ui->actionCutItem)},
        {keys(ui->actionPasteItem->shortcuts()), textOf(ui->actionPasteItem)},
        {keys(ui->actionRenameItem->shortcuts()), textOf(ui->actionRenameItem)},
        {keys(ui->actionDeleteItem->shortcuts()), textOf(ui->actionDeleteItem)},
        {keys(ui->actionSelectAll->shortcuts()), textOf(ui->actionSelectAll)},
        {keys({QKeySequence(Qt::CTRL | Qt::Key_L)}), textOf(ui->actionLock)},
        {keys(ui->actionExit->shortcuts()), textOf(ui->actionExit)},
    };
}

void MainWindow::showKeyboardShortcuts()
{
    stopTimeOut();
    QString table = QStringLiteral("<table cellspacing=\"4\">");
    // Labels are escaped because the box renders rich text: a "&" or "<" in a translation would
    // otherwise be read as markup.
    for (const auto &row : keyboardShortcuts())
        table += QStringLiteral("<tr><td><b>%1</b></td><td>%2</td></tr>")
                     .arg(row.first.toHtmlEscaped(), row.second.toHtmlEscaped());
    table += QStringLiteral("</table>");
    // Being a child of the window, the box is rejected by on_actionLock_triggered unless isRavelin
    // is set.
    QMessageBox box(QMessageBox::Information, appTitle(), table, QMessageBox::Ok, this);
    box.setTextFormat(Qt::RichText);
    box.exec();
    startTimeOut();
}
