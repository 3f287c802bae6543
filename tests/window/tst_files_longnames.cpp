// Names near the file system's 255-byte limit in characters of every UTF-8 width, through the window: add,
// extract, copy out, drag out, open and edit back, each compared byte for byte. A working copy that cannot
// be written is said as such, never taken for a damaged file, and an extraction that stops says what is
// left.

#include "editfixture.h"

#include "core/atomicfile.h"
#include "views/zelpromisedmimedata.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

using namespace window_test;
using namespace edit_test;
using brelwick_test::ModalDriver;

namespace
{
// Presses the index-th of a box's own buttons (boxes made from a list of texts).
ModalDriver::Action pressAt(int index)
{
    // Returns the name of the missing button instead of clicking when the box is of another kind
    // or too short, since at() must not be called past the end. An index of 1 needs at least two
    // buttons. An empty string means the click was made.
    return [index](QWidget *widget) -> QString {
        auto *box = qobject_cast<QMessageBox *>(widget);
        if (!box || box->buttons().size() <= index)
            return QStringLiteral("no button %1").arg(index);
        box->buttons().at(index)->click();
        return QString();
    };
}
} // namespace

// QObject stays the first base because moc requires it. One window and one vault serve all the
// tests here, so each test works in a vault folder whose name carries a fresh number.
class TestFilesLongNames : public QObject, public OpeningWindow
{
    Q_OBJECT

    int count = 0;

    // The counter is shared with the vault folder names, so numbers run on across both: the first
    // round trip uses F1, then sources2, then extracted3.
    QString freshFolder(const QString &what)
    {
        const QString folder = brelwick_test::testRoot() + QStringLiteral("/%1%2").arg(what).arg(++count);
        QDir().mkpath(folder);
        return folder;
    }

    // Gives the bytes of the single file behind the list. Any other count comes back as a marker
    // such as "<0 urls>", so the comparison fails with the count in view and first() is not
    // reached on an empty list.
    static QByteArray localBytes(const QList<QUrl> &urls)
    {
        if (urls.size() != 1)
            return "<" + QByteArray::number(urls.size()) + " urls>";
        return readWholeFile(urls.first().toLocalFile());
    }

private slots:
    void initTestCase() { QVERIFY(startWithHomeVault()); }
    // Qt Test runs this after each test function and each data row, a failed one included, so an
    // injected failure or clipboard content cannot leak into the next.
    void cleanup()
    {
        Cindral::AtomicFile::setFailureInjector({});
        QGuiApplication::clipboard()->clear();
    }

