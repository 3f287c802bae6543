// A dark desktop as a Linux user has it (the Fusion style and a dark colour scheme set on the application
// before the window exists, as a platform theme such as qt5ct does): the window's white login page and file
// view draw every field, button, list and text on them light with dark text, the placeholders too, as the
// window shows them after its whole start-up and after a login.

#include "windowfixture.h"

#include "dialogs/aboutdialog.h"
#include "dialogs/morvane_eula.h"
#include "dialogs/morvane_howto.h"
#include "dialogs/morvaneregisterdialog.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QHash>
#include <QImage>
#include <QLabel>
#include <QPalette>
#include <QSignalBlocker>
#include <QStyleFactory>
#include <QStyleOptionButton>
#include <QTreeView>

using namespace window_test;

namespace
{
const QString kPassword = QStringLiteral("Dark-desk3");

// The colours of qt5ct's "darker" scheme.
QPalette darkerScheme()
{
    QPalette dark;
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
    {
        const bool disabled = group == QPalette::Disabled;
        dark.setColor(group, QPalette::WindowText, disabled ? QColor(0x808080) : QColor(Qt::white));
        dark.setColor(group, QPalette::Button, QColor(0x424245));
        dark.setColor(group, QPalette::Light, QColor(0x979797));
        dark.setColor(group, QPalette::Midlight, QColor(0x5e5c5b));
        dark.setColor(group, QPalette::Dark, QColor(0x302f2e));
        dark.setColor(group, QPalette::Mid, QColor(0x4a4947));
        dark.setColor(group, QPalette::Text, disabled ? QColor(0x808080) : QColor(Qt::white));
        dark.setColor(group, QPalette::ButtonText, disabled ? QColor(0x808080) : QColor(Qt::white));
        dark.setColor(group, QPalette::Base, QColor(0x3d3d3d));
        dark.setColor(group, QPalette::Window, QColor(0x222020));
        dark.setColor(group, QPalette::Highlight, QColor(0x12608a));
        dark.setColor(group, QPalette::AlternateBase, QColor(0x5c5b5a));
        dark.setColor(group, QPalette::PlaceholderText, QColor(255, 255, 255, 128));
    }
    return dark;
}

// What a widget shows: the colour most of it is painted in, and the one of its pixels farthest from that.
struct Look
{
    QColor ground;
    QColor ink;
};

Look lookOf(const QImage &shot)
{
    const QImage image = shot.convertToFormat(QImage::Format_RGB32);
    QHash<QRgb, int> counts;
    // The frame and the corners are left out: the field's inside is what the text is drawn on.
    const int margin = qMin(4, qMin(image.width(), image.height()) / 4);
    for (int y = margin; y < image.height() - margin; ++y)
        for (int x = margin; x < image.width() - margin; ++x)
            ++counts[image.pixel(x, y)];
    QRgb ground = 0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        if (it.value() > counts.value(ground))
            ground = it.key();
    QRgb ink = ground;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        if (qAbs(qGray(it.key()) - qGray(ground)) > qAbs(qGray(ink) - qGray(ground)))
            ink = it.key();
    return {QColor(ground), QColor(ink)};
}

Look lookOf(QWidget *widget)
{
    return lookOf(widget->grab().toImage());
}

// Empty when the widget is a light field with readable text on it.
QString unreadable(const QString &name, const Look &look)
{
    const QString colours = QStringLiteral(" (ground %1, text %2)").arg(look.ground.name(), look.ink.name());
    if (qGray(look.ground.rgb()) < 200)
        return name + QStringLiteral(": dark on the white page") + colours;
    if (qGray(look.ground.rgb()) - qGray(look.ink.rgb()) < 90)
        return name + QStringLiteral(": text too light") + colours;
    return QString();
}

QString unreadable(const QString &name, QWidget *widget)
{
    return widget ? unreadable(name, lookOf(widget)) : name + QStringLiteral(": missing");
}
} // namespace

class TestDarkPalette : public QObject
{
    Q_OBJECT

    NeighbourCalls calls;
    MainWindow *w = nullptr;

    template <typename T> T *child(const char *name) { return w->findChild<T *>(QString::fromLatin1(name)); }

    void verifyReadable(const QList<QPair<QString, QWidget *>> &widgets)
    {
        QStringList problems;
        for (const auto &entry : widgets)
        {
            const QString problem = unreadable(entry.first, entry.second);
            if (!problem.isEmpty())
                problems << problem;
        }
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QStringLiteral("\n"))));
    }

