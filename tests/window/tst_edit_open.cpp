// Opening a vault file: its working copy goes to the desktop's application, the application's saves go
// back into the vault, and the lock puts back a last save before it wipes every copy.

#include "editfixture.h"

#include "core/atomicfile.h"
#include "core/zelexception.h"
#include "views/zelfilesystemmodel.h"

#include <QSignalSpy>

using namespace window_test;
using namespace edit_test;

class TestEditOpen : public QObject, public OpeningWindow
{
    Q_OBJECT

    ZELFolder *docs = nullptr;
    ZELFile *report = nullptr;

private slots:
    void initTestCase()
    {
        QVERIFY(startWithHomeVault());
        docs = vault->addFolder(QStringLiteral("Docs"));
        report = addFile(docs, QStringLiteral("report $(1) 'q'.txt"), "the original");
        QCOMPARE(vault->save(), 0);
        show(w, docs);
    }

    // A name from a vault made elsewhere never becomes a path outside the working-copy folder.
    void hostileNameStaysInside()
    {
        ZELFile *bad = addFile(docs, QStringLiteral("bad.txt"), "x");
        bad->SetName_imp(QStringLiteral(".."));
        show(w, docs);
        brelwick_test::ModalDriver driver;
        driver.answerMessageBox(QMessageBox::Ok);
        w->on_treeView_doubleClicked(indexOf(bad));
        BRELWICK_VERIFY_DRIVER(driver);
        QVERIFY(opened().isEmpty());
        QVERIFY(w->workingCopies()->watchedPaths().isEmpty());
        const QString parentOfTemp = QFileInfo(MainWindow::tempPath).absolutePath();
        QCOMPARE(listTree(parentOfTemp).filter(QStringLiteral("..")), QStringList());
        docs->deleteItem(QStringLiteral(".."));
        show(w, docs);
    }

    // Without an application for the type the user is offered the chooser; the copy is watched anyway.
    void noDefaultApplication()
    {
        writeWholeFile(bin + QStringLiteral("/no-default"), "");
        brelwick_test::ModalDriver driver;
        driver.expect(QStringLiteral("no default application"), brelwick_test::ModalDriver::messageBox(),
                      [](QWidget *widget) -> QString {
                          auto *box = qobject_cast<QMessageBox *>(widget);
                          if (!box->text().contains(QStringLiteral("There is no default application specified")))
                              return box->text();
                          box->reject();
                          return QString();
                      });
        w->on_treeView_doubleClicked(indexOf(report));
        BRELWICK_VERIFY_DRIVER(driver);
        QFile::remove(bin + QStringLiteral("/no-default"));
        QVERIFY(opened().isEmpty());
        QCOMPARE(w->workingCopies()->watchedPaths().size(), 1);
    }