    void roundTrip_data() { brelwick_test::addLongNameRows(); }
    void roundTrip()
    {
        QFETCH(QString, name);
        // The limit counts UTF-8 bytes, not characters: 85 characters of three bytes each already
        // make 255. The lower bound keeps a row from passing with a name too short to test
        // anything.
        QVERIFY(name.toUtf8().size() >= 229 && name.toUtf8().size() <= 255);
        // The name is part of the content, so bytes left over from another row cannot compare
        // equal.
        const QByteArray content = "bytes of " + name.toUtf8();
        const QString folderName = QStringLiteral("F%1").arg(++count);
        ZELFolder *folder = vault->addFolder(folderName);
        QCOMPARE(vault->save(), 0);
        show(w, folder);

        // Add.
        const QString source = freshFolder(QStringLiteral("sources")) + QLatin1Char('/') + name;
        QVERIFY(writeWholeFile(source, content));
        QStringList sources{source};
        // The destination is a display path that begins with the vault's name, while inVault below
        // starts beneath the vault.
        QVERIFY(w->encryptItems(QStringLiteral("Home/") + folderName, sources));
        auto *file = item_cast<ZELFile *>(folder->getItem(name));
        QVERIFY(file);
        const QString inVault = folderName + QLatin1Char('/') + name;
        QCOMPARE(freshRead(vaultFolder, key, inVault), content);

        // Extract.
        {
            const QString target = freshFolder(QStringLiteral("extracted"));
            QList<ZELItem *> items{file};
            ModalDriver driver;
            // Answers are queued before the call that brings up the box, because a modal box holds
            // that call until it is closed.
            driver.answerMessageBox(QMessageBox::Ok);
            QVERIFY(w->decryptItems(items, target));
            BRELWICK_VERIFY_DRIVER(driver);
            QCOMPARE(driver.seen().first().text, QStringLiteral("Selected files are extracted to: [%1]").arg(target));
            QCOMPARE(readWholeFile(target + QLatin1Char('/') + name), content);
        }

        // Copy out, as a file manager reads the clipboard, and drag out.
        show(w, folder);
        select(w, {file});
        // Calling by name reaches the slot whatever its access, and invokeMethod returns false if
        // no such slot exists.
        QVERIFY(QMetaObject::invokeMethod(w, "on_actionCopyItem_triggered"));
        // The clipboard owns this object, so it is read completely before the clear() further
        // down.
        const QMimeData *copied = QGuiApplication::clipboard()->mimeData();
        QVERIFY(copied);
        // This also proves there is exactly one URL, which the first() on the next line relies on.
        QCOMPARE(localBytes(copied->urls()), content);
        QCOMPARE(QFileInfo(copied->urls().first().toLocalFile()).fileName(), name);
        {
            ZELPromisedMimeData dragged({file->GetFullDisplayPath()}, ZELPromisedMimeData::Drag);
            const QList<QUrl> urls = dragged.urls();
            QCOMPARE(localBytes(urls), content);
            QCOMPARE(QFileInfo(urls.first().toLocalFile()).fileName(), name);
        }
        QGuiApplication::clipboard()->clear();

        // Open: the editor gets the working copy under the file's name, and its save comes back.
        QFile::remove(bin + QStringLiteral("/opened.log"));
        {
            // Nothing is queued, as a successful open should show no dialog.
            ModalDriver none;
            w->on_treeView_doubleClicked(indexOf(file));
            BRELWICK_VERIFY_DRIVER(none);
        }
        const QString copy = generateTempFilePath(MainWindow::tempPath, file);
        // The editor runs on its own time, so this polls. The log was removed beforehand, so the
        // list must hold this one launch and nothing earlier.
        BRELWICK_TRY_COMPARE(opened(), QStringList{copy});
        QCOMPARE(QFileInfo(copy).fileName(), name);
        // The save travels back into the vault after the editor has finished, hence a second wait,
        // of up to 20000 ms.
        BRELWICK_TRY_COMPARE_WITH_TIMEOUT(freshRead(vaultFolder, key, inVault), QByteArray("edited by the fake editor"),
                                          20000);
        // Compares pointers: the edit must land in the same item, not in a replacement of the same
        // name.
        QCOMPARE(folder->getItem(name), file);
        // The window lets go of the copy before it is deleted from disk, so neither carries over
        // into the next row.
        w->workingCopies()->removeFile(copy);
        QFile::remove(copy);
        // Hidden is needed to list names that start with a dot. The listing covers the top level
        // of the vault folder and does not descend.
        QCOMPARE(QDir(vaultFolder).entryList(QDir::Files | QDir::Hidden).filter(QStringLiteral(".tmp")), QStringList());
    }

