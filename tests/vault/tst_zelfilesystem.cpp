/*
 * Drives the shared tree of vaults with real encrypted files in a temporary folder: look-up by
 * display path, naming of vaults, and copying, moving and deleting items inside one vault and
 * between two. The root is one shared instance, so init() hangs two freshly made vaults below it
 * for each test and cleanup() takes every vault out again. Tests create content with addPlain(),
 * act on the root with display paths and compare the bytes that plainOf() decrypts back. Where a
 * result has to survive on disk, reopen() swaps a vault for a new object that knows only what the
 * files hold.
 */
#include "testfiles.h"
#include "testmain.h"

#include "core/fileutils.h"
#include "core/zelcrypto.h"
#include "core/zelexception.h"
#include "vault/zelfile.h"
#include "vault/zelfilesystem.h"
#include "vault/zelfolder.h"
#include "vault/zelvault.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <memory>

using brelwick_test::makeFile;
using brelwick_test::readWholeFile;

class TestZELFileSystem : public QObject
{
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> m_dir;
    // Borrowed from ZELFileSystem::getInstance() and never deleted here.
    ZELFileSystem *m_root = nullptr;
    // These two point into the root's tree, which cleanup() deletes. A test that replaces or
    // deletes one of the vaults has to update the pointer before using it again.
    ZELVault *m_a = nullptr;
    ZELVault *m_b = nullptr;
    // Keeps counting across tests. Each source file gets a folder of its own, so two files of one
    // name, such as plain1/a.txt and plain2/a.txt, do not overwrite each other.
    int m_plainCount = 0;

    // The physical folder differs from the display name ("Alpha" lives in "Alpha folder"), so a
    // mix-up of the two kinds of path shows. There is no index to read yet, so the vault is marked
    // as loaded by hand; an unloaded one refuses to save. The root may give the vault another name
    // than the one asked for.
    ZELVault *addVault(const QString &name, ZELCipher cipher)
    {
        const QString folder = m_dir->path() + QLatin1Char('/') + name + QStringLiteral(" folder");
        QDir().mkpath(folder);
        ZELVault *v = m_root->addVault(name, folder, cipher, ZELKey());
        v->setLoaded(true);
        return v;
    }

    // Adds the item first and then encrypts the same plain file into it. The item takes its name
    // from the last part of the path, which is why the folder varies and not the file name.
    ZELFile *addPlain(ZELItemContainer *c, const QString &name, const QByteArray &content)
    {
        const QString dir = m_dir->path() + QStringLiteral("/plain%1").arg(++m_plainCount);
        QDir().mkpath(dir);
        const QString path = dir + QLatin1Char('/') + name;
        makeFile(path, content);
        ZELFile *f = c->addFile(path);
        f->encrypt(path);
        return f;
    }

    // A path that leads nowhere, or to something other than a file, gives the text "<no item>", so
    // a failed look-up appears as a readable difference in QCOMPARE. Each call overwrites out.bin,
    // which is harmless because the bytes are read before returning.
    QByteArray plainOf(const QString &displayPath)
    {
        auto *file = item_cast<ZELFile *>(m_root->findItemByPath(displayPath));
        if (!file)
            return QByteArray("<no item>");
        const QString out = m_dir->path() + QStringLiteral("/out.bin");
        file->decrypt(out);
        return readWholeFile(out);
    }

