/*
 * Shows the program's forms and measures their widgets against their own size hints, then checks
 * translated texts and dates. formsFit() takes a factory and a language from its table and sets
 * translator, layout direction and locale before it builds the form, because texts are looked up
 * during construction. The shown form goes to clipped() and overlapping(), which return their
 * findings as text, empty when there are none. The remaining tests use the German catalogue or
 * ZELLocale directly and compare the strings they get. Layout direction and default locale are
 * shared by the whole process, so cleanup() resets them between rows.
 */
#include "testmain.h"

#include "core/zelassert.h"
#include "core/zelcipher.h"
#include "core/zellocale.h"
#include "core/zelsettings.h"
#include "dialogs/aboutdialog.h"
#include "dialogs/changepassworddialog.h"
#include "dialogs/confirmfiledeletedialog.h"
#include "dialogs/dravocreatepassworddialog.h"
#include "dialogs/morvane_eula.h"
#include "dialogs/morvane_howto.h"
#include "dialogs/morvaneregisterdialog.h"
#include "dialogs/optionsdialog.h"
#include "dialogs/zelfolderproperty.h"
#include "dialogs/zelmessagebox.h"
#include "dialogs/zelprogressdialog.h"
#include "modaldriver.h"
#include "sync/restorewizard.h"
#include "sync/zelvaultproperty.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLayout>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTranslator>
#include <QTreeWidget>

#include <functional>
#include <memory>
#include <tuple>

using FormFactory = std::function<QDialog *()>;
Q_DECLARE_METATYPE(FormFactory)

namespace
{
// Apart from en_US, a code must match a catalogue in the resources: "de_DE" is loaded as
// ":/res/pell-mark_de_DE.qm", and a row whose catalogue doesn't load fails. "ar_AR" is also
// compared literally to choose right-to-left layout.
const QStringList kLanguages = {
    QStringLiteral("en_US"), QStringLiteral("ar_AR"), QStringLiteral("de_DE"), QStringLiteral("es_ES"),
    QStringLiteral("fr_FR"), QStringLiteral("it_IT"), QStringLiteral("ja_JP"), QStringLiteral("ko_KR"),
    QStringLiteral("nl_NL"), QStringLiteral("pt_PT"), QStringLiteral("sv_SE"), QStringLiteral("tk_TK"),
    QStringLiteral("zh_CN"), QStringLiteral("zh_TW"),
};

// What the window hands the restore wizard; the forms need no key and no backups.
RestoreWizard::Session restoreSession()
{
    // The values are static so that they outlive this call. Whether Session keeps copies or
    // references, it stays usable for as long as a wizard holds it.
    static const ZELKey userKey;
    static const QString backupPath;
    static const int vaultCipher = ZELCipherAES128;
    return {userKey, backupPath, vaultCipher};
}
} // namespace

// Every form laid out with this desktop's fonts, in English and in each language the program offers (right
// to left in Arabic): no text clipped, no widgets on top of each other. With BRELWICK_SCREENSHOT_DIR set,
// each form is also saved there as a picture.
class TestDialogForms : public QObject
{
    Q_OBJECT