    // Opening fails: a working copy that cannot be written is reported with its name and reason and the item
    // stays; only a content file that fails its header brings the question to delete it.
    void openFailures_data()
    {
        QTest::addColumn<bool>("damagedHeader");
        QTest::addColumn<QString>("textStart");
        // The expected text stops in mid-sentence because what follows varies; %1 is filled with
        // the display name when it is compared.
        QTest::newRow("working copy cannot be written") << false << "The file [%1] cannot be opened: cannot write ";
        QTest::newRow("damaged header") << true << "The file [%1] is invalid";
    }
    void openFailures()
    {
        QFETCH(bool, damagedHeader);
        QFETCH(QString, textStart);
        const QString folderName = QStringLiteral("Fail%1").arg(++count);
        ZELFolder *folder = vault->addFolder(folderName);
        ZELFile *file = addFile(folder, QStringLiteral("doc%1.txt").arg(count), "intact bytes");
        QCOMPARE(vault->save(), 0);
        show(w, folder);
        const QString content = file->getFullPhysicalFileName();
        const QByteArray stored = readWholeFile(content);
        if (damagedHeader)
        {
            QByteArray broken = stored;
            // XOR with a nonzero mask changes each byte it touches, 0x00 becoming 0x5a for
            // example, while the length and the bytes after the first 64 stay as they were.
            for (int i = 0; i < 64 && i < broken.size(); ++i)
                broken[i] = char(broken.at(i) ^ 0x5a);
            QVERIFY(writeWholeFile(content, broken));
        }
        else
        {
            const QString copies = QDir::cleanPath(MainWindow::tempPath) + QLatin1Char('/');
            // Returning true makes the step fail. The path is captured by value since the injector
            // outlives this block, and its closing slash keeps a sibling folder with a longer name
            // from matching. Writes elsewhere, the vault's included, go through.
            Cindral::AtomicFile::setFailureInjector([copies](Cindral::AtomicFile::Step step, const QString &target) {
                return step == Cindral::AtomicFile::StepCreate && QDir::cleanPath(target).startsWith(copies);
            });
        }
        QFile::remove(bin + QStringLiteral("/opened.log"));
        ModalDriver driver;
        if (damagedHeader)
            driver.expect(QStringLiteral("delete it? No"), ModalDriver::messageBox(), pressAt(1));
        else
            driver.answerMessageBox(QMessageBox::Ok);
        w->on_treeView_doubleClicked(indexOf(file));
        BRELWICK_VERIFY_DRIVER(driver);
        const QString text = driver.seen().first().text;
        QVERIFY2(text.startsWith(textStart.arg(file->GetDisplayName())), qPrintable(text));
        if (!damagedHeader)
            QVERIFY2(text.contains(QStringLiteral("injected failure")), qPrintable(text));
        QVERIFY(opened().isEmpty());
        QCOMPARE(folder->getItem(file->GetDisplayName()), file);
        // Read back in this row alone, because the other one has overwritten the stored content
        // itself.
        if (!damagedHeader)
            QCOMPARE(freshRead(vaultFolder, key, folderName + QLatin1Char('/') + file->GetDisplayName()),
                     QByteArray("intact bytes"));
    }

    // A write failure stops an extraction: the failure is said, then where it stopped and how many files
    // were left out.
    void stoppedExtractionSaysWhatIsLeft()
    {
        const QString folderName = QStringLiteral("Stop%1").arg(++count);
        ZELFolder *folder = vault->addFolder(folderName);
        for (const char *name : {"a.txt", "b.txt", "c.txt"})
            addFile(folder, QString::fromLatin1(name), name);
        QCOMPARE(vault->save(), 0);
        const QString target = freshFolder(QStringLiteral("stopped"));
        const QString into = QDir::cleanPath(target) + QLatin1Char('/');
        // The files fail, not the extraction's record before them.
        Cindral::AtomicFile::setFailureInjector([into](Cindral::AtomicFile::Step step, const QString &path) {
            return step == Cindral::AtomicFile::StepCreate && QDir::cleanPath(path).startsWith(into) &&
                   !QFileInfo(path).fileName().startsWith(QLatin1String(".brelwick-extract."));
        });
        show(w, vault);
        QList<ZELItem *> items{folder};
        ModalDriver driver;
        // Two boxes are expected in this order, each closed with its first button.
        driver.expect(QStringLiteral("the failure"), ModalDriver::messageBox(), pressAt(0));
        driver.expect(QStringLiteral("what is left"), ModalDriver::messageBox(), pressAt(0));
        QVERIFY(!w->decryptItems(items, target));
        BRELWICK_VERIFY_DRIVER(driver);
        QCOMPARE(driver.seen().size(), 2);
        QVERIFY2(driver.seen().at(0).text.startsWith(QStringLiteral("Cannot open file for write ")),
                 qPrintable(driver.seen().at(0).text));
        QVERIFY(driver.seen().at(0).text.contains(QStringLiteral("injected failure")));
        const QString said = driver.seen().at(1).text;
        QVERIFY2(said.startsWith(QStringLiteral("The extraction stopped at [Home/%1/").arg(folderName)),
                 qPrintable(said));
        // The file that failed counts as not extracted: a.txt, b.txt and c.txt make 3. Which one
        // came first is left open, as the start of the text is checked just up to the folder.
        QVERIFY2(said.endsWith(QStringLiteral("]. Files not extracted: 3.")), qPrintable(said));
    }

    void cleanupTestCase()
    {
        // The window goes first, while the vault it shows still exists. The vault is then taken
        // out of the file system before it is deleted, so no pointer to it stays behind there.
        delete w;
        ZELFileSystem::getInstance()->removeItem_imp(vault);
        delete vault;
    }
};

BRELWICK_TEST_MAIN(TestFilesLongNames)
#include "tst_files_longnames.moc"
