/*
 * Writes a vault from a list of paths and contents, and reads vaults back through new objects that
 * know only the folder, so they see what was saved and not what is in memory. makeVault adds the
 * items one by one and saves at the end, while inspect goes through openVault and decrypts each
 * file it finds. Both sides rely on the same key, name and cipher. Plain files pass through a
 * scratch folder that the caller supplies.
 */
#pragma once

// Small vaults for the dialog tests, made through the storage layer's own API, and a fresh look at what a
// vault folder holds.

#include "testfiles.h"

#include "core/zelexception.h"
#include "vault/zelfile.h"
#include "vault/zelfolder.h"
#include "vault/zelvault.h"

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QMap>
#include <QPair>
#include <QUuid>

#include <memory>

namespace fixture
{
// makeVault always uses this key and openVault defaults to it, so a change here reaches both sides
// together.
inline ZELKey vaultKey()
{
    return ZELKey(QStringLiteral("dialog fixture key"));
}

using Files = QList<QPair<QString, QByteArray>>; // "/A/x.bin" -> plain bytes; "/E/" an empty folder

// Walks to the folder that holds the last part of the path and creates missing folders on the way.
// "/A/x.bin" gives the parts A and x.bin, and the loop stops after A; "/a.txt" gives the vault
// itself.
inline ZELItemContainer *folderFor(ZELVault *v, const QString &path)
{
    ZELItemContainer *c = v;
    const QStringList parts = path.mid(1).split(QLatin1Char('/'));
    for (int i = 0; i + 1 < parts.size(); ++i)
    {
        ZELItem *child = c->getItem(parts[i]);
        // The cast is unchecked, so no part before the last may name an existing file.
        c = child ? static_cast<ZELItemContainer *>(child) : c->addFolder(parts[i]);
    }
    return c;
}

inline ZELFile *addFile(ZELVault *v, const QString &path, const QByteArray &content, const QString &scratch)
{
    ZELItemContainer *c = folderFor(v, path);
    // The item takes its name from the source file, so the last path part is kept; the unique
    // folder around it lets files of the same name in different vault folders coexist.
    const QString source = scratch + QStringLiteral("/src-") + QUuid::createUuid().toString(QUuid::Id128) +
                           QLatin1Char('/') + path.section(QLatin1Char('/'), -1);
    brelwick_test::makeFile(source, content);
    ZELFile *f = c->addFile(source);
    f->encrypt(source);
    return f;
}

// A saved vault of that format in `folder`, holding `files`.
inline ZELVault *makeVault(const QString &folder, uint format, const Files &files, const QString &scratch)
{
    QDir().mkpath(folder);
    // The vault has no parent, so the caller owns the returned pointer and must delete it.
    auto *v = new ZELVault(nullptr, QStringLiteral("V"), folder, ZELCipherAES128, vaultKey());
    v->SetId(QUuid::createUuid());
    v->setVaultType(ZELVaultLocalDisk);
    v->setFormatVersion(format);
    // Set to the same number as the format, so a vault of an older format is written as such.
    v->setTargetFormatVersion(format);
    // Nothing is on disk to load yet, so the new vault is marked as loaded by hand.
    v->setLoaded(true);
    for (const auto &f : files)
    {
        // The added x is a last part that folderFor leaves out: "/E/" becomes "/E/x", and only E
        // is created.
        if (f.first.endsWith(QLatin1Char('/')))
            folderFor(v, f.first + QStringLiteral("x"));
        else
            addFile(v, f.first, f.second, scratch);
    }
    // qFatal ends the whole test program, since checks on a half-written vault would mean nothing.
    if (v->save() != 0 || v->saveVaultVersion() != 0)
        qFatal("the fixture vault could not be saved");
    return v;
}

inline std::unique_ptr<ZELVault> openVault(const QString &folder, const ZELKey &key = vaultKey())
{
    // The results of both reads are dropped here, so a caller has to ask isLoaded() before using
    // the items.
    auto v = std::make_unique<ZELVault>(nullptr, QStringLiteral("V"), folder, ZELCipherAES128, key);
    v->readVaultVersion();
    v->load();
    return v;
}

// Every item of a vault opened afresh: "path=content" for files, "path/" for folders, sorted.
inline QStringList inspect(const QString &folder, const QString &scratch, QStringList *problems = nullptr)
{
    QStringList out;
    auto v = openVault(folder);
    // A vault that does not open gives the same empty list as one without items; only the problems
    // list tells them apart.
    if (!v->isLoaded())
    {
        if (problems)
            *problems << QStringLiteral("the vault does not open");
        return out;
    }
    // A std::function, because the lambda has to call itself by name for sub-folders.
    std::function<void(ZELItemContainer *, QString)> walk = [&](ZELItemContainer *c, const QString &prefix) {
        for (ZELItem *item : c->children())
        {
            const QString path = prefix + QLatin1Char('/') + item->GetName();
            if (auto *file = item_cast<ZELFile *>(item))
            {
                const QString plain = scratch + QStringLiteral("/inspect.out");
                // All files share this output path; without the removal, a failed decrypt could
                // leave the previous file's text to be read.
                QFile::remove(plain);
                // A file that cannot be decrypted is left out and the walk goes on, so one damaged
                // file does not hide the others.
                try
                {
                    file->decrypt(plain);
                    out << path + QLatin1Char('=') + QString::fromUtf8(brelwick_test::readWholeFile(plain));
                }
                catch (const ZELException &e)
                {
                    if (problems)
                        *problems << path + QStringLiteral(": ") + e.message();
                }
            }
            else if (auto *sub = item_cast<ZELItemContainer *>(item))
            {
                out << path + QLatin1Char('/');
                // Called before isLoaded() is asked, with the result unused, so that the folder
                // has had its chance to load.
                sub->children();
                if (!sub->isLoaded() && problems)
                    *problems << path + QStringLiteral(": folder not loaded");
                walk(sub, path);
            }
        }
    };
    walk(v.get(), QString());
    out.sort();
    return out;
}

// Hashes of files, to show that nothing touched them.
inline QMap<QString, QByteArray> hashes(const QStringList &paths)
{
    // Meant to be taken before and after an action and compared; a path given twice yields one
    // entry.
    QMap<QString, QByteArray> out;
    for (const QString &p : paths)
        out.insert(p, QCryptographicHash::hash(brelwick_test::readWholeFile(p), QCryptographicHash::Sha256));
    return out;
}

// The files directly in the vault's two-hex-digit folders (content, and the older formats' folder indexes).
inline QStringList contentFolderFiles(const QString &folder)
{
    QStringList out;
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext())
    {
        const QString p = it.next();
        const QString parent = QFileInfo(p).dir().dirName();
        // Accepts a file when its folder's name has two characters and lies directly in the vault
        // folder: "3f/x" passes, "idx/x" and "a/3f/x" do not. Only the length of the name is
        // tested.
        if (parent.size() == 2 && QFileInfo(p).dir().absolutePath() != QDir(folder).absolutePath() &&
            QFileInfo(QFileInfo(p).dir().absolutePath()).dir().absolutePath() == QDir(folder).absolutePath())
            out << p;
    }
    out.sort();
    return out;
}
} // namespace fixture