    static QString clipped(QWidget *form)
    {
        // Findings are collected instead of stopping at the first, so one run names the widgets of
        // a form that don't fit, with their sizes.
        QStringList problems;
        const QRect inside = form->rect();
        for (QWidget *w : form->findChildren<QWidget *>())
        {
            // isVisibleTo() tells whether a widget would show along with the form, so pages behind
            // the current tab are passed over. Windows are skipped because their position isn't
            // relative to the form.
            if (!w->isVisibleTo(form) || w->isWindow())
                continue;
            // A nested widget's position is relative to its own parent, so it is mapped to the
            // form before being compared with the form's rectangle.
            const QRect r(w->mapTo(form, QPoint(0, 0)), w->size());
            if (!inside.contains(r))
                problems << QStringLiteral("%1 outside the form").arg(w->objectName());
            auto *label = qobject_cast<QLabel *>(w);
            auto *button = qobject_cast<QAbstractButton *>(w);
            if (label && !label->text().isEmpty())
            {
                // The height of a wrapped label depends on its width, so the need is taken at the
                // width it really got; sizeHint() may assume another one. A label 200 wide and 30
                // high whose heightForWidth(200) is 45 is reported as too low, although its width
                // is fine.
                const QSize need = label->wordWrap()
                                       ? QSize(label->minimumSizeHint().width(), label->heightForWidth(label->width()))
                                       : label->sizeHint();
                if (need.width() > label->width() || need.height() > label->height())
                    problems << QStringLiteral("label %1 needs %2x%3, has %4x%5")
                                    .arg(w->objectName())
                                    .arg(need.width())
                                    .arg(need.height())
                                    .arg(label->width())
                                    .arg(label->height());
            }
            // Only AdjustToContents ties the width of a combo box to its longest item. Under other
            // policies a narrower box isn't a layout error, so those are not checked.
            if (auto *combo = qobject_cast<QComboBox *>(w); combo &&
                                                            combo->sizeAdjustPolicy() == QComboBox::AdjustToContents &&
                                                            combo->sizeHint().width() > combo->width())
                problems << QStringLiteral("combo %1 needs %2, has %3")
                                .arg(w->objectName())
                                .arg(combo->sizeHint().width())
                                .arg(combo->width());
            // QTreeWidget derives from QTreeView, so the wizard's backup list is checked here too.
            if (auto *list = qobject_cast<QTreeView *>(w); list && list->model())
            {
                int columns = 0;
                for (int column = 0; column < list->model()->columnCount(); ++column)
                {
                    if (list->isColumnHidden(column))
                        continue;
                    // A column needs the wider of its cells and its header: cells of 90 and a
                    // header of 70 in a column of 80 are reported as needing 90. The cast is
                    // required because QTreeView makes sizeHintForColumn() protected while its
                    // base class has it public; the call is virtual, so the tree's own version
                    // still runs.
                    const int need = qMax(static_cast<QAbstractItemView *>(list)->sizeHintForColumn(column),
                                          list->header()->sectionSizeHint(column));
                    if (need > list->columnWidth(column))
                        problems << QStringLiteral("list %1 column %2 needs %3, has %4")
                                        .arg(w->objectName())
                                        .arg(column)
                                        .arg(need)
                                        .arg(list->columnWidth(column));
                    columns += list->columnWidth(column);
                }
                // Columns may each be wide enough and still not fit together, which would force
                // the list to scroll sideways.
                if (columns > list->viewport()->width())
                    problems << QStringLiteral("list %1 columns need %2, has %3")
                                    .arg(w->objectName())
                                    .arg(columns)
                                    .arg(list->viewport()->width());
            }
            // Check boxes, radio buttons and tool buttons are QAbstractButtons as well and pass
            // through here. Buttons that show only an icon have no text to clip.
            if (button && !button->text().isEmpty())
            {
                const QSize need = button->minimumSizeHint();
                if (need.width() > button->width() || need.height() > button->height())
                    problems << QStringLiteral("button %1 needs %2x%3, has %4x%5")
                                    .arg(w->objectName())
                                    .arg(need.width())
                                    .arg(need.height())
                                    .arg(button->width())
                                    .arg(button->height());
            }
        }
        return problems.join(QStringLiteral("; "));
    }

