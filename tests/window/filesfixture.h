#pragma once

// Shared pieces of the file batch scenarios: a logged-in window over one vault of the root of all vaults.

#include "windowfixture.h"

#include "core/atomicfile.h"
#include "vault/zelfile.h"
#include "vault/zelfilesystem.h"
#include "vault/zelfolder.h"
#include "vault/zelvault.h"
#include "views/zelfilesystemmodel.h"

#include <QFileDialog>
#include <QLineEdit>
#include <QLocalServer>
#include <QStackedWidget>
#include <QTemporaryDir>

namespace files_test
{
// Presses the index-th of a box's own buttons (the window's boxes made from a list of texts).
inline brelwick_test::ModalDriver::Action pressButtonAt(int index)
{
    return [index](QWidget *w) -> QString {
        auto *box = qobject_cast<QMessageBox *>(w);
        if (!box || box->buttons().size() <= index)
            return QStringLiteral("no button %1").arg(index);
        box->buttons().at(index)->click();
        return QString();
    };
}

// Chooses the paths in a file dialog (all in one folder) and accepts it.
inline brelwick_test::ModalDriver::Action choose(const QStringList &paths)
{
    return [paths](QWidget *w) -> QString {
        auto *dialog = qobject_cast<QFileDialog *>(w);
        if (!dialog)
            return QStringLiteral("not a file dialog");
        dialog->setDirectory(QFileInfo(paths.first()).absolutePath());
        QStringList quoted;
        for (const QString &p : paths)
            quoted << QLatin1Char('"') + QFileInfo(p).fileName() + QLatin1Char('"');
        const bool folder = paths.size() == 1 && QFileInfo(paths.first()).isDir();
        dialog->selectFile(folder ? paths.first() : quoted.join(QLatin1Char(' ')));
        // selectFile leaves the name field alone while it has the focus (a loaded machine gives it the focus
        // before the driver comes): the name is typed in as well.
        if (auto *name = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit")))
            name->setText(folder ? QFileInfo(paths.first()).fileName() : quoted.join(QLatin1Char(' ')));
        QMetaObject::invokeMethod(dialog, "accept");
        return dialog->isVisible() ? QStringLiteral("the dialog did not accept") : QString();
    };
}

inline brelwick_test::ModalDriver::Matcher fileDialog()
{
    return [](QWidget *w) { return qobject_cast<QFileDialog *>(w) != nullptr; };
}

// Leftovers of writes that never completed, anywhere below the folder.
inline QStringList strayTemporaries(const QString &folder)
{
    QStringList out;
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext())
    {
        const QString name = QFileInfo(it.next()).fileName();
        if (Cindral::AtomicFile::isTemporaryName(name))
            out << name;
    }
    return out;
}

class Fixture
{
public:
    QTemporaryDir dir;
    window_test::NeighbourCalls calls;
    MainWindow *window = nullptr;
    ZELVault *vault = nullptr;
    int count = 0;

    QString vaultFolder() const { return dir.path() + QStringLiteral("/vault"); }

    QString plain(const QString &name, const QByteArray &content)
    {
        const QString path = dir.path() + QStringLiteral("/plain%1/").arg(++count) + name;
        brelwick_test::makeFile(path, content);
        return path;
    }

    // The window on its file view, showing vault V.
    void open()
    {
        window = window_test::makeWindow(&calls);
        window->resize(900, 600);
        window->show();
        window->enterFileViewForTest();
        QDir().mkpath(vaultFolder());
        vault = ZELFileSystem::getInstance()->addVault(QStringLiteral("V"), vaultFolder(), ZELCipherAES128, ZELKey());
        vault->setVaultType(ZELVaultLocalDisk);
        vault->setLoaded(true);
        QCOMPARE(vault->save(), 0);
        QCOMPARE(vault->saveVaultVersion(), 0);
        window->updateView(vault);
    }

    ZELFile *file(const QString &path)
    {
        return item_cast<ZELFile *>(ZELFileSystem::getInstance()->findItemByPath(path));
    }

    ZELFile *addToVault(ZELItemContainer *folder, const QString &name, const QByteArray &content)
    {
        const QString source = plain(name, content);
        ZELFile *f = folder->addFile(source);
        f->encrypt(source);
        return f;
    }

    QByteArray plainOf(const QString &path)
    {
        ZELFile *f = file(path);
        if (!f)
            return "<missing>";
        const QString out = dir.path() + QStringLiteral("/read%1").arg(++count);
        try
        {
            f->decrypt(out);
        }
        catch (const std::exception &)
        {
            return "<not decrypted>";
        }
        return brelwick_test::readWholeFile(out);
    }
};
} // namespace files_test