    // Takes a vault out of the tree and reads it again from disk with a new object.
    ZELVault *reopen(ZELVault *v)
    {
        // All that the new object needs is taken from the old one while it still exists.
        const QString name = v->GetName();
        const QString folder = v->getFullPhysicalVaultPath();
        const ZELKey key = v->vaultKey();
        const ZELCipher cipher = v->cipher();
        // Has to come before addVault(): with the old vault still in the tree the name would be
        // taken, and the new one would come back as "Alpha_1".
        m_root->removeItem(v);
        delete v;
        ZELVault *again = m_root->addVault(name, folder, cipher, key);
        // The version file is read before the index. If either fails the caller gets null, so it
        // must check the result; the half-opened vault stays in the root and cleanup() deletes it.
        if (again->readVaultVersion() != 0 || again->load() != 0)
            return nullptr;
        return again;
    }

private slots:
    void init()
    {
        // Replacing the pointer also deletes the previous test's folder. By then cleanup() has
        // already deleted the vaults that lived in it.
        m_dir = std::make_unique<QTemporaryDir>();
        m_root = ZELFileSystem::getInstance();
        m_a = addVault(QStringLiteral("Alpha"), ZELCipherAES128);
        // Beta uses another cipher than Alpha, so the header of a file copied between them tells
        // which vault it was encrypted for.
        m_b = addVault(QStringLiteral("Beta"), ZELCipherAES1024);
    }
    void cleanup()
    {
        for (ZELItem *v : m_root->children_imp())
        {
            // removeItem() only detaches the vault, so the delete has to follow. Detaching first
            // keeps the root from holding a pointer to a deleted object.
            m_root->removeItem(v);
            delete v;
        }
    }

    void rootIdentity()
    {
        QCOMPARE(m_root->GetName(), QStringLiteral("Vaults"));
        QCOMPARE(m_root->GetClassID(), 7);
        // The root adds nothing to display paths, hence "Alpha" and not "Vaults/Alpha" for the
        // vault below.
        QCOMPARE(m_root->GetFullDisplayPath(), QString());
        QVERIFY(!m_root->canDelete());
        QVERIFY(m_root->canAddVault());
        QCOMPARE(m_a->GetFullDisplayPath(), QStringLiteral("Alpha"));
        // Only vaults may hang directly below the root: adding a folder or a file there throws
        // instead of returning null.
        for (const auto &refused : std::initializer_list<std::function<void()>>{
                 [&] { m_root->addFolder(QStringLiteral("x")); }, [&] { m_root->addFile(); }})
        {
            try
            {
                refused();
                QFAIL("no exception");
            }
            catch (const ZELException &e)
            {
                QCOMPARE(e.getErrorCode(), int(ZELErrorCode::GeneralError));
            }
        }
    }

    void lookUpByDisplayPath()
    {
        ZELFolder *docs = m_a->addFolder(QStringLiteral("Docs"));
        ZELFile *f = addPlain(docs, QStringLiteral("a.txt"), "x");
        struct Case
        {
            QString path;
            ZELItem *expected;
        };
        // The rules behind the rows: an empty path is the root; a leading "Vaults/" is skipped,
        // but only in exactly this case and only if something follows; names below it match in any
        // letter case. A slash at the start or the end, or a further part after a file, finds
        // nothing. So "Vaults/Alpha/Docs/a.txt" and "alpha/DOCS/A.txt" both give f, while
        // "vaults/Alpha" gives null.
        const QList<Case> cases{
            {QString(), m_root},
            {QStringLiteral("Alpha"), m_a},
            {QStringLiteral("Vaults/Alpha"), m_a},
            {QStringLiteral("vaults/Alpha"), nullptr},
            {QStringLiteral("Vaults"), nullptr},
            {QStringLiteral("/Alpha"), nullptr},
            {QStringLiteral("Alpha/Docs/"), nullptr},
            {QStringLiteral("alpha/DOCS/A.txt"), f},
            {QStringLiteral("Vaults/Alpha/Docs/a.txt"), f},
            {QStringLiteral("Alpha/Docs/a.txt/more"), nullptr},
            {QStringLiteral("Beta/Docs"), nullptr},
        };
        for (const Case &c : cases)
            QVERIFY2(m_root->findItemByPath(c.path) == c.expected, qPrintable(c.path));
        QVERIFY(ZELFileSystem::exists(QStringLiteral("Alpha/Docs")));
        QVERIFY(ZELFileSystem::isFileItem(f));
        QVERIFY(!ZELFileSystem::isFileItem(docs));

        // A vault that is really named "Vaults" is found as such.
        ZELVault *named = addVault(QStringLiteral("Vaults"), ZELCipherAES128);
        QCOMPARE(m_root->findItemByPath(QStringLiteral("Vaults")), static_cast<ZELItem *>(named));
    }