    // Looks for visible siblings that cover each other, then repeats the search inside them. The
    // geometry of siblings is in the same parent's coordinates, so it can be compared without
    // mapping; widgets with different parents are not compared with one another.
    static QString overlapping(QWidget *parent)
    {
        QStringList problems;
        QList<QWidget *> kids;
        // children() gives direct children only, which is what a comparison of siblings needs;
        // deeper levels are reached by the recursion.
        for (QObject *o : parent->children())
            if (auto *w = qobject_cast<QWidget *>(o))
                if (w->isVisibleTo(parent) && !w->isWindow())
                    kids << w;
        // Starting j after i tests each pair once: three widgets give 0-1, 0-2 and 1-2. Widgets
        // that merely touch pass, since one at x 0 with width 10 covers 0 to 9 and its neighbour
        // starts at 10.
        for (int i = 0; i < kids.size(); ++i)
            for (int j = i + 1; j < kids.size(); ++j)
                if (kids[i]->geometry().intersects(kids[j]->geometry()))
                    problems << kids[i]->objectName() + QStringLiteral(" overlaps ") + kids[j]->objectName();
        // The search doesn't go into buttons or button boxes, so the arrangement inside those is
        // not judged here.
        for (QWidget *w : kids)
            if (!qobject_cast<QAbstractButton *>(w) && !w->inherits("QDialogButtonBox"))
                if (QString more = overlapping(w); !more.isEmpty())
                    problems << more;
        return problems.join(QStringLiteral("; "));
    }

private slots:
    void initTestCase()
    {
        // Done once before the first test, so that the settings object already points at a file
        // under the test root when the forms are built.
        ZELSettings::getInstance()->setFileName(brelwick_test::testRoot() + QStringLiteral("/config.dat"));
    }

    // QtTest calls this after each data row, failed ones included, so an Arabic row that returned
    // early can't leave the next one laid out right to left.
    void cleanup()
    {
        QApplication::setLayoutDirection(Qt::LeftToRight);
        QLocale::setDefault(QLocale::c());
    }

