#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <functional>

// Makes several renames, in one folder or in several, one step that a crash cannot tear: the steps are
// written to a journal file first, atomically; from that moment the change counts as made, and whatever a
// crash leaves undone is finished by completePending at the next start. The steps are played again from the
// start after a crash, so each is made only while its source exists and its target does not (or both are
// files: a complete temporary replacing its target). An operation's journal therefore never removes
// anything: a later step could make an earlier one's source appear again. What is left over is removed
// after the journal.
//
// Each source must be complete and synced before commit(), so finishing a journal never needs anything but
// the files it names.
class ZELRenameJournal
{
public:
    struct Step
    {
        QString from; // empty: `to` is removed (only in a folder's journal)
        QString to;
    };
    // Asked of the steps read back from a journal file, which is outside input: false refuses the journal.
    // Each owner allows only the steps its own operation writes (replacesFiles, swapsFolder).
    using Check = std::function<bool(const QList<Step> &steps)>;

    explicit ZELRenameJournal(const QString &journalPath);

    void rename(const QString &from, const QString &to);

    enum Result
    {
        NotMade, // the journal could not be written: nothing changed
        Made,    // every step done, the journal gone
        Pending, // decided, but a step failed: the journal stays for completePending
    };
    Result commit(QString *error = nullptr);

    // Finishes a journal that a crash or a failure left behind. true when there is none (any more). A journal
    // that is damaged or not ours, names a path that is not absolute and clean (a "..", an empty or "." part), a link
    // at either end of a step, a folder where a file is replaced, or steps that `check` refuses, is logged
    // and left as it is without acting on it (a link in the journal's place is unlinked).
    static bool completePending(const QString &journalPath, const Check &check);

    // The checks of the owners. Every step replaces a file by its own temporary (isTemporaryFor), a file
    // that `isOwnFile` allows.
    static Check replacesFiles(const std::function<bool(const QString &file)> &isOwnFile);
    // Two steps that swap `folder` with a folder beside it: first `folder` out to `aside`, then `incoming` in
    // its place; `isOwnSwap` is asked about the two.
    static Check swapsFolder(const QString &folder,
                             const std::function<bool(const QString &aside, const QString &incoming)> &isOwnSwap);

    // The path rules of the owners' checks, on paths already known to be absolute and clean.
    // `path` names an entry directly in `folder`, by its text: the journal's steps stay in that folder.
    static bool isEntryOf(const QString &folder, const QString &path);
    // `temporary` lies beside `target` and carries the name the atomic writer gives a temporary of it.
    static bool isTemporaryFor(const QString &temporary, const QString &target);

    // How a journal is stored. An operation's journal (operationForm) names clean absolute paths and only
    // renames. A folder's journal (a vault's saves) names its paths relative to `folder`, at most one subfolder
    // deep, each step a temporary of ours renamed over a file beside it or a file removed, never a link or a
    // folder; its owner plays the steps itself.
    //
    // A folder's journal written with a proof key carries a proof that a holder of that key wrote it: an
    // HMAC-SHA256 under the key over every stored byte before it. Its reader tells whether the proof checks out
    // with its own key; only such a journal is proven the program's own.
    struct Form
    {
        quint32 magic;
        qint64 maxBytes;  // anything larger is not a journal of ours
        const char *what; // for the log
        QString folder;   // empty: an operation's journal
        // A folder's journal: the key its proof is made with and checked against. Empty: the writer adds no
        // proof, and the reader cannot check one.
        QByteArray proofKey = QByteArray();
    };
    static const Form &operationForm();
    // `path` as a folder's journal stores it, relative to `folder`; empty when the journal cannot name it.
    static QString storedPath(const QString &folder, const QString &path);
    enum Reading
    {
        Absent,     // no journal
        Read,       // `steps` holds what it decided, as absolute paths (under the canonical folder)
        Discarded,  // not a journal of its form: logged and left unused
        Unreadable, // it could not be read: left for the next time
    };
    // What a journal that was read proves of its writer.
    enum Proof
    {
        NoProof,    // it carries none (an older program's journal, or one that anybody could have written)
        Proven,     // its proof checks out with form.proofKey
        WrongProof, // its proof does not: not written with that key
        Unchecked,  // it carries one, but the reader has no key to check it with
    };
    static Reading read(const QString &journalPath, const Form &form, QList<Step> *steps, Proof *proof = nullptr);
    // Writes a journal atomically, the steps' paths absolute (under form.folder, as the owner names it).
    static bool write(const QString &journalPath, const Form &form, const QList<Step> &steps, QString *error);
    // HMAC-SHA256 of `bytes` under `key` (32 bytes).
    static QByteArray hmacSha256(const QByteArray &key, const QByteArray &bytes);

private:
    static bool play(const QList<Step> &steps, QString *error);

    QString m_path;
    QList<Step> m_steps;
};