    void uniqueVaultNames()
    {
        QCOMPARE(m_root->generateVaultName(QStringLiteral("Gamma")), QStringLiteral("Gamma"));
        addVault(QStringLiteral("Vault"), ZELCipherAES128);
        addVault(QStringLiteral("Vault_1"), ZELCipherAES128);
        // A free name comes back unchanged. Here "Vault" and "Vault_1" are both taken, so the
        // counting goes on to 2.
        QCOMPARE(m_root->generateVaultName(QStringLiteral("Vault")), QStringLiteral("Vault_2"));
        // Names differing only in case would make the look-ups ambiguous.
        QCOMPARE(m_root->generateVaultName(QStringLiteral("alpha")), QStringLiteral("alpha_1"));
        // Unlike path look-ups and the choice of new names, getVaultByName() is strict about
        // letter case: "alpha" is too close to "Alpha" for a new vault, yet it finds none here.
        QCOMPARE(m_root->getVaultByName(QStringLiteral("alpha")), nullptr);
        QCOMPARE(m_root->getVaultByName(QStringLiteral("Alpha")), m_a);
        // addVault() applies the same rule on its own, so the caller has to read the name back
        // from the vault it gets.
        QCOMPARE(addVault(QStringLiteral("ALPHA"), ZELCipherAES128)->GetName(), QStringLiteral("ALPHA_1"));

        // The path is matched in any letter case and the vault is renamed in place, so m_b stays
        // valid.
        m_root->renameItem(QStringLiteral("beta"), QStringLiteral("Bravo"));
        QCOMPARE(m_b->GetName(), QStringLiteral("Bravo"));
    }

    void clashingStoredNamesStayApartAfterLoading()
    {
        // Two drives' default vaults are both stored as "Alpha".
        QCOMPARE(m_a->save(), 0);
        const QString other = m_dir->path() + QStringLiteral("/other");
        QDir().mkpath(other);
        const ZELKey key;
        {
            // Without a parent there is no root to rename it, so the name written to disk really
            // is "Alpha". The scope ends before the same folder is opened a second time.
            ZELVault stored(nullptr, QStringLiteral("Alpha"), other, ZELCipherAES128, key);
            stored.setLoaded(true);
            stored.addFolder(QStringLiteral("Only here"));
            QCOMPARE(stored.save(), 0);
        }
        ZELVault *second = m_root->addVault(QStringLiteral("Alpha"), other, ZELCipherAES128, key);
        QCOMPARE(second->GetName(), QStringLiteral("Alpha_1"));
        QCOMPARE(second->load(), 0);
        // The index just read says "Alpha". Taking that name over would leave two vaults answering
        // to one path, so the name given by the root has to win.
        QCOMPARE(second->GetName(), QStringLiteral("Alpha_1"));
        QVERIFY(m_root->findItemByPath(QStringLiteral("Alpha_1/Only here")));
        QCOMPARE(m_root->findItemByPath(QStringLiteral("Alpha/Only here")), nullptr);
    }

    void moveInsideOneVault()
    {
        ZELFolder *from = m_a->addFolder(QStringLiteral("From"));
        ZELFolder *to = m_a->addFolder(QStringLiteral("To"));
        ZELFile *f = addPlain(from, QStringLiteral("a.txt"), "content");
        QCOMPARE(m_a->save(), 0);
        // A move inside one vault changes only the tree: the item keeps its id, and its content
        // stays in the same stored file.
        const QUuid id = f->GetId();
        const QString content = f->getFullPhysicalFileName();
        const QDateTime before = QDateTime::currentDateTime();

        // The file is already in this folder, so the move is refused with false.
        QVERIFY(!m_root->moveItem(QStringLiteral("Alpha/From/a.txt"), QStringLiteral("Alpha/From")));
        QVERIFY(m_root->moveItem(QStringLiteral("Alpha/From/a.txt"), QStringLiteral("Alpha/To")));
        QCOMPARE(f->GetParent(), static_cast<ZELItem *>(to));
        QCOMPARE(f->GetId(), id);
        QCOMPARE(f->getFullPhysicalFileName(), content);
        // One folder lost an entry and the other gained one, so both have to ask for a save, and
        // so does the vault.
        QVERIFY(from->isSaveNeeded() && to->isSaveNeeded() && m_a->isSaveNeeded());
        QVERIFY(f->GetModifiedDate() >= before && to->GetModifiedDate() >= before);
        QCOMPARE(plainOf(QStringLiteral("Alpha/To/a.txt")), QByteArray("content"));

        // A folder cannot go into itself.
        QVERIFY(!m_root->moveItem(QStringLiteral("Alpha/To"), QStringLiteral("Alpha/To")));
        // A folder below the moved one is just as impossible a target: the branch would hang from
        // itself and be out of reach from the vault.
        ZELFolder *inner = to->addFolder(QStringLiteral("Inner"));
        Q_UNUSED(inner);
        QVERIFY(!m_root->moveItem(QStringLiteral("Alpha/To"), QStringLiteral("Alpha/To/Inner")));
    }