    void formsFit_data()
    {
        QTest::addColumn<FormFactory>("factory");
        // The smallest size accepted for the shown form; a larger one passes. A 0 sets no limit,
        // so QSize(463, 0) checks only the width and QSize(0, 0) checks nothing.
        QTest::addColumn<QSize>("designed");
        QTest::addColumn<QString>("language");
        // The factories run later, in formsFit(), when this function has returned. A static list
        // is still alive then, and the lambdas can use it without capturing it.
        static QList<ZELProgressDialog *> openProgress;
        // The table holds factories and not finished forms, because a form built here would take
        // its texts before the row's language is installed.
        const QList<std::tuple<const char *, FormFactory, QSize>> forms = {
            {"ConfirmFileDeleteDialog", [] { return new ConfirmFileDeleteDialog; }, QSize(331, 128)},
            {"DravoCreatePasswordDialog", [] { return new DravoCreatePasswordDialog(nullptr); }, QSize(463, 480)},
            {"ChangePasswordDialog", [] { return new ChangePasswordDialog(nullptr, false); }, QSize(463, 529)},
            {"ChangePasswordDialog without hint", [] { return new ChangePasswordDialog(nullptr, true); },
             QSize(463, 0)},
            {"AboutDialog", [] { return new AboutDialog; }, QSize(312, 429)},
            {"MorvaneRegisterDialog", [] { return new MorvaneRegisterDialog; }, QSize(787, 292)},
            {"morvane_howto", [] { return new morvane_howto; }, QSize(549, 378)},
            {"morvane_eula", [] { return new morvane_eula; }, QSize(787, 378)},
            // Ticked, Next turns green: its label must still fit.
            {"morvane_eula ticked",
             [] {
                 auto *page = new morvane_eula;
                 page->findChild<QCheckBox *>(QStringLiteral("checkBox"))->setChecked(true);
                 return page;
             },
             QSize(787, 378)},
            {"OptionsDialog", [] { return new OptionsDialog; }, QSize(450, 439)},
            {"ZelVaultProperty", [] { return new ZelVaultProperty; }, QSize(400, 347)},
            {"ZelVaultProperty synchronization",
             [] {
                 // Under the window, whose style sheet its tool buttons take up.
                 static QWidget window;
                 // The style makes the tool button text bold, which is wider, so the page is
                 // measured under the same conditions as in use. It is set before the dialog is
                 // created as a child of the window.
                 window.setStyleSheet(
                     QStringLiteral("QToolButton {background-color: transparent; color:white; font: bold;}"));
                 auto *properties = new ZelVaultProperty(&window);
                 // clipped() passes over hidden pages, so the second tab, index 1, is only
                 // measured when it is the current one. That is why it has an entry of its own.
                 properties->findChild<QTabWidget *>(QStringLiteral("tabWidget"))->setCurrentIndex(1);
                 return properties;
             },
             QSize(400, 347)},
            {"ZelFolderProperty", [] { return new ZelFolderProperty; }, QSize(350, 300)},
            {"ZELProgressDialog", [] { return new ZELProgressDialog(nullptr, openProgress); }, QSize(410, 125)},
            {"ZELProgressDialog with a long path",
             [] {
                 auto *progress = new ZELProgressDialog(nullptr, openProgress);
                 // The text is set inside the factory, when the row's translator is in place, so
                 // the first line is measured in the row's language. The path is long on purpose:
                 // its length is up to the user and can't be planned for in the design.
                 progress->setTaskInformation(
                     QCoreApplication::translate("MainWindow", "Encrypting..."),
                     QStringLiteral("/home/Documents/batch3/a folder with a rather long name/r8.bin"));
                 return progress;
             },
             QSize(410, 125)},
            {"RestoreWizard",
             [] {
                 auto *wizard = new RestoreWizard(nullptr, false, restoreSession());
                 wizard->addVaultToCombo();
                 return wizard;
             },
             QSize(500, 300)},
            // The backup list with a row as the wizard lists one: the drive's name, its age, size and date.
            {"RestoreWizard backup list",
             [] {
                 auto *wizard = new RestoreWizard(nullptr, false, restoreSession());
                 // Only the current page of the stack is visible and measured, so the page with
                 // the list has to be brought to the front.
                 wizard->findChild<QStackedWidget *>(QStringLiteral("stackedWidget"))->setCurrentIndex(1);
                 // Passing the tree to the constructor adds the row and gives the tree ownership
                 // of it, so nothing needs to delete it here.
                 auto *row = new QTreeWidgetItem(wizard->findChild<QTreeWidget *>(QStringLiteral("restoreTreeWidget")));
                 row->setText(0, QStringLiteral("USB Flash Drive"));
                 // translate() puts 12 in place of %n and picks the plural form that the language
                 // uses for 12, so the cell has the width of a real entry.
                 row->setText(1, QCoreApplication::translate("RestoreWizard", "%n Days ago", nullptr, 12));
                 row->setText(2, QStringLiteral("1.25 MB"));
                 row->setText(3, ZELLocale::dateTimeText(QDateTime(QDate(2026, 12, 16), QTime(17, 46, 19)),
                                                         QStringLiteral("dd/MM/yyyy HH mm ss AP")));
                 int count = 0;
                 wizard->getListBackup(count, QStringLiteral("no-such-vault"));
                 return wizard;
             },
             QSize(500, 300)},
            {"ZELMessageBox",
             [] {
                 auto *box = new ZELMessageBox(
                     QMessageBox::Question, QStringLiteral("Brelwick") + QChar(0x2122),
                     QCoreApplication::translate("MainWindow", "There is already a file with the same name in this "
                                                               "location. Do you want to replace it?"),
                     QMessageBox::Yes | QMessageBox::No);
                 // Both labels are replaced by the program's own translations, whose width can
                 // differ from that of the standard texts, before the box is laid out and
                 // measured.
                 box->button(QMessageBox::Yes)->setText(QCoreApplication::translate("MainWindow", "Yes"));
                 box->button(QMessageBox::No)->setText(QCoreApplication::translate("MainWindow", "No"));
                 return box;
             },
             QSize(0, 0)},
        };
        // Eighteen set-ups in fourteen languages give 252 rows, grouped by language. A tag such as
        // "de_DE AboutDialog" can be passed on the command line to run one row.
        for (const QString &language : kLanguages)
            for (const auto &[name, factory, designed] : forms)
                QTest::newRow(qPrintable(QStringLiteral("%1 %2").arg(language, QLatin1String(name))))
                    << factory << designed << language;
    }
    void formsFit()
    {
        QFETCH(FormFactory, factory);
        QFETCH(QSize, designed);
        QFETCH(QString, language);
        // Declared before the form, so it is destroyed after it. The destructor of QTranslator
        // also removes it from the application, so the next row starts without this language.
        QTranslator translator;
        if (language != QLatin1String("en_US"))
        {
            // The texts in the code are already English, so en_US loads nothing. For the others a
            // failed load must stop the row; otherwise the form would be measured in English and
            // could pass.
            QVERIFY(translator.load(QStringLiteral(":/res/pell-mark_%1.qm").arg(language)));
            QCoreApplication::installTranslator(&translator);
        }
        QApplication::setLayoutDirection(language == QLatin1String("ar_AR") ? Qt::RightToLeft : Qt::LeftToRight);
        ZELLocale::apply(language);
        std::unique_ptr<QDialog> form(factory());
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
        // Layout and resize events may still be waiting after the window is exposed. They are
        // handled first, so the sizes read below are the final ones.
        QCoreApplication::processEvents();
        // Catches a form that came out smaller than designed, even if its widgets still fit. The
        // message gives the actual size.
        QVERIFY2(form->width() >= designed.width() && form->height() >= designed.height(),
                 qPrintable(QStringLiteral("%1x%2").arg(form->width()).arg(form->height())));
        const QString clip = clipped(form.get());
        QVERIFY2(clip.isEmpty(), qPrintable(clip));
        const QString overlap = overlapping(form.get());
        QVERIFY2(overlap.isEmpty(), qPrintable(overlap));

        const QString shots = qEnvironmentVariable("BRELWICK_SCREENSHOT_DIR");
        if (!shots.isEmpty())
        {
            QDir().mkpath(shots);
            // Turns the row tag into a file name: "ar_AR morvane_eula ticked" is saved as
            // "ar_AR_morvane_eula_ticked.png". This comes after the checks, so it is reached by
            // rows that passed them.
            QString name = QString::fromLatin1(QTest::currentDataTag()).replace(QLatin1Char(' '), QLatin1Char('_'));
            QVERIFY(form->grab().save(shots + QLatin1Char('/') + name + QStringLiteral(".png")));
        }
    }