private slots:
    void initTestCase()
    {
        QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
        QApplication::setPalette(darkerScheme());
        shortenTimers();
        buildDriveVault(kPassword, true, vaultFolder(), {QStringLiteral("A folder")});
        writeConfig(configFile(), {{QStringLiteral("doNotShowHowTo"), true}});
        w = makeWindow(&calls);
        QVERIFY(!w->init());
        w->resize(1100, 760);
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w));
    }

    void cleanupTestCase() { delete w; }

    // The placeholder, lighter than what is typed, and what is typed.
    void verifyField(const QString &name, QLineEdit *field)
    {
        QVERIFY2(field, qPrintable(name));
        // Only the drawing: typing into the search field would start a search.
        const QSignalBlocker quiet(field);
        field->clear();
        verifyReadable({{name + QStringLiteral(" (placeholder)"), field}});
        const int hint = qGray(lookOf(field).ink.rgb());
        field->setText(QStringLiteral("typed"));
        verifyReadable({{name + QStringLiteral(" (typed)"), field}});
        const int typed = qGray(lookOf(field).ink.rgb());
        field->clear();
        QVERIFY2(hint - typed >= 40, qPrintable(name + QStringLiteral(": the placeholder reads as typed text")));
    }

    void loginPage()
    {
        verifyField(QStringLiteral("password field"), child<QLineEdit>("ledPassword"));
        verifyReadable({{QStringLiteral("language box"), child<QWidget>("cboLanguage")},
                        {QStringLiteral("login button"), child<QWidget>("btnLogin")}});
        // With a password typed, the button is enabled.
        child<QLineEdit>("ledPassword")->setText(QStringLiteral("typed"));
        verifyReadable({{QStringLiteral("enabled login button"), child<QWidget>("btnLogin")}});
        child<QLineEdit>("ledPassword")->clear();
    }

    void fileView()
    {
        brelwick_test::ModalDriver driver;
        submitPassword(w, kPassword);
        BRELWICK_VERIFY_DRIVER(driver);
        QVERIFY(w->loggedIn());
        BRELWICK_TRY_VERIFY(child<QTreeView>("treeView")->model()->rowCount() > 0);
        verifyField(QStringLiteral("search field"), child<QLineEdit>("qSearchLed"));
        verifyReadable({{QStringLiteral("vault list"), child<QTreeView>("treeView")->viewport()},
                        {QStringLiteral("computer list"), child<QTreeView>("fsTreeView")->viewport()},
                        {QStringLiteral("computer folders"), child<QTreeView>("fsDirView")->viewport()}});
    }

    // The white first-run pages, the how-to page and About: every text drawn straight on them is dark.
    void whiteDialogs()
    {
        std::vector<std::unique_ptr<QDialog>> dialogs;
        dialogs.emplace_back(new MorvaneRegisterDialog(w));
        dialogs.emplace_back(new morvane_eula(w));
        dialogs.emplace_back(new morvane_howto(w));
        dialogs.emplace_back(new AboutDialog(w));
        QStringList problems;
        for (const auto &dialog : dialogs)
        {
            dialog->show();
            QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
            const QImage shot = dialog->grab().toImage();
            for (QLabel *label : dialog->findChildren<QLabel *>())
            {
                // Texts on the dark title bar and pictures are not on the white page.
                if (label->text().isEmpty() || !label->isVisible() || !label->styleSheet().isEmpty())
                    continue;
                const QRect area(label->mapTo(dialog.get(), QPoint(0, 0)), label->size());
                const QString problem =
                    unreadable(dialog->objectName() + QLatin1Char('/') + label->objectName(), lookOf(shot.copy(area)));
                if (!problem.isEmpty())
                    problems << problem;
            }
            // A box to tick is light on the white page, and its tick dark on it.
            for (QCheckBox *box : dialog->findChildren<QCheckBox *>())
            {
                if (!box->isVisible())
                    continue;
                const bool wasChecked = box->isChecked();
                for (const bool checked : {false, true})
                {
                    box->setChecked(checked);
                    QStyleOptionButton option;
                    option.initFrom(box);
                    const QRect indicator = box->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, box);
                    const QString problem =
                        unreadable(dialog->objectName() + QLatin1Char('/') + box->objectName() +
                                       (checked ? QStringLiteral(" ticked") : QStringLiteral(" not ticked")),
                                   lookOf(box->grab(indicator).toImage()));
                    // Not ticked, the box shows no mark: only its ground counts.
                    if (!problem.isEmpty() && (checked || problem.contains(QLatin1String("dark on"))))
                        problems << problem;
                }
                box->setChecked(wasChecked);
            }
            dialog->hide();
        }
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QStringLiteral("\n"))));
    }
};

BRELWICK_TEST_MAIN(TestDarkPalette)
#include "tst_darkpalette.moc"