    void copyKeepsSizesAndReplacesOnlyOnSuccess()
    {
        ZELFolder *src = m_a->addFolder(QStringLiteral("Src"));
        ZELFolder *dst = m_a->addFolder(QStringLiteral("Dst"));
        ZELFile *f = addPlain(src, QStringLiteral("a.txt"), "new content");
        // Differs from a.txt only in letter case, so inside Dst it counts as the same name.
        ZELFile *old = addPlain(dst, QStringLiteral("A.TXT"), "old content");
        const QDateTime before = QDateTime::currentDateTime();

        // A folder onto itself, and a file into the folder it is already in, are both refused.
        QVERIFY(!m_root->copyItem(QStringLiteral("Alpha/Src"), QStringLiteral("Alpha/Src")));
        QVERIFY(!m_root->copyItem(QStringLiteral("Alpha/Src/a.txt"), QStringLiteral("Alpha/Src")));
        // The target is a file here, not a folder. The call gives true, yet Dst still holds the
        // old item with its old content, as the checks further down show.
        QVERIFY(m_root->copyItem(QStringLiteral("Alpha/Src/a.txt"), QStringLiteral("Alpha/Dst/A.TXT")));
        QCOMPARE(dst->getItemCount(), 1);

        // The content cannot be read: false, and the same-named item stays.
        const QString content = f->getFullPhysicalFileName();
        // Takes the stored content away but leaves the item in the tree, so the copy starts and
        // then fails while reading.
        QVERIFY(QFile::rename(content, content + QStringLiteral(".away")));
        QVERIFY(!m_root->copyItem(QStringLiteral("Alpha/Src/a.txt"), QStringLiteral("Alpha/Dst")));
        QCOMPARE(dst->getItemCount(), 1);
        QCOMPARE(dst->getItemAt(0), static_cast<ZELItem *>(old));
        QCOMPARE(plainOf(QStringLiteral("Alpha/Dst/a.txt")), QByteArray("old content"));
        QVERIFY(QFile::rename(content + QStringLiteral(".away"), content));

        QVERIFY(m_root->copyItem(QStringLiteral("Alpha/Src/a.txt"), QStringLiteral("Alpha/Dst")));
        QCOMPARE(dst->getItemCount(), 1);
        auto *copy = item_cast<ZELFile *>(dst->getItemAt(0));
        // The copy is a new item with a new id. It takes the source's spelling "a.txt" in place of
        // "A.TXT", and its sizes and creation date; only the modified date is new.
        QVERIFY(copy && copy != old && copy->GetId() != f->GetId());
        QCOMPARE(copy->GetName(), QStringLiteral("a.txt"));
        QCOMPARE(copy->GetOriginalSize(), f->GetOriginalSize());
        QCOMPARE(copy->GetCurrentSize(), f->GetCurrentSize());
        QCOMPARE(copy->GetCreatedDate(), f->GetCreatedDate());
        QVERIFY(copy->GetModifiedDate() >= before);
        QCOMPARE(plainOf(QStringLiteral("Alpha/Dst/a.txt")), QByteArray("new content"));
        QCOMPARE(plainOf(QStringLiteral("Alpha/Src/a.txt")), QByteArray("new content"));
        // The replaced item's content goes with the next save.
        const QString oldContent = old->getFullPhysicalFileName_imp();
        Q_UNUSED(oldContent);
    }