    // The texts the program makes while it runs (progress lines, titles, the problem report), in German
    // as the program installs it: none is left in English.
    void runTimeTextsTranslated_data()
    {
        QTest::addColumn<QString>("context");
        QTest::addColumn<QString>("english");
        // Context and source text together are the key of a catalogue entry. The text must match
        // the one in the program character for character, including line breaks and markers such
        // as %1, or the lookup finds nothing.
        const QList<QPair<const char *, const char *>> texts = {
            {"ZELSync", "Starting synchronization on %1 %2 to %3"},
            {"ZELSync", "Starting scan on %1 %2 to %3"},
            {"ZELSync", "Copy %1 from vault to disk %2"},
            {"ZELSync", "Copy %1 from disk to vault %2"},
            {"VaultIndexRepair", "Start repair index file"},
            {"VaultIndexRepair", "Done"},
            {"MainWindow", "Moving Items..."},
            {"ProblemReportSender", "Sending Report. . ."},
            {"ProblemReportSender", "Error sending report!\n%2 (%1)"},
            {"ProblemReportSender", "Report was sent successful!"},
            {"ProblemReportSender", "Send Report"},
            {"ZELUpdateDownload", "Download failed"},
        };
        for (const auto &[context, english] : texts)
            QTest::newRow(english) << QString::fromLatin1(context) << QString::fromLatin1(english);
    }
    void runTimeTextsTranslated()
    {
        QFETCH(QString, context);
        QFETCH(QString, english);
        QTranslator german;
        QVERIFY(german.load(QStringLiteral(":/res/pell-mark_de_DE.qm")));
        QCoreApplication::installTranslator(&german);
        // The arrays from toLatin1() are temporaries that live until the end of this statement, so
        // the pointers are valid during the call. Keeping only a pointer in a variable would leave
        // it dangling.
        const QString shown =
            QCoreApplication::translate(context.toLatin1().constData(), english.toLatin1().constData());
        // translate() hands back the source text when it finds no entry, so a result equal to the
        // English means the translation is missing. A text that is spelled the same in German
        // would fail too and can't be listed in the table.
        QVERIFY2(!shown.isEmpty() && shown != english, qPrintable(shown));
    }

