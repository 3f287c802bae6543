/*
 * Checks a modal dialog that shows a vault's folders as a tree and returns the path of the picked
 * row. The tree tests build a vault, hand it to setTreeFolderVault(), and look at the rows, the
 * buttons or getSelectedFolderPath(). Where exec() is needed, a ModalDriver set up beforehand acts
 * as the user. Folders not yet read are loaded while the tree is filled, and a locked folder makes
 * that call throw. The lock timeout and the installed translator affect the whole process, so they
 * are put back after use.
 */
#include "itemlockholder.h"
#include "modaldriver.h"
#include "testmain.h"

#include "core/zelexception.h"
#include "core/zeltimeouts.h"
#include "dialogs/zelbrowsefolderdialog.h"
#include "vault/zelfile.h"
#include "vault/zelfolder.h"
#include "vault/zelvault.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTranslator>
#include <QTreeWidget>

#include <memory>

using brelwick_test::LockHolder;
using brelwick_test::ModalDriver;

namespace
{
// Finds the widget by object name, so renaming it in the dialog gives a null pointer here. The
// same holds for buttonBox and label.
QTreeWidget *treeOf(ZELBrowseFolderDialog &d)
{
    return d.findChild<QTreeWidget *>(QStringLiteral("folderTreeView"));
}

QPushButton *button(ZELBrowseFolderDialog &d, QDialogButtonBox::StandardButton which)
{
    return d.findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"))->button(which);
}

// The rows below a row as "name(children...)", with each row's item path checked against its place.
QString shape(const QTreeWidgetItem *row)
{
    // Recurses in row order, with a bare name for a row without children: A holding B holding C
    // gives A(B(C)). One comparison thus covers names, nesting and order.
    QStringList children;
    for (int i = 0; i < row->childCount(); ++i)
        children << shape(row->child(i));
    return children.isEmpty() ? row->text(0)
                              : row->text(0) + QLatin1Char('(') + children.join(QLatin1Char(',')) + QLatin1Char(')');
}

void collect(QTreeWidgetItem *row, QList<QTreeWidgetItem *> &out)
{
    out << row;
    for (int i = 0; i < row->childCount(); ++i)
        collect(row->child(i), out);
}

// QIcon has no equality operator; drawing both icons at the same size makes their pixels
// comparable.
QImage imageOf(const QIcon &icon)
{
    return icon.pixmap(16, 16).toImage();
}

ZELFile *addFile(ZELItemContainer *parent, const QString &name)
{
    ZELFile *f = parent->addFile_imp();
    f->SetName_imp(name);
    return f;
}

} // namespace

class TestBrowseFolderDialog : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // Shared by the vaults of this object: a vault opened again must have the key its folder
    // indexes were saved with.
    ZELKey m_key;

    std::unique_ptr<ZELVault> newVault(const QString &folder = QStringLiteral("v"))
    {
        // A save writes into a vault folder that is there; it never makes one.
        QDir().mkpath(m_dir.filePath(folder));
        auto v = std::make_unique<ZELVault>(nullptr, QStringLiteral("Vault"), m_dir.filePath(folder), ZELCipherAES128,
                                            m_key);
        v->setFormatVersion(3);
        v->setTargetFormatVersion(3);
        // No root index is read from disk here, so the vault is marked as loaded by hand; the
        // tests add its items themselves.
        v->setLoaded(true);
        return v;
    }