    // The vault cannot take an edit (the stick refuses every write): opening the file again shows the
    // working copy as the user left it, says that it is not in the vault yet, and the edit goes in once the
    // stick writes again.
    void reopenKeepsAnEditNotInTheVault()
    {
        ZELFile *notes = addFile(docs, QStringLiteral("notes.txt"), "as stored");
        QCOMPARE(vault->save(), 0);
        show(w, docs);
        writeWholeFile(bin + QStringLiteral("/no-default"), "");
        auto noDefault = [](QWidget *widget) -> QString {
            auto *box = qobject_cast<QMessageBox *>(widget);
            if (!box || !box->text().contains(QStringLiteral("There is no default application specified")))
                return box ? box->text() : QStringLiteral("no box");
            box->reject();
            return QString();
        };
        {
            brelwick_test::ModalDriver first;
            first.expect(QStringLiteral("no default application"), brelwick_test::ModalDriver::messageBox(), noDefault);
            w->on_treeView_doubleClicked(indexOf(notes));
            BRELWICK_VERIFY_DRIVER(first);
        }
        const QString copy = generateTempFilePath(MainWindow::tempPath, notes);
        QVERIFY(w->workingCopies()->isBeingWatched(copy));

        const QString folder = QDir::cleanPath(vaultFolder) + QLatin1Char('/');
        Cindral::AtomicFile::setFailureInjector([folder](Cindral::AtomicFile::Step step, const QString &target) {
            return step == Cindral::AtomicFile::StepRename && QDir::cleanPath(target).startsWith(folder);
        });
        {
            brelwick_test::ModalDriver refused;
            refused.answerMessageBox(QMessageBox::Ok); // the watcher's error
            QVERIFY(writeWholeFile(copy, "my edit"));
            BRELWICK_TRY_VERIFY_WITH_TIMEOUT(refused.allAnswered(), 20000);
            BRELWICK_VERIFY_DRIVER(refused);
            // The box names the file and the cause, under the window's own title.
            QCOMPARE(refused.seen().first().text,
                     QStringLiteral("The changes to Home/Docs/notes.txt could not be saved into the vault: ") +
                         ZELException::messageForCode(14));
            QCOMPARE(refused.seen().first().title, w->windowTitle());
        }

        brelwick_test::ModalDriver again;
        again.answerMessageBox(QMessageBox::Ok);
        again.expect(QStringLiteral("no default application"), brelwick_test::ModalDriver::messageBox(), noDefault);
        w->on_treeView_doubleClicked(indexOf(notes));
        BRELWICK_VERIFY_DRIVER(again);
        QVERIFY(again.seen().first().text.startsWith(
            QStringLiteral("The changes to [notes.txt] are not yet in the vault")));
        QCOMPARE(readWholeFile(copy), QByteArray("my edit"));
        QVERIFY(w->workingCopies()->isBeingWatched(copy));

        Cindral::AtomicFile::setFailureInjector({});
        QFile::remove(bin + QStringLiteral("/no-default"));
        QVERIFY(w->workingCopies()->flushPending().isEmpty());
        QCOMPARE(freshRead(vaultFolder, key, QStringLiteral("Docs/notes.txt")), QByteArray("my edit"));
        w->workingCopies()->removeFile(copy);
        QFile::remove(copy);
    }

    void openEditAndLock()
    {
        w->on_treeView_doubleClicked(indexOf(report));
        const QString copy = MainWindow::tempPath + QLatin1Char('/') + vault->GetId().toString() +
                             QStringLiteral("/Home/Docs/report $(1) 'q'.txt");
        // The application got exactly one argument, the absolute copy path, quotes and all.
        BRELWICK_TRY_COMPARE(opened(), QStringList{copy});
        QCOMPARE(w->workingCopies()->watchedPaths(), QStringList{copy});
        QCOMPARE(modeOf(copy), 0600);
        QCOMPARE(modeOf(QFileInfo(copy).absolutePath()), 0700);
        QCOMPARE(modeOf(MainWindow::tempPath + QLatin1Char('/') + vault->GetId().toString()), 0700);

        // The fake editor's save comes back into the vault, and the list shows the new date and size
        // without waiting for a click.
        QSignalSpy refreshed(ZELFileSystemModel::getInstance(), &QAbstractItemModel::dataChanged);
        BRELWICK_TRY_COMPARE_WITH_TIMEOUT(freshRead(vaultFolder, key, QStringLiteral("Docs/report $(1) 'q'.txt")),
                                          QByteArray("edited by the fake editor"), 5000);
        BRELWICK_TRY_VERIFY(!refreshed.isEmpty());
        const QModelIndex row = indexOf(report);
        QVERIFY(refreshed.last().at(0).toModelIndex().row() <= row.row());
        QVERIFY(refreshed.last().at(1).toModelIndex().row() >= row.row());

        // A save just before the lock, with an editor's side files beside it.
        QVERIFY(writeWholeFile(copy + QStringLiteral("~"), "backup"));
        QVERIFY(writeWholeFile(copy, "saved just before the lock"));
        w->on_actionLock_triggered();
        QCOMPARE(freshRead(vaultFolder, key, QStringLiteral("Docs/report $(1) 'q'.txt")),
                 QByteArray("saved just before the lock"));
        QVERIFY(QFileInfo(MainWindow::tempPath).isDir());
        // No file stays; the copy was still open in its program, so the folders on its way stay for its next save.
        const QString id = vault->GetId().toString();
        QCOMPARE(listTree(MainWindow::tempPath),
                 (QStringList{id, id + QStringLiteral("/Home"), id + QStringLiteral("/Home/Docs")}));
    }

    void cleanupTestCase()
    {
        delete w;
        ZELFileSystem::getInstance()->removeItem_imp(vault);
        delete vault;
    }
};

BRELWICK_TEST_MAIN(TestEditOpen)
#include "tst_edit_open.moc"