    // A failed check's box, title and every line of its text, in German.
    void problemReportInGerman()
    {
        QTranslator german;
        QVERIFY(german.load(QStringLiteral(":/res/pell-mark_de_DE.qm")));
        QCoreApplication::installTranslator(&german);
        brelwick_test::ModalDriver driver;
        // The answer is arranged before __zelassert() is called, because the box is modal and the
        // call doesn't return until it is closed.
        driver.answerMessageBox(QMessageBox::Cancel, QStringLiteral("problemReportBox"));
        // The check is reported by a direct call with an invented place and condition; the
        // condition is plain text and nothing evaluates it. The arguments return in the lines
        // compared below: "zelview.cpp" and 42 become "Dateiname: zelview.cpp (42)".
        __zelassert("zelview.cpp", 42, "ZELView::paste", "item != nullptr");
        BRELWICK_VERIFY_DRIVER(driver);
        QCOMPARE(driver.seen().first().title, QStringLiteral("Ein Problem ist aufgetreten"));
        const QStringList lines = driver.seen().first().text.split(QLatin1Char('\n'));
        QCOMPARE(lines.first(), QStringLiteral("Bei der Ausführung dieses Programms ist ein Problem aufgetreten."));
        // contains() looks for whole lines at whatever position, so further lines in the report
        // don't break the test. On failure the lines are printed joined by a bar.
        QVERIFY2(lines.contains(QStringLiteral("Dateiname: zelview.cpp (42)")), qPrintable(lines.join('|')));
        QVERIFY2(lines.contains(QStringLiteral("Funktion: ZELView::paste Bedingung item != nullptr")),
                 qPrintable(lines.join('|')));
    }

    // Dates in the interface language's words, their fields in the pattern's order also in right-to-left
    // text; left as they are in left-to-right text.
    void datesInTheInterfaceLanguage_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<QString>("expected");
        // U+2066 opens a left-to-right isolate and U+2069 closes it. Without them, the number
        // groups of a date could be reordered by the surrounding right-to-left text.
        const QString lri(QChar(0x2066)), pdi(QChar(0x2069));
        QTest::newRow("German month") << "de_DE"
                                      << "d MMMM yyyy"
                                      << "16 Dezember 2026";
        QTest::newRow("French month") << "fr_FR"
                                      << "d MMMM yyyy"
                                      << "16 décembre 2026";
        // In left-to-right layout the result must be the bare text; an invisible mark would make
        // the comparison fail.
        QTest::newRow("English, no marks") << "en_US"
                                           << "dd/MM/yyyy HH mm ss"
                                           << "16/12/2026 17 46 19";
        // The inner text is formatted by QLocale, since the digits used for Arabic come from Qt's
        // locale data. Only the marks around it are spelled out by the test.
        QTest::newRow("Arabic, isolated") << "ar_AR"
                                          << "dd/MM/yyyy HH mm ss"
                                          << lri +
                                                 QLocale(QLocale::Arabic)
                                                     .toString(QDateTime(QDate(2026, 12, 16), QTime(17, 46, 19)),
                                                               QStringLiteral("dd/MM/yyyy HH mm ss")) +
                                                 pdi;
        QTest::newRow("German short form")
            << "de_DE"
            << ""
            << QLocale(QLocale::German)
                   .toString(QDateTime(QDate(2026, 12, 16), QTime(17, 46, 19)), QLocale::ShortFormat);
    }
    void datesInTheInterfaceLanguage()
    {
        QFETCH(QString, language);
        QFETCH(QString, pattern);
        // Direction and locale are two separate settings, so both are set before formatting, as in
        // formsFit(). The marks are expected only in the row laid out right to left.
        QApplication::setLayoutDirection(language == QLatin1String("ar_AR") ? Qt::RightToLeft : Qt::LeftToRight);
        ZELLocale::apply(language);
        // All rows format the same moment, so their results differ only through language and
        // pattern. QTEST compares with the "expected" column of the current row.
        QTEST(ZELLocale::dateTimeText(QDateTime(QDate(2026, 12, 16), QTime(17, 46, 19)), pattern), "expected");
    }
};

BRELWICK_TEST_MAIN(TestDialogForms)
#include "tst_dialogforms.moc"