private slots:
    // QtTest calls this after each test function and data row, even a failed one, so the short
    // lock timeout set in busyFolderReachesTheCaller() does not last.
    void cleanup() { ZELTimeouts::reset(); }

    void vaultRowAloneWithoutFolders_data()
    {
        QTest::addColumn<bool>("withFiles");
        QTest::newRow("empty vault") << false;
        QTest::newRow("files only") << true;
    }
    void vaultRowAloneWithoutFolders()
    {
        QFETCH(bool, withFiles);
        auto vault = newVault();
        if (withFiles)
        {
            // Files must not get rows of their own, so this vault has to look the same as an empty
            // one.
            addFile(vault.get(), QStringLiteral("a.txt"));
            addFile(vault.get(), QStringLiteral("b.txt"));
        }
        ZELBrowseFolderDialog d;
        QVERIFY(d.windowFlags().testFlag(Qt::Tool));
        QVERIFY(d.windowFlags().testFlag(Qt::WindowCloseButtonHint));
        QCOMPARE(d.minimumSize(), d.maximumSize());
        QVERIFY(d.width() >= 392 && d.height() >= 303);
        d.setTreeFolderVault(vault.get());
        QTreeWidget *tree = treeOf(d);
        QVERIFY(tree->isHeaderHidden());
        QCOMPARE(tree->topLevelItemCount(), 1);
        QTreeWidgetItem *top = tree->topLevelItem(0);
        QCOMPARE(top->text(0), QStringLiteral("Vault"));
        QCOMPARE(top->childCount(), 0);
        QVERIFY(imageOf(top->icon(0)) == imageOf(QIcon(QStringLiteral(":/res/tulp_vault.png"))));

        // Nothing is current yet: OK waits for a row, and the path is empty.
        QVERIFY(!button(d, QDialogButtonBox::Ok)->isEnabled());
        QVERIFY(button(d, QDialogButtonBox::Cancel)->isEnabled());
        QCOMPARE(d.getSelectedFolderPath(), QString());
        tree->setCurrentItem(top);
        QVERIFY(button(d, QDialogButtonBox::Ok)->isEnabled());
        QCOMPARE(d.getSelectedFolderPath(), QStringLiteral("Vault"));
        tree->setCurrentItem(nullptr);
        QVERIFY(!button(d, QDialogButtonBox::Ok)->isEnabled());
    }

    void nestedFoldersInChildOrderAndPickedByOk()
    {
        auto vault = newVault();
        // Zeta is added before A and a file stands between them, so the expected shape tells child
        // order from alphabetical order and shows the file left out.
        ZELFolder *zeta = vault->addFolder_imp(QStringLiteral("Zeta"));
        addFile(vault.get(), QStringLiteral("top.txt"));
        ZELFolder *a = vault->addFolder_imp(QStringLiteral("A"));
        ZELFolder *b = a->addFolder_imp(QStringLiteral("B"));
        addFile(b, QStringLiteral("in-b.txt"));
        b->addFolder_imp(QStringLiteral("C"));
        zeta->addFolder_imp(QStringLiteral("z1"));

        ZELBrowseFolderDialog d;
        d.setWindowTitle(QStringLiteral("Brelwick\u2122"));
        QSignalSpy activity(&d, &ZELDialog::userAction);
        d.setTreeFolderVault(vault.get());
        QTreeWidget *tree = treeOf(d);
        QCOMPARE(tree->topLevelItemCount(), 1);
        QTreeWidgetItem *top = tree->topLevelItem(0);
        QCOMPARE(shape(top), QStringLiteral("Vault(Zeta(z1),A(B(C)))"));
        QVERIFY(!top->isExpanded());

        QList<QTreeWidgetItem *> rows;
        collect(top, rows);
        const QImage closed = imageOf(QIcon(QStringLiteral(":/res/closedfolder.png")));
        for (QTreeWidgetItem *row : rows.mid(1))
        {
            QVERIFY2(imageOf(row->icon(0)) == closed, qPrintable(row->text(0)));
            // Builds the path from the row up to the vault: C, B/C, A/B/C, Vault/A/B/C. The item
            // path stored in UserRole must match the row's place in the tree.
            QString expected = row->text(0);
            for (QTreeWidgetItem *p = row->parent(); p; p = p->parent())
                expected.prepend(p->text(0) + QLatin1Char('/'));
            QCOMPARE(row->data(0, Qt::UserRole).toString(), expected);
        }

        // The user picks A/B and presses OK.
        QTreeWidgetItem *rowB = top->child(1)->child(0);
        // Has to be armed before exec(), which runs its own event loop until the dialog closes.
        // The answer returns an empty string when all went well, otherwise a text that says what
        // was wrong.
        ModalDriver driver;
        driver.expect(QStringLiteral("pick A/B"), ModalDriver::named(QStringLiteral("ZELBrowseFolderDialog")),
                      [&](QWidget *) -> QString {
                          if (button(d, QDialogButtonBox::Ok)->isEnabled())
                              return QStringLiteral("OK enabled before a pick");
                          tree->setCurrentItem(rowB);
                          button(d, QDialogButtonBox::Ok)->click();
                          return QString();
                      });
        QCOMPARE(d.exec(), int(QDialog::Accepted));
        QVERIFY2(driver.ok(), qPrintable(driver.report()));
        QVERIFY(driver.allAnswered());
        // The picked path must outlast the dialog's closing, as it is asked for here only once
        // exec() has returned.
        QCOMPARE(d.getSelectedFolderPath(), QStringLiteral("Vault/A/B"));
        QVERIFY(activity.count() >= 1);
        QCOMPARE(d.windowTitle(), QStringLiteral("Brelwick\u2122"));
    }

    void cancelRejects()
    {
        auto vault = newVault();
        vault->addFolder_imp(QStringLiteral("A"));
        ZELBrowseFolderDialog d;
        d.setTreeFolderVault(vault.get());
        ModalDriver driver;
        driver.expect(QStringLiteral("pick and cancel"), ModalDriver::named(QStringLiteral("ZELBrowseFolderDialog")),
                      [&](QWidget *) -> QString {
                          // A row is picked first, so the rejection comes from the Cancel button
                          // and not from a missing choice.
                          treeOf(d)->setCurrentItem(treeOf(d)->topLevelItem(0)->child(0));
                          button(d, QDialogButtonBox::Cancel)->click();
                          return QString();
                      });
        QCOMPARE(d.exec(), int(QDialog::Rejected));
        QVERIFY2(driver.ok(), qPrintable(driver.report()));
    }

    void folderIndexNotLoadedYetStillShowsSubFolders()
    {
        QUuid idOfA;
        {
            auto saved = newVault(QStringLiteral("saved"));
            ZELFolder *a = saved->addFolder_imp(QStringLiteral("A"));
            ZELFolder *b = a->addFolder_imp(QStringLiteral("B"));
            b->addFolder_imp(QStringLiteral("C"));
            addFile(b, QStringLiteral("f.txt"));
            a->addFolder_imp(QStringLiteral("B2"));
            // Writes A's index to disk. The id is kept outside the block, since the saved vault is
            // gone by the time the second one needs it.
            QCOMPARE(a->save(), 0);
            idOfA = a->GetId();
        }
        // The same vault opened again: its root index names A, whose own index is not read yet.
        auto reopened = newVault(QStringLiteral("saved"));
        auto *a = new ZELFolder(reopened.get(), QStringLiteral("A"));
        // The id links this bare folder object to the index saved above; without it there would be
        // nothing to load B, C and B2 from.
        a->SetId(idOfA);
        reopened->addItem_imp(a);
        QVERIFY(!a->isLoaded());

        ZELBrowseFolderDialog d;
        d.setTreeFolderVault(reopened.get());
        QCOMPARE(shape(treeOf(d)->topLevelItem(0)), QStringLiteral("Vault(A(B(C),B2))"));
        QVERIFY(a->isLoaded());
    }

    void busyFolderReachesTheCaller()
    {
        // Filling the tree waits for the lock held below; 60 ms keeps the wait short.
        ZELTimeouts::setLockTimeoutMs(60);
        auto vault = newVault();
        ZELFolder *a = vault->addFolder_imp(QStringLiteral("A"));
        a->addFolder_imp(QStringLiteral("B"));
        ZELBrowseFolderDialog d;
        // Declared after the vault and the dialog, so it is destroyed before them, while folder A
        // still exists.
        LockHolder busy(a);
        try
        {
            d.setTreeFolderVault(vault.get());
            QFAIL("no exception");
        }
        catch (const ZELException &e)
        {
            QCOMPARE(e.getErrorCode(), int(ZELErrorCode::ItemLocked));
        }
    }

    // The title is the one its caller gave (the window's, the program's name); a change of language translates
    // the label again.
    void languageChangeRetranslatesTheLabelOnly()
    {
        ZELBrowseFolderDialog d;
        d.setWindowTitle(QStringLiteral("Brelwick\u2122"));
        QLabel *label = d.findChild<QLabel *>(QStringLiteral("label"));
        QCOMPARE(label->text(), QStringLiteral("Select a target folder:"));

        QTranslator translator;
        QVERIFY(translator.load(QStringLiteral(BRELWICK_TEST_QM)));
        QVERIFY(QCoreApplication::installTranslator(&translator));
        // Installing a translator posts language change events to the open windows; they arrive
        // only when events are processed.
        QCoreApplication::processEvents();
        QCOMPARE(d.windowTitle(), QStringLiteral("Brelwick\u2122"));
        QCOMPARE(label->text(), QStringLiteral("Zielordner w\u00e4hlen:"));
        // The buttons keep the texts the constructor gave them, though translations exist.
        QCOMPARE(button(d, QDialogButtonBox::Ok)->text(), QStringLiteral("OK"));
        QCOMPARE(button(d, QDialogButtonBox::Cancel)->text(), QStringLiteral("Cancel"));
        {
            // A dialog built while the translator is installed picks up the translated button
            // texts, since they are set once, in the constructor.
            ZELBrowseFolderDialog translated;
            QCOMPARE(button(translated, QDialogButtonBox::Ok)->text(), QStringLiteral("Jawohl"));
            QCOMPARE(button(translated, QDialogButtonBox::Cancel)->text(), QStringLiteral("Abbrechen"));
        }
        QCoreApplication::removeTranslator(&translator);
        QCoreApplication::processEvents();
        QCOMPARE(d.windowTitle(), QStringLiteral("Brelwick\u2122"));
        QCOMPARE(label->text(), QStringLiteral("Select a target folder:"));
    }
};

BRELWICK_TEST_MAIN(TestBrowseFolderDialog)
#include "tst_browsefolderdialog.moc"
