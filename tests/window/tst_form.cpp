// The main window's form right after construction: names, connections, actions, menus, texts.

#include "windowfixture.h"

#include "window/menumnemonics.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMetaMethod>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>
#include <QStackedWidget>
#include <QTimer>
#include <QToolButton>
#include <QTranslator>
#include <QTreeView>

// Checks one MainWindow that all the test functions share, built once and never passed through
// init(). Qt Test runs the slots in the order they are declared, and that order matters: the
// functions that compare English texts come first, because menuMnemonics and
// translationChangesTexts install translators on the same window and leave them there. Widgets and
// actions are mostly fetched by object name through child(), so a renamed object shows up as a
// missing child.
class TestForm : public QObject
{
    Q_OBJECT

    MainWindow *w = nullptr;

    // Finds a descendant by both type and object name. On a miss it warns with the name and
    // returns null, so the log tells which object was wanted before the caller's own check fails.
    template <typename T> T *child(const QString &name)
    {
        T *found = w->findChild<T *>(name);
        if (!found)
            qWarning("no child %s", qPrintable(name));
        return found;
    }

private slots:
    void initTestCase()
    {
        w = new MainWindow;
        QVERIFY(w);
    }

    void cleanupTestCase() { delete w; }

    // A misspelt object name or signal silently leaves a handler unconnected.
    void everyFormSlotIsConnected()
    {
        const QMetaObject *mo = w->metaObject();
        QStringList checked;
        // methodOffset() skips the methods inherited from the base classes, so only those
        // MainWindow declares itself are looked at.
        for (int i = mo->methodOffset(); i < mo->methodCount(); ++i)
        {
            const QMetaMethod slot = mo->method(i);
            const QString name = QString::fromLatin1(slot.name());
            if (slot.methodType() != QMetaMethod::Slot || !name.startsWith(QLatin1String("on_")))
                continue;
            const QString rest = name.mid(3);
            bool connected = false;
            // Object names hold underscores too: try every split into object and signal.
            for (int cut = rest.indexOf(QLatin1Char('_')); cut > 0 && !connected;
                 cut = rest.indexOf(QLatin1Char('_'), cut + 1))
            {
                // For "actionAdd_Files_triggered" the first cut, at 9, gives "actionAdd"; with no
                // object of that name the loop goes on to the cut at 15, which gives
                // "actionAdd_Files" and "triggered".
                QObject *object = w->findChild<QObject *>(rest.left(cut));
                if (!object)
                    continue;
                const QByteArray signalName = rest.mid(cut + 1).toLatin1();
                const QMetaObject *om = object->metaObject();
                // The search starts at 0 and not at methodOffset(), since the signal is often
                // inherited: a QPushButton gets clicked from QAbstractButton. Signals can share a
                // name with different arguments, so checkConnectArgs() also has to accept the
                // pair.
                for (int s = 0; s < om->methodCount() && !connected; ++s)
                {
                    const QMetaMethod signal = om->method(s);
                    if (signal.methodType() == QMetaMethod::Signal && signal.name() == signalName &&
                        QMetaObject::checkConnectArgs(signal, slot))
                    {
                        // A disconnect tells whether this very connection existed; it is made again.
                        connected = QObject::disconnect(object, signal, w, slot);
                        if (connected)
                            QObject::connect(object, signal, w, slot);
                    }
                }
            }
            QVERIFY2(connected, qPrintable(name + QStringLiteral(" is not connected")));
            checked << name;
        }
        // These two guard the loop itself: if the filter above matched no slot, nothing would have
        // been verified and the test would pass empty. One is an action's slot, the other a combo
        // box's.
        QVERIFY(checked.contains(QStringLiteral("on_actionExit_triggered")));
        QVERIFY(checked.contains(QStringLiteral("on_cboLanguage_currentIndexChanged")));
    }