    void copyFolderMerges()
    {
        ZELFolder *src = m_a->addFolder(QStringLiteral("Photos"));
        addPlain(src, QStringLiteral("one.jpg"), "1");
        ZELFolder *sub = src->addFolder(QStringLiteral("Sub"));
        addPlain(sub, QStringLiteral("two.jpg"), "2");
        ZELFolder *target = m_a->addFolder(QStringLiteral("Target"));
        // Equal to Photos but for letter case, so the copy merges into it. Target keeps its single
        // entry, and "photos" ends up with three: kept.jpg, one.jpg and Sub.
        ZELFolder *existing = target->addFolder(QStringLiteral("photos"));
        addPlain(existing, QStringLiteral("kept.jpg"), "k");

        QVERIFY(m_root->copyItem(QStringLiteral("Alpha/Photos"), QStringLiteral("Alpha/Target")));
        QCOMPARE(target->getItemCount(), 1);
        QCOMPARE(existing->getItemCount(), 3);
        QCOMPARE(plainOf(QStringLiteral("Alpha/Target/photos/Sub/two.jpg")), QByteArray("2"));
        QCOMPARE(plainOf(QStringLiteral("Alpha/Target/photos/kept.jpg")), QByteArray("k"));
    }

    void transfersBetweenVaultsStayReadable()
    {
        ZELFolder *top = m_a->addFolder(QStringLiteral("Top"));
        ZELFolder *nested = top->addFolder(QStringLiteral("Nested"));
        const QByteArray big(200000, 'z');
        ZELFile *f1 = addPlain(top, QStringLiteral("one.txt"), "first");
        ZELFile *f2 = addPlain(nested, QStringLiteral("two.bin"), big);
        ZELFile *single = addPlain(m_a, QStringLiteral("single.txt"), "alone");
        // Both vaults need an index and a version file on disk, because reopen() reads the two at
        // the end.
        QCOMPARE(m_a->save(), 0);
        QCOMPARE(m_a->saveVaultVersion(), 0);
        QCOMPARE(m_b->save(), 0);
        QCOMPARE(m_b->saveVaultVersion(), 0);
        // Noted before the move, as these are Alpha's files that have to disappear afterwards.
        const QString oldTopIndex = top->getIndexFilePhysicalName(false);
        const QStringList oldContent{f1->getFullPhysicalFileName(), f2->getFullPhysicalFileName()};

        // Copy: the target vault's key and cipher, the new path in the header; the source stays.
        QVERIFY(m_root->copyItem(QStringLiteral("Alpha/single.txt"), QStringLiteral("Beta")));
        QCOMPARE(plainOf(QStringLiteral("Beta/single.txt")), QByteArray("alone"));
        QCOMPARE(plainOf(QStringLiteral("Alpha/single.txt")), QByteArray("alone"));
        auto *copied = item_cast<ZELFile *>(m_root->findItemByPath(QStringLiteral("Beta/single.txt")));
        QDateTime created;
        QString headerName;
        ZELCipher cipher = ZELCipherNone;
        // Read with Beta's key. The cipher variable starts as none, so AES1024 can only come from
        // the header; the stored name is the path inside the vault, without "Beta".
        QCOMPARE(ZELCrypto::readFileHeader(copied->getFullPhysicalFileName(), &created, &headerName, &cipher,
                                           m_b->vaultKey()),
                 0);
        QCOMPARE(cipher, ZELCipherAES1024);
        QCOMPARE(headerName, QStringLiteral("/single.txt"));
        Q_UNUSED(single);

        // Move of a nested folder: readable in the target, gone from the source once both are saved.
        ZELFolder *dest = m_b->addFolder(QStringLiteral("Dest"));
        Q_UNUSED(dest);
        QVERIFY(m_root->moveItem(QStringLiteral("Alpha/Top"), QStringLiteral("Beta/Dest")));
        QCOMPARE(m_root->findItemByPath(QStringLiteral("Alpha/Top")), nullptr);
        QCOMPARE(plainOf(QStringLiteral("Beta/Dest/Top/Nested/two.bin")), big);
        QCOMPARE(plainOf(QStringLiteral("Beta/Dest/Top/one.txt")), QByteArray("first"));
        // No save() was called on Alpha since the move, so moveItem() itself must have saved the
        // source.
        QVERIFY(!m_a->isSaveNeeded());
        // The files may go a little after the call returns, hence the check that allows for a
        // delay.
        for (const QString &path : oldContent + QStringList{oldTopIndex})
            BRELWICK_TRY_VERIFY2(!QFile::exists(path), qPrintable(path));
        QCOMPARE(m_b->save(), 0);

        // Both vaults read again from disk give the moved tree in its new place.
        m_a = reopen(m_a);
        m_b = reopen(m_b);
        QVERIFY(m_a && m_b);
        QCOMPARE(m_root->findItemByPath(QStringLiteral("Alpha/Top")), nullptr);
        QCOMPARE(plainOf(QStringLiteral("Beta/Dest/Top/Nested/two.bin")), big);
        QCOMPARE(plainOf(QStringLiteral("Beta/Dest/Top/one.txt")), QByteArray("first"));
        QCOMPARE(plainOf(QStringLiteral("Beta/single.txt")), QByteArray("alone"));
        QCOMPARE(plainOf(QStringLiteral("Alpha/single.txt")), QByteArray("alone"));
    }

