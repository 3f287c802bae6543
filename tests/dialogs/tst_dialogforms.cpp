#include "testmain.h"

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
#include "dialogs/zelprogressdialog.h"
#include "sync/zelvaultproperty.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QLabel>
#include <QLayout>
#include <QTranslator>

#include <functional>
#include <memory>
#include <tuple>

using FormFactory = std::function<QDialog *()>;
Q_DECLARE_METATYPE(FormFactory)

namespace
{
const QStringList kLanguages = {
    QStringLiteral("en_US"), QStringLiteral("ar_AR"), QStringLiteral("de_DE"), QStringLiteral("es_ES"),
    QStringLiteral("fr_FR"), QStringLiteral("it_IT"), QStringLiteral("ja_JP"), QStringLiteral("ko_KR"),
    QStringLiteral("nl_NL"), QStringLiteral("pt_PT"), QStringLiteral("sv_SE"), QStringLiteral("tk_TK"),
    QStringLiteral("zh_CN"), QStringLiteral("zh_TW"),
};
} // namespace

// Every form laid out with this desktop's fonts, in English and in each language the program offers (right
// to left in Arabic): no text clipped, no widgets on top of each other. With BRELWICK_SCREENSHOT_DIR set,
// each form is also saved there as a picture.
class TestDialogForms : public QObject
{
    Q_OBJECT

    static QString clipped(QWidget *form)
    {
        QStringList problems;
        const QRect inside = form->rect();
        for (QWidget *w : form->findChildren<QWidget *>())
        {
            if (!w->isVisibleTo(form) || w->isWindow())
                continue;
            const QRect r(w->mapTo(form, QPoint(0, 0)), w->size());
            if (!inside.contains(r))
                problems << QStringLiteral("%1 outside the form").arg(w->objectName());
            auto *label = qobject_cast<QLabel *>(w);
            auto *button = qobject_cast<QAbstractButton *>(w);
            if (label && !label->text().isEmpty())
            {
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

    static QString overlapping(QWidget *parent)
    {
        QStringList problems;
        QList<QWidget *> kids;
        for (QObject *o : parent->children())
            if (auto *w = qobject_cast<QWidget *>(o))
                if (w->isVisibleTo(parent) && !w->isWindow())
                    kids << w;
        for (int i = 0; i < kids.size(); ++i)
            for (int j = i + 1; j < kids.size(); ++j)
                if (kids[i]->geometry().intersects(kids[j]->geometry()))
                    problems << kids[i]->objectName() + QStringLiteral(" overlaps ") + kids[j]->objectName();
        for (QWidget *w : kids)
            if (!qobject_cast<QAbstractButton *>(w) && !w->inherits("QDialogButtonBox"))
                if (QString more = overlapping(w); !more.isEmpty())
                    problems << more;
        return problems.join(QStringLiteral("; "));
    }

private slots:
    void initTestCase()
    {
        ZELSettings::getInstance()->setFileName(brelwick_test::testRoot() + QStringLiteral("/config.dat"));
    }

    void cleanup() { QApplication::setLayoutDirection(Qt::LeftToRight); }

    void formsFit_data()
    {
        QTest::addColumn<FormFactory>("factory");
        QTest::addColumn<QSize>("designed");
        QTest::addColumn<QString>("language");
        static QList<ZELProgressDialog *> openProgress;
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
            {"ZelFolderProperty", [] { return new ZelFolderProperty; }, QSize(350, 300)},
            {"ZELProgressDialog", [] { return new ZELProgressDialog(nullptr, openProgress); }, QSize(410, 125)},
        };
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
        QTranslator translator;
        if (language != QLatin1String("en_US"))
        {
            QVERIFY(translator.load(QStringLiteral(":/res/pell-mark_%1.qm").arg(language)));
            QCoreApplication::installTranslator(&translator);
        }
        QApplication::setLayoutDirection(language == QLatin1String("ar_AR") ? Qt::RightToLeft : Qt::LeftToRight);
        std::unique_ptr<QDialog> form(factory());
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
        QCoreApplication::processEvents();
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
            QString name = QString::fromLatin1(QTest::currentDataTag()).replace(QLatin1Char(' '), QLatin1Char('_'));
            QVERIFY(form->grab().save(shots + QLatin1Char('/') + name + QStringLiteral(".png")));
        }
    }
};

BRELWICK_TEST_MAIN(TestDialogForms)
#include "tst_dialogforms.moc"