    void actions_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("shortcut");
        QTest::addColumn<bool>("checkable");
        QTest::addColumn<bool>("checked");
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<bool>("hasIcon");
        // The name serves twice, as the row's tag in the test log and as the object name to look
        // up. An empty shortcut stands for an action without one, whose key sequence also turns
        // into an empty string.
        auto row = [](const char *name, const char *text, const char *shortcut, bool checkable, bool checked,
                      bool enabled, bool icon) {
            QTest::newRow(name) << QString::fromLatin1(name) << QString::fromUtf8(text) << QString::fromLatin1(shortcut)
                                << checkable << checked << enabled << icon;
        };
        row("actionAdd_Files", "Add File(s)", "", false, false, true, true);
        row("actionDeleteItem", "Delete", "Ctrl+D", false, false, true, true);
        row("actionExit", "Exit", "Ctrl+Q", false, false, true, true);
        row("actionSynchronize", "Synchronize", "", false, false, false, true);
        row("actionList", "List", "", true, false, true, false);
        row("actionThumbnail", "Icons", "", true, false, true, false);
        row("actionDetails", "Details", "", true, true, true, false);
        row("actionRemove_Folder", "Remove Folder", "", false, false, true, false);
        row("actionLock", "Log off", "", false, false, true, true);
        row("actionCopyItem", "Copy", "Ctrl+C", false, false, true, true);
        row("actionCutItem", "Cut", "Ctrl+X", false, false, true, true);
        row("actionPasteItem", "Paste", "Ctrl+V", false, false, true, true);
        row("actionMoveItem", "Move to Folder...", "", false, false, true, true);
        row("actionRenameItem", "Rename", "F2", false, false, true, true);
        row("actionSelectAll", "Select All", "Ctrl+A", false, false, true, true);
        row("actionLocalRenameItem", "Rename", "", false, false, true, false);
        row("actionLocalDeleteItem", "Delete", "Ctrl+D", false, false, true, false);
        row("actionBrowseDesktop", "Desktop", "", false, false, true, true);
        row("actionOptions", "Options...", "", false, false, true, false);
        row("actionOpenInFinder", "Reveal in Finder", "", false, false, true, true);
        row("actionShowName", "Name", "", true, false, true, false);
        row("actionShowDateModified", "Date", "", true, false, true, false);
        row("actionSupport_Center", "Get Online Support...", "", false, false, true, true);
    }

    void actions()
    {
        QFETCH(QString, name);
        QAction *a = child<QAction>(name);
        QVERIFY(a);
        // QTEST compares the value with the column of that name in the current row, so the strings
        // here must match those given to addColumn().
        QTEST(a->text(), "text");
        QTEST(a->shortcut().toString(), "shortcut");
        QTEST(a->isCheckable(), "checkable");
        QTEST(a->isChecked(), "checked");
        QTEST(a->isEnabled(), "enabled");
        QTEST(!a->icon().isNull(), "hasIcon");
    }

    void menus()
    {
        // Turns a menu into a list of names that keeps its order: "-" for a separator, the
        // submenu's object name for an entry that opens one, otherwise the action's own. The File
        // menu therefore starts with "menuNew", not with the name of that submenu's action.
        auto entries = [this](const char *menuName) {
            QStringList names;
            for (QAction *a : child<QMenu>(QString::fromLatin1(menuName))->actions())
                names << (a->isSeparator() ? QStringLiteral("-")
                          : a->menu()      ? a->menu()->objectName()
                                           : a->objectName());
            return names;
        };
        QStringList bar;
        for (QAction *a : child<QMenuBar>(QStringLiteral("menuBar"))->actions())
            bar << a->menu()->objectName();
        QCOMPARE(bar, QStringList({"menuFile", "menuEdit", "menuTool", "menuView", "menuHelps"}));
        QCOMPARE(entries("menuFile"),
                 QStringList({"menuNew", "actionAdd_Files", "actionDecrypt_File", "-", "actionLock", "actionExit"}));
        QCOMPARE(entries("menuEdit"),
                 QStringList({"actionCopyItem", "actionCutItem", "actionPasteItem", "-", "actionRenameItem",
                              "actionDeleteItem", "actionMoveItem", "actionSelectAll"}));
        QCOMPARE(entries("menuTool"), QStringList({"actionSynchronize", "actionChange_Password", "actionBackupAllVault",
                                                   "actionRestore_Vault", "actionOptions"}));
        QCOMPARE(entries("menuView"), QStringList({"actionDetails", "actionList", "actionThumbnail"}));
        QCOMPARE(entries("menuHelps"),
                 QStringList({"actionSupport_Center", "actionCheckUpdate", "actionKeyboardShortcuts", "actionAbout"}));
        QCOMPARE(entries("menuNew"), QStringList({"actionNew_Folder"}));
    }

    void loginPageAfterConstruction()
    {
        QVERIFY(w->isLocked());
        QCOMPARE(child<QStackedWidget>(QStringLiteral("zelViewStackedWidget"))->currentIndex(), 0);
        // isHidden() is used because the test does not show the window: isVisible() would be false
        // for every child, while isHidden() tells whether this widget was hidden itself.
        QVERIFY(child<QTreeView>(QStringLiteral("dirView"))->isHidden());
        QVERIFY(child<QPushButton>(QStringLiteral("passwordHint"))->isHidden());
        QCOMPARE(w->windowTitle(), QStringLiteral("Brelwick") + QChar(0x2122));
        QCOMPARE(child<QLineEdit>(QStringLiteral("ledPassword"))->echoMode(), QLineEdit::Password);
        QCOMPARE(child<QLineEdit>(QStringLiteral("ledPassword"))->placeholderText(),
                 QStringLiteral("Enter Your Password"));
        QComboBox *box = child<QComboBox>(QStringLiteral("cboLanguage"));
        // Index 0 is the prompt and not a language, which leaves twelve entries to choose from.
        QCOMPARE(box->count(), 13);
        QCOMPARE(box->itemText(0), QStringLiteral("[Select Language]"));
        QCOMPARE(box->itemText(9), QStringLiteral("Türkçe"));
        QVERIFY(!child<QLabel>(QStringLiteral("lblLoginImage"))->pixmap(Qt::ReturnByValue).isNull());
        QCOMPARE(w->minimumSize(), QSize(1000, 400));
    }

    // Alt+letter reaches every menu and every entry of an open menu, in every language, and no two entries of
    // one menu share a letter.
    void menuMnemonics_data()
    {
        QTest::addColumn<QString>("code");
        for (const char *code : {"en_US", "ar_AR", "de_DE", "es_ES", "fr_FR", "it_IT", "ja_JP", "ko_KR", "nl_NL",
                                 "pt_PT", "sv_SE", "tk_TK", "zh_CN", "zh_TW"})
            QTest::newRow(code) << QString::fromLatin1(code);
    }
    void menuMnemonics()
    {
        QFETCH(QString, code);
        // The English texts are in the program itself and need no translator. en_US has to stay
        // the first row: after any other row the window would still show that row's language.
        if (code != QLatin1String("en_US"))
            w->installTranslator(QStringLiteral(":/res/pell-mark_") + code + QStringLiteral(".qm"));
        QStringList problems;
        // Collects the problems instead of failing at the first, so one run lists every bad entry
        // of a language. The set of letters starts anew with each call, as a letter only has to be
        // unique within one menu.
        const auto check = [&problems](const QString &where, const QList<QAction *> &entries) {
            QSet<int> letters;
            for (QAction *a : entries)
            {
                if (a->isSeparator() || !a->isVisible())
                    continue;
                const QKeySequence mnemonic = QKeySequence::mnemonic(a->text());
                // Finds the marked character itself, since the key sequence alone does not tell
                // its kind. In "&File" the mark is at 0 and the letter is F; without a mark the
                // letter stays a null QChar, and the first branch below reports the entry.
                const int mark = a->text().indexOf(QRegularExpression(QStringLiteral("&[^&]")));
                const QChar letter = mark >= 0 ? a->text().at(mark + 1) : QChar();
                if (mnemonic.isEmpty())
                    problems << where + QStringLiteral(": no letter in ") + a->text();
                else if (letters.contains(mnemonic[0]))
                    problems << where + QStringLiteral(": twice ") + a->text();
                else if (!letter.isDigit() && (!letter.isLetter() || letter.category() == QChar::Letter_Modifier ||
                                               letter.script() == QChar::Script_Common))
                    problems << where + QStringLiteral(": the letter is a mark in ") + a->text();
                // The 0 put in for an entry without a letter does no harm: the set is only asked
                // about entries that have one.
                letters.insert(mnemonic.isEmpty() ? 0 : mnemonic[0]);
            }
        };
        auto *bar = child<QMenuBar>(QStringLiteral("menuBar"));
        check(QStringLiteral("menu bar"), bar->actions());
        // findChildren() searches recursively, so submenus below the bar's menus are checked as
        // menus of their own.
        for (QMenu *menu : bar->findChildren<QMenu *>())
        {
            // Handlers that adjust a menu as it opens hang on this signal. Emitting it by hand
            // lets them run without a popup on the screen.
            emit menu->aboutToShow();
            check(menu->objectName(), menu->actions());
        }
        // The context menus as they open.
        const QList<QPair<QString, void (MainWindow::*)(const QPoint &)>> contextMenus{
            {QStringLiteral("vault items"), &MainWindow::showContextMenu},
            {QStringLiteral("list header"), &MainWindow::showHeaderContextMenu},
            {QStringLiteral("computer list"), &MainWindow::localShowContextMenu},
            {QStringLiteral("folder tree"), &MainWindow::showDirViewContextMenu}};
        for (const auto &contextMenu : contextMenus)
        {
            bool opened = false;
            // The call that shows the context menu does not return while the menu is open, so the
            // look at it is queued first and runs from the menu's own event loop.
            QTimer::singleShot(0, w, [&] {
                auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
                if (!menu)
                    return;
                opened = true;
                check(contextMenu.first, menu->actions());
                // Closing the menu ends its event loop; without this the call below would wait for
                // a user.
                menu->close();
            });
            (w->*contextMenu.second)(QPoint(5, 5));
            // Without this check a menu that never opened would count as one without problems.
            QVERIFY2(opened, qPrintable(contextMenu.first));
        }
        // Buttons show their action's text alone, and screen readers read it so: a bracketed letter
        // ("新增檔案(A)") belongs to the menus.
        for (QToolButton *button : w->findChildren<QToolButton *>())
        {
            const QString name = QAccessible::queryAccessibleInterface(button)->text(QAccessible::Name);
            for (const QString &shown : {button->text(), name})
                if (shown.contains(QRegularExpression(QStringLiteral("\\(&?[A-Z]\\)$"))))
                    problems << button->objectName() + QStringLiteral(": ") + shown;
        }
        // The general check accepts any usable letter; for the Japanese Tool menu the letter
        // itself is fixed as well, Alt+T.
        if (code == QLatin1String("ja_JP"))
            QCOMPARE(QKeySequence::mnemonic(child<QMenu>(QStringLiteral("menuTool"))->menuAction()->text()),
                     QKeySequence(Qt::ALT | Qt::Key_T));
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
    }

    // Every text follows the language, the header menu's column entries too.
    void translationChangesTexts()
    {
        // Replaces the language left by the last row of menuMnemonics, so this is a change between
        // two translations and not only one away from English.
        w->installTranslator(QStringLiteral(":/res/pell-mark_de_DE.qm"));
        QCOMPARE(child<QPushButton>(QStringLiteral("btnLogin"))->text(), QStringLiteral("Anmelden"));
        QCOMPARE(child<QComboBox>(QStringLiteral("cboLanguage"))->itemText(0), QStringLiteral("[Sprache wählen]"));
        // iconText() is by default the action's text without its mnemonic mark, so the comparison
        // does not depend on which letter the German title uses.
        QCOMPARE(child<QMenu>(QStringLiteral("menuFile"))->menuAction()->iconText(), QStringLiteral("Datei"));
        QCOMPARE(child<QAction>(QStringLiteral("actionShowOriginalSize"))->text(), QStringLiteral("Größe"));
        QCOMPARE(child<QAction>(QStringLiteral("actionShowDateModified"))->text(), QStringLiteral("Datum"));
        QCOMPARE(child<QAction>(QStringLiteral("actionShowDateCreated"))->text(), QStringLiteral("Erstellt am"));
        QCOMPARE(MenuMnemonics::plainText(child<QAction>(QStringLiteral("actionKeyboardShortcuts"))->text()),
                 QStringLiteral("Tastenkombinationen"));
        // The prompt at index 0 is translated, but a language is listed under its own name.
        QCOMPARE(child<QComboBox>(QStringLiteral("cboLanguage"))->itemText(1), QStringLiteral("Deutsch"));
    }
};

BRELWICK_TEST_MAIN(TestForm)
#include "tst_form.moc"