    void failedMoveBetweenVaultsChangesNothing()
    {
        ZELFolder *top = m_a->addFolder(QStringLiteral("Top"));
        ZELFile *f = addPlain(top, QStringLiteral("one.txt"), "first");
        ZELFile *g = addPlain(top, QStringLiteral("two.txt"), "second");
        QCOMPARE(m_a->save(), 0);
        // The second file's content is unreadable: nothing may move, and nothing may be left in Beta.
        const QString gContent = g->getFullPhysicalFileName();
        // five bytes in place of the encrypted file. one.txt is still sound and may already have
        // been copied when two.txt fails, so the move has something to undo.
        makeFile(gContent, "short");
        // Between vaults an unreadable file raises an exception, whereas the copy inside one vault
        // above returned false.
        try
        {
            m_root->moveItem(QStringLiteral("Alpha/Top"), QStringLiteral("Beta"));
            QFAIL("no exception");
        }
        catch (const ZELException &e)
        {
            QCOMPARE(e.getErrorCode(), int(ZELErrorCode::CannotCopy));
        }
        QCOMPARE(m_root->findItemByPath(QStringLiteral("Alpha/Top/one.txt")), static_cast<ZELItem *>(f));
        QCOMPARE(m_root->findItemByPath(QStringLiteral("Beta/Top")), nullptr);
        QCOMPARE(plainOf(QStringLiteral("Alpha/Top/one.txt")), QByteArray("first"));
        // contentPathIn() gives the place f's content would have in Beta's folder, so a leftover
        // of the half-done transfer would be found here.
        QVERIFY(!QFile::exists(f->contentPathIn(m_b->getFullPhysicalVaultPath())));
    }

    void deletingAVaultRemovesItsFiles()
    {
        ZELFile *f = addPlain(m_b, QStringLiteral("x.txt"), "x");
        QCOMPARE(m_b->save(), 0);
        // Both paths are asked for now, since neither object may be used after deleteItem().
        const QString content = f->getFullPhysicalFileName();
        const QString index = m_b->getVaultIdxFileName();
        QVERIFY(m_root->deleteItem(QStringLiteral("beta")));
        m_b = nullptr;
        // The index has to be gone as soon as the call returns; the content may follow a little
        // later.
        QVERIFY(!QFile::exists(index));
        BRELWICK_TRY_VERIFY(!QFile::exists(content));
        QCOMPARE(m_root->findItemByPath(QStringLiteral("Beta")), nullptr);
    }
};

BRELWICK_TEST_MAIN(TestZELFileSystem)
#include "tst_zelfilesystem.moc"
